// How an element is named from its document's root namespace, computed on
// demand by walking up the ownership tree (nothing is cached):
// - `QualifiedName`: the names of the element and its owners, root first;
//   absent as soon as one step has no usable name.
// - `Path`: exists for every element. Where every step is named it holds the
//   same names; below the highest unnamed step it continues with position
//   indices counted from 1. `to_owning_membership` marks a path that
//   designates the owning membership of the element its names resolve to.
// Text forms: names joined by "::"; a path writes "::" before a name, "/"
// before an index and "/owningMembership" after a flagged path (P::x,
// P/2/1, P::x/owningMembership).
//
// One index rule. The position of a node is 1 + the number of children its
// parent's child visit (`Element::do_visit`, implied children included, in
// source order) yields before it; every child counts. Paths, the subtree
// walk (path_walker.hpp) and whatever writes ids use this one rule, so lazy
// and precomputed ids agree. A node that its parent's visit never yields
// breaks the model and is a contract failure. Not to be confused with
// `GeneratedDocument::position_of`, the pool slot: call this one qualified.
//
// Naming owners. A step goes from an element to the element that owns it:
// through its owning relationship to that relationship's owning related
// element (the relationship itself when that is not its parent, as for a
// dependency's own children), and from a relationship or annotation that no
// relationship owns to its parent. So a membership's text and path go on
// into its namespace, and every naming owner is the parent or the
// grandparent.
//
// Unique paths. A name is a step only when it is the entry of its owner's
// member-name index for this very element (the element itself, or the
// owning membership whose member it is); owners that are no namespace and
// namespaces without index give no name steps. An owning membership with an
// owned member never names a step of its own (its path is its member's).
// With that, two elements of one tree never share a path text, except
// detached subtrees (their top names itself).
//
// Threads: the builders only read the model; the caller keeps it from
// changing. Finished values hold interned-name references only.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

#include <boost/container/small_vector.hpp>
#include <fmt/format.h>

#include "core/string_id.hpp"
#include "sysml.model/kinds.hpp"

namespace vorlan::sysml {

class Element;

/// One name of a qualified name or a path.
struct NameSegment {
  StringID name;

  friend bool operator==(const NameSegment&, const NameSegment&) noexcept = default;
};

/// A step of a path: a name, or a position index counted from 1. A
/// `std::variant`, so a segment left valueless by a throwing assignment is
/// seen as such (formatting it raises `std::bad_variant_access`).
using PathSegment = std::variant<NameSegment, std::uint32_t>;

/// Segments held without allocation.
inline constexpr std::size_t inline_path_segments = 8;

struct QualifiedName {
  boost::container::small_vector<NameSegment, inline_path_segments> segments;

  friend bool operator==(const QualifiedName&, const QualifiedName&) = default;
};

struct Path {
  boost::container::small_vector<PathSegment, inline_path_segments> segments;
  /// Set only on paths whose segments are all names.
  bool to_owning_membership = false;

  friend bool operator==(const Path&, const Path&) = default;
};

namespace kind_sets {
/// OwningMembership and its 18 derived kinds.
inline constexpr KindSet owning_membership = class_kinds::OwningMembership;
/// Relationships that no membership is: addressed by position where an
/// element owns them directly (a subclassification inside a classifier).
inline constexpr KindSet non_member_relationship = class_kinds::Relationship - class_kinds::Dependency -
                                                   class_kinds::Membership;
}  // namespace kind_sets

/// The step above `element` in names, texts and paths (see above); none for
/// the top of a tree.
[[nodiscard]] const Element* naming_owner(const Element& element) noexcept;
/// What names a path or a text step: the owned member of an owning
/// membership that has one, else the element itself.
[[nodiscard]] const Element* described_element(const Element& element) noexcept;

/// The name of one qualified-name step: the name, else the short name, if
/// the owner (a namespace) indexes it for this element; without owner the
/// name itself.
[[nodiscard]] std::optional<NameSegment> qualified_name_segment(const Element& element);
/// The name of one path step: none for a relationship that no membership is
/// and that an element owns directly; else the qualified-name step.
[[nodiscard]] std::optional<NameSegment> path_name_segment(const Element& element);
/// The node's position among the children its parent's visit yields,
/// counted from 1; 1 without parent. A node its parent does not yield is a
/// contract failure.
[[nodiscard]] std::uint32_t position_of(const Element& node);

/// Absent for the root namespace and for any element with an unnamed step.
/// A detached subtree keeps the names up to its top element.
[[nodiscard]] std::optional<QualifiedName> build_qualified_name(const Element& element);
[[nodiscard]] Path build_path(const Element& element);

/// The `NameSegment` text form: a basic name as it is, any other name between
/// single quotes with the name escapes.
void write_name_segment(fmt::memory_buffer& out, std::string_view name);
/// A name segment or an index in decimal; a valueless segment raises
/// `std::bad_variant_access`.
void write_path_segment(fmt::memory_buffer& out, const PathSegment& segment);
/// The `Path` text form.
void write_path(fmt::memory_buffer& out, const Path& path);

}  // namespace vorlan::sysml

template <>
struct fmt::formatter<vorlan::sysml::NameSegment> {
  constexpr auto parse(fmt::format_parse_context& ctx) { return ctx.begin(); }
  auto format(const vorlan::sysml::NameSegment& segment, fmt::format_context& ctx) const -> decltype(ctx.out());
};

/// A name in the `NameSegment` form, an index in decimal; a valueless
/// segment raises `std::bad_variant_access`.
template <>
struct fmt::formatter<vorlan::sysml::PathSegment> {
  constexpr auto parse(fmt::format_parse_context& ctx) { return ctx.begin(); }
  auto format(const vorlan::sysml::PathSegment& segment, fmt::format_context& ctx) const -> decltype(ctx.out());
};

template <>
struct fmt::formatter<vorlan::sysml::QualifiedName> {
  constexpr auto parse(fmt::format_parse_context& ctx) { return ctx.begin(); }
  auto format(const vorlan::sysml::QualifiedName& name, fmt::format_context& ctx) const -> decltype(ctx.out());
};

/// Nothing for an empty path (flag included).
template <>
struct fmt::formatter<vorlan::sysml::Path> {
  constexpr auto parse(fmt::format_parse_context& ctx) { return ctx.begin(); }
  auto format(const vorlan::sysml::Path& path, fmt::format_context& ctx) const -> decltype(ctx.out());
};
