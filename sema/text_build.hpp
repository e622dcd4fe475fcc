// One piece of KerML or SysML text to a parsed, linked and analysed
// document in one call, without a pipeline: a fresh document, the model
// built from the text, and, when the parse reported no error, one worker
// run with a fresh linker over that single document.
//
// Threads: only objects made here, plus the index (its own locks) and the
// library cache (read); concurrent calls on different texts are independent.
#pragma once

#include <memory>
#include <memory_resource>
#include <string_view>
#include <vector>

#include "basic_parser/diagnostic.hpp"
#include "sema/evaluator.hpp"
#include "sema/linker.hpp"

namespace vorlan::sysml {

struct TextBuildOptions {
  /// KerML when set, SysML otherwise.
  bool kerml = false;
  DocumentTier tier = DocumentTier::Project;
  /// Required: names no scope knows are looked up here.
  std::shared_ptr<SysMLStaticIndex> index;
  /// May be null.
  const stdlib::Cached* library = nullptr;
  /// Evaluates model expressions; null: the null evaluator.
  std::shared_ptr<const sema::Evaluator> evaluator;
};

struct TextBuildResult {
  Ref<SysMLDocument> document;
  /// On a parse error: the parser's diagnostics. Otherwise the parser's
  /// warnings, then the analysis diagnostics.
  std::pmr::vector<Diagnostic> diagnostics;
  /// No parse error and no analysis diagnostic.
  bool ok = false;
};

[[nodiscard]] TextBuildResult build_document_from_text(std::string_view text, const TextBuildOptions& options);

/// The linking half: one worker run over `document` (already parsed),
/// appending its diagnostics to `result` and setting `ok`; the document ends
/// `Built`.
void link_single_document(TextBuildResult& result, SysMLDocument& document, const TextBuildOptions& options);

}  // namespace vorlan::sysml
