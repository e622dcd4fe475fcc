// The list collectors: thin clients of the model's walks that gather one
// list attribute into the run's scratch list and write it.
//
// Every collector starts from a model accessor (a selector's `Visitable`),
// walks it with the run's include_implied (implied relationships and what
// they reach are left out unless it is on), pushes in visiting order and
// ends in `Accepter::write_reference_list`. The scratch list is emptied on
// every exit, an error under `Fail` included, and keeps its capacity.
//
// Threads: the serializing thread only (the walks borrow per-thread stocks).
#pragma once

#include <memory_resource>
#include <span>
#include <vector>

#include "sysml.model/kind_set.hpp"
#include "sysml.model/types_view.hpp"
#include "sysml.model/visit.hpp"
#include "sysml.serde/serializer.hpp"

namespace vorlan::sysml::serde {

/// Empties the run's scratch list when the collector leaves.
class ScratchList {
 public:
  explicit ScratchList(Accepter& accepter) noexcept : list_(accepter.state().scratch) { list_.clear(); }
  ScratchList(const ScratchList&) = delete;
  ScratchList& operator=(const ScratchList&) = delete;
  ~ScratchList() { list_.clear(); }

  void push(const Element& element) { list_.push_back(&element); }
  [[nodiscard]] std::span<const Element* const> elements() const noexcept { return {list_.data(), list_.size()}; }

 private:
  std::pmr::vector<const Element*>& list_;
};

/// Empties the run's text scratch list when the collector leaves.
class ScratchTexts {
 public:
  explicit ScratchTexts(Accepter& accepter) noexcept : list_(accepter.state().scratch_texts) { list_.clear(); }
  ScratchTexts(const ScratchTexts&) = delete;
  ScratchTexts& operator=(const ScratchTexts&) = delete;
  ~ScratchTexts() { list_.clear(); }

  void push(std::string_view text) { list_.push_back(text); }
  [[nodiscard]] std::span<const std::string_view> texts() const noexcept { return {list_.data(), list_.size()}; }

 private:
  std::pmr::vector<std::string_view>& list_;
};

/// The related element of each pair the walk keeps.
template <typename R, typename E, typename Filter>
void write_related(Accepter& accepter, const Element& element, const AttributeKey& key, Visitable<R, E, Filter> list) {
  ScratchList scratch(accepter);
  list.include_implied = accepter.options().include_implied;
  for_each(list, [&scratch](R&, E& related) { scratch.push(related); });
  accepter.write_reference_list(element, key, scratch.elements());
}

/// The relationship of each pair the walk keeps.
template <typename R, typename E, typename Filter>
void write_relationships(Accepter& accepter, const Element& element, const AttributeKey& key,
                         Visitable<R, E, Filter> list) {
  ScratchList scratch(accepter);
  list.include_implied = accepter.options().include_implied;
  for_each(list, [&scratch](R& relationship, E&) { scratch.push(relationship); });
  accepter.write_reference_list(element, key, scratch.elements());
}

/// Whether a walk reaches imported memberships (selector byte 2 set).
template <typename R, typename E, typename Filter>
[[nodiscard]] constexpr bool reaches_imports(const Visitable<R, E, Filter>& list) noexcept {
  return ((list.mode >> 16) & 0xffU) != 0;
}

/// `for_each` over a walk that reaches imported memberships, with the
/// filter conditions of filtered imports evaluated: the element's own (and,
/// for a type, inherited) memberships pass as usual; an imported one passes
/// when its import carries no condition or `filter` accepts its related
/// element under the conditions. The evaluator runs once per imported
/// membership visited. A walk with a skip count takes the plain form (no
/// import list skips).
template <typename R, typename E, typename Filter, typename F>
void for_each_import_filtered(const Visitable<R, E, Filter>& list, const MembershipFilter& filter, F&& callback) {
  if (list.element == nullptr) return;
  if (list.skip != 0 || !filter) {
    for_each(list, callback);
    return;
  }
  std::span<Element* const> conditions;
  auto imported = [&](R& relationship, E& related) {
    if (!conditions.empty()) {
      const std::span<const Element* const> held(conditions.data(), conditions.size());
      if (!filter(reinterpret_cast<const Element&>(related), held)) return VisitAction::Continue;
    }
    return sysml::detail::invoke_pair(callback, relationship, related);
  };
  RelatedElementVisitor<R, E, Filter, std::remove_reference_t<F>> own(callback, list.filter);
  RelatedElementVisitor<R, E, Filter, decltype(imported)> others(imported, list.filter);
  own.include_implied = others.include_implied = list.include_implied;
  visit_related(*list.element, list.mode, own, &others, &conditions);
}

/// Pushes the types of `typed`'s type stream (typings and conjugated port
/// typings, followed through subsettings, redefinitions and chains; each
/// type once) whose kind is in `kinds`, in stream order. Implied
/// relationships are followed only with `follow_implied`.
void push_types(ScratchList& scratch, const Element& typed, const KindSet& kinds, bool follow_implied);

/// A type list ("type", "definition", "behavior", ...): the view's element's
/// type stream kept to the view's kinds, implied typings only with
/// include_implied.
void write_types(Accepter& accepter, const Element& element, const AttributeKey& key, const TypesView& view);

/// "featuringType": the feature's featuring types in stream order, implied
/// featurings only with include_implied; nothing for an element that is no
/// feature.
void write_featuring_types(Accepter& accepter, const Element& element, const AttributeKey& key);

/// A list of texts ("text" of requirements): the body of each documentation
/// the walk reaches, in order. No documentation is left out as implied. An
/// empty list is written only with include_optional (the key is optional).
void write_text_list(Accepter& accepter, const Element& element, const AttributeKey& key,
                     Visitable<const Relationship, const Documentation> documentation);

/// "viewpointStakeholder": for each concern the viewpoint frames (implied
/// framings only with include_implied), the concern's stakeholder
/// parameters, inherited ones included, in the concern's order (implied
/// stakeholder memberships only with include_implied). A stakeholder of two
/// concerns is listed twice.
void write_viewpoint_stakeholders(Accepter& accepter, const Element& element, const AttributeKey& key);

/// The feature-types projection ("relatedType", "targetType"): for each
/// feature the walk keeps, all its types. A feature's stream always follows
/// implied typings (the type a feature has, whatever the run writes); the
/// walk over the features leaves out implied memberships unless
/// include_implied. A type shared by two features is pushed once per feature.
template <typename R, typename E, typename Filter>
void write_feature_types(Accepter& accepter, const Element& element, const AttributeKey& key,
                         Visitable<R, E, Filter> features) {
  ScratchList scratch(accepter);
  features.include_implied = accepter.options().include_implied;
  for_each(features, [&scratch](R&, E& feature) { push_types(scratch, feature, KindSet::all(), true); });
  accepter.write_reference_list(element, key, scratch.elements());
}

}  // namespace vorlan::sysml::serde
