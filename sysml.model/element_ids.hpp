// How an element's id is computed when none is stored: a version 5 UUID
// from three inputs only, so the same sources give the same ids in every
// run and on every machine:
// - the namespace URI of the document: the OMG's KerML or SysML URI for
//   standard-library documents (by language), our own custom URI for every
//   other document;
// - the document's top-level namespace (the first namespace of the root's
//   body owned through an owning membership) and its name, else the
//   document's URL;
// - the text of the element's path (paths.hpp).
// The top-level namespace is UUIDv5(URL namespace, URI + its name); every
// other element is UUIDv5(top-level namespace's id, path text), or
// UUIDv5(UUIDv5(URL namespace, document URL), path text) when the document
// has no named top-level namespace. Equal top-level names and paths in two
// project documents give equal ids, by design.
//
// Threads: reads the model; the top-level namespace's id may be computed and
// stored on the way (under that element's own id lock).
#pragma once

#include <expected>
#include <string_view>
#include <variant>

#include "core/uuid.hpp"

namespace vorlan {
class BasicDocument;
}  // namespace vorlan

namespace vorlan::sysml {

class Element;

/// The OMG's URIs of the two specifications, and ours for every document
/// outside the standard library. Each is 31 characters and ends in "/"; the
/// custom one is part of every project id and never changes.
inline constexpr std::string_view kerml_id_namespace_uri = "https://www.omg.org/spec/KerML/";
inline constexpr std::string_view sysml_id_namespace_uri = "https://www.omg.org/spec/SysML/";
inline constexpr std::string_view custom_id_namespace_uri = "https://vorlan.invalid/model/i/";
static_assert(kerml_id_namespace_uri.size() == 31 && sysml_id_namespace_uri.size() == 31 &&
              custom_id_namespace_uri.size() == 31 && custom_id_namespace_uri.back() == '/');

/// Where an element's id comes from: alternative 0 is a namespace its path
/// text is hashed in, alternative 1 the element's own final id (only ever
/// for the top-level namespace).
using IdSource = std::variant<UUID, UUID>;

/// The custom URI for External and Project documents; for the standard
/// library the KerML URI when the language is "kerml", else the SysML URI.
[[nodiscard]] std::string_view id_namespace_uri(const BasicDocument& document);
/// The element of the first row of the root namespace's body that is owned
/// through an owning membership and is a namespace; null without one (or
/// without root).
[[nodiscard]] const Element* top_level_namespace(const BasicDocument& document);
/// UUIDv5(URL namespace, the document's URL text).
[[nodiscard]] UUID document_id(const BasicDocument& document);
[[nodiscard]] IdSource id_source_of(const Element& element, std::string_view uri);
[[nodiscard]] IdSource id_source_of(const Element& element);
/// The id an element gets when none is stored.
[[nodiscard]] UUID make_element_id(const Element& element);
/// `make_element_id` for elements of standard-library documents; the error
/// text "Element is not a standard library element!" for the others.
[[nodiscard]] std::expected<UUID, std::string_view> standard_library_element_id(const Element& element);

}  // namespace vorlan::sysml
