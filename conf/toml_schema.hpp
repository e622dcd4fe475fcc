// One generic decoder for configuration records, driven by key tables.
//
// A record read from a TOML table describes its keys once, in decoding
// order, as a `RecordSpec`: for each key its name, the TOML type it must
// have, the member it fills and how the member is read (derived from the
// member's C++ type). `decode_record` then looks every key up in that order
// and reads what it finds:
//
//   template <> struct toml::RecordSchema<Lsp> {
//     static constexpr FieldSpec fields[] = {
//         field<&Lsp::completion_limit>("completion-limit"),
//         field<&Lsp::edit>("edit"),
//         field<&Lsp::inlay_hints>("inlay-hints"),
//     };
//     static constexpr RecordSpec spec{fields};
//   };
//
// Members and how they are read:
//   unsigned integers   TOML integer, not negative, limited to the type
//   bool                TOML boolean
//   enumerations        TOML string, one of `EnumNames<E>::names`
//   records             TOML table, by the record's own schema
//   std::optional<X>    as X; the optional becomes engaged on success
//   optional lists of strings  TOML array of strings, replaced or appended
//
// Decoding never walks a table's own keys: keys outside the schema are
// ignored without a message. An absent key leaves its member unchanged, so
// several documents can be decoded into one record in turn. The first
// failure ends the decoding; members read before it stay written.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "conf/toml_read.hpp"

