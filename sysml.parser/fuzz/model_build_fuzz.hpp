// The model builder's fuzz harness: one input is built as KerML and as
// SysML, twice each, then edited through its text document and rebuilt
// from the incremental parse. The checks, beside "no crash, no sanitizer
// report, no contract failure":
// - two builds of the same text give identical diagnostics;
// - when the edited text parses without errors, the incremental rebuild
//   holds as many elements of each kind as a fresh build of that text
//   (with errors, recovery may differ and nothing is compared).
// A failed check prints what differed and aborts, so that libFuzzer (or
// our own driver) keeps the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vorlan::sysml::fuzz {

/// Runs the harness on one input.
void fuzz_model_build(std::string_view text);

/// The edit the harness applies to `text`, chosen from the text itself:
/// {offset, bytes removed, text inserted}. Deterministic, so that a kept
/// input replays the same edit.
struct FuzzEdit {
  std::size_t offset = 0;
  std::size_t removed = 0;
  std::string_view inserted;
};
[[nodiscard]] FuzzEdit choose_edit(std::string_view text) noexcept;

/// Makes contract failures abort (after their report) instead of ending the
/// process quietly, so that the fuzzing engine sees a crash.
void abort_on_contract_failure() noexcept;

}  // namespace vorlan::sysml::fuzz
