#include "sema/text_build.hpp"

#include <algorithm>
#include <utility>

#include "basic_parser/diagnostic_reporter.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "core/contract.hpp"
#include "sema/parser.hpp"
#include "sysml.parser/build_model.hpp"

namespace vorlan::sysml {

namespace {

void append_diagnostic(void* context, std::uint32_t /*position*/, DiagnosticArgs&& args, fmt::string_view format,
                       fmt::format_args format_args) {
  static_cast<std::pmr::vector<Diagnostic>*>(context)->push_back(
      Diagnostic::with_message(std::move(args), format, format_args));
}

}  // namespace

TextBuildResult build_document_from_text(std::string_view text, const TextBuildOptions& options) {
  VORLAN_PRECONDITION_MSG(options.index != nullptr, "A text build needs an index");
  const StringID language = options.kerml ? kerml_language_id() : sysml_language_id();
  static const StringID plaintext("plaintext");
  shared_text_document_t text_document =
      TextDocument::create_st(TextDocumentData{boost::urls::url(), plaintext, 0, std::pmr::string(text), nullptr});
  // Documents made from text track no references into them.
  DocumentOptions document_options{boost::urls::url(), language, ReferenceTracking::Off, options.tier,
                                   DocumentID::next(), std::nullopt};
  Ref<SysMLDocument> document = SysMLDocument::create(document_options);
  document->set_text_document(std::move(text_document));

  std::vector<Diagnostic> parsed;
  SourceFileBuildOptions build_options;
  build_options.reporter = collecting_reporter(parsed);
  build_model(Ref<BasicDocument>(*document), options.kerml ? Language::KerML : Language::SysML, build_options);
  document->set_build_state(BuildState::Parsed);

  TextBuildResult result{document, {}, false};
  const bool failed = std::ranges::any_of(
      parsed, [](const Diagnostic& diagnostic) { return diagnostic.severity == DiagnosticSeverity::Error; });
  // The parser's warnings come first either way; they do not decide `ok`.
  result.diagnostics.assign(std::make_move_iterator(parsed.begin()), std::make_move_iterator(parsed.end()));
  if (failed) return result;
  const std::size_t warnings = result.diagnostics.size();
  link_single_document(result, *document, options);
  result.ok = result.diagnostics.size() == warnings;
  return result;
}

void link_single_document(TextBuildResult& result, SysMLDocument& document, const TextBuildOptions& options) {
  VORLAN_PRECONDITION_MSG(options.index != nullptr, "A text build needs an index");
  const std::size_t before = result.diagnostics.size();
  Linker linker(options.index);
  SemaWorker worker;
  static const stdlib::Cached empty_cache;
  const SemaContext context{linker, options.library != nullptr ? *options.library : empty_cache,
                            SemaReporter{&result.diagnostics, &append_diagnostic}, options.evaluator.get()};
  const Ref<SysMLDocument> slice[] = {Ref<SysMLDocument>(document)};
  worker.run(context, slice, {});
  document.set_build_state(BuildState::Built);
  result.ok = result.diagnostics.size() == before;
}

}  // namespace vorlan::sysml
