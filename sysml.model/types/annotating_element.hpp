// The classes with the about list of `AnnotatingElementMixin`: the
// annotating elements (comments, documentation, textual representations)
// and the metadata features and usages. Each empties the list on reset and
// visits it before its other children.
#pragma once

#include "sysml.model/generated/types/item_usage.hpp"
#include "sysml.model/types/feature.hpp"
#include "sysml.model/types/mixins.hpp"

namespace vorlan::sysml {

/// The abstract metaclass `KerML::Root::AnnotatingElement`.
class AnnotatingElement : public Element, public AnnotatingElementMixin {
 public:
  using Element::Element;
  ~AnnotatingElement() override;
  void do_reset() override;
  VisitAction visit_owned(AstNodeVisitor<Element>& visitor) const override;
  VisitAction visit_children(AstNodeVisitor<Element>& visitor) const override;
};

/// The metaclass `KerML::Kernel::MetadataFeature`.
class MetadataFeature final : public Feature, public MetadataFeatureMixin {
 public:
  using Feature::Feature;
  ~MetadataFeature() override;
  void do_reset() override;
  VisitAction visit_children(AstNodeVisitor<Element>& visitor) const override;
};

/// The metaclass `SysML::Systems::MetadataUsage`.
class MetadataUsage final : public ItemUsage, public MetadataFeatureMixin {
 public:
  using ItemUsage::ItemUsage;
  ~MetadataUsage() override;
  void do_reset() override;
  VisitAction visit_children(AstNodeVisitor<Element>& visitor) const override;
};

}  // namespace vorlan::sysml
