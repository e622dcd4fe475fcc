#pragma once
// Documents for the model tests.

#include <cstdint>
#include <string>

#include <boost/url/url.hpp>

#include "core/intrusive_refcount.hpp"
#include "sysml.model/document.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/traits.hpp"

namespace vorlan::sysml::testing {

inline DocumentOptions test_options(std::string name = "test.sysml") {
  DocumentOptions options = DocumentOptions::for_url(boost::urls::url("memory://" + name));
  options.language = sysml_language_id();
  return options;
}

/// A new document without a root namespace.
inline Ref<SysMLDocument> empty_document(std::string name = "test.sysml") {
  return Ref<SysMLDocument>::adopt(new SysMLDocument(test_options(std::move(name))));
}

/// The references held on an interned name (the empty name is not counted).
inline std::uint32_t name_refs(const StringID& name) { return name.get()->refs.load(); }

/// Every concrete kind, in kind order.
inline std::vector<Types> concrete_kinds() {
  std::vector<Types> kinds;
  for (const Types kind : kind_sets::concrete) kinds.push_back(kind);
  return kinds;
}

}  // namespace vorlan::sysml::testing
