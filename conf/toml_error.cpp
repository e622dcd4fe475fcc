#include "conf/toml_error.hpp"

#include <algorithm>
#include <array>
#include <iterator>
#include <typeinfo>

#include "core/any_cast.hpp"

namespace vorlan::toml {
namespace {

constexpr std::array<std::string_view, 10> node_type_names = {
    "none", "table", "array", "string", "integer", "floating-point", "boolean", "date", "time", "date-time",
};

void append(fmt::memory_buffer& out, std::string_view text) { out.append(text.data(), text.data() + text.size()); }

void format_kind(fmt::memory_buffer& out, const ErrorKind& kind) {
  auto it = std::back_inserter(out);
  switch (kind.index()) {
    case message_kind:
      append(out, std::get<message_kind>(kind));
      return;
    case unexpected_type_kind: {
      const auto& t = std::get<unexpected_type_kind>(kind);
      fmt::format_to(it, "unexpected type: expected `{}` but got `{}`", node_type_name(t.expected),
                     node_type_name(t.actual));
      return;
    }
    case unexpected_value_kind: {
      const auto& v = std::get<unexpected_value_kind>(kind);
      fmt::format_to(it, "unexpected value: expected one of `{}`", fmt::join(v.names, "`, `"));
      return;
    }
    case system_error_kind: {
      const auto& ec = std::get<system_error_kind>(kind);
      fmt::format_to(it, "unexpected error {}:{}: {}", ec.category().name(), ec.value(), ec.message());
      return;
    }
    case exception_kind: {
      const auto& ex = std::get<exception_kind>(kind);
      try {
        if (ex) std::rethrow_exception(ex);
        append(out, "unexpected empty exception");
      } catch (const std::exception& e) {
        fmt::format_to(it, "unexpected {}: {}", vorlan::detail::readable_type_name(typeid(e)), e.what());
      } catch (...) {
        append(out, "unexpected exception of a type not derived from std::exception");
      }
      return;
    }
    default:
      return;
  }
}

}  // namespace

bool operator==(const UnexpectedValue& a, const UnexpectedValue& b) noexcept {
  return std::equal(a.names.begin(), a.names.end(), b.names.begin(), b.names.end());
}

bool Error::has_location() const noexcept {
  return source.path != nullptr || source.end.line != 0 || source.end.column != 0;
}

Error make_error(ErrorKind kind, Location location) {
  ::toml::source_region region = location.take();
  if (kind.index() == exception_kind && region.path == nullptr && region.end.line == 0 && region.end.column == 0) {
    if (const auto& ex = std::get<exception_kind>(kind)) {
      try {
        std::rethrow_exception(ex);
      } catch (const ::toml::parse_error& e) {
        region = e.source();
      } catch (...) {
        // Any other exception has no position.
      }
    }
  }
  return Error{std::move(kind), std::move(region)};
}

Error type_error(::toml::node_type expected, ::toml::node_type actual, Location location) {
  return make_error(UnexpectedType{expected, actual}, std::move(location));
}

bool operator==(const Error& error, const std::error_condition& condition) noexcept {
  const auto* ec = std::get_if<system_error_kind>(&error.kind);
  return ec != nullptr && *ec == condition;
}

bool is_not_found(const Error& error) noexcept { return error == std::errc::no_such_file_or_directory; }

std::string_view node_type_name(::toml::node_type type) noexcept {
  const auto index = static_cast<std::size_t>(type);
  return index < node_type_names.size() ? node_type_names[index] : std::string_view("unknown");
}

namespace detail {

void format_error_to(fmt::memory_buffer& out, const Error& error) {
  append(out, "[error] ");
  format_kind(out, error.kind);
  if (error.has_location()) {
    const std::string_view path = error.source.path ? std::string_view(*error.source.path) : "<source>";
    fmt::format_to(std::back_inserter(out), "\n --> {}:{}:{}", path, error.source.begin.line,
                   error.source.begin.column);
  }
}

}  // namespace detail

std::string to_string(const Error& error) { return fmt::format("{}", error); }
std::string to_string(const FileError& error) { return fmt::format("{}", error); }

}  // namespace vorlan::toml
