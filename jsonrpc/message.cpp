#include "jsonrpc/message.hpp"

#include <limits>

#include <boost/json/object.hpp>
#include <boost/json/string.hpp>

namespace vorlan::jsonrpc {
namespace {

constexpr std::string_view version = "2.0";

boost::json::object make_envelope(const boost::json::storage_ptr& storage) {
  boost::json::object object(storage);
  object.reserve(4);
  object.emplace("jsonrpc", version);
  return object;
}

/// {"jsonrpc", "id", key: payload} on the payload's storage.
message_type make_response(const id_type& id, std::string_view key, boost::json::value payload) {
  const boost::json::storage_ptr storage = payload.storage();
  boost::json::object object = make_envelope(storage);
  object.emplace("id", write_id(id, storage));
  object.emplace(key, std::move(payload));
  return object;
}

}  // namespace

id_type read_id(const boost::json::value& value) {
  switch (value.kind()) {
    case boost::json::kind::null: return std::monostate();
    case boost::json::kind::string: return std::pmr::string(value.get_string().subview());
    case boost::json::kind::int64:
    case boost::json::kind::uint64:
    case boost::json::kind::double_: {
      boost::system::error_code ec;
      if (const auto n = value.to_number<long long>(ec); !ec) return n;
      if (const auto n = value.to_number<unsigned long long>(ec); !ec) return n;
      return value.to_number<double>();
    }
    default: return std::monostate();  // booleans, arrays, objects
  }
}

boost::json::value write_id(const id_type& id, const boost::json::storage_ptr& storage) {
  struct Writer {
    const boost::json::storage_ptr& storage;
    boost::json::value operator()(std::monostate) const { return boost::json::value(nullptr, storage); }
    boost::json::value operator()(long long n) const { return boost::json::value(static_cast<std::int64_t>(n), storage); }
    boost::json::value operator()(unsigned long long n) const {
      return boost::json::value(static_cast<std::uint64_t>(n), storage);
    }
    boost::json::value operator()(double n) const { return boost::json::value(n, storage); }
    boost::json::value operator()(const std::pmr::string& s) const {
      return boost::json::value(boost::json::string(s, storage));
    }
  };
  return std::visit(Writer{storage}, id);
}

std::optional<request_key> to_request_key(const id_type& id) {
  struct Convert {
    std::optional<request_key> operator()(std::monostate) const { return std::nullopt; }
    std::optional<request_key> operator()(long long n) const { return protocol::canonical(request_key(n)); }
    std::optional<request_key> operator()(unsigned long long n) const { return request_key(n); }
    std::optional<request_key> operator()(double n) const { return request_key(n); }
    std::optional<request_key> operator()(const std::pmr::string& s) const { return request_key(s); }
  };
  return std::visit(Convert{}, id);
}

std::int32_t whole_milliseconds(clock_type::duration duration) noexcept {
  const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(duration).count();
  const auto milliseconds = nanoseconds / 1'000'000;
  if (milliseconds > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(milliseconds);
}

message_type make_request(std::string_view method, const id_type& id, boost::json::value params) {
  const boost::json::storage_ptr storage = params.storage();
  boost::json::object object = make_envelope(storage);
  object.emplace("method", method);
  object.emplace("params", std::move(params));
  object.emplace("id", write_id(id, storage));
  return object;
}

message_type make_notification(std::string_view method, boost::json::value params) {
  const boost::json::storage_ptr storage = params.storage();
  boost::json::object object = make_envelope(storage);
  object.emplace("method", method);
  object.emplace("params", std::move(params));
  return object;
}

message_type make_progress(const protocol::ProgressToken& token, boost::json::value value) {
  const boost::json::storage_ptr storage = value.storage();
  boost::json::object params(storage);
  params.reserve(2);
  params.emplace("token", boost::json::value_from(token, storage));
  params.emplace("value", std::move(value));
  return make_notification("$/progress", boost::json::value(std::move(params)));
}

message_type make_result_response(const id_type& id, boost::json::value result) {
  return make_response(id, "result", std::move(result));
}

message_type make_error_response(const id_type& id, boost::json::value error) {
  return make_response(id, "error", std::move(error));
}

}  // namespace vorlan::jsonrpc
