// The model layer of the module, registered in one fixed order by
// `bind_model` (sysml/model_bindings.cpp): enumerations, operators, names
// and paths, the element classes, the S-expression dump.
#pragma once

#include <cstdint>

#include <nanobind/nanobind.h>

namespace vorlan::py {

/// The enumerations of the model, `ExplicitOperator`, `Operator`,
/// `SemaState` (sysml/names.cpp; `ModelLanguage` comes with the documents).
void bind_model_enums(nanobind::module_& scope);
/// `QualifiedName` and `Path` (sysml/names.cpp).
void bind_names(nanobind::module_& scope);
/// `root_node`, `nodes` and `all_nodes` of `Document` (sysml/elements.cpp).
void bind_document_nodes(nanobind::handle document_class);
/// `SexpOptions` and `sexp`.
void bind_sexp(nanobind::module_& scope);

/// `StaticIndex`, `IndexedSymbol`, `Stdlib`, `Sema`,
/// `UnexpectedDifferentReference`, `collect_exports`, `build_model`,
/// `sema_reset` (sysml/sema_bindings.cpp).
void bind_semantic_analysis(nanobind::module_& scope);

/// The whole model layer, in registration order.
void bind_model(nanobind::module_& scope);

}  // namespace vorlan::py
