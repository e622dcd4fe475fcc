// Feature requests through the real program: spawns `vorlan server` over
// pipes with the OMG library as standard library and an empty workspace
// folder, opens the 2,000-line generated project document, then times
// hover and completion at 100 type references spread over it, full
// semantic tokens and the document symbols, each from request to answer.
// p50 and p95 are custom statistics in milliseconds.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "support/server_process.hpp"
#include "support/sysml_project_gen.hpp"

namespace vorlan::bench {
namespace {

struct Session {
  Session()
      : folder(std::filesystem::temp_directory_path() / fmt::format("vorlan-bench-requests-{}", ::getpid())),
        server((std::filesystem::create_directories(folder), VORLAN_BENCH_PROGRAM),
               {"server", "--std", VORLAN_SHARED_DIR "/sysml.library", "-j", "8", "--crash-reports", "ignore"}) {
    server.request(next_id++, "initialize",
                   json::value{{"processId", nullptr},
                               {"rootUri", nullptr},
                               {"workspaceFolders",
                                json::array{json::value{{"uri", "file://" + folder.string()}, {"name", "bench"}}}},
                               {"capabilities", json::object()}});
    server.until([](const json::value& m) { return m.as_object().contains("id"); });
    server.notify("initialized", json::object());
    const GeneratedProject project = generate_project("Project", 2000);
    uri = "file://" + (folder / "model.sysml").string();
    server.notify("textDocument/didOpen",
                  json::value{{"textDocument",
                               {{"uri", uri}, {"languageId", "sysml"}, {"version", 1}, {"text", project.text}}}});
    // Type references: the name after ": " on lines that have one.
    std::vector<json::value> all;
    std::size_t line = 0;
    std::size_t start = 0;
    while (start < project.text.size()) {
      std::size_t end = project.text.find('\n', start);
      if (end == std::string::npos) end = project.text.size();
      const std::string_view text(project.text.data() + start, end - start);
      if (const auto colon = text.find(" : "); colon != std::string_view::npos) {
        all.push_back(json::value{{"line", line}, {"character", colon + 4}});
      }
      start = end + 1;
      ++line;
    }
    for (std::size_t i = 0; i < 100 && !all.empty(); ++i) positions.push_back(all[i * all.size() / 100]);
  }
  ~Session() {
    server.request(next_id++, "shutdown", nullptr);
    server.until([](const json::value& m) { return m.as_object().contains("id"); });
    server.notify("exit", nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  /// Milliseconds from sending the request to its answer.
  double time(std::string_view method, json::value params) {
    const std::int64_t id = next_id++;
    const auto started = std::chrono::steady_clock::now();
    server.request(id, method, std::move(params));
    const json::value answer = server.until([id](const json::value& m) {
      const auto* got = m.as_object().if_contains("id");
      return got != nullptr && got->is_int64() && got->as_int64() == id;
    });
    benchmark::DoNotOptimize(answer);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  }
  json::value document() const { return json::value{{"uri", uri}}; }

  std::filesystem::path folder;
  ServerProcess server;
  std::string uri;
  std::vector<json::value> positions;
  std::int64_t next_id = 1;
};

void at_positions(benchmark::State& state, std::string_view method) {
  Session session;
  std::vector<double> times;
  for (auto _ : state) {
    double total = 0;
    for (const json::value& position : session.positions) {
      const double ms = session.time(method, json::value{{"textDocument", session.document()}, {"position", position}});
      times.push_back(ms);
      total += ms;
    }
    state.SetIterationTime(total / 1000.0);
  }
  state.counters["p50_ms"] = percentile(times, 0.5);
  state.counters["p95_ms"] = percentile(times, 0.95);
  state.counters["requests"] = static_cast<double>(times.size());
}

void BM_ServerHover(benchmark::State& state) { at_positions(state, "textDocument/hover"); }
void BM_ServerCompletion(benchmark::State& state) { at_positions(state, "textDocument/completion"); }
BENCHMARK(BM_ServerHover)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ServerCompletion)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void whole_document(benchmark::State& state, std::string_view method) {
  Session session;
  std::vector<double> times;
  for (auto _ : state) {
    const double ms = session.time(method, json::value{{"textDocument", session.document()}});
    state.SetIterationTime(ms / 1000.0);
    times.push_back(ms);
  }
  state.counters["p50_ms"] = percentile(times, 0.5);
  state.counters["p95_ms"] = percentile(times, 0.95);
}

void BM_ServerSemanticTokensFull(benchmark::State& state) { whole_document(state, "textDocument/semanticTokens/full"); }
void BM_ServerDocumentSymbols(benchmark::State& state) { whole_document(state, "textDocument/documentSymbol"); }
BENCHMARK(BM_ServerSemanticTokensFull)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ServerDocumentSymbols)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorlan::bench
