#pragma once
// Building small models by hand for the namespace, type and feature tests:
// members, specialisations, conjugations, chains and imports, each through
// the owners' own lists.

#include <initializer_list>
#include <string_view>

#include "relations_support.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/visit.hpp"

namespace vorlan::sysml::testing {

using Args = detail::RelatedElements::EmplaceArgs;

class Builder : public Model {
 public:
  Builder() : Model("model.sysml") {}

  /// A new element of the class, named when a name is given.
  template <typename T>
  T& named(std::string_view name = {}) {
    T& element = make<T>();
    if (!name.empty()) element.set_declared_name(StringID(name));
    return element;
  }
  Element& named(Types kind, std::string_view name = {}) {
    Element& element = make(kind);
    if (!name.empty()) element.set_declared_name(StringID(name));
    return element;
  }
  /// `member` owned by `ns` through a new membership of the kind.
  Element& own(Namespace& ns, Element& member, Types membership = Types::OwningMembership) {
    return *ns.children().emplace_relationship(Args{member, membership}).relationship;
  }
  /// A new named member of the class.
  template <typename T>
  T& member(Namespace& ns, std::string_view name = {}, Types membership = Types::OwningMembership) {
    T& element = named<T>(name);
    own(ns, element, membership);
    return element;
  }
  /// A new named feature owned through a FeatureMembership.
  template <typename T>
  T& feature(Type& owner, std::string_view name = {}, Types membership = Types::FeatureMembership) {
    return member<T>(owner, name, membership);
  }
  /// An alias: a plain Membership of `ns` naming `target`.
  Membership& alias(Namespace& ns, Element& target, std::string_view name) {
    auto& m = static_cast<Membership&>(*ns.children().emplace_relationship(Args{target, Types::Membership}).relationship);
    m.set_declared_name(StringID(name));
    return m;
  }
  Element& specialize(Type& specific, Type& general, Types kind = Types::Specialization, bool implied = false) {
    Element& r = *specific.heritage().emplace_relationship(Args{general, kind}).relationship;
    r.set_implied(implied);
    return r;
  }
  Element& conjugate(Type& type, Type& original, Types kind = Types::Conjugation) {
    return *type.heritage().emplace_relationship(Args{original, kind}).relationship;
  }
  void chain(Feature& feature, std::initializer_list<Feature*> links) {
    for (Feature* f : links) (void)feature.type_relationships().emplace_relationship(Args{*f, Types::FeatureChaining});
  }
  Element& featured_by(Feature& feature, Type& featuring, bool implied = false) {
    Element& r = *feature.type_relationships().emplace_relationship(Args{featuring, Types::TypeFeaturing}).relationship;
    r.set_implied(implied);
    return r;
  }
  Import& import(Namespace& ns, Element& target, std::optional<VisibilityKind> visibility = std::nullopt,
                 bool recursive = false, bool all = false, Types kind = Types::NamespaceImport) {
    auto& i = static_cast<Import&>(*ns.children().emplace_relationship(Args{target, kind}).relationship);
    (void)i.set_visibility(visibility);
    i.set_is_recursive(recursive);
    (void)i.try_set_is_import_all(all);
    return i;
  }
};

/// The declared names of elements, in order ("" for unnamed ones).
template <typename Range>
std::vector<std::string> names_of(const Range& elements) {
  std::vector<std::string> out;
  for (const auto* e : elements) {
    const auto name = e->name();
    out.emplace_back(name ? std::string(name->view()) : std::string());
  }
  return out;
}

using Names = std::vector<std::string>;

}  // namespace vorlan::sysml::testing
