// The document of the KerML and SysML model, and its two protected forms
// (a document with its own lock): `ProtectedDocument<SysMLTraits,
// std::shared_mutex>` for documents shared between threads and
// `ProtectedDocument<SysMLTraits, noop_mutex>` for single-threaded ones.
//
// The elements live in the per-kind pools of its base, the generated
// document (sysml.model/generated_document.hpp); the document adds the arena
// of its types' redefinition maps.
#pragma once

#include <cstdint>
#include <optional>
#include <shared_mutex>
#include <typeinfo>

#include "basic_parser/ast/document.hpp"
#include "core/arena.hpp"
#include "core/intrusive_refcount.hpp"
#include "core/shared_mutex.hpp"
#include "sysml.model/generated_document.hpp"
#include "sysml.model/redefinition_map.hpp"
#include "sysml.model/traits.hpp"

namespace vorlan {

template <>
class Document<sysml::SysMLTraits> : public sysml::GeneratedDocument {
 public:
  static constexpr std::uint32_t redefinition_maps_per_block = 16;

  explicit Document(const DocumentOptions& options);
  /// Runs the link teardown while the model's nodes still exist, resets the
  /// live elements, destroys the redefinition maps; the generated document
  /// then destroys the elements and their pools.
  ~Document() override;

  /// A new document with its root namespace; the reference is the only one.
  [[nodiscard]] static Ref<Document> create(const DocumentOptions& options);
  /// The same, consuming the options (their URL and language go when the
  /// call ends).
  [[nodiscard]] static Ref<Document> create(DocumentOptions&& options);
  /// The same with the default options: an empty URL, language
  /// "plaintext", reference tracking Off, tier Project, a fresh document id
  /// and no owning library.
  [[nodiscard]] static Ref<Document> create();

  /// The documents the model refers to, then what the document layer
  /// reports (`BasicDocument::visit_references`): for every reference the
  /// walk of sysml.model/referenced.hpp yields, its element's document, in
  /// walk order, this document included and repeats kept; placeholders
  /// never. False, with nothing further visited, as soon as the callback
  /// answers false.
  bool visit_references(ReferenceVisitor callback) const override;
  /// The same walk, handing out the documents mutable.
  bool visit_references_mut(MutReferenceVisitor callback) override;
  /// The documents of the two ends of a relationship with two ends of its
  /// own, through the referenced-end filter (`visit_referenced_ends`): the
  /// source's, then the target's. False when the callback answered false.
  static bool visit_end_documents(ReferenceVisitor callback, const sysml::Element& relationship,
                                  const sysml::Element* source, const sysml::Element* target);

  /// A new empty map on the document's resource, kept until the document
  /// goes (types ask for theirs on first use and keep the pointer).
  [[nodiscard]] sysml::RedefinitionMap& new_redefinition_map();
  /// Empties a map (its names dropped) and returns its slot to the arena's
  /// free set: the next `new_redefinition_map` reuses it. A map from
  /// elsewhere is a contract failure.
  void release_redefinition_map(sysml::RedefinitionMap& map);
  [[nodiscard]] const Arena<sysml::RedefinitionMap, redefinition_maps_per_block>& redefinition_maps() const noexcept {
    return *redefinition_maps_;
  }

 private:
  // Destroyed by hand in the destructor, before the pools go.
  std::optional<Arena<sysml::RedefinitionMap, redefinition_maps_per_block>> redefinition_maps_;
};

extern template class detail::ProtectedDocument<sysml::SysMLTraits, std::shared_mutex>;
extern template class detail::ProtectedDocument<sysml::SysMLTraits, noop_mutex>;

namespace sysml {
/// The SysML/KerML document.
using SysMLDocument = Document<SysMLTraits>;
/// A SysML document locked by a reader/writer mutex.
using SharedDocument = vorlan::detail::ProtectedDocument<SysMLTraits, std::shared_mutex>;
/// A SysML document for one thread (its lock does nothing).
using LocalDocument = vorlan::detail::ProtectedDocument<SysMLTraits, noop_mutex>;
}  // namespace sysml

}  // namespace vorlan
