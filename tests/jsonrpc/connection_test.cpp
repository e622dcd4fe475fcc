// A connection over a socket pair, the test acting as the peer with raw
// frames: classification of incoming messages, answers and non-answers,
// cancellation, the built-in methods, end of input and the reader loop.
#include "jsonrpc/connection.hpp"

#include <gtest/gtest.h>

#include "support.hpp"
#include "test_methods.hpp"

namespace vorlan::jsonrpc {
namespace {

namespace json = boost::json;
using namespace testing_support;
using protocol::TraceValues;

int code_of(const json::value& message) { return message.at("error").at("code").to_number<int>(); }

TEST(JsonRpcConnection, AnswersRequests) {
  Served peer;
  struct Case {
    std::string_view input;
    std::string_view answer;  // the whole answer, or empty when only `code` is checked
    int code = 0;
  } cases[] = {
      {R"({"jsonrpc":"2.0","id":1,"method":"test/echo","params":{"a":[1]}})", R"({"jsonrpc":"2.0","id":1,"result":{"a":[1]}})"},
      {R"({"jsonrpc":"2.0","id":"s","method":"test/echo"})", R"({"jsonrpc":"2.0","id":"s","result":null})"},
      {R"({"jsonrpc":"2.0","id":7.0,"method":"test/echo","params":1})", R"({"jsonrpc":"2.0","id":7,"result":1})"},
      {R"({"jsonrpc":"2.0","id":2.5,"method":"test/echo","params":1})", R"({"jsonrpc":"2.0","id":2.5,"result":1})"},
      {R"({"jsonrpc":"2.0","id":18446744073709551615,"method":"test/echo"})",
       R"({"jsonrpc":"2.0","id":18446744073709551615,"result":null})"},
      {"42", "", -32600},
      {R"("text")", "", -32600},
      {R"({"id":3,"method":"test/echo"})", "", -32600},  // no "jsonrpc": answered with the null id
      {R"({"jsonrpc":"1.0","id":3,"method":"test/echo"})", "", -32600},
      {R"({"jsonrpc":"2.0","id":3,"method":5})", "", -32600},
      {R"({"jsonrpc":"2.0","id":3})", "", -32600},
      {R"({"jsonrpc":"2.0","id":4,"method":"nope"})", "", -32601},
      {R"({"jsonrpc":"2.0","id":5,"method":"$/nope"})", "", -32601},
      {R"({"jsonrpc":"2.0","id":6,"method":"test/fail"})", "", -32803},
      {R"({"jsonrpc":"2.0","id":8,"method":"$/setTrace","params":{"value":1}})", "", -32603},
      {R"({"jsonrpc":"2.0","id":9,"method":"$/setTrace","params":[]})", "", -32602},
  };
  for (const auto& c : cases) {
    peer.send(c.input);
    const json::value answer = peer.next();
    if (c.code == 0) {
      EXPECT_EQ(answer, json::parse(c.answer)) << c.input;
      continue;
    }
    EXPECT_EQ(code_of(answer), c.code) << c.input << " -> " << json::serialize(answer);
    const json::value expected_id = c.code == -32600 ? json::value(nullptr) : json::parse(c.input).at("id");
    EXPECT_EQ(answer.at("id"), expected_id) << c.input;
  }
  peer.send(R"({"jsonrpc":"2.0","id":4,"method":"nope"})");
  EXPECT_EQ(peer.next().at("error").at("message"), "Method nope not found");
  peer.send(R"({"jsonrpc":"2.0","id":6,"method":"test/fail"})");
  const auto failure = peer.next().at("error");
  EXPECT_EQ(failure.at("message"), "test/fail failed as asked");
  // The location travels inside "data", without the build prefix.
  const std::string file(failure.at("data").at("file").as_string());
  EXPECT_NE(file.find("test_methods.hpp"), std::string::npos) << file;
  EXPECT_EQ(file.find(VORLAN_SOURCE_DIR), std::string::npos) << file;
}

TEST(JsonRpcConnection, NeverAnswersNotifications) {
  Served peer;
  for (const auto* input : {
           R"({"jsonrpc":"2.0","method":"nope"})",
           R"({"jsonrpc":"2.0","method":"$/nope","params":{}})",
           R"({"jsonrpc":"2.0","id":{},"method":"test/echo"})",  // an id no alternative reads: a notification
           R"({"jsonrpc":"2.0","id":true,"method":"test/fail"})",
           R"({"jsonrpc":"2.0","method":"test/fail"})",
           R"({"jsonrpc":"2.0","method":"$/progress","params":{"value":1}})",
           R"({"jsonrpc":"2.0","method":"$/progress","params":{"token":"t","value":1}})",
           R"({"jsonrpc":"2.0","method":"$/setTrace","params":[]})",
           R"({"jsonrpc":"2.0","method":"$/cancelRequest","params":{"id":12345}})",
       }) {
    peer.send(input);
  }
  peer.expect_only_echo();
  // The failures are logged instead.
  EXPECT_TRUE(peer.log_sink->contains("<-- nope failed: Method nope not found", spdlog::level::warn));
  EXPECT_TRUE(peer.log_sink->contains("<-- test/fail failed: test/fail failed as asked", spdlog::level::warn));
  EXPECT_TRUE(peer.log_sink->contains("<-- $/progress failed", spdlog::level::warn));
}

TEST(JsonRpcConnection, Batches) {
  Served peer;
  peer.send(R"([{"jsonrpc":"2.0","id":1,"method":"test/echo","params":"a"},
               {"jsonrpc":"2.0","id":2,"method":"test/echo","params":"b"}])");
  std::set<std::string> answers;
  answers.insert(json::serialize(peer.next()));
  answers.insert(json::serialize(peer.next()));
  EXPECT_EQ(answers, (std::set<std::string>{R"({"jsonrpc":"2.0","id":1,"result":"a"})",
                                            R"({"jsonrpc":"2.0","id":2,"result":"b"})"}));
  peer.send("[]");
  peer.expect_only_echo();
  peer.send(R"([3, {"jsonrpc":"2.0","method":"test/echo"}])");
  const auto answer = peer.next();
  EXPECT_EQ(code_of(answer), -32600);
  EXPECT_TRUE(answer.at("id").is_null());
  peer.expect_only_echo();
}

TEST(JsonRpcConnection, ABatchBeyondTheCapIsRefusedWhole) {
  Served peer;
  auto zeros = [](std::size_t count) {
    std::string batch = "[0";
    for (std::size_t i = 1; i < count; ++i) batch += ",0";
    return batch + "]";
  };
  // One element too many: a single -32600, and nothing of the batch runs.
  peer.send(zeros(Connection::max_batch_size + 1));
  const auto refused = peer.next();
  EXPECT_EQ(code_of(refused), -32600);
  EXPECT_TRUE(refused.at("id").is_null());
  peer.expect_only_echo();
  // At the cap every element is answered.
  peer.send(zeros(Connection::max_batch_size));
  for (std::size_t i = 0; i < Connection::max_batch_size; ++i) {
    const auto answer = peer.next();
    ASSERT_EQ(code_of(answer), -32600) << i;
  }
  peer.expect_only_echo();
  // Requests in a batch each get their answer, also beyond one window.
  std::string requests = "[";
  for (std::size_t i = 0; i < 3 * Connection::batch_window; ++i) {
    if (i > 0) requests += ",";
    requests += R"({"jsonrpc":"2.0","id":)" + std::to_string(i) + R"(,"method":"test/echo","params":)" +
                std::to_string(i) + "}";
  }
  peer.send(requests + "]");
  std::set<std::int64_t> ids;
  for (std::size_t i = 0; i < 3 * Connection::batch_window; ++i) {
    const auto answer = peer.next();
    EXPECT_EQ(answer.at("result"), answer.at("id"));
    ids.insert(answer.at("id").to_number<std::int64_t>());
  }
  EXPECT_EQ(ids.size(), 3 * Connection::batch_window);
  peer.expect_only_echo();
}

TEST(JsonRpcConnection, BadInputIsAnsweredAndSkipped) {
  Served peer;
  for (const std::string& input : {
           std::string("garbage\r\n\r\n"),
           std::string("Content-Length: 5\r\n\r\n{bad}"),
           std::string("Content-Length: 1073741824\r\n\r\n{}"),
           std::string("Content-Length: 3\r\n\r\n\"\xff\""),
           std::string("Content-Length: 2\r\nContent-Type: text/plain; charset=latin1\r\n\r\n{}"),
           "Content-Length: 70\r\n\r\n" + std::string(35, '[') + std::string(35, ']'),
       }) {
    peer.send_raw(input);
    const auto answer = peer.next();
    EXPECT_EQ(code_of(answer), -32700) << input;
    EXPECT_TRUE(answer.at("id").is_null()) << input;
    peer.expect_only_echo();
  }
  EXPECT_TRUE(peer.log_sink->contains("--> error:error", spdlog::level::err));
  EXPECT_EQ(peer.connection->received(), 12u);
}

TEST(JsonRpcConnection, Cancellation) {
  Served peer;
  // Ids match whichever integer alternative each side read: 5 and 5.0.
  peer.send(R"({"jsonrpc":"2.0","id":5,"method":"test/sleep"})");
  peer.send(R"({"jsonrpc":"2.0","id":6,"method":"test/sleep"})");
  peer.send(R"({"jsonrpc":"2.0","method":"$/cancelRequest","params":{"id":"5"}})");  // a string names no integer id
  peer.send(R"({"jsonrpc":"2.0","method":"$/cancelRequest","params":{"id":6.0}})");
  auto answer = peer.next();
  EXPECT_EQ(answer.at("id"), json::value(6));
  EXPECT_EQ(code_of(answer), -32800);
  EXPECT_EQ(answer.at("error").at("message").as_string().subview().substr(0, 17), "request cancelled");
  peer.send(R"({"jsonrpc":"2.0","method":"$/cancelRequest","params":{"id":6}})");  // answered already: ignored
  peer.send(R"({"jsonrpc":"2.0","method":"$/cancelRequest","params":{"id":5}})");
  answer = peer.next();
  EXPECT_EQ(answer.at("id"), json::value(5));
  EXPECT_EQ(code_of(answer), -32800);
  peer.send(R"({"jsonrpc":"2.0","method":"$/cancelRequest","params":{"id":5}})");
  peer.expect_only_echo();
}

TEST(JsonRpcConnection, CancelledWhileRunningEvenWhenTheHandlerReturns) {
  Served peer;
  // The handler notices its stop token and still returns a value: the
  // answer is -32800 all the same.
  peer.connection->dispatcher().add_method(
      "test/stubborn", Dispatcher::normalize_async_handler<int>([](std::stop_token token) -> coro::result<int> {
        co_await sleep_until_stopped(std::move(token));
        co_return 42;
      }));
  peer.send(R"({"jsonrpc":"2.0","id":"x","method":"test/stubborn"})");
  peer.send(R"({"jsonrpc":"2.0","method":"$/cancelRequest","params":{"id":"x"}})");
  const auto answer = peer.next();
  EXPECT_EQ(answer.at("id"), json::value("x"));
  EXPECT_EQ(code_of(answer), -32800);
}

TEST(JsonRpcConnection, RequestsSharingAnId) {
  Served peer;
  // The first request with id 20 is filed for cancellation; the second,
  // reusing the id while the first runs, is not, and the first's entry is
  // removed by the first alone.
  std::atomic<int> calls{0};
  coro::result_promise<void> gate;
  coro::result<void> opened = gate.get_result();
  peer.connection->dispatcher().add_method(
      "test/twin", Dispatcher::normalize_async_handler<int>([&](std::stop_token token) -> coro::result<int> {
        if (++calls == 1) {
          co_await sleep_until_stopped(std::move(token));
          co_return 1;
        }
        co_await std::move(opened);
        co_return 2;
      }));
  peer.send(R"({"jsonrpc":"2.0","id":20,"method":"test/twin"})");
  peer.send(R"({"jsonrpc":"2.0","id":20,"method":"test/twin"})");
  for (int i = 0; i < 2000 && calls < 2; ++i) std::this_thread::sleep_for(5ms);
  ASSERT_EQ(calls.load(), 2);
  peer.send(R"({"jsonrpc":"2.0","method":"$/cancelRequest","params":{"id":20}})");
  auto first = peer.next();
  EXPECT_EQ(code_of(first), -32800);
  peer.send(R"({"jsonrpc":"2.0","method":"$/cancelRequest","params":{"id":20}})");
  peer.expect_only_echo();
  gate.set_result();
  EXPECT_EQ(peer.next(), json::parse(R"({"jsonrpc":"2.0","id":20,"result":2})"));
}

TEST(JsonRpcConnection, ListensOnce) {
  Served peer;
  auto second = peer.connection->listen();
  EXPECT_THROW(
      {
        try {
          finish(second);
        } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(), "JSON-RPC is already listening");
          throw;
        }
      },
      std::runtime_error);
  peer.expect_only_echo();
  EXPECT_TRUE(peer.connection->is_listening());
}

