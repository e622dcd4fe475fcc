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

/// What a member holds, for walks over records that do not decode (copies,
/// comparisons, the Python properties). `optional` says whether it is
/// wrapped in a `std::optional`.
enum class FieldKind : std::uint8_t {
  Flag,        ///< bool
  Unsigned,    ///< std::uint64_t
  Enum,        ///< a one-byte named enumeration (`names`)
  Record,      ///< a nested record (`record`)
  String,      ///< a string (always optional)
  StringList,  ///< a list of strings (always optional)
};

/// One key of a record.
struct FieldSpec {
  std::string_view key;
  ::toml::node_type type = ::toml::node_type::none;  ///< the node type the key must have
  void* (*member)(void* record) noexcept = nullptr;  ///< the member inside a record
  Status (*read)(const ::toml::node& node, void* member, const FieldSpec& field) = nullptr;
  std::span<const std::string_view> names{};  ///< enumeration names
  const RecordSpec* record = nullptr;         ///< nested record's keys
  bool append = false;                        ///< lists: keep earlier entries
  FieldKind kind = FieldKind::Flag;
  bool optional = false;
  /// False for keys that only files set: no Python property is made.
  bool bound = true;
  /// What the key does, in reStructuredText (the Python docstring).
  std::string_view doc{};
  /// Enumerations: the stored value (-1 for an empty optional), and its
  /// setter (-1 empties an optional). Null for other kinds.
  int (*enum_value)(const void* member) noexcept = nullptr;
  void (*set_enum_value)(void* member, int value) noexcept = nullptr;

  /// The same key without a Python property.
  [[nodiscard]] constexpr FieldSpec unbound() const noexcept {
    FieldSpec copy = *this;
    copy.bound = false;
    return copy;
  }
};

/// The keys of a record in decoding order; a derived record's keys are
/// followed by its base's, read from the same table. `name` and `doc` are
/// the record's class name and docstring where it has a Python class.
struct RecordSpec {
  std::span<const FieldSpec> fields;
  const RecordSpec* base = nullptr;
  void* (*to_base)(void* record) noexcept = nullptr;
  std::string_view name{};
  std::string_view doc{};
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

template <typename E>
int enum_value(const void* member) noexcept {
  return static_cast<int>(*static_cast<const E*>(member));
}
template <typename E>
void set_enum_value(void* member, int value) noexcept {
  *static_cast<E*>(member) = static_cast<E>(value);
}
template <typename E>
int optional_enum_value(const void* member) noexcept {
  const auto& v = *static_cast<const std::optional<E>*>(member);
  return v ? static_cast<int>(*v) : -1;
}
template <typename E>
void set_optional_enum_value(void* member, int value) noexcept {
  auto& v = *static_cast<std::optional<E>*>(member);
  if (value < 0) {
    v.reset();
  } else {
    v = static_cast<E>(value);
  }
}

// Scalars a walk can handle without knowing the type: `bool`, unsigned
// 64-bit integers and strings (optional ones only, in `Config`).
template <typename T>
constexpr FieldKind scalar_kind() noexcept {
  if constexpr (std::is_same_v<T, bool>) {
    return FieldKind::Flag;
  } else if constexpr (std::is_same_v<T, std::uint64_t>) {
    return FieldKind::Unsigned;
  } else {
    static_assert(is_string_v<T>, "no field kind for this member type");
    return FieldKind::String;
  }
}

}  // namespace detail

/// The key `key` filling the member `Member`; how it is read follows from
/// the member's type (see the header comment).
template <auto Member>
[[nodiscard]] constexpr FieldSpec field(std::string_view key, ListMode mode, std::string_view doc = {}) {
  using T = typename detail::MemberTraits<decltype(Member)>::value_type;
  FieldSpec spec{};
  spec.key = key;
  spec.doc = doc;
  spec.member = &detail::member_of<Member>;
  spec.append = mode == ListMode::Append;
  if constexpr (NamedEnum<T>) {
    spec.type = ::toml::node_type::string;
    spec.read = &detail::read_enum_byte;
    spec.names = EnumNames<T>::names;
    spec.kind = FieldKind::Enum;
    spec.enum_value = &detail::enum_value<T>;
    spec.set_enum_value = &detail::set_enum_value<T>;
  } else if constexpr (SchemaRecord<T>) {
    spec.type = ::toml::node_type::table;
    spec.read = &detail::read_nested;
    spec.record = &RecordSchema<T>::spec;
    spec.kind = FieldKind::Record;
  } else if constexpr (detail::IsOptional<T>::value) {
    using V = typename detail::IsOptional<T>::value_type;
    spec.optional = true;
    if constexpr (NamedEnum<V>) {
      spec.type = ::toml::node_type::string;
      spec.read = &detail::read_optional_enum<V>;
      spec.names = EnumNames<V>::names;
      spec.kind = FieldKind::Enum;
      spec.enum_value = &detail::optional_enum_value<V>;
      spec.set_enum_value = &detail::set_optional_enum_value<V>;
    } else if constexpr (detail::IsStringList<V>::value) {
      spec.type = ::toml::node_type::array;
      static_assert(std::is_same_v<V, std::pmr::vector<std::pmr::string>>, "walks read lists of this type only");
      spec.read = &detail::read_optional_list<V>;
      spec.kind = FieldKind::StringList;
    } else {
      spec.type = detail::scalar_node_type<V>();
      static_assert(!detail::is_string_v<V> || std::is_same_v<V, std::pmr::string>,
                    "walks read strings of this type only");
      spec.read = &detail::read_optional_scalar<V>;
      spec.kind = detail::scalar_kind<V>();
    }
  } else {
    spec.type = detail::scalar_node_type<T>();
    static_assert(!detail::is_string_v<T>, "strings are optional members");
    spec.read = &detail::read_scalar<T>;
    spec.kind = detail::scalar_kind<T>();
  }
  return spec;
}

template <auto Member>
[[nodiscard]] constexpr FieldSpec field(std::string_view key, std::string_view doc = {}) {
  return field<Member>(key, ListMode::Replace, doc);
}

/// The spec of a record `D` whose own keys are followed by those of its
/// base `B`.
template <typename D, typename B>
  requires std::is_base_of_v<B, D> && SchemaRecord<B>
[[nodiscard]] constexpr RecordSpec derived_spec(std::span<const FieldSpec> own, std::string_view name = {},
                                                std::string_view doc = {}) {
  return RecordSpec{own, &RecordSchema<B>::spec,
                    [](void* record) noexcept -> void* { return static_cast<B*>(static_cast<D*>(record)); }, name,
                    doc};
}

}  // namespace vorlan::toml
