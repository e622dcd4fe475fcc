// The cost of the JSON-RPC layer on the messages that matter most: a
// "textDocument/didOpen" (full sync sends the whole text on every
// keystroke) carrying the largest library file, decoded from 4 KiB chunks
// as standard input delivers them and encoded for writing; and an echo
// round trip through a connection over an in-memory transport.
#include <condition_variable>
#include <deque>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include "core/coro/runtime.hpp"
#include "jsonrpc/connection.hpp"
#include "jsonrpc/framing.hpp"

namespace {

namespace json = boost::json;
using namespace vorlan;

std::string library_file() {
  const std::string path = std::string(VORLAN_SHARED_DIR) + "/sysml.library/Domain Libraries/Quantities and Units/ISQAtomicNuclear.sysml";
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

json::value did_open() {
  json::object document;
  document["uri"] = "file:///library/Domain%20Libraries/Quantities%20and%20Units/ISQAtomicNuclear.sysml";
  document["languageId"] = "sysml";
  document["version"] = 1;
  document["text"] = library_file();
  json::object params;
  params["textDocument"] = std::move(document);
  json::object message;
  message["jsonrpc"] = "2.0";
  message["method"] = "textDocument/didOpen";
  message["params"] = std::move(params);
  return message;
}

const json::value& message() {
  static const json::value value = did_open();
  return value;
}

const std::string& framed() {
  static const std::string text(jsonrpc::encode_with_headers(message(), std::pmr::get_default_resource()));
  return text;
}

void BM_DecodeDidOpenIn4KiBChunks(benchmark::State& state) {
  const std::string& input = framed();
  constexpr std::size_t chunk = 4096;
  // One decoder for every message, as a connection has.
  jsonrpc::MessageDecoder decoder;
  for (auto _ : state) {
    jsonrpc::MessageDecoder::result_type out;
    for (std::size_t at = 0; at < input.size(); at += chunk) {
      out = decoder.decode(std::string_view(input).substr(at, chunk));
    }
    if (!out || !out->has_value()) state.SkipWithError("no message decoded");
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
  state.counters["chunks"] = static_cast<double>((input.size() + chunk - 1) / chunk);
}
BENCHMARK(BM_DecodeDidOpenIn4KiBChunks)->Unit(benchmark::kMicrosecond);

void BM_EncodeDidOpen(benchmark::State& state) {
  std::pmr::synchronized_pool_resource pool;  // as the transport's encoder
  for (auto _ : state) {
    auto text = jsonrpc::encode_with_headers(message(), &pool);
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * framed().size()));
}
BENCHMARK(BM_EncodeDidOpen)->Unit(benchmark::kMicrosecond);

/// Messages handed over as values: the client pushes requests, the server
/// connection's replies land in `written`.
class Pipe {
 public:
  class Source final : public jsonrpc::Source {
   public:
    explicit Source(Pipe& pipe) : pipe_(pipe) {}
    coro::result<boost::system::result<json::value>> read(std::stop_token token) override {
      std::unique_lock lock(pipe_.mutex_);
      if (!pipe_.incoming_.empty()) {
        json::value next = std::move(pipe_.incoming_.front());
        pipe_.incoming_.pop_front();
        return coro::make_ready_result<boost::system::result<json::value>>(std::move(next));
      }
      pipe_.waiting_.emplace();
      auto result = pipe_.waiting_->get_result();
      lock.unlock();
      pipe_.stop_.emplace(std::move(token), [this] { pipe_.push(boost::system::error_code()); });
      return result;
    }

   private:
    Pipe& pipe_;
  };
  class Sink final : public jsonrpc::Sink {
   public:
    explicit Sink(Pipe& pipe) : pipe_(pipe) {}
    coro::result<void> write(json::value message, std::stop_token) override {
      {
        std::lock_guard lock(pipe_.mutex_);
        pipe_.written_.push_back(std::move(message));
      }
      pipe_.written_cv_.notify_one();
      co_return;
    }

   private:
    Pipe& pipe_;
  };

  void push(boost::system::result<json::value> message) {
    std::optional<coro::result_promise<boost::system::result<json::value>>> waiting;
    {
      std::lock_guard lock(mutex_);
      if (!waiting_) {
        if (message) incoming_.push_back(std::move(*message));
        return;
      }
      waiting.swap(waiting_);
    }
    waiting->set_result(std::move(message));
  }

  json::value take_written() {
    std::unique_lock lock(mutex_);
    written_cv_.wait(lock, [&] { return !written_.empty(); });
    json::value next = std::move(written_.front());
    written_.pop_front();
    return next;
  }

 private:
  std::mutex mutex_;
  std::deque<json::value> incoming_;
  std::optional<coro::result_promise<boost::system::result<json::value>>> waiting_;
  std::optional<std::stop_callback<std::function<void()>>> stop_;
  std::condition_variable written_cv_;
  std::deque<json::value> written_;
};

void BM_EchoRoundTrip(benchmark::State& state) {
  coro::runtime runtime;
  Pipe pipe;
  jsonrpc::ConnectionOptions options;
  options.reader = std::make_unique<Pipe::Source>(pipe);
  options.writer = std::make_unique<Pipe::Sink>(pipe);
  options.dispatcher_executor = runtime.make_worker_thread_executor();
  options.connection_executor = runtime.make_worker_thread_executor();
  auto connection = jsonrpc::Connection::create(std::move(options));
  connection->dispatcher().add_method("test/echo", Dispatcher::normalize_any_handler<json::value, json::value>(
                                                       [](json::value params) { return params; }));
  auto listening = connection->listen();
  long long id = 0;
  for (auto _ : state) {
    json::object request;
    request["jsonrpc"] = "2.0";
    request["id"] = ++id;
    request["method"] = "test/echo";
    request["params"] = json::object{{"text", "hello"}};
    pipe.push(json::value(std::move(request)));
    benchmark::DoNotOptimize(pipe.take_written());
  }
  connection->dispose();
  listening.wait();
}
BENCHMARK(BM_EchoRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

