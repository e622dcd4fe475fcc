#include "shared/enums.hpp"

#include <stdexcept>


namespace nb = nanobind;

namespace vorlan::py {
namespace {

char upper_ascii(char c) noexcept { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

void to_pascal_case(std::string& text) {
  if (text.empty()) throw std::out_of_range("invalid string position");
  text[0] = upper_ascii(text[0]);
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = text.find_first_of("-_", from);
    if (at == std::string::npos) return;
    if (at + 1 == text.size()) {
      text.erase(at);
      return;
    }
    // The separator and the character after it become that character; the
    // search restarts there, so a second separator is looked at in turn.
    text.replace(at, 2, 1, upper_ascii(text[at + 1]));
    from = at;
  }
}

std::string python_member_name(std::string_view text) {
  if (text == "none" || text == "None") return "none";
  std::string name(text);
  to_pascal_case(name);
  return name;
}

namespace detail {

nb::object bind_enum_entries(nb::handle scope, const std::type_info& type, const char* name, const char* doc,
                             EnumKind kind, bool is_signed, std::size_t, std::span<const EnumEntry> entries) {
  nb::detail::enum_init_data data{};
  data.type = &type;
  data.scope = scope.ptr();
  data.name = name;
  data.docstr = doc;
  data.flags = static_cast<uint32_t>(nb::detail::enum_flags::is_signed) * (is_signed ? 1U : 0U);
  switch (kind) {
    case EnumKind::Plain:
      break;
    case EnumKind::Integer:
      data.flags |= static_cast<uint32_t>(nb::detail::enum_flags::is_arithmetic);
      break;
    case EnumKind::Flag:
      data.flags |= static_cast<uint32_t>(nb::detail::enum_flags::is_arithmetic) |
                    static_cast<uint32_t>(nb::detail::enum_flags::is_flag);
      break;
  }
  PyObject* created = nb::detail::enum_create(&data);
  if (created == nullptr || PyErr_Occurred() != nullptr) {
    Py_XDECREF(created);
    throw nb::python_error();
  }
  nb::object result = nb::steal(created);
  // One reusable name buffer: members are added one by one.
  std::string member;
  for (const EnumEntry& entry : entries) {
    member = python_member_name(entry.text);
    nb::detail::enum_append(result.ptr(), member.c_str(), entry.value, nullptr);
    if (PyErr_Occurred() != nullptr) throw nb::python_error();
  }
  return result;
}

}  // namespace detail

}  // namespace vorlan::py
