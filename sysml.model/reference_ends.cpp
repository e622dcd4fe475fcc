#include "sysml.model/reference_ends.hpp"

#include "basic_parser/ast/document.hpp"
#include "core/contract.hpp"
#include "sysml.model/generated_document.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/types/element.hpp"

namespace vorlan::sysml {

namespace {

// Debug builds verify after each placeholder reference that nothing was
// written to the placeholder document; release builds rely on the identity
// test alone.
inline void verify_placeholders_untouched() noexcept {
#ifndef NDEBUG
  VORLAN_POSTCONDITION_MSG(placeholder_document_is_pristine(), "Placeholders are read-only");
#endif
}

}  // namespace

namespace detail {

ReferenceLink register_reference(Element& referencing, Element& target, ReferenceMetadata metadata) {
  if (is_placeholder(target)) {
    // Shared by every document and thread: record nothing, count nothing.
    verify_placeholders_untouched();
    return ReferenceLink::make(metadata, LinkTag::released);
  }
  return referencing.link_reference(target, metadata, referencing.document_ref());
}

void unregister_reference(Element& referencing, Element& target, ReferenceLink& link) {
  if (!is_placeholder(target)) {
    BasicAstNode::release_reference_link(target, referencing.document_ref(), link, &referencing);
  } else {
    verify_placeholders_untouched();
  }
  link = ReferenceLink();
}

void detach_owned(Element& child, bool keep) {
  Element::detach(child);
  if (!keep && child.is_alive()) child.generated_document().release_tree(child);
}

}  // namespace detail

NameID OwnedNodeReference::name() const noexcept {
  if (node_ == nullptr || link_.is_none() || !link_.is_valid()) return NameID::Regular;
  return metadata_name(link_.metadata());
}

Element* OwnedNodeReference::reset(Element& holder, bool keep) {
  Element* const old = node_;
  if (old == nullptr) return nullptr;
  if (link_.is_none()) {
    node_ = nullptr;
    detail::detach_owned(*old, keep);
  } else {
    detail::unregister_reference(holder, *old, link_);
    node_ = nullptr;
  }
  link_ = ReferenceLink();
  return old;
}

bool OwnedNodeReference::update(Element& holder, ReferenceMetadata metadata, std::optional<ReferenceLink> link) {
  if (link) {
    VORLAN_POSTCONDITION_MSG(node_ != nullptr,
                             "Internal error: referenced node got out-of-sync with the reference link!");
    BasicAstNode::apply_link_update(holder, *node_, link_, link);
    return false;
  }
  if (node_ != nullptr) BasicAstNode::unresolve_reference_link(holder, *node_, metadata, link_);
  clear();
  return true;
}

}  // namespace vorlan::sysml
