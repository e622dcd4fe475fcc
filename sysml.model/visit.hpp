// The visit driver: one walk over an element's related elements that every
// derived collection uses (features with inherited ones, imported members,
// owned redefinitions...). A selector hands out a `Visitable` (element and
// visit mode, sysml.model/visitable.hpp); a consumer wraps its callback in a
// `RelatedElementVisitor` and `visit_related` walks the element itself, its
// supertypes and what its imports reach, in that order, filtering by kind,
// visibility and implied status and hiding redefined features.
//
// Invariants:
// - One virtual call per container, not per element: the typed loops run
//   inside the visitor.
// - A walk leaves its visitors as it found them (minimum visibility and
//   cache), on every exit, unwinding included: a visitor can walk twice.
// - Warm walks allocate nothing: streams and caches come from per-thread
//   stocks, visitors live on the stack.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/ref_cache.hpp"
#include "sysml.model/visitable.hpp"

namespace vorlan::sysml {

/// The visitor the driver feeds: the children of an element in batches of
/// relationships (slot 1), child vectors (slot 2) or related-element rows
/// (slot 3), with the acceptance state the driver sets.
class ChildrenVisitor : public AstNodeVisitor<Element> {
 public:
  /// Relationships whose visibility is below it are rejected; 0 accepts all.
  std::uint8_t min_visibility = 0;
  /// Whether implied relationships are accepted.
  bool include_implied = true;
  /// When set, features already met or redefined are hidden.
  RefCache* cache = nullptr;
};

/// The visibility of a relationship (its stored one, else its kind's
/// default) against a minimum; implied relationships only when included.
[[nodiscard]] bool passes_visibility_filter(const Element& relationship, std::uint8_t min_visibility,
                                            bool include_implied) noexcept;
/// The related element of a relationship: an Annotation's first source,
/// every other kind's first target; null when there is none.
[[nodiscard]] Element* related_end(const Element& relationship) noexcept;
/// The feature of a feature membership; with a cache, null when it is
/// hidden (already met, or redefined by a feature met before). The features
/// it redefines are inserted into the cache either way.
[[nodiscard]] Element* member_feature(const Element& membership, RefCache* cache);
/// Inserts the feature and what it redefines; answers whether the feature
/// itself was new.
bool member_feature_resolved(const Element& feature, RefCache& cache);

namespace detail {
/// A related element as the class `E` (Element at offset 0).
template <typename E>
E& as_class(Element& element) noexcept {
  return reinterpret_cast<E&>(element);
}
}  // namespace detail

/// The visitor of one walk: keeps relationships of the `R` kinds whose
/// related element is of the `E` kinds and passes `filter`, and calls
/// `callback(R&, E&)`, which answers a VisitAction (or nothing: continue).
template <typename R, typename E, typename Filter, typename Callback>
class RelatedElementVisitor final : public ChildrenVisitor {
  using PlainR = std::remove_cv_t<R>;
  using PlainE = std::remove_cv_t<E>;

 public:
  RelatedElementVisitor(Callback& callback, const Filter& filter) noexcept : callback_(&callback), filter_(&filter) {}

 protected:
  VisitAction do_visit_nodes(std::span<Element* const> relationships) override {
    for (Element* relationship : relationships) {
      if (accept_relationship(*relationship) == VisitAction::Stop) return VisitAction::Stop;
    }
    return VisitAction::Continue;
  }
  VisitAction do_visit_kinds(std::span<const std::uint8_t> /*kinds*/, std::span<Element* const> relationships) override {
    return do_visit_nodes(relationships);
  }
  VisitAction do_visit_rows(std::span<const std::uint8_t> relationship_kinds, std::span<const std::uint8_t> element_kinds,
                            std::span<Element* const> relationships, std::span<Element* const> elements) override {
    for (std::size_t i = 0; i < relationships.size(); ++i) {
      const auto rk = static_cast<Types>(relationship_kinds[i]);
      const auto ek = static_cast<Types>(element_kinds[i]);
      Element* element = elements[i];
      if (element == nullptr) continue;
      if (cache != nullptr && class_kinds::FeatureMembership.contains(rk) && class_kinds::Feature.contains(ek) &&
          !member_feature_resolved(*element, *cache)) {
        continue;
      }
      if (!kind_set_v<PlainR>.contains(rk) || !kind_set_v<PlainE>.contains(ek)) continue;
      if (!passes_visibility_filter(*relationships[i], min_visibility, include_implied)) continue;
      if (call(*relationships[i], *element) == VisitAction::Stop) return VisitAction::Stop;
    }
    return VisitAction::Continue;
  }

