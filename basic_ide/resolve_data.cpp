#include "basic_ide/resolve_data.hpp"

#include <array>

#include <boost/url/parse.hpp>
#include <gsl/narrow>

namespace vorlan::ide::detail {
namespace {

constexpr std::array<std::string_view, 26> symbol_kind_names = {
    "File",   "Module", "Namespace", "Package", "Class",    "Method",   "Property",   "Field",  "Constructor",
    "Enum",   "Interface", "Function", "Variable", "Constant", "String", "Number",   "Boolean",    "Array",
    "Object", "Key",    "Null",      "EnumMember", "Struct", "Event",  "Operator", "TypeParameter",
};

// A JSON integer that is not negative.
std::optional<std::uint64_t> unsigned_value(const boost::json::value* value) noexcept {
  if (value == nullptr) return std::nullopt;
  if (const auto* u = value->if_uint64()) return *u;
  if (const auto* i = value->if_int64(); i != nullptr && *i >= 0) return static_cast<std::uint64_t>(*i);
  return std::nullopt;
}

}  // namespace

std::optional<ResolveData> parse_resolve_data(const boost::json::object& data) {
  const auto* url = data.if_contains("url");
  if (url == nullptr || !url->is_string()) return std::nullopt;
  const auto type = unsigned_value(data.if_contains("type"));
  if (!type) return std::nullopt;
  const auto index = unsigned_value(data.if_contains("index"));
  if (!index) return std::nullopt;
  const auto kind = gsl::narrow<std::uint8_t>(*type);
  const auto& text = url->get_string();
  boost::urls::url parsed = boost::urls::parse_uri_reference(std::string_view(text.data(), text.size())).value();
  return ResolveData{std::move(parsed), kind, *index};
}

std::string_view symbol_kind_name(protocol::lsp::SymbolKind kind) noexcept {
  const auto value = static_cast<std::uint32_t>(kind);
  return value >= 1 && value <= symbol_kind_names.size() ? symbol_kind_names[value - 1] : "unknown";
}

}  // namespace vorlan::ide::detail
