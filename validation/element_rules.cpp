#include "validation/element_rules.hpp"

#include <span>

#include "sysml.model/types/import.hpp"
#include "validation/generated/rule_docs.hpp"
#include "validation/helpers.hpp"

namespace vorlan::sysml {

namespace {

/// Stops at the first implied relationship among the children it is shown.
class ImpliedRelationshipFinder final : public AstNodeVisitor<Element> {
 public:
  bool found = false;

 protected:
  VisitAction do_visit_nodes(std::span<Element* const> nodes) override {
    for (const Element* node : nodes) {
      if (node != nullptr && node->is<Relationship>() && node->is_implied()) {
        found = true;
        return VisitAction::Stop;
      }
    }
    return VisitAction::Continue;
  }
  VisitAction do_visit_kinds(std::span<const std::uint8_t> /*kinds*/, std::span<Element* const> nodes) override {
    return do_visit_nodes(nodes);
  }
};

}  // namespace

ValidationRuleInfo ElementIsImpliedIncluded::info() {
  static const StringID code("element-is-implied-included");
  return {.code = code, .source = rule_source(), .documentation = rule_docs::element_is_implied_included()};
}

void ElementIsImpliedIncluded::operator()(NodeRef<const Element> element, ModelValidationContext context) const {
  if (element->is_implied_included()) return;
  ImpliedRelationshipFinder finder;
  static_cast<void>(element->do_visit(finder));
  if (!finder.found) return;
  context.report(DiagnosticArgs{.segment = NodeSegment{element.get()}},
                 "Element cannot have implied relationships included");
}

ValidationRuleInfo ImportExplicitVisibility::info() {
  static const StringID code("import-explicit-visibility");
  return {.code = code, .source = rule_source(), .documentation = rule_docs::import_explicit_visibility()};
}

void ImportExplicitVisibility::operator()(NodeRef<const Import> import, ModelValidationContext context) const {
  if (!import->is_visibility_implied()) return;
  context.report(DiagnosticArgs{.segment = NodeSegment{import.get()}}, "Imports must have explicit visibility.");
}

ValidationRuleInfo ImportTopLevelVisibility::info() {
  static const StringID code("import-top-level-visibility");
  return {.code = code, .source = rule_source(), .documentation = rule_docs::import_top_level_visibility()};
}

void ImportTopLevelVisibility::operator()(NodeRef<const Import> import, ModelValidationContext context) const {
  if (import->visibility() == VisibilityKind::Private) return;
  // A document without a root has no top level: nothing to say.
  const Element* root = context.document().root_if_any();
  if (root == nullptr || import->owning_related_element() != root) return;
  context.report(DiagnosticArgs{.segment = NodeFieldSegment{import.get(), "visibility", 0}},
                 "Top level import must be private.");
}

}  // namespace vorlan::sysml
