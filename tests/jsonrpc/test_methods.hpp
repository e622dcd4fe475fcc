// The methods the test connections serve (the gtest peers and the server
// the Node client talks to):
//   test/echo        returns its params
//   test/sleep       ends when its request is cancelled (its stop token)
//   test/fail        fails with -32803
//   test/callClient  sends "test/callClient" with its params to the peer and
//                    returns {"client": the peer's result}
//   test/log         logs params.message at info level
#pragma once

#include <memory>
#include <stop_token>
#include <string>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <spdlog/logger.h>

#include "jsonrpc/connection.hpp"

namespace vorlan::jsonrpc::testing_support {

inline coro::result<void> sleep_until_stopped(std::stop_token token) {
  coro::result_promise<void> woken;
  coro::result<void> wait = woken.get_result();
  // Runs at once when the stop was requested already.
  std::stop_callback on_stop(token, [&woken] { woken.set_result(); });
  co_await std::move(wait);
}

inline coro::result<boost::json::value> call_client(std::weak_ptr<Connection> weak, boost::json::value params) {
  const std::shared_ptr<Connection> connection = weak.lock();
  if (!connection) throw_response_error(ErrorCode::ServerCancelled, "The connection is gone");
  response_type answer = co_await Connection::vsend_request(coro::executor_tag{}, connection->connection_executor(),
                                                            connection, "test/callClient", std::move(params));
  if (!answer) throw_rpc_error(answer.error());
  boost::json::object result;
  result.emplace("client", std::move(*answer));
  co_return result;
}

inline void register_test_methods(Connection& connection) {
  using Options = Dispatcher::HandlerOptions;
  auto& dispatcher = connection.dispatcher();
  dispatcher.add_method("test/echo", Dispatcher::normalize_any_handler<boost::json::value, boost::json::value>(
                                         [](boost::json::value params) { return params; }));
  dispatcher.add_method("test/sleep", Dispatcher::normalize_async_handler<void>(
                                          [](std::stop_token token) { return sleep_until_stopped(std::move(token)); }));
  dispatcher.add_method("test/fail", Dispatcher::normalize_any_handler<void>([] {
                          throw_response_error(ErrorCode::RequestFailed, "test/fail failed as asked");
                        }));
  std::weak_ptr<Connection> weak = connection.weak_from_this();
  dispatcher.add_method("test/callClient",
                        Dispatcher::normalize_async_handler<boost::json::value, boost::json::value>(
                            [weak](boost::json::value params, std::stop_token) { return call_client(weak, std::move(params)); }),
                        Options::Concurrent);
  dispatcher.add_method("test/log",
                        Dispatcher::normalize_any_handler<void, boost::json::value>([weak](boost::json::value params) {
                          const auto connection = weak.lock();
                          if (!connection || !connection->logger()) return;
                          const auto* object = params.if_object();
                          const auto* message = object != nullptr ? object->if_contains("message") : nullptr;
                          if (message == nullptr || !message->is_string()) {
                            throw_response_error(ErrorCode::InvalidParams, "test/log needs a message");
                          }
                          connection->logger()->info("{}", std::string_view(message->get_string()));
                        }));
}

}  // namespace vorlan::jsonrpc::testing_support
