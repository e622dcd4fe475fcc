// `vorlan check` as users run it: the program spawned in an empty
// directory, so the run is the standard library alone (start-up, loading,
// parsing, analysis, validation of nothing, teardown), with and without
// `--diagnose all`, on 1, 2 and 8 workers; and the same run through
// `python -m vorlan check` on 2 workers, whose difference from the program
// is the interpreter's start-up and the module's import.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace sfs = std::filesystem;

int spawn_command(const sfs::path& directory, std::vector<std::string> arguments) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int spawn_check(const sfs::path& directory, const std::vector<std::string>& extra) {
  std::vector<std::string> arguments{VORLAN_PROGRAM, "check"};
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  return spawn_command(directory, std::move(arguments));
}

void BM_CheckLibrary(benchmark::State& state) {
  const sfs::path directory = sfs::temp_directory_path() / ("vorlan-bench-cli-" + std::to_string(::getpid()));
  sfs::create_directories(directory);
  std::vector<std::string> extra{"-j", std::to_string(state.range(0))};
  if (state.range(1) != 0) extra.insert(extra.end(), {"--diagnose", "all"});
  for (auto _ : state) {
    const int code = spawn_check(directory, extra);
    if (code < 0) state.SkipWithError("the program did not run");
    benchmark::DoNotOptimize(code);
  }
  sfs::remove_all(directory);
}
BENCHMARK(BM_CheckLibrary)
    ->ArgsProduct({{1, 2, 8}, {0, 1}})
    ->ArgNames({"workers", "diagnose_all"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

#ifdef VORLAN_PYTHON
// The module's package directory on PYTHONPATH (the build's layout), so the
// interpreter imports the build's module and finds the library beside it.
void BM_CheckLibraryFromPython(benchmark::State& state) {
  const sfs::path directory = sfs::temp_directory_path() / ("vorlan-bench-py-" + std::to_string(::getpid()));
  sfs::create_directories(directory);
  ::setenv("PYTHONPATH", VORLAN_PYTHON_PACKAGE_DIR, 1);
  for (auto _ : state) {
    const int code = spawn_command(directory, {VORLAN_PYTHON, "-m", "vorlan", "check", "-j", "2"});
    if (code < 0) state.SkipWithError("the interpreter did not run");
    benchmark::DoNotOptimize(code);
  }
  ::unsetenv("PYTHONPATH");
  sfs::remove_all(directory);
}
BENCHMARK(BM_CheckLibraryFromPython)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

}  // namespace
