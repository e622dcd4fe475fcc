#pragma once
// Small models for the naming tests (location texts, paths, ids, dumps,
// the subtree walk): a builder over a tracked document with its root, and
// texts of paths and qualified names.

#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "model_builder.hpp"
#include "sysml.model/element_text.hpp"
#include "sysml.model/paths.hpp"

namespace vorlan::sysml::testing {

/// "{}" of a value.
template <typename T>
std::string text_of(const T& value) {
  return fmt::format("{}", value);
}

/// The qualified name's text, or "<none>".
inline std::string qualified_text(const Element& element) {
  const auto name = element.qualified_name();
  return name ? text_of(*name) : std::string("<none>");
}

inline std::string path_text(const Element& element) { return text_of(element.path()); }

/// The owning membership of a member.
inline Element& membership_of(Element& member) { return *member.parent_element(); }

/// An owning membership that owns `member` and has no owner itself.
inline Element& detached_membership(Builder& b, Element& member, Types kind = Types::OwningMembership) {
  Element& membership = b.make(kind);
  static_cast<Relationship&>(membership).set_related_element(NodeRef<Element>(member), RelatedElementOptions::owning());
  return membership;
}

/// A chain of `depth` packages below the root, each the only member of the
/// one above, named "a" when `named`. Answers the deepest.
inline Package& package_chain(Builder& b, std::size_t depth, bool named) {
  Namespace* owner = &b.document->root_namespace();
  for (std::size_t i = 0; i < depth; ++i) owner = &b.member<Package>(*owner, named ? "a" : "");
  return static_cast<Package&>(*owner);
}

}  // namespace vorlan::sysml::testing
