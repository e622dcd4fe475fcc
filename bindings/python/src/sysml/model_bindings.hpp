// The model layer of the module, registered in one fixed order by
// `bind_model` (sysml/model_bindings.cpp): enumerations, operators, names
// and paths, the element classes, the S-expression dump.
#pragma once

#include <cstdint>

#include <nanobind/nanobind.h>

namespace vorlan::py {

/// The language of a model build as Python numbers it (SysML 0, KerML 1).
enum class ModelLanguage : std::uint8_t { SysML = 0, KerML = 1 };

/// The enumerations of the model, `ExplicitOperator`, `Operator`,
/// `ModelLanguage`, `SemaState` (sysml/names.cpp).
void bind_model_enums(nanobind::module_& scope);
/// `QualifiedName` and `Path` (sysml/names.cpp).
void bind_names(nanobind::module_& scope);
/// A minimal `Document` (sysml/document_min.cpp).
void bind_minimal_document(nanobind::module_& scope);
/// `SexpOptions` and `sexp`.
void bind_sexp(nanobind::module_& scope);

/// `StaticIndex`, `IndexedSymbol`, `Stdlib`, `Sema`,
/// `UnexpectedDifferentReference`, `collect_exports`, `build_model`,
/// `sema_reset` (sysml/sema_bindings.cpp).
void bind_semantic_analysis(nanobind::module_& scope);

/// The whole model layer, in registration order.
void bind_model(nanobind::module_& scope);

}  // namespace vorlan::py