namespace vorlan::toml {

/// The TOML names of an enumeration, in value order (name i is value i).
/// Specialise with `static constexpr std::array<std::string_view, N> names`.
template <typename E>
struct EnumNames;

template <typename E>
concept NamedEnum = std::is_enum_v<E> && sizeof(E) == 1 && requires { EnumNames<E>::names; };

/// The TOML name of a value; "" for a value outside the table.
template <NamedEnum E>
[[nodiscard]] constexpr std::string_view enum_name(E value) noexcept {
  const auto index = static_cast<std::size_t>(value);
  return index < EnumNames<E>::names.size() ? EnumNames<E>::names[index] : std::string_view();
}

/// The value whose TOML name is `text`, exactly.
template <NamedEnum E>
[[nodiscard]] constexpr std::optional<E> enum_from_name(std::string_view text) noexcept {
  for (std::size_t i = 0; i < EnumNames<E>::names.size(); ++i) {
    if (EnumNames<E>::names[i] == text) return static_cast<E>(i);
  }
  return std::nullopt;
}

struct RecordSpec;

/// One key of a record.
struct FieldSpec {
  std::string_view key;
  ::toml::node_type type = ::toml::node_type::none;  ///< the node type the key must have
  void* (*member)(void* record) noexcept = nullptr;  ///< the member inside a record
  Status (*read)(const ::toml::node& node, void* member, const FieldSpec& field) = nullptr;
  std::span<const std::string_view> names{};  ///< enumeration names
  const RecordSpec* record = nullptr;         ///< nested record's keys
  bool append = false;                        ///< lists: keep earlier entries
};

/// The keys of a record in decoding order; a derived record's keys are
/// followed by its base's, read from the same table.
struct RecordSpec {
  std::span<const FieldSpec> fields;
  const RecordSpec* base = nullptr;
  void* (*to_base)(void* record) noexcept = nullptr;
};

/// Every record read by `decode_table` specialises this with
/// `static constexpr RecordSpec spec`.
template <typename R>
struct RecordSchema;

template <typename R>
concept SchemaRecord = requires { RecordSchema<R>::spec; };

/// Decodes the table `node` into `record` by `spec`. A node that is not a
/// table is the type error (expected "table") located at the node.
[[nodiscard]] Status decode_record(const ::toml::node& node, void* record, const RecordSpec& spec);

template <SchemaRecord R>
[[nodiscard]] Status decode_table(const ::toml::node& node, R& record) {
  return decode_record(node, std::addressof(record), RecordSchema<R>::spec);
}

/// Lists: `replace_list` keeps only the last document's entries,
/// `append_list` accumulates the entries of every document.
enum class ListMode : bool { Replace, Append };

namespace detail {

template <typename M>
struct MemberTraits;
template <typename C, typename T>
struct MemberTraits<T C::*> {
  using record_type = C;
  using value_type = T;
};

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {
  using value_type = T;
};

template <typename T>
inline constexpr bool is_string_v = std::is_same_v<T, std::string> || std::is_same_v<T, std::pmr::string>;

template <typename T>
struct IsStringList : std::false_type {};
template <typename S, typename A>
  requires is_string_v<S>
struct IsStringList<std::vector<S, A>> : std::true_type {};

template <auto Member>
void* member_of(void* record) noexcept {
  using C = typename MemberTraits<decltype(Member)>::record_type;
  return std::addressof(static_cast<C*>(record)->*Member);
}

Status read_enum_byte(const ::toml::node& node, void* member, const FieldSpec& field);
Status read_nested(const ::toml::node& node, void* member, const FieldSpec& field);
Status read_string_list(const ::toml::node& node, std::vector<std::string>& list, const FieldSpec& field);
Status read_string_list(const ::toml::node& node, std::pmr::vector<std::pmr::string>& list, const FieldSpec& field);

template <typename T>
Status read_scalar(const ::toml::node& node, void* member, const FieldSpec&) {
  T value{};
  auto status = decode(node, value);
  if (status) *static_cast<T*>(member) = std::move(value);
  return status;
}

template <NamedEnum E>
Status read_optional_enum(const ::toml::node& node, void* member, const FieldSpec& field) {
  E value{};
  auto status = read_enum_byte(node, &value, field);
  if (status) *static_cast<std::optional<E>*>(member) = value;
  return status;
}

template <typename T>
Status read_optional_scalar(const ::toml::node& node, void* member, const FieldSpec&) {
  T value{};
  auto status = decode(node, value);
  if (status) *static_cast<std::optional<T>*>(member) = std::move(value);
  return status;
}

template <typename L>
Status read_optional_list(const ::toml::node& node, void* member, const FieldSpec& field) {
  auto& target = *static_cast<std::optional<L>*>(member);
  if (!target) target.emplace();
  return read_string_list(node, *target, field);
}

template <typename T>
constexpr ::toml::node_type scalar_node_type() noexcept {
  if constexpr (std::is_same_v<T, bool>) {
    return ::toml::node_type::boolean;
  } else if constexpr (std::is_integral_v<T>) {
    return ::toml::node_type::integer;
  } else if constexpr (std::is_floating_point_v<T>) {
    return ::toml::node_type::floating_point;
  } else {
    static_assert(is_string_v<T>, "no TOML reader for this member type");
    return ::toml::node_type::string;
  }
}

}  // namespace detail

/// The key `key` filling the member `Member`; how it is read follows from
/// the member's type (see the header comment).
template <auto Member>
[[nodiscard]] constexpr FieldSpec field(std::string_view key, ListMode mode = ListMode::Replace) {
  using T = typename detail::MemberTraits<decltype(Member)>::value_type;
  FieldSpec spec{};
  spec.key = key;
  spec.member = &detail::member_of<Member>;
  spec.append = mode == ListMode::Append;
  if constexpr (NamedEnum<T>) {
    spec.type = ::toml::node_type::string;
    spec.read = &detail::read_enum_byte;
    spec.names = EnumNames<T>::names;
  } else if constexpr (SchemaRecord<T>) {
    spec.type = ::toml::node_type::table;
    spec.read = &detail::read_nested;
    spec.record = &RecordSchema<T>::spec;
  } else if constexpr (detail::IsOptional<T>::value) {
    using V = typename detail::IsOptional<T>::value_type;
    if constexpr (NamedEnum<V>) {
      spec.type = ::toml::node_type::string;
      spec.read = &detail::read_optional_enum<V>;
      spec.names = EnumNames<V>::names;
    } else if constexpr (detail::IsStringList<V>::value) {
      spec.type = ::toml::node_type::array;
      spec.read = &detail::read_optional_list<V>;
    } else {
      spec.type = detail::scalar_node_type<V>();
      spec.read = &detail::read_optional_scalar<V>;
    }
  } else {
    spec.type = detail::scalar_node_type<T>();
    spec.read = &detail::read_scalar<T>;
  }
  return spec;
}

/// The spec of a record `D` whose own keys are followed by those of its
/// base `B`.
template <typename D, typename B>
  requires std::is_base_of_v<B, D> && SchemaRecord<B>
[[nodiscard]] constexpr RecordSpec derived_spec(std::span<const FieldSpec> own) {
  return RecordSpec{own, &RecordSchema<B>::spec,
                    [](void* record) noexcept -> void* { return static_cast<B*>(static_cast<D*>(record)); }};
}

}  // namespace vorlan::toml
