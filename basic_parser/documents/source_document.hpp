// The one road from a loaded text document to a model document the pipeline
// builds: the model document takes its URL and language from the text
// document, and its tier, reference tracking and owning library from one
// record, so the two cannot disagree. Attaching a text document to a model
// document of another URL or language is a contract failure that names
// both.
//
// Threads: `open_source_document` reads the text document under its shared
// lock, then calls the registry (see document_registry.hpp for its locks),
// then attaches the text under the new document's exclusive lock (a
// document's lock before its text's). `attach_text_document` takes the
// text's shared lock; the caller holds the model document's lock when
// others may see it.
#pragma once

#include <optional>

#include "basic_parser/ast/document.hpp"
#include "basic_parser/ast/text_document_fwd.hpp"
#include "basic_parser/documents/document_registry.hpp"

namespace vorlan {

/// What a model document takes from elsewhere than its text document.
struct SourceDocumentOptions {
  DocumentTier tier = DocumentTier::Project;
  ReferenceTracking reference_tracking = ReferenceTracking::Off;
  std::optional<LibraryID> owning_library;
};

/// The options of the model document of `text` (not null): its URL and
/// language, the rest from `options`, a fresh document id.
[[nodiscard]] DocumentOptions source_document_options(const shared_text_document_t& text,
                                                      const SourceDocumentOptions& options = {});

/// Creates the model document of `text` in `documents` (as
/// `source_document_options`) and attaches `text` to it. Throws what the
/// registry's `create` throws (an unregistered language, a URL taken);
/// nothing is registered then.
[[nodiscard]] basic_shared_document_t open_source_document(Documents<BasicDocument>& documents,
                                                           const shared_text_document_t& text,
                                                           const SourceDocumentOptions& options = {});

/// Attaches `text` to `document`. A text document of another URL (compared
/// as the registry compares keys) or another language is refused with the
/// contract failure "text document {url} ({language}) is not the source of
/// model document {url} ({language})". A null `text` detaches.
void attach_text_document(BasicDocument& document, shared_text_document_t text);

}  // namespace vorlan
