// Documents from Python: the build-state enumerations, `DocumentVersion`,
// `DocumentOptions`, `BasicDocument`, the model's `Document` with its
// factories, and the document collector submodule `gc`.
//
// One Python object per native document: the object wraps the document by
// address (nanobind's instance map finds it again) and keeps one counted
// reference in a `_ControlBlock` tied to it, so the document lives at least
// as long as its Python object. Converting the same document twice gives
// the same object.
#pragma once

#include <cstdint>
#include <optional>

#include <nanobind/nanobind.h>

#include "basic_parser/ast/document.hpp"
#include "basic_parser/documents/documents_gc.hpp"
#include "basic_parser/pipeline/executor.hpp"
#include "shared/load_guard.hpp"

namespace vorlan::py {

/// The language a model is parsed and built as. Python numbers: SysML 0,
/// KerML 1.
enum class ModelLanguage : std::uint8_t { SysML = 0, KerML = 1 };

/// The Python object of `document` (a new reference): the existing one while
/// it lives, else a new one holding a count on the document. KerML/SysML
/// documents become `Document`, others `BasicDocument`.
[[nodiscard]] nanobind::object document_object(BasicDocument& document);

/// The native document of a Python document object; `TypeError` for
/// anything else.
[[nodiscard]] BasicDocument& document_of_object(nanobind::handle object);

/// `SharedMutex[Document]` of a document handle: the document's Python
/// object with the document's lock.
[[nodiscard]] nanobind::object shared_document_object(const basic_shared_document_t& document);

/// The document handle of a `SharedMutex[BasicDocument]`; none for any
/// other object.
[[nodiscard]] std::optional<basic_shared_document_t> shared_document_of(nanobind::handle object);

/// Whether the document has a reader/writer lock (not the no-op lock of
/// single-threaded documents).
[[nodiscard]] bool is_multi_threaded(const BasicDocument& document) noexcept;

/// The process-wide collector of the documents Python makes.
[[nodiscard]] DocumentsGC& documents_gc();

/// Tracks a document a Python factory made.
void track_new_document(basic_shared_document_t document);

/// `Executor` as Python holds it.
struct PyExecutor {
  Executor executor;
};

/// Registers `BuildState`, `DocumentState`, `DocumentTier`.
void bind_build_states(nanobind::module_& module);

/// Registers `Executor`, `BasicDocument`, `DocumentVersion`,
/// `DocumentOptions` and the members of `BasicDocument`; returns the class
/// object of `BasicDocument`.
nanobind::object bind_documents(nanobind::module_& module);

/// Registers `ModelLanguage` and the model's `Document` (a subclass of
/// `basic`) with its factories.
void bind_model_document(nanobind::module_& module, nanobind::handle basic);

/// The class object of `Document`, for bindings that add members to it.
[[nodiscard]] nanobind::handle document_class();

/// Registers the submodule `gc` and appends its hook to Python's
/// `gc.callbacks`.
void bind_gc(nanobind::module_& module);

}  // namespace vorlan::py
