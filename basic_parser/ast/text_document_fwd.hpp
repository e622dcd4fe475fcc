// The name of a shared text document, for layers that only pass it on. The
// text document itself (basic_parser/documents/text_document.hpp) holds a syntax tree
// and so lives above this tree-sitter-free layer.
#pragma once

#include <memory>

#include "core/shared_mutex.hpp"

namespace vorlan {

class TextDocument;

/// A text document with the lock that guards it, as loaders, the store and
/// the builders exchange it: readers take the shared lock, writers the
/// exclusive one. The document does no locking of its own.
using shared_text_document_t = std::shared_ptr<SharedMutex<TextDocument, SharedMutexRef>>;

}  // namespace vorlan
