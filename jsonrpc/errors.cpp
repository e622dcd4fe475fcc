#include "jsonrpc/errors.hpp"

#include <system_error>

#include <boost/json/string.hpp>

#include "core/contract.hpp"
#include "protocol/conversion.hpp"

namespace vorlan::jsonrpc {
namespace {

class JsonRPCCategory final : public boost::system::error_category {
 public:
  constexpr JsonRPCCategory() noexcept = default;

  const char* name() const noexcept override { return "JSON-RPC"; }

  std::string message(int value) const override {
    switch (static_cast<ErrorCode>(value)) {
      case ErrorCode::ParseError: return "parse error";
      case ErrorCode::InvalidRequest: return "invalid request";
      case ErrorCode::MethodNotFound: return "method not found";
      case ErrorCode::InvalidParams: return "invalid params";
      case ErrorCode::InternalError: return "internal error";
      case ErrorCode::ServerNotInitialized: return "server is not initialized";
      case ErrorCode::UnknownErrorCode: return "unknown error";
      case ErrorCode::RequestCancelled: return "request cancelled";
      case ErrorCode::ContentModified: return "content modified.";
      case ErrorCode::ServerCancelled: return "server cancelled";
      case ErrorCode::RequestFailed: return "request failed";
    }
    return "JSON-RPC error";
  }
};

constinit const JsonRPCCategory category_instance;

/// The location's file without the build prefix (the client has no use for
/// where this program was built).
const char* client_file_name(const boost::source_location& location) noexcept {
  const std::string_view file = vorlan::detail::shorten_source_file_name(location.file_name(),
                                                                         vorlan::detail::build_tree_prefix());
  // The shortened name is a suffix of the static file name: still static
  // and NUL-terminated.
  return file.data();
}

/// The errno value of a code of the generic or system category, also of
/// the standard library's categories wrapped in a Boost code (whose value()
/// is not the errno value); nothing for every other category.
std::optional<int> errno_value(const boost::system::error_code& code) noexcept {
  const auto& category = code.category();
  if (category == boost::system::generic_category() || category == boost::system::system_category()) {
    return code.value();
  }
  const std::error_code standard = code;  // a wrapped code comes back as it was
  if (standard.category() == std::generic_category() || standard.category() == std::system_category()) {
    return standard.value();
  }
  return std::nullopt;
}

boost::source_location to_boost_location(const std::source_location& location) noexcept {
  return {location.file_name(), location.line(), location.function_name(), location.column()};
}

}  // namespace

const boost::system::error_category& jsonrpc_category() noexcept { return category_instance; }

boost::system::error_code make_error_code(ErrorCode code) noexcept {
  return {static_cast<int>(code), jsonrpc_category()};
}

bool is_known_error_code(std::int32_t value) noexcept {
  switch (static_cast<ErrorCode>(value)) {
    case ErrorCode::ParseError:
    case ErrorCode::InvalidRequest:
    case ErrorCode::MethodNotFound:
    case ErrorCode::InvalidParams:
    case ErrorCode::InternalError:
    case ErrorCode::ServerNotInitialized:
    case ErrorCode::UnknownErrorCode:
    case ErrorCode::RequestCancelled:
    case ErrorCode::ContentModified:
    case ErrorCode::ServerCancelled:
    case ErrorCode::RequestFailed: return true;
  }
  return false;
}

std::string describe_error_code(const boost::system::error_code& code) {
  std::string text = code.message();
  text += " [";
  text += code.to_string();
  if (code.has_location()) {
    const boost::source_location& location = code.location();
    text += " at ";
    text += client_file_name(location);
    fmt::format_to(std::back_inserter(text), ":{}", location.line());
    if (location.column() != 0) fmt::format_to(std::back_inserter(text), ":{}", location.column());
    if (*location.function_name() != '\0') fmt::format_to(std::back_inserter(text), " in function '{}'", location.function_name());
  }
  text += "]";
  return text;
}

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const error& value) {
  auto& object = protocol::detail::prepare_object(target, 3);
  object["code"] = static_cast<std::int64_t>(value.code);
  object["message"] = boost::json::string(value.message, object.storage());
  if (!value.data && !value.location) return;
  if (!value.location) {
    object["data"] = boost::json::value(*value.data, object.storage());
    return;
  }
  boost::json::object data(object.storage());
  data.reserve(5);
  if (value.data) data["data"] = boost::json::value(*value.data, object.storage());
  data["file"] = client_file_name(*value.location);
  data["function"] = value.location->function_name();
  data["line"] = static_cast<std::uint64_t>(value.location->line());
  data["column"] = static_cast<std::uint64_t>(value.location->column());
  object["data"] = std::move(data);
}