 private:
  VisitAction accept_relationship(Element& relationship) {
    const Types rk = relationship.type_id();
    if (!kind_set_v<PlainR>.contains(rk)) return VisitAction::Continue;
    Element* related = nullptr;
    if (class_kinds::FeatureMembership.contains(rk)) {
      related = member_feature(relationship, cache);
      if (related == nullptr) return VisitAction::Continue;
    }
    if (!passes_visibility_filter(relationship, min_visibility, include_implied)) return VisitAction::Continue;
    if (related == nullptr) related = related_end(relationship);
    if (related == nullptr || !kind_set_v<PlainE>.contains(related->type_id())) return VisitAction::Continue;
    return call(relationship, *related);
  }

  VisitAction call(Element& relationship, Element& element) {
    if (!(*filter_)(relationship, element)) return VisitAction::Continue;
    auto& r = detail::as_class<PlainR>(relationship);
    auto& e = detail::as_class<PlainE>(element);
    if constexpr (std::is_same_v<decltype((*callback_)(r, e)), VisitAction>) {
      return (*callback_)(r, e);
    } else {
      (*callback_)(r, e);
      return VisitAction::Continue;
    }
  }

  Callback* callback_;
  const Filter* filter_;
};

/// Walks `element` by `mode` (sysml.model/visitable.hpp) with `visitor`;
/// imported members go to `import_visitor` (default: the visitor). With a
/// `filters_slot`, the import stream gathers element filter conditions and
/// each import entry's are written there before its members are visited.
void visit_related(const Element& element, std::uint32_t mode, ChildrenVisitor& visitor,
                   ChildrenVisitor* import_visitor = nullptr, std::span<Element* const>* filters_slot = nullptr);

// -- Consumers --------------------------------------------------------------------------

namespace detail {
/// Calls a consumer's callback; one that answers nothing continues the walk.
template <typename F, typename R, typename E>
VisitAction invoke_pair(F& callback, R& relationship, E& element) {
  if constexpr (std::is_same_v<decltype(callback(relationship, element)), VisitAction>) {
    return callback(relationship, element);
  } else {
    callback(relationship, element);
    return VisitAction::Continue;
  }
}
}  // namespace detail

/// Calls `callback(relationship, element)` for each pair the walk keeps
/// (after the selector's skip count); the callback may answer
/// VisitAction::Stop.
template <typename R, typename E, typename Filter, typename F>
void for_each(const Visitable<R, E, Filter>& v, F&& callback) {
  if (v.element == nullptr) return;
  if (v.skip == 0) {
    RelatedElementVisitor<R, E, Filter, std::remove_reference_t<F>> visitor(callback, v.filter);
    visitor.include_implied = v.include_implied;
    visit_related(*v.element, v.mode, visitor);
    return;
  }
  std::uint32_t left = v.skip;
  auto skipping = [&](R& relationship, E& element) {
    if (left != 0) {
      --left;
      return VisitAction::Continue;
    }
    return detail::invoke_pair(callback, relationship, element);
  };
  RelatedElementVisitor<R, E, Filter, decltype(skipping)> visitor(skipping, v.filter);
  visitor.include_implied = v.include_implied;
  visit_related(*v.element, v.mode, visitor);
}

/// Calls `callback(element)` for each related element.
template <typename R, typename E, typename Filter, typename F>
void for_each_element(const Visitable<R, E, Filter>& v, F&& callback) {
  for_each(v, [&](R&, E& element) {
    if constexpr (std::is_same_v<decltype(callback(element)), VisitAction>) {
      return callback(element);
    } else {
      callback(element);
      return VisitAction::Continue;
    }
  });
}

/// The first related element, or null.
template <typename R, typename E, typename Filter>
[[nodiscard]] E* first(const Visitable<R, E, Filter>& v) {
  E* found = nullptr;
  for_each(v, [&](R&, E& element) {
    found = &element;
    return VisitAction::Stop;
  });
  return found;
}

/// The first relationship kept, or null.
template <typename R, typename E, typename Filter>
[[nodiscard]] R* first_relationship(const Visitable<R, E, Filter>& v) {
  R* found = nullptr;
  for_each(v, [&](R& relationship, E&) {
    found = &relationship;
    return VisitAction::Stop;
  });
  return found;
}

/// The related elements, in walk order.
template <typename R, typename E, typename Filter>
[[nodiscard]] std::vector<E*> collect(const Visitable<R, E, Filter>& v) {
  std::vector<E*> out;
  for_each(v, [&](R&, E& element) { out.push_back(&element); });
  return out;
}

/// The relationships kept, in walk order.
template <typename R, typename E, typename Filter>
[[nodiscard]] std::vector<R*> collect_relationships(const Visitable<R, E, Filter>& v) {
  std::vector<R*> out;
  for_each(v, [&](R& relationship, E&) { out.push_back(&relationship); });
  return out;
}

/// How many pairs the walk keeps.
template <typename R, typename E, typename Filter>
[[nodiscard]] std::size_t count(const Visitable<R, E, Filter>& v) {
  std::size_t n = 0;
  for_each(v, [&](R&, E&) { ++n; });
  return n;
}

}  // namespace vorlan::sysml