TEST(JsonRpcConnection, SweepsFinishedTasksEvery21stMessage) {
  Served peer;
  auto wait_for = [](auto condition) {
    for (int i = 0; i < 2000 && !condition(); ++i) std::this_thread::sleep_for(10ms);
    return condition();
  };
  for (int i = 0; i < 20; ++i) peer.send(R"({"jsonrpc":"2.0","method":"test/echo"})");
  ASSERT_TRUE(wait_for([&] { return peer.connection->handled() == 20; }));
  // No sweep yet: all 20 finished tasks are kept.
  ASSERT_TRUE(wait_for([&] { return peer.connection->handler_task_count() == 20; }));
  peer.send(R"({"jsonrpc":"2.0","method":"test/echo"})");
  EXPECT_TRUE(wait_for([&] { return peer.connection->handler_task_count() <= 1; }));
  EXPECT_EQ(peer.connection->received(), 21u);
}

TEST(JsonRpcConnection, EndOfInputEndsTheLoop) {
  Served peer;
  peer.expect_only_echo();
  peer.end_input();
  finish(peer.listening());  // normally: no exception
  EXPECT_TRUE(peer.log_sink->contains("The input ended", spdlog::level::info));
}

TEST(JsonRpcConnection, EndOfInputInsideAMessage) {
  Served peer;
  peer.send_raw("Content-Length: 10\r\n\r\n{\"jso");
  peer.end_input();
  finish(peer.listening());
  EXPECT_TRUE(peer.log_sink->contains("The input ended inside a message; the partial message is dropped",
                                      spdlog::level::warn));
}

