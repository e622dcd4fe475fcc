#include "sysml.parser/fuzz/model_build_fuzz.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "basic_parser/diagnostic_reporter.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "core/contract.hpp"
#include "sysml.model/document.hpp"
#include "sysml.parser/build_model.hpp"

namespace vorlan::sysml::fuzz {

namespace {

// Token runs an edit inserts: what typing or a bad merge leaves behind.
constexpr std::array<std::string_view, 16> inserts{
    "", "{", "}", ";", " ", "'", "\"", "/*", "*/", "//", "\n", "::", ".", "part x : ", "feature f;", "(1 + 2)"};

[[noreturn]] void fail(std::string_view what) {
  std::fputs("model-build fuzz check failed: ", stderr);
  std::fwrite(what.data(), 1, what.size(), stderr);
  std::fputs("\n", stderr);
  std::abort();
}

struct Build {
  SharedModelDocument handle;
  std::vector<Diagnostic> diagnostics;
};

SourceFileBuildOptions options_for(std::vector<Diagnostic>& sink) {
  SourceFileBuildOptions options;
  options.reporter = collecting_reporter(sink);
  options.attach_comments = true;
  return options;
}

Build build(std::string_view text, bool kerml) {
  std::vector<Diagnostic> diagnostics;
  SharedModelDocument handle = build_model_from_text(text, kerml, options_for(diagnostics));
  return {std::move(handle), std::move(diagnostics)};
}

SysMLDocument& model_of(const SharedModelDocument& handle) {
  return static_cast<SysMLDocument&>(*handle.unsafe_get());
}

std::array<std::size_t, kind_count> counts_of(const SysMLDocument& document) {
  std::array<std::size_t, kind_count> counts{};
  for (std::size_t k = 0; k < kind_count; ++k) {
    const auto kind = static_cast<Types>(k);
    if (is_concrete_kind(kind)) document.for_each_live(kind, [&](Element&) { ++counts[k]; });
  }
  return counts;
}

bool same(const Diagnostic& a, const Diagnostic& b) {
  return a.message == b.message && code_text(a.code) == code_text(b.code) && a.severity == b.severity &&
         a.segment.offset == b.segment.offset && a.segment.end == b.segment.end;
}

void check_repeatable(std::string_view text, bool kerml) {
  const Build first = build(text, kerml);
  const Build second = build(text, kerml);
  if (first.diagnostics.size() != second.diagnostics.size()) {
    fail(fmt::format("{} diagnostics, then {}", first.diagnostics.size(), second.diagnostics.size()));
  }
  for (std::size_t i = 0; i < first.diagnostics.size(); ++i) {
    if (!same(first.diagnostics[i], second.diagnostics[i])) {
      fail(fmt::format("diagnostic {} differs: '{}' then '{}'", i, first.diagnostics[i].message,
                       second.diagnostics[i].message));
    }
  }
}

void check_incremental(std::string_view text, bool kerml) {
  Build built = build(text, kerml);
  SysMLDocument& document = model_of(built.handle);
  // The edit goes through positions, as an editor's would: an offset
  // between "\r" and "\n" lands before the break, so the edited text is
  // read back from the document.
  const FuzzEdit edit = choose_edit(text);
  std::string edited;
  {
    TextDocument& source = document.text_document()->unsafe_get();
    const RangeUtf8 range{source.position_at(edit.offset), source.position_at(edit.offset + edit.removed)};
    const std::array changes{TextDocumentEditUtf8{edit.inserted, range}};
    source.update(std::span<const TextDocumentEditUtf8>(changes));
    edited = source.text();
  }
  std::vector<Diagnostic> diagnostics;
  build_model(Ref<BasicDocument>(document), kerml, options_for(diagnostics));
  const Build fresh = build(edited, kerml);
  const tree_sitter::Tree* tree = model_of(fresh.handle).text_document()->unsafe_get().tree();
  if (tree == nullptr || tree->root_node().has_error()) return;
  if (counts_of(document) != counts_of(model_of(fresh.handle))) {
    fail(fmt::format("the incremental rebuild's element counts differ from a fresh build's ({})",
                     kerml ? "KerML" : "SysML"));
  }
}

void report_and_return(std::string_view condition, const vorlan::detail::ContractLocation& location,
                       fmt::string_view format, fmt::format_args args) {
  std::string message = fmt::format("{}:{}: {}: {}", location.file, location.line, location.function, condition);
  if (format.size() != 0) message += ": " + fmt::vformat(format, args);
  std::fputs(message.c_str(), stderr);
  std::fputs("\n", stderr);
  // Returning makes the caller terminate, which aborts.
}

}  // namespace

FuzzEdit choose_edit(std::string_view text) noexcept {
  // FNV-1a of the text picks the place, the length and the insertion.
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
  FuzzEdit edit;
  edit.offset = text.empty() ? 0 : hash % (text.size() + 1);
  edit.removed = std::min<std::size_t>((hash >> 32) % 12, text.size() - edit.offset);
  edit.inserted = inserts[(hash >> 48) % inserts.size()];
  return edit;
}

void fuzz_model_build(std::string_view text) {
  for (const bool kerml : {true, false}) {
    check_repeatable(text, kerml);
    check_incremental(text, kerml);
  }
}

void abort_on_contract_failure() noexcept { vorlan::detail::set_contract_handler(&report_and_return); }

}  // namespace vorlan::sysml::fuzz
