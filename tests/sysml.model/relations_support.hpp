#pragma once
// A model fixture for the relationship tests: a document with full reference
// tracking, and the lists namespaces, types and annotating elements keep.

#include <utility>

#include <gtest/gtest.h>

#include "model_support.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/related_elements.hpp"

namespace vorlan::sysml::testing {

inline DocumentOptions tracked_options(std::string name = "relations.sysml") {
  DocumentOptions options = test_options(std::move(name));
  options.reference_tracking = ReferenceTracking::Full;
  return options;
}

/// A tracked document.
class Model {
 public:
  explicit Model(std::string name = "relations.sysml") : document(SysMLDocument::create(tracked_options(std::move(name)))) {}

  template <typename T>
  T& make() {
    return document->create_element<T>();
  }
  Element& make(Types kind) { return document->create_element(kind); }
  GenericRelatedElements& list(Element& owner, OwnerList which) {
    GenericRelatedElements* rows = owner_list(owner, which);
    EXPECT_NE(rows, nullptr) << "no such list";
    return *rows;
  }
  detail::RelatedElements adapter(Element& owner, OwnerList which) { return *owner_list_adapter(owner, which); }
  /// Releases an element (and what it owns): references to it are cleared.
  void release(Element& element) { document->release_tree(element); }

  Ref<SysMLDocument> document;
};

}  // namespace vorlan::sysml::testing
