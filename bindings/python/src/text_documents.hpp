// Text positions, ranges and edits in three encodings (UTF-8 bytes, UTF-16
// code units, code points): the coordinates of the editor side. Registered
// by `bind_text_documents`, which the text-document classes will join.
#pragma once

#include <optional>
#include <string_view>

#include <nanobind/nanobind.h>

#include "basic_parser/documents/text_document.hpp"
#include "basic_parser/documents/text_documents.hpp"
#include "basic_parser/position.hpp"
#include "shared/load_guard.hpp"

namespace vorlan::py {

/// One content change as Python holds it: the very `str` given (held, not
/// copied) and an optional range.
template <typename Tag>
struct PyTextDocumentEdit {
  nanobind::str text;
  std::optional<Range<Tag>> range;

  /// The UTF-8 bytes of the whole text, NULs included, viewed in the
  /// string's own cache (valid while the edit lives). A string that has no
  /// UTF-8 form (a lone surrogate) raises the interpreter's encoding error.
  [[nodiscard]] std::string_view utf8() const {
    Py_ssize_t size = 0;
    const char* data = PyUnicode_AsUTF8AndSize(text.ptr(), &size);
    if (data == nullptr) throw nanobind::python_error();
    return {data, static_cast<std::size_t>(size)};
  }
};

/// The Python `TextDocument`: it holds the shared holder, so the document
/// outlives every Python object that reaches it (used under the lock that
/// the `SharedMutex` around it hands out).
struct PyTextDocument {
  shared_text_document_t holder;
  [[nodiscard]] TextDocument& get() const { return holder->unsafe_get(); }
};

/// The registry. Python is never called while the registry holds one of
/// its own locks, and no document lock is waited for with the GIL held:
/// visits copy the entries first, then call the visitor; operations that
/// may wait for a document's lock release the GIL (they call no Python).
struct PyTextDocuments {
  TextDocuments registry;
};

/// A text document as Python receives it: SharedMutex[TextDocument].
nanobind::object share(shared_text_document_t holder);

/// Registers on `module`, in this order: the positions, the ranges and the
/// edits, each family UTF-8, UTF-16, UTF-32.
void bind_text_documents(nanobind::module_& module);

}  // namespace vorlan::py
