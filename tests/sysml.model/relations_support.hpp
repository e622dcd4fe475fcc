#pragma once
// A model fixture for the relationship tests: a document with full reference
// tracking, and owner lists that stand in for the lists namespaces, types and
// annotating elements keep (installed as the owner-list lookup).

#include <map>
#include <utility>

#include <gtest/gtest.h>

#include "model_support.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/related_elements.hpp"

namespace vorlan::sysml::testing {

/// The lists of namespaces (children), types (heritage, type relationships)
/// and annotating elements (about), made on first lookup. Destroy before the
/// document whose resource their blocks come from.
class OwnerLists {
 public:
  OwnerLists() {
    current_ = this;
    set_owner_list_lookup(&lookup);
  }
  ~OwnerLists() {
    set_owner_list_lookup(nullptr);
    current_ = nullptr;
  }
  OwnerLists(const OwnerLists&) = delete;
  OwnerLists& operator=(const OwnerLists&) = delete;

  GenericRelatedElements& of(Element& owner, OwnerList list) {
    GenericRelatedElements* rows = lookup(owner, list);
    EXPECT_NE(rows, nullptr) << "no such list";
    return *rows;
  }
  detail::RelatedElements adapter(Element& owner, OwnerList list) { return *owner_list_adapter(owner, list); }

 private:
  static GenericRelatedElements* lookup(Element& owner, OwnerList list) noexcept {
    if (current_ == nullptr) return nullptr;
    const bool has = list == OwnerList::Children    ? owner.is<Namespace>()
                     : list == OwnerList::About     ? kind_sets::annotating_element.contains(owner.type_id())
                                                    : owner.is<Type>();
    if (!has) return nullptr;
    return &current_->lists_[{&owner, list}];
  }

  static inline OwnerLists* current_ = nullptr;
  std::map<std::pair<const Element*, OwnerList>, GenericRelatedElements> lists_;
};

inline DocumentOptions tracked_options(std::string name = "relations.sysml") {
  DocumentOptions options = test_options(std::move(name));
  options.reference_tracking = ReferenceTracking::Full;
  return options;
}

/// A tracked document with owner lists.
class Model {
 public:
  explicit Model(std::string name = "relations.sysml") : document(SysMLDocument::create(tracked_options(std::move(name)))) {}

  template <typename T>
  T& make() {
    return document->create_element<T>();
  }
  Element& make(Types kind) { return document->create_element(kind); }
  GenericRelatedElements& list(Element& owner, OwnerList which) { return lists.of(owner, which); }
  detail::RelatedElements adapter(Element& owner, OwnerList which) { return lists.adapter(owner, which); }
  /// Releases an element (and what it owns): references to it are cleared.
  void release(Element& element) { document->release_tree(element); }

  Ref<SysMLDocument> document;
  OwnerLists lists;  // after the document: destroyed first
};

}  // namespace vorlan::sysml::testing
