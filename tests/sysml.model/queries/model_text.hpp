#pragma once
// Models built from text for the query tests, with the few references a
// query needs resolved by hand (the linker is not part of this layer).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "basic_parser/diagnostic_reporter.hpp"
#include "sysml.model/document.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/kinds.hpp"
#include "sysml.model/references.hpp"
#include "sysml.parser/build_model.hpp"

namespace vorlan::sysml::query_test {

struct Model {
  SharedModelDocument handle;
  std::vector<Diagnostic> diagnostics;

  [[nodiscard]] SysMLDocument& document() const { return static_cast<SysMLDocument&>(*handle.unsafe_get()); }

  /// The first live element that is no relationship and has this name;
  /// null (and a failure) when there is none.
  [[nodiscard]] Element* find(std::string_view name) const {
    Element* found = nullptr;
    for (std::size_t k = 0; k < kind_count && found == nullptr; ++k) {
      const auto kind = static_cast<Types>(k);
      if (!is_concrete_kind(kind) || class_kinds::Relationship.contains(kind)) continue;
      document().for_each_live(kind, [&](Element& element) {
        if (found != nullptr) return;
        const std::optional<StringID> own = element.declared_name();
        if (own && own->view() == name) found = &element;
      });
    }
    if (found == nullptr) ADD_FAILURE() << "no element named " << name;
    return found;
  }
  template <typename T>
  [[nodiscard]] T& named(std::string_view name) const {
    Element* element = find(name);
    if (element == nullptr) throw std::runtime_error("missing element");
    return *element->cast<T>();
  }
  /// The live elements of exactly this kind, in slot order.
  [[nodiscard]] std::vector<Element*> all(Types kind) const {
    std::vector<Element*> out;
    document().for_each_live(kind, [&](Element& element) { out.push_back(&element); });
    return out;
  }
};

inline Model build(std::string_view text, bool kerml = false) {
  // The reporter writes to the vector during the build only.
  std::vector<Diagnostic> diagnostics;
  SourceFileBuildOptions options;
  options.reporter = collecting_reporter(diagnostics);
  SharedModelDocument handle = build_model_from_text(text, kerml, options);
  return Model{std::move(handle), std::move(diagnostics)};
}

/// Points the first heritage relationship of `kind` that `type` declares at
/// `referent`, as the linker will once the name is resolved.
inline void link(Element& type, Types kind, Element& referent) {
  const GenericRelatedElements& rows = type.cast<Type>()->heritage_list();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows.relationship_kinds()[i] != kind) continue;
    auto& relationship = static_cast<Relationship&>(*rows.relationships()[i]);
    const auto applied = apply_reference_to(
        relationship, referent, ReferenceContext{std::nullopt, ReferenceInfo{RelationshipEnd::Target}}, true);
    EXPECT_TRUE(applied.has_value());
    return;
  }
  ADD_FAILURE() << "no " << fmt::format("{}", kind) << " to link";
}

/// The declared end at `position` of a connector.
inline Feature& declared_end(const Element& connector, std::size_t position) {
  const GenericRelatedElements& ends = ConnectorMixin::ends(connector);
  if (position >= ends.size() || ends.elements()[position] == nullptr) throw std::runtime_error("missing end");
  return *ends.elements()[position]->cast<Feature>();
}

/// Resolves the reference of a connector's declared end.
inline void link_end(const Element& connector, std::size_t position, Element& referent) {
  link(declared_end(connector, position), Types::ReferenceSubsetting, referent);
}

inline std::string name_of(const Element* element) {
  if (element == nullptr) return "";
  const auto name = element->declared_name();
  return name ? std::string(name->view()) : std::string("<unnamed>");
}

}  // namespace vorlan::sysml::query_test
