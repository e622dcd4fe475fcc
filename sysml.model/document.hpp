// The document of the KerML and SysML model, and its two protected forms
// (a document with its own lock): `ProtectedDocument<SysMLTraits,
// std::shared_mutex>` for documents shared between threads and
// `ProtectedDocument<SysMLTraits, noop_mutex>` for single-threaded ones.
//
// So far the document holds no element storage of its own: the per-kind
// element pools (the generated document) take the place of `BasicDocument`
// as its base when they arrive, and `do_release_model` then releases them.
#pragma once

#include <shared_mutex>
#include <typeinfo>

#include "basic_parser/ast/document.hpp"
#include "core/shared_mutex.hpp"
#include "sysml.model/traits.hpp"

namespace vorlan {

template <>
class Document<sysml::SysMLTraits> : public BasicDocument {
 public:
  explicit Document(const DocumentOptions& options) : BasicDocument(options) {}
  /// Runs the link teardown while the model's nodes still exist.
  ~Document() override;

  [[nodiscard]] const std::type_info& model_type() const noexcept override { return typeid(sysml::SysMLTraits); }

 protected:
  /// Forgets the root; the element storage will release its elements here.
  void do_release_model() override;
};

extern template class detail::ProtectedDocument<sysml::SysMLTraits, std::shared_mutex>;
extern template class detail::ProtectedDocument<sysml::SysMLTraits, noop_mutex>;

namespace sysml {
/// A SysML document locked by a reader/writer mutex.
using SharedDocument = vorlan::detail::ProtectedDocument<SysMLTraits, std::shared_mutex>;
/// A SysML document for one thread (its lock does nothing).
using LocalDocument = vorlan::detail::ProtectedDocument<SysMLTraits, noop_mutex>;
}  // namespace sysml

}  // namespace vorlan
