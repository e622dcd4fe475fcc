// The readable location text of an element: what "{}" prints for an element
// in every message. The names of its owners joined by "::", an unnamed step
// as "(anonymous Kind)", an owning membership as its member followed by
// "/owningMembership", and a detached tree or a root namespace marked in a
// group: P::x, P::(anonymous PartUsage), P::x/owningMembership,
// (orphan Q)::x, (orphan PartUsage), (root Namespace).
//
// Unlike a `Path` (paths.hpp) it has no indices and never fails: it is for
// people, not for finding elements again. Names are quoted when they are not
// basic names, but never escaped. The steps are the naming owners of
// paths.hpp; a tree whose top is not its document's root namespace (or a
// document without one) is detached.
//
// Threads: reads the model only; linear in the depth and the names, no
// allocation beyond the output (500 characters inline in the string forms).
#pragma once

#include <iterator>
#include <memory_resource>
#include <string>
#include <type_traits>

#include <fmt/format.h>

#include "basic_parser/ast/node_ref.hpp"
#include "sysml.model/types/element.hpp"

namespace vorlan::sysml {

/// Appends the location text of `element` to `out`.
void format_element_path(fmt::memory_buffer& out, const Element& element);
[[nodiscard]] std::string element_path_string(const Element& element);
[[nodiscard]] std::pmr::string element_path_string(const Element& element, std::pmr::memory_resource* resource);

/// Writes the location text through an output iterator.
template <typename OutputIt>
OutputIt format_element_path_to(OutputIt out, const Element& element) {
  fmt::memory_buffer buffer;
  format_element_path(buffer, element);
  return std::copy(buffer.begin(), buffer.end(), out);
}

}  // namespace vorlan::sysml

/// Every element class formats as its location text.
template <typename T, typename Char>
struct fmt::formatter<T, Char, std::enable_if_t<std::is_base_of_v<vorlan::sysml::Element, T>>> {
  constexpr auto parse(fmt::basic_format_parse_context<Char>& ctx) { return ctx.begin(); }
  template <typename FormatContext>
  auto format(const T& element, FormatContext& ctx) const -> decltype(ctx.out()) {
    return vorlan::sysml::format_element_path_to(ctx.out(), element);
  }
};

/// An element handle formats as its element; an empty one as "none".
template <typename... Ts>
struct fmt::formatter<vorlan::OptionalNodeRef<Ts...>, char,
                      std::enable_if_t<std::is_base_of_v<vorlan::sysml::Element,
                                                         std::remove_cv_t<vorlan::detail::node_ref_value_t<Ts...>>>>> {
  constexpr auto parse(fmt::format_parse_context& ctx) { return ctx.begin(); }
  template <typename FormatContext>
  auto format(const vorlan::OptionalNodeRef<Ts...>& ref, FormatContext& ctx) const -> decltype(ctx.out()) {
    if (!ref.has_value()) return fmt::format_to(ctx.out(), "none");
    return vorlan::sysml::format_element_path_to(ctx.out(), *ref.get_ptr());
  }
};

template <typename... Ts>
struct fmt::formatter<vorlan::NodeRef<Ts...>, char,
                      std::enable_if_t<std::is_base_of_v<vorlan::sysml::Element,
                                                         std::remove_cv_t<vorlan::detail::node_ref_value_t<Ts...>>>>> {
  constexpr auto parse(fmt::format_parse_context& ctx) { return ctx.begin(); }
  template <typename FormatContext>
  auto format(const vorlan::NodeRef<Ts...>& ref, FormatContext& ctx) const -> decltype(ctx.out()) {
    return vorlan::sysml::format_element_path_to(ctx.out(), *ref.get());
  }
};