boost::system::result<error> tag_invoke(boost::json::try_value_to_tag<error>, const boost::json::value& source) {
  using protocol::detail::attach_location;
  using protocol::detail::make_located_error;
  const auto* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  const auto* code = object->if_contains("code");
  if (code == nullptr) return make_located_error(VORLAN_JSON_HERE);
  boost::system::error_code ec;
  const auto code_value = code->to_number<std::int32_t>(ec);
  if (ec) return attach_location(ec, VORLAN_JSON_HERE);
  const auto* message = object->if_contains("message");
  if (message == nullptr) return make_located_error(VORLAN_JSON_HERE);
  auto text = boost::json::try_value_to<std::string>(*message);
  if (!text) return attach_location(text.error(), VORLAN_JSON_HERE);
  error out{code_value, std::move(*text), std::nullopt, std::nullopt};
  if (const auto* data = object->if_contains("data")) out.data = *data;
  return out;
}

RpcError::RpcError(const error& record) : std::runtime_error(record.message), code(record.code) {}
RpcError::RpcError(const std::string& message, std::int32_t code) : std::runtime_error(message), code(code) {}
RpcError::RpcError(const char* message, std::int32_t code) : std::runtime_error(message), code(code) {}
RpcError::RpcError(std::int32_t code) : std::runtime_error(jsonrpc_category().message(code)), code(code) {}

ResponseError::ResponseError(const std::string& message, const std::source_location& location)
    : ExceptionWithSource(message, location), code(static_cast<std::int32_t>(ErrorCode::RequestFailed)) {}
ResponseError::ResponseError(const char* message, const std::source_location& location)
    : ExceptionWithSource(message, location), code(static_cast<std::int32_t>(ErrorCode::RequestFailed)) {}
ResponseError::ResponseError(ErrorCode code, const std::string& message, const std::source_location& location)
    : ExceptionWithSource(message, location), code(static_cast<std::int32_t>(code)) {}
ResponseError::ResponseError(ErrorCode code, const char* message, const std::source_location& location)
    : ExceptionWithSource(message, location), code(static_cast<std::int32_t>(code)) {}

void throw_rpc_error(const boost::json::value& value) {
  auto record = boost::json::try_value_to<error>(value);
  if (!record) throw RpcError(describe_error_code(record.error()), static_cast<std::int32_t>(ErrorCode::InvalidParams));
  throw RpcError(*record);
}

void throw_response_error(const std::string& message, const std::source_location& location) {
  throw ResponseError(message, location);
}
void throw_response_error(const char* message, const std::source_location& location) {
  throw ResponseError(message, location);
}
void throw_response_error(ErrorCode code, const std::string& message, const std::source_location& location) {
  throw ResponseError(code, message, location);
}
void throw_response_error(ErrorCode code, const char* message, const std::source_location& location) {
  throw ResponseError(code, message, location);
}

error error_from_code(const boost::system::error_code& code, const std::stop_token& token) {
  auto mapped = ErrorCode::InternalError;
  const auto& category = code.category();
  if (category == jsonrpc_category()) {
    if (is_known_error_code(code.value())) mapped = static_cast<ErrorCode>(code.value());
  } else if (const auto number = errno_value(code)) {
    const int value = *number;
    if (value == static_cast<int>(std::errc::timed_out)) {
      mapped = ErrorCode::ServerCancelled;
    } else if (value == static_cast<int>(std::errc::operation_canceled)) {
      mapped = token.stop_requested() ? ErrorCode::RequestCancelled : ErrorCode::ServerCancelled;
    } else if (value == static_cast<int>(std::errc::invalid_argument)) {
      mapped = ErrorCode::InvalidParams;
    }
  }
  error out{static_cast<std::int32_t>(mapped), describe_error_code(code), std::nullopt, std::nullopt};
  if (code.has_location()) out.location = code.location();
  return out;
}

error error_from_exception(const std::exception& exception) {
  return {static_cast<std::int32_t>(ErrorCode::InternalError), exception.what(), std::nullopt, std::nullopt};
}

error error_from_response_error(const ResponseError& exception) {
  error out{exception.code, exception.what(), std::nullopt, std::nullopt};
  const std::source_location location = exception.source_location();
  if (location.file_name() != nullptr && *location.file_name() != '\0') out.location = to_boost_location(location);
  return out;
}

error error_from_current_exception(const std::stop_token& token) {
  try {
    throw;
  } catch (const boost::system::system_error& failure) {
    return error_from_code(failure.code(), token);
  } catch (const ResponseError& failure) {
    return error_from_response_error(failure);
  } catch (const std::exception& failure) {
    return error_from_exception(failure);
  }
}

}  // namespace vorlan::jsonrpc
