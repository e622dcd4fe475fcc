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
  /// The first supertype (heritage stream) that is a metadata definition
  /// or a metaclass, else null.
  [[nodiscard]] const Type* metaclass() const;
  void do_reset() override;
  /// In source order: the cross feature, the prefixes, the heritage, the
  /// about list, the body.
  VisitAction visit_children(AstNodeVisitor<Element>& visitor) const override;
};

/// The metaclass `SysML::Systems::MetadataUsage`.
class MetadataUsage final : public ItemUsage, public MetadataFeatureMixin {
 public:
  using ItemUsage::ItemUsage;
  ~MetadataUsage() override;
  /// As `MetadataFeature::metaclass`.
  [[nodiscard]] const Type* metaclass() const;
  /// The first supertype (heritage stream) that is a metadata definition,
  /// else null.
  [[nodiscard]] const Type* metadata_definition() const;
  void do_reset() override;
  /// As `MetadataFeature::visit_children`.
  VisitAction visit_children(AstNodeVisitor<Element>& visitor) const override;
};

}  // namespace vorlan::sysml