TEST(JsonRpcConnection, ClosedPeerIsAWriteFailureNotASignal) {
  Served peer;
  coro::result_promise<void> gate;
  coro::result<void> opened = gate.get_result();
  peer.connection->dispatcher().add_method("test/gate", Dispatcher::normalize_async_handler<int>(
                                                            [&](std::stop_token) -> coro::result<int> {
                                                              co_await std::move(opened);
                                                              co_return 1;
                                                            }));
  peer.send(R"({"jsonrpc":"2.0","id":1,"method":"test/gate"})");
  peer.close_client();  // both directions: the reply meets EPIPE, not SIGPIPE
  finish(peer.listening());
  gate.set_result();
  for (int i = 0; i < 2000 && !peer.log_sink->contains("Failed to write message"); ++i) std::this_thread::sleep_for(10ms);
  EXPECT_TRUE(peer.log_sink->contains("Failed to write message", spdlog::level::err));
}

TEST(JsonRpcConnection, TraceSetting) {
  Served peer(TraceValues::Off, spdlog::level::debug);
  peer.skip_log_traces = true;  // Verbose forwards every record
  EXPECT_EQ(peer.connection->set_trace(TraceValues::Messages), TraceValues::Off);
  EXPECT_EQ(peer.connection->set_trace(TraceValues::Off), TraceValues::Messages);
  // "$/setTrace" is concurrent: an echo round trip makes sure it ran.
  peer.send(R"({"jsonrpc":"2.0","method":"$/setTrace","params":{"value":"verbose"}})");
  peer.expect_only_echo(1);
  EXPECT_EQ(peer.connection->trace(), TraceValues::Verbose);
  // Verbose: debug lines carry their payload.
  peer.expect_only_echo(11);
  EXPECT_TRUE(peer.log_sink->contains("<-- test/echo (11):\n\"marker\"", spdlog::level::debug));
  EXPECT_TRUE(peer.log_sink->contains("--> reply:test/echo (11) ", spdlog::level::debug));
  peer.send(R"({"jsonrpc":"2.0","method":"$/setTrace","params":{"value":"loud"}})");
  peer.expect_only_echo(2);
  EXPECT_EQ(peer.connection->trace(), TraceValues::Off);
  peer.expect_only_echo(12);
  EXPECT_TRUE(peer.log_sink->contains("<-- test/echo (12)", spdlog::level::debug));
  EXPECT_FALSE(peer.log_sink->contains("<-- test/echo (12):"));
  // Error responses always carry their error object.
  peer.send(R"({"jsonrpc":"2.0","id":3,"method":"nope"})");
  peer.next();
  EXPECT_TRUE(peer.log_sink->contains("--> error:nope (3):\n{\n  \"code\": -32601", spdlog::level::err));
}

TEST(JsonRpcConnection, QuietAtInfoLevel) {
  Served peer(TraceValues::Off, spdlog::level::info);
  peer.expect_only_echo();
  for (const auto& r : peer.log_sink->records()) {
    EXPECT_EQ(r.text.find("<-- "), std::string::npos) << r.text;
    EXPECT_EQ(r.text.find("--> "), std::string::npos) << r.text;
  }
}

TEST(JsonRpcConnection, IncomingLogTrace) {
  Served peer(TraceValues::Messages, spdlog::level::info);
  peer.send(R"({"jsonrpc":"2.0","method":"$/logTrace","params":{"message":"m","verbose":"v\u001b[2J"}})");
  peer.send(R"({"jsonrpc":"2.0","method":"$/logTrace","params":{"message":"only"}})");
  // Written locally, escaped, and never sent back although tracing is on.
  peer.expect_only_echo();
  EXPECT_TRUE(peer.log_sink->contains("m\nv\\u001b[2J", spdlog::level::info));
  EXPECT_TRUE(peer.log_sink->contains("only", spdlog::level::info));
  EXPECT_FALSE(peer.log_sink->contains("<-- $/logTrace"));
}

}  // namespace
}  // namespace vorlan::jsonrpc
