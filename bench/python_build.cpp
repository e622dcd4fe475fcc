// The build road from Python against the same road in native code: the
// library loaded by an IO schedule on 4 workers, one multi-threaded
// document per file, a pipeline with the command line's rules and
// evaluator, built to `Validated` with the library validated; and the IO
// run alone with and without a Python completion callback (its cost per
// file is the difference over the 94 files).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <stdexcept>
#include <filesystem>
#include <memory>
#include <vector>

#include "basic_parser/documents/documents_gc.hpp"
#include "basic_parser/io/io_schedule.hpp"
#include "basic_parser/pipeline/executor.hpp"
#include "fs/file_url.hpp"
#include "python_support.hpp"
#include "sema/pipeline.hpp"
#include "sysml.cli/evaluator.hpp"
#include "sysml.model/document.hpp"
#include "validation/registration.hpp"

namespace vorlan::bench_python {
namespace {

namespace sfs = std::filesystem;

void setup_build() {
  static const bool done = [] {
    run("import pathlib\n"
        "files = sorted(p for p in (pathlib.Path(SHARED) / 'sysml.library').rglob('*') "
        "if p.suffix in ('.sysml', '.kerml'))\n"
        "executor = core.Executor(4)\n"
        "def load(callback=None):\n"
        "    io = core.IOSchedule.make_empty_schedule(True)\n"
        "    for p in files:\n"
        "        io.add_file(p, p.suffix[1:], core.DocumentTier.StandardLibrary)\n"
        "    if callback is not None:\n"
        "        io.set_completion_callback(callback)\n"
        "    return executor.run(io)[1]\n"
        "def road():\n"
        "    docs = []\n"
        "    for p, t in zip(files, load()):\n"
        "        h = core.Document.create_mt(core.DocumentOptions(core.Url(p.as_uri()), p.suffix[1:], "
        "core.DocumentTier.StandardLibrary))\n"
        "        with h.lock() as d:\n"
        "            d.text_document = t\n"
        "        docs.append(h)\n"
        "    pipeline = core.make_pipeline(core.PipelineOptions())\n"
        "    options = core.ScheduleOptions(core.ValidationTiming.OnSave, "
        "validation_tier=core.DocumentTier.StandardLibrary)\n"
        "    total = executor.run(pipeline.schedule(docs, options)).total_times.total\n"
        "    del docs, pipeline\n"
        "    core.gc.collect()\n"
        "    return total.total_seconds() * 1e3\n"
        "def noop(document, data):\n"
        "    pass\n");
    return true;
  }();
  static_cast<void>(done);
}

void BM_PyLibraryRoad(benchmark::State& state) {
  setup_build();
  PyObject* road = eval("road");
  double run_ms = 0;
  for (auto _ : state) {
    PyObject* total = PyObject_CallNoArgs(road);
    if (total == nullptr) {
      PyErr_Print();
      throw std::runtime_error("the road failed");
    }
    run_ms += PyFloat_AsDouble(total);
    Py_DECREF(total);
  }
  // The run alone (the pipeline's own total), per iteration.
  state.counters["run_ms"] = benchmark::Counter(run_ms, benchmark::Counter::kAvgIterations);
  Py_DECREF(road);
}
BENCHMARK(BM_PyLibraryRoad)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_NativeLibraryRoad(benchmark::State& state) {
  std::vector<sfs::path> files;
  for (const auto& entry : sfs::recursive_directory_iterator(sfs::path(VORLAN_SHARED_DIR) / "sysml.library")) {
    const auto ext = entry.path().extension();
    if (entry.is_regular_file() && (ext == ".sysml" || ext == ".kerml")) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  Executor executor(4);
  double run_ms = 0;
  for (auto _ : state) {
    IOSchedule io = IOSchedule::make_empty_schedule(true);
    for (const sfs::path& file : files) {
      io.add_file(file, StringID(file.extension().string().substr(1)), DocumentTier::StandardLibrary);
    }
    auto [back, texts] = executor.run(std::move(io)).get();
    std::vector<basic_shared_document_t> documents;
    for (std::size_t i = 0; i < files.size(); ++i) {
      DocumentOptions options = DocumentOptions::for_url(fs::path_to_url(files[i].string()));
      options.language = StringID(files[i].extension().string().substr(1));
      options.tier = DocumentTier::StandardLibrary;
      basic_shared_document_t document = create_shared_document<sysml::SharedDocument>(options);
      document.unsafe_get()->set_text_document(texts[i]);
      documents.push_back(std::move(document));
    }
    sysml::PipelineOptions pipeline_options;
    sysml::add_validation_rules(pipeline_options, nullptr);
    pipeline_options.evaluator = sysml::cli::make_interpreter_evaluator();
    std::shared_ptr<Pipeline> pipeline = sysml::make_pipeline(pipeline_options);
    ScheduleDocuments request;
    request.documents = documents;
    ScheduleOptions options;
    options.validation_timing = ValidationTiming::OnSave;
    options.validation_tier = DocumentTier::StandardLibrary;
    auto schedule = pipeline->schedule(request, std::move(options));
    ExecutionResult result = executor.run(std::move(*schedule)).get();
    run_ms += static_cast<double>(result.total_times.total.count()) / 1e3;
    result = ExecutionResult{};
    pipeline.reset();
    pipeline_options = sysml::PipelineOptions{};
    collect_documents(std::move(documents));
  }
  state.counters["run_ms"] = benchmark::Counter(run_ms, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NativeLibraryRoad)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PyLibraryLoad(benchmark::State& state) {
  setup_build();
  PyObject* load = eval("lambda: load()");
  for (auto _ : state) call0(load);
  Py_DECREF(load);
}
BENCHMARK(BM_PyLibraryLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PyLibraryLoadWithCallback(benchmark::State& state) {
  setup_build();
  PyObject* load = eval("lambda: load(noop)");
  for (auto _ : state) call0(load);
  Py_DECREF(load);
}
BENCHMARK(BM_PyLibraryLoadWithCallback)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vorlan::bench_python
