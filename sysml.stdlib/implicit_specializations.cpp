#include "sysml.stdlib/implicit_specializations.hpp"

#include <utility>

#include "core/contract.hpp"

namespace vorlan::sysml::stdlib {
namespace {

// The specialisation relation: row g, column s is '1' when supertype s
// specialises supertype g.
constexpr std::array<std::string_view, implicit_supertype_count> relation{
#include "sysml.stdlib/supertype_relation.inc"
};

constexpr bool relation_is_square() {
  for (const std::string_view row : relation) {
    if (row.size() != implicit_supertype_count) return false;
    for (const char c : row) {
      if (c != '0' && c != '1') return false;
    }
  }
  return true;
}
static_assert(relation_is_square());

constexpr auto make_names() {
  std::array<std::span<const std::string_view>, implicit_supertype_count> names{};
  for (std::size_t v = 0; v < names.size(); ++v) {
    const std::size_t first = detail::implicit_supertype_offsets[v];
    const std::size_t last = detail::implicit_supertype_offsets[v + 1];
    names[v] = std::span<const std::string_view>(detail::implicit_supertype_segments).subspan(first, last - first);
  }
  return names;
}
constexpr auto qualified_names = make_names();

}  // namespace

std::optional<ImplicitSupertype> implicit_supertype_for(Types type, ImplicitSpecializationKind kind) noexcept {
  VORLAN_PRECONDITION(std::to_underlying(type) < detail::implicit_supertype_table.size());
  const detail::ImplicitSupertypeRow& supertypes = detail::implicit_supertype_table[std::to_underlying(type)];
  VORLAN_PRECONDITION(std::to_underlying(kind) < supertypes.size());
  const std::uint8_t cell = supertypes[std::to_underlying(kind)];
  if (cell == detail::no_implicit_supertype) return std::nullopt;
  return static_cast<ImplicitSupertype>(cell);
}

std::optional<std::optional<ImplicitSupertype>> implicit_supertype_for_checked(std::uint64_t type,
                                                                               std::uint64_t kind) noexcept {
  if (type >= detail::implicit_supertype_table.size() || kind >= implicit_specialization_kind_count) {
    return std::nullopt;
  }
  return implicit_supertype_for(static_cast<Types>(type), static_cast<ImplicitSpecializationKind>(kind));
}

std::optional<std::span<const std::string_view>> implicit_supertype_name_for(Types type,
                                                                             ImplicitSpecializationKind kind) noexcept {
  const auto value = implicit_supertype_for(type, kind);
  if (!value) return std::nullopt;
  return implicit_supertype_qualified_name(*value);
}

std::span<const std::string_view> implicit_supertype_qualified_name(ImplicitSupertype value) noexcept {
  const auto v = std::to_underlying(value);
  return v < qualified_names.size() ? qualified_names[v] : std::span<const std::string_view>();
}

std::span<const std::span<const std::string_view>> implicit_supertype_qualified_names() noexcept {
  return qualified_names;
}

bool implicit_supertype_specializes(ImplicitSupertype specific, ImplicitSupertype general) noexcept {
  const auto s = std::to_underlying(specific);
  const auto g = std::to_underlying(general);
  if (s >= implicit_supertype_count || g >= implicit_supertype_count) return false;
  return relation[g][s] == '1';
}

std::string_view enum_text(ImplicitSpecializationKind kind) noexcept {
  const auto k = std::to_underlying(kind);
  return k < detail::implicit_specialization_kind_names.size() ? detail::implicit_specialization_kind_names[k]
                                                                : std::string_view("unknown");
}

std::optional<ImplicitSpecializationKind> implicit_specialization_kind_from(std::string_view text) noexcept {
  for (std::size_t i = 0; i < detail::implicit_specialization_kind_names.size(); ++i) {
    if (detail::implicit_specialization_kind_names[i] == text) return static_cast<ImplicitSpecializationKind>(i);
  }
  return std::nullopt;
}

}  // namespace vorlan::sysml::stdlib
