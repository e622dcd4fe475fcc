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

#include "support/server_process.hpp"
#include "support/sysml_project_gen.hpp"

namespace vorlan::bench {
namespace {

namespace json = boost::json;
using namespace std::chrono_literals;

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
