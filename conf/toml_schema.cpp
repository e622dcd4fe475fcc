#include "conf/toml_schema.hpp"

#include <bit>
#include <cstring>

namespace vorlan::toml {
namespace detail {
namespace {

template <typename L>
Status read_list(const ::toml::node& node, L& list, const FieldSpec& field) {
  const auto* array = node.as_array();
  if (array == nullptr) return std::unexpected(type_error(::toml::node_type::array, node.type(), node));
  const std::size_t kept = list.size();
  const std::size_t wanted = kept + array->size();
  // One reservation per key, to a power of two: documents decoded in turn
  // into the same list grow it at most once each.
  list.reserve(wanted > 1 ? std::bit_ceil(wanted) : wanted);
  for (const ::toml::node& element : *array) {
    const auto* text = element.as_string();
    if (text == nullptr) {
      list.resize(kept);
      return std::unexpected(type_error(::toml::node_type::string, element.type(), element));
    }
    const std::string& value = text->get();
    list.emplace_back(value.data(), value.size());
  }
  if (!field.append && kept > 0) list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(kept));
  return {};
}

}  // namespace

Status read_enum_byte(const ::toml::node& node, void* member, const FieldSpec& field) {
  std::size_t index = 0;
  auto status = decode_name(node, field.names, index);
  if (status) {
    // Every named enumeration is one byte (`NamedEnum`); writing it through
    // its object representation keeps this reader free of the type.
    const auto byte = static_cast<unsigned char>(index);
    std::memcpy(member, &byte, 1);
  }
  return status;
}

Status read_nested(const ::toml::node& node, void* member, const FieldSpec& field) {
  return decode_record(node, member, *field.record);
}

Status read_string_list(const ::toml::node& node, std::vector<std::string>& list, const FieldSpec& field) {
  return read_list(node, list, field);
}

Status read_string_list(const ::toml::node& node, std::pmr::vector<std::pmr::string>& list, const FieldSpec& field) {
  return read_list(node, list, field);
}

}  // namespace detail

Status decode_record(const ::toml::node& node, void* record, const RecordSpec& spec) {
  auto table = require_table(node);
  if (!table) return std::unexpected(std::move(table.error()));
  // The schema nests a handful of levels; this loop and the nested reads
  // follow the schema, never the document's own shape.
  for (const RecordSpec* part = &spec; part != nullptr;) {
    for (const FieldSpec& f : part->fields) {
      auto found = lookup(**table, f.key, f.type);
      if (!found) return std::unexpected(std::move(found.error()));
      if (*found == nullptr) continue;
      if (auto status = f.read(**found, f.member(record), f); !status) return status;
    }
    if (part->base != nullptr) record = part->to_base(record);
    part = part->base;
  }
  return {};
}

}  // namespace vorlan::toml
