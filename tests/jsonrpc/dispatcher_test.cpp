// The dispatcher on its own: unknown methods, binding, turns of ordered
// calls (start order, parking and hand-over), cancellation and progress.
#include "jsonrpc/dispatcher.hpp"

#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <vector>

#include "support.hpp"

namespace vorlan {
namespace {

namespace json = boost::json;
using jsonrpc::testing_support::finish;
using jsonrpc::testing_support::LifoExecutor;
using jsonrpc::testing_support::make_logger;
using jsonrpc::testing_support::RecordingSink;
using MethodOutcome = Dispatcher::MethodOutcome;
using Options = Dispatcher::HandlerOptions;

int error_code_of(const MethodOutcome& outcome) {
  const auto* error = std::get_if<jsonrpc::error>(&outcome);
  return error != nullptr ? error->code : 0;
}

json::value value_of(const MethodOutcome& outcome) {
  const auto* value = std::get_if<json::value>(&outcome);
  if (value == nullptr) {
    ADD_FAILURE() << "an error: " << std::get<jsonrpc::error>(outcome).message;
    return {};
  }
  return *value;
}

MethodOutcome run(Dispatcher& dispatcher, bool notification, std::string_view name, json::value params,
                  std::stop_token token = {}) {
  auto r = dispatcher.dispatch(notification, name, std::move(params), std::move(token));
  return finish(r);
}

struct Params {
  int n = 0;
};
boost::system::result<Params> tag_invoke(json::try_value_to_tag<Params>, const json::value& source) {
  const auto* object = source.if_object();
  if (object == nullptr) return protocol::detail::make_located_error(VORLAN_JSON_HERE);
  auto n = protocol::detail::read_required_field<int>(*object, "n", VORLAN_JSON_HERE);
  if (!n) return n.error();
  return Params{*n};
}

/// Registers the ordered method "ordered", which records the order in
/// which its handlers start and returns its number.
void add_recording_method(Dispatcher& dispatcher, std::vector<int>& started) {
  dispatcher.add_method("ordered", Dispatcher::normalize_any_handler<int, Params>([&started](Params p) {
                          started.push_back(p.n);
                          return p.n;
                        }));
}

TEST(JsonRpcDispatcher, UnknownMethods) {
  Dispatcher dispatcher(std::make_shared<coro::inline_executor>());
  std::vector<std::string> requests, notifications;
  dispatcher.unhandled_requests()->connect([&](std::string_view name, const json::value&) { requests.emplace_back(name); });
  dispatcher.unhandled_notifications()->connect(
      [&](std::string_view name, const json::value& params) { notifications.push_back(std::string(name) + json::serialize(params)); });
  struct Case {
    bool notification;
    std::string_view name;
    int code;  // 0: a null result
  } cases[] = {
      {false, "$/unknown", -32601},  // LSP: unknown "$/" requests are MethodNotFound
      {true, "$/unknown", 0},         // "$/" notifications are optional: ignored
      {false, "$", -32601},
      {true, "$", -32601},
      {false, "a$/b", -32601},
      {true, "nope", -32601},
      {false, "nope", -32601},
  };
  for (const auto& c : cases) {
    const auto outcome = run(dispatcher, c.notification, c.name, json::parse("[1]"));
    EXPECT_EQ(error_code_of(outcome), c.code) << c.name;
    if (c.code == 0) {
      EXPECT_TRUE(value_of(outcome).is_null());
    }
  }
  EXPECT_EQ(std::get<jsonrpc::error>(run(dispatcher, false, "nope", nullptr)).message, "Method nope not found");
  EXPECT_EQ(requests, (std::vector<std::string>{"$/unknown", "$", "a$/b", "nope", "nope"}));
  EXPECT_EQ(notifications, (std::vector<std::string>{"$[1]", "nope[1]"}));
}

TEST(JsonRpcDispatcher, BindingAndResults) {
  Dispatcher dispatcher(std::make_shared<coro::inline_executor>());
  dispatcher.add_method("twice", Dispatcher::normalize_any_handler<int, Params>([](Params p) { return 2 * p.n; }));
  dispatcher.add_method("nothing", Dispatcher::normalize_any_handler<std::optional<int>>([] { return std::optional<int>(); }));
  dispatcher.add_method("void", Dispatcher::normalize_any_handler<void>([] {}));
  dispatcher.add_method("throws", Dispatcher::normalize_any_handler<void>([] { throw std::runtime_error("boom"); }));
  dispatcher.add_method("empty", Dispatcher::normalize_async_handler<void>([](std::stop_token) { return coro::result<void>(); }));
  struct Case {
    std::string_view name;
    std::string_view params;
    std::string_view result;  // or empty when `code` is expected
    int code = 0;
  } cases[] = {
      {"twice", R"({"n":21})", "42"},
      {"twice", R"({"n":21,"other":true})", "42"},
      {"twice", "[]", "", -32602},             // not an object: the reader's located invalid argument
      {"twice", "{}", "", -32602},             // a missing member likewise
      {"twice", R"({"n":"21"})", "", -32603},  // a member of the wrong kind: the library's own error
      {"nothing", "[1,2]", "null"},            // no params record: anything is accepted
      {"void", "7", "null"},
      {"throws", "null", "", -32603},
      {"empty", "null", "", -32603},  // a handler result that holds no task
  };
  for (const auto& c : cases) {
    const auto outcome = run(dispatcher, false, c.name, json::parse(c.params));
    if (c.code != 0) {
      EXPECT_EQ(error_code_of(outcome), c.code) << c.name << " " << c.params;
    } else {
      EXPECT_EQ(json::serialize(value_of(outcome)), c.result) << c.name << " " << c.params;
    }
  }
  EXPECT_EQ(std::get<jsonrpc::error>(run(dispatcher, false, "throws", nullptr)).message, "boom");
}

TEST(JsonRpcDispatcher, OrderedStartsInArrivalOrderWhileHandlersSuspend) {
  auto executor = std::make_shared<coro::manual_executor>();
  Dispatcher dispatcher(executor);
  std::vector<int> started;
  coro::result_promise<void> release_first;
  coro::result<void> first_released = release_first.get_result();
  dispatcher.add_method("ordered", Dispatcher::normalize_async_handler<int, Params>(
                                       [&](Params p, std::stop_token) -> coro::result<int> {
                                         started.push_back(p.n);
                                         if (p.n == 0) co_await std::move(first_released);
                                         co_return p.n;
                                       }));
  std::vector<coro::result<MethodOutcome>> calls;
  for (int i = 0; i < 5; ++i) calls.push_back(dispatcher.dispatch(false, "ordered", json::value{{"n", i}}, {}));
  executor->loop(100);
  // Every handler started, in order, although the first is still suspended.
  EXPECT_EQ(started, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(calls[0].status(), coro::result_status::idle);
  for (int i = 1; i < 5; ++i) EXPECT_EQ(value_of(finish(calls[i])), json::value(i));
  release_first.set_result();
  EXPECT_EQ(value_of(finish(calls[0])), json::value(0));
}

TEST(JsonRpcDispatcher, ParkedCallsResumeInTurn) {
  // Run the newest task first: each call finds its predecessor not yet
  // through its turn, parks on its word, and is resumed by its hand-over.
  auto executor = std::make_shared<LifoExecutor>();
  auto sink = std::make_shared<RecordingSink>();
  Dispatcher dispatcher(executor);
  dispatcher.set_logger(make_logger(sink));
  std::vector<int> started;
  add_recording_method(dispatcher, started);
  std::vector<coro::result<MethodOutcome>> calls;
  for (int i = 0; i < 3; ++i) calls.push_back(dispatcher.dispatch(false, "ordered", json::value{{"n", i}}, {}));
  executor->run_all();
  EXPECT_EQ(started, (std::vector<int>{0, 1, 2}));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(value_of(finish(calls[i])), json::value(i));
  EXPECT_TRUE(sink->contains("Suspending ordered (2), not its turn yet"));
  EXPECT_TRUE(sink->contains("Suspending ordered (1), not its turn yet"));
  EXPECT_FALSE(sink->contains("Suspending ordered (0)"));
  EXPECT_TRUE(sink->contains("Resuming handling of deferred 1"));
  EXPECT_TRUE(sink->contains("Resuming handling of deferred 2"));
}

TEST(JsonRpcDispatcher, ACallNeverStartedStillPassesItsTurn) {
  auto executor = std::make_shared<LifoExecutor>();
  Dispatcher dispatcher(executor);
  std::vector<int> started;
  add_recording_method(dispatcher, started);
  auto first = dispatcher.dispatch(false, "ordered", json::value{{"n", 0}}, {});
  auto second = dispatcher.dispatch(false, "ordered", json::value{{"n", 1}}, {});
  executor->run_all_but_oldest();  // the second parks on the first's turn
  EXPECT_TRUE(started.empty());
  executor->interrupt_oldest();  // the first will never run
  executor->run_all();
  EXPECT_THROW(finish(first), coro::errors::interrupted_task);
  EXPECT_EQ(value_of(finish(second)), json::value(1));
  EXPECT_EQ(started, (std::vector<int>{1}));
}

TEST(JsonRpcDispatcher, UnboundCallsPassTheirTurnAtOnce) {
  auto executor = std::make_shared<LifoExecutor>();
  Dispatcher dispatcher(executor);
  std::vector<int> started;
  add_recording_method(dispatcher, started);
  auto call0 = dispatcher.dispatch(false, "ordered", json::value{{"n", 0}}, {});
  auto bad = dispatcher.dispatch(false, "ordered", json::value("not params"), {});
  auto call2 = dispatcher.dispatch(false, "ordered", json::value{{"n", 2}}, {});
  executor->run_all();
  // The call after the bad one did not wait for the call before it.
  EXPECT_EQ(started, (std::vector<int>{2, 0}));
  EXPECT_EQ(error_code_of(finish(bad)), -32602);
  EXPECT_EQ(value_of(finish(call0)), json::value(0));
  EXPECT_EQ(value_of(finish(call2)), json::value(2));
}

TEST(JsonRpcDispatcher, Cancellation) {
  auto executor = std::make_shared<coro::manual_executor>();
  Dispatcher dispatcher(executor);
  int ordered_runs = 0, concurrent_runs = 0;
  dispatcher.add_method("ordered", Dispatcher::normalize_any_handler<void>([&] { ++ordered_runs; }));
  dispatcher.add_method("concurrent", Dispatcher::normalize_any_handler<void>([&] { ++concurrent_runs; }),
                        Options::Concurrent);
  std::stop_source stop;
  auto ordered = dispatcher.dispatch(false, "ordered", nullptr, stop.get_token());
  auto concurrent = dispatcher.dispatch(false, "concurrent", nullptr, stop.get_token());
  stop.request_stop();  // before either handler started
  executor->loop(100);
  EXPECT_EQ(error_code_of(finish(ordered)), -32800);
  EXPECT_EQ(ordered_runs, 0);
  EXPECT_TRUE(value_of(finish(concurrent)).is_null());
  EXPECT_EQ(concurrent_runs, 1);
}

TEST(JsonRpcDispatcher, ReplacingAMethod) {
  auto executor = std::make_shared<coro::manual_executor>();
  Dispatcher dispatcher(executor);
  coro::result_promise<void> gate;
  coro::result<void> opened = gate.get_result();
  dispatcher.add_method("m", Dispatcher::normalize_async_handler<int>([&](std::stop_token) -> coro::result<int> {
                          co_await std::move(opened);
                          co_return 1;
                        }));
  auto running = dispatcher.dispatch(false, "m", nullptr, {});
  executor->loop(100);
  dispatcher.add_method("m", Dispatcher::normalize_any_handler<int>([] { return 2; }));
  auto later = dispatcher.dispatch(false, "m", nullptr, {});
  executor->loop(100);
  EXPECT_EQ(value_of(finish(later)), json::value(2));
  gate.set_result();
  EXPECT_EQ(value_of(finish(running)), json::value(1));  // the first method, held by its call
}

TEST(JsonRpcDispatcher, Progress) {
  auto executor = std::make_shared<coro::manual_executor>();
  Dispatcher dispatcher(executor);
  std::vector<std::string> unhandled;
  dispatcher.unhandled_progress()->connect([&](const protocol::ProgressToken& token, const json::value& value) {
    unhandled.push_back(std::to_string(token.index()) + json::serialize(value));
  });
  std::vector<json::value> routed;
  dispatcher.add_progress_method(protocol::ProgressToken(5LL),
                                 Dispatcher::normalize_any_handler<void, json::value>([&](json::value v) { routed.push_back(v); }));
  auto send = [&](std::string_view params) {
    auto r = dispatcher.dispatch(true, "$/progress", json::parse(params), {});
    executor->loop(100);
    return finish(r);
  };
  // Token 5 is found whether it reads as signed or unsigned.
  EXPECT_TRUE(value_of(send(R"({"token":5,"value":{"kind":"begin"}})")).is_null());
  EXPECT_TRUE(value_of(send(R"({"token":5.0,"value":1})")).is_null());
  EXPECT_EQ(routed, (std::vector<json::value>{json::parse(R"({"kind":"begin"})"), json::value(1)}));
  EXPECT_TRUE(value_of(send(R"({"token":"t"})")).is_null());
  EXPECT_EQ(unhandled, (std::vector<std::string>{"3null"}));
  EXPECT_EQ(error_code_of(send(R"({"value":1})")), -32602);
  EXPECT_EQ(error_code_of(send(R"({"token":true})")), -32602);  // whatever the reader said
}

using JsonRpcDispatcherDeathTest = testing::Test;

TEST_F(JsonRpcDispatcherDeathTest, NeedsAnExecutor) {
  EXPECT_DEATH(Dispatcher(nullptr), "The dispatcher needs an executor");
}

}  // namespace
}  // namespace vorlan
