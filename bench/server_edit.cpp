// From keystroke to published diagnostics through the real program: spawns
// `vorlan server` over pipes (the OMG library as standard library, an
// empty workspace folder), opens the 2,000-line generated project document
// (version support on), then sends one-character didChanges that
// alternately break and mend a type reference, each timed until the
// "textDocument/publishDiagnostics" of its version arrives. p50 and p95 are
// custom statistics; "init_ms" is the time to the answer of "initialize"
// (the library's first build).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <thread>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>
#include <fmt/format.h>

#include "support/sysml_project_gen.hpp"

namespace vorlan::bench {
namespace {

namespace json = boost::json;
using namespace std::chrono_literals;

/// A child process speaking framed JSON-RPC on its standard streams.
class ServerProcess {
 public:
  ServerProcess(const std::string& program, const std::vector<std::string>& arguments) {
    int to_child[2];
    int from_child[2];
    if (::pipe(to_child) != 0 || ::pipe(from_child) != 0) throw std::runtime_error("pipe failed");
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
      ::dup2(to_child[0], 0);
      ::dup2(from_child[1], 1);
      const int null = ::open("/dev/null", O_WRONLY);
      if (null >= 0) ::dup2(null, 2);
      ::close(to_child[1]);
      ::close(from_child[0]);
      std::vector<char*> argv;
      argv.push_back(const_cast<char*>(program.c_str()));
      for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
      argv.push_back(nullptr);
      ::execv(program.c_str(), argv.data());
      ::_exit(127);
    }
    ::close(to_child[0]);
    ::close(from_child[1]);
    in_ = to_child[1];
    out_ = from_child[0];
  }
  ~ServerProcess() {
    if (in_ >= 0) ::close(in_);
    if (pid_ > 0) {
      int status = 0;
      for (int i = 0; i < 50 && ::waitpid(pid_, &status, WNOHANG) == 0; ++i) std::this_thread::sleep_for(100ms);
      if (::waitpid(pid_, &status, WNOHANG) == 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
      }
    }
    if (out_ >= 0) ::close(out_);
  }

  void send(const json::value& message) {
    const std::string body = json::serialize(message);
    const std::string framed = fmt::format("Content-Length: {}\r\n\r\n{}", body.size(), body);
    std::size_t written = 0;
    while (written < framed.size()) {
      const ssize_t n = ::write(in_, framed.data() + written, framed.size() - written);
      if (n <= 0) throw std::runtime_error("the server stopped reading");
      written += static_cast<std::size_t>(n);
    }
  }
  void request(std::int64_t id, std::string_view method, json::value params) {
    send(json::value{{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", std::move(params)}});
  }
  void notify(std::string_view method, json::value params) {
    send(json::value{{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}});
  }

  /// The next message; throws after 60 s without one.
  json::value next() {
    for (;;) {
      if (auto message = take_frame()) return std::move(*message);
      pollfd entry{out_, POLLIN, 0};
      if (::poll(&entry, 1, 60000) <= 0) throw std::runtime_error("the server went silent");
      char chunk[65536];
      const ssize_t n = ::read(out_, chunk, sizeof chunk);
      if (n <= 0) throw std::runtime_error("the server closed its output");
      buffer_.append(chunk, static_cast<std::size_t>(n));
    }
  }
  /// Reads until `done(message)` holds, answering the server's requests.
  json::value until(const std::function<bool(const json::value&)>& done) {
    for (;;) {
      json::value message = next();
      const auto& object = message.as_object();
      if (object.contains("id") && object.contains("method")) {
        send(json::value{{"jsonrpc", "2.0"}, {"id", object.at("id")}, {"result", nullptr}});
        continue;
      }
      if (done(message)) return message;
    }
  }

 private:
  std::optional<json::value> take_frame() {
    const auto end = buffer_.find("\r\n\r\n");
    if (end == std::string::npos) return std::nullopt;
    const auto at = buffer_.find("Content-Length: ");
    const std::size_t length = std::stoul(buffer_.substr(at + 16, end - at - 16));
    if (buffer_.size() < end + 4 + length) return std::nullopt;
    json::value message = json::parse(std::string_view(buffer_).substr(end + 4, length));
    buffer_.erase(0, end + 4 + length);
    return message;
  }

  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  std::string buffer_;
};

double percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(at, values.size() - 1)];
}

void BM_ServerKeystrokeToDiagnostics(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("vorlan-bench-{}", ::getpid());
  std::filesystem::create_directories(folder);
  const std::string threads = std::to_string(state.range(0));
  ServerProcess server(VORLAN_BENCH_PROGRAM,
                       {"server", "--std", VORLAN_SHARED_DIR "/sysml.library", "-j", threads, "--crash-reports", "ignore"});
  const auto started = std::chrono::steady_clock::now();
  server.request(1, "initialize",
                 json::value{{"processId", nullptr},
                             {"rootUri", nullptr},
                             {"workspaceFolders", json::array{json::value{{"uri", "file://" + folder.string()}, {"name", "bench"}}}},
                             {"capabilities", {{"textDocument", {{"publishDiagnostics", {{"versionSupport", true}}}}}}}});
  server.until([](const json::value& m) { return m.as_object().contains("id"); });
  const std::chrono::duration<double, std::milli> init = std::chrono::steady_clock::now() - started;
  server.notify("initialized", json::object());

  const GeneratedProject project = generate_project("Project", 2000);
  const std::string uri = "file://" + (folder / "model.sysml").string();
  std::int64_t version = 1;
  server.notify("textDocument/didOpen",
                json::value{{"textDocument", {{"uri", uri}, {"languageId", "sysml"}, {"version", version}, {"text", project.text}}}});
  const auto published_version = [&](std::int64_t wanted) {
    return [&, wanted](const json::value& m) {
      const auto* method = m.as_object().if_contains("method");
      if (method == nullptr || *method != "textDocument/publishDiagnostics") return false;
      const auto& params = m.at("params").as_object();
      const auto* v = params.if_contains("version");
      return params.at("uri") == json::value(uri) && v != nullptr && v->to_number<std::int64_t>() >= wanted;
    };
  };

  std::vector<double> latencies;
  bool broken = false;
  for (auto _ : state) {
    broken = !broken;
    ++version;
    const json::value range{{"start", {{"line", project.reference.line}, {"character", project.reference.character}}},
                            {"end", {{"line", project.reference.line}, {"character", project.reference.character + 1}}}};
    const auto start = std::chrono::steady_clock::now();
    server.notify("textDocument/didChange",
                  json::value{{"textDocument", {{"uri", uri}, {"version", version}}},
                              {"contentChanges", json::array{json::value{{"range", range}, {"text", broken ? "Q" : "P"}}}}});
    // The mend of the first break withdraws; every break publishes.
    server.until(published_version(version));
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(elapsed.count());
    latencies.push_back(elapsed.count() * 1000.0);
  }
  state.counters["p50_ms"] = percentile(latencies, 0.5);
  state.counters["p95_ms"] = percentile(latencies, 0.95);
  state.counters["init_ms"] = init.count();
  server.request(2, "shutdown", nullptr);
  server.until([](const json::value& m) { return m.as_object().contains("id"); });
  server.notify("exit", nullptr);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ServerKeystrokeToDiagnostics)->Arg(8)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorlan::bench
