// The model-build entry: builds the model of one document outside the
// pipeline, either of a document the caller holds or of a piece of KerML or
// SysML text made into a new document on the spot. References stay
// unresolved (placeholders with their reference records for the linker).
//
// Threads: runs on the caller's thread. The document's own lock is held
// exclusively from the release of the old model to the end of the build, so
// a document shared between threads is never read half built (with the
// no-op lock of single-threaded documents this costs nothing); the text
// document is locked by the source-file builder for the same span. The
// caller must not hold either lock.
#pragma once

#include <optional>
#include <shared_mutex>
#include <string_view>

#include "basic_parser/ast/document.hpp"
#include "basic_parser/source_file_builder.hpp"
#include "core/shared_mutex.hpp"
#include "sysml.parser/language.hpp"

namespace vorlan::sysml {

/// A document with its lock, as `build_model_from_text` hands it out.
using SharedModelDocument = SharedMutex<Ref<BasicDocument>, SharedMutexRef>;

/// Builds the document's model from its text document, clearing what an
/// earlier build left. `language` picks the builder; without it the
/// document's language decides, and a language other than "sysml" and
/// "kerml" throws `std::invalid_argument` ("Unknown language '{}'") before
/// anything changes. A document without text document throws
/// `std::invalid_argument` ("Cannot build model without a source text
/// document!") before anything changes, with or without `language`. A document of another
/// model than KerML/SysML throws `std::invalid_argument` as well. Problems in
/// the text are diagnostics for `options.reporter`; exceptions of the
/// reporter leave after the build was ended.
void build_model(Ref<BasicDocument>&& document, std::optional<Language> language,
                 const SourceFileBuildOptions& options);

/// A new document (empty URL, the language's name, tracking off, tier
/// project, a fresh id) over a copy of `text`, built as KerML or SysML. The
/// `noop_mutex` form is for one thread; the `std::shared_mutex` form may be
/// handed to others once returned. `tree`, when set, is a syntax tree that
/// has seen every change up to `text` as an edit (a text document's held
/// tree); the new document parses incrementally from a copy of it.
template <typename Mutex = noop_mutex>
  requires std::same_as<Mutex, noop_mutex> || std::same_as<Mutex, std::shared_mutex>
[[nodiscard]] SharedModelDocument build_model_from_text(std::string_view text, bool kerml,
                                                        const SourceFileBuildOptions& options,
                                                        const tree_sitter::Tree* tree = nullptr);

extern template SharedModelDocument build_model_from_text<noop_mutex>(std::string_view, bool,
                                                                      const SourceFileBuildOptions&,
                                                                      const tree_sitter::Tree*);
extern template SharedModelDocument build_model_from_text<std::shared_mutex>(std::string_view, bool,
                                                                             const SourceFileBuildOptions&,
                                                                             const tree_sitter::Tree*);

}  // namespace vorlan::sysml
