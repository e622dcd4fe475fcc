// The way from a native model document to its Python object and back, as
// the element bindings need it. The element code uses only these two
// functions, so the document bindings may change how documents are held.
#pragma once

#include <nanobind/nanobind.h>

namespace vorlan {
class BasicDocument;
}

namespace vorlan::py {

/// The Python object of `document` (a new reference): the existing one
/// while it lives, else a new one that holds a count on the document.
[[nodiscard]] nanobind::object document_object(BasicDocument& document);

/// The native document of a Python document object; `TypeError` for
/// anything else.
[[nodiscard]] BasicDocument& document_of_object(nanobind::handle object);

}  // namespace vorlan::py
