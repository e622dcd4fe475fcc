// The JSON reader's fuzz harness: arbitrary bytes through parse, both reads,
// linking and a write; shared by libFuzzer's entry, our own mutation driver
// and the regression tests that replay kept inputs.
//
// One input:
// 1. parse within the reader's limits (text that is no JSON array ends here);
// 2. read into a fresh document with the map the hint picks, and again into
//    another with the other vocabulary's map;
// 3. link the first read's pending references with a resolver that finds
//    nothing;
// 4. write the first read's document with every option on (errors ignored,
//    "@uri" on cross-document references).
// Checks (a failed one aborts, naming it): the written text parses; when
// neither the read (step 2, first map) nor the write reported an error,
// reading the written text and writing it again gives the same text.
// Contract failures abort through `abort_on_contract_failure`, crashes and
// sanitizer reports end the process as usual.
#pragma once

#include <string>
#include <string_view>

namespace vorlan::sysml::serde::fuzz {

/// Runs the harness on one input.
void fuzz_json_read(std::string_view bytes);

/// Makes contract failures print their message and abort (the default
/// handler may throw, which a fuzzer would not count as a crash).
void abort_on_contract_failure() noexcept;

/// The dictionary of the format in libFuzzer's syntax, one quoted entry a
/// line: every key in both vocabularies, every type name, every enumeration
/// text the reader decodes, and the format's punctuation ("@id", "@type",
/// "@uri").
[[nodiscard]] std::string json_dictionary();

}  // namespace vorlan::sysml::serde::fuzz
