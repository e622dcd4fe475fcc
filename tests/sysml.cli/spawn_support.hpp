// Runs the built `vorlan` program as a child process: for what an in-process
// run cannot show (a terminal on standard output, a small descriptor limit,
// the process's real exit).
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <optional>
#include <string>
#include <vector>

namespace vorlan::sysml::cli::testing {

struct Spawned {
  int code = -1;  // the exit status, or -1 when the child did not exit
  std::string out;  // standard output (and, under a terminal, whatever the terminal shows)
};

struct SpawnOptions {
  /// Standard output is the slave side of a new pseudo-terminal.
  bool terminal = false;
  /// RLIMIT_NOFILE of the child, soft and hard.
  std::optional<rlim_t> open_files;
  /// The child's working directory (empty: the parent's).
  std::string directory;
};

/// Runs `program arguments...` and collects its standard output until it
/// closes; standard error goes to /dev/null.
inline Spawned spawn(const std::string& program, const std::vector<std::string>& arguments,
                     const SpawnOptions& options = {}) {
  int read_end = -1;
  int write_end = -1;
  if (options.terminal) {
    if (::openpty(&read_end, &write_end, nullptr, nullptr, nullptr) != 0) return {};
  } else {
    std::array<int, 2> fds{};
    if (::pipe2(fds.data(), O_CLOEXEC) != 0) return {};
    read_end = fds[0];
    write_end = fds[1];
  }
  std::vector<std::string> all{program};
  all.insert(all.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& argument : all) argv.push_back(argument.data());
  argv.push_back(nullptr);

  const pid_t child = ::fork();
  if (child == 0) {
    // Only async-signal-safe calls from here to exec.
    ::dup2(write_end, STDOUT_FILENO);
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) ::dup2(null, STDERR_FILENO);
    if (options.open_files) {
      const rlimit limit{*options.open_files, *options.open_files};
      ::setrlimit(RLIMIT_NOFILE, &limit);
    }
    if (!options.directory.empty() && ::chdir(options.directory.c_str()) != 0) ::_exit(126);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(write_end);
  Spawned result;
  if (child < 0) {
    ::close(read_end);
    return result;
  }
  std::array<char, 65536> buffer{};
  for (;;) {
    const ssize_t n = ::read(read_end, buffer.data(), buffer.size());
    if (n > 0) {
      result.out.append(buffer.data(), static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      break;  // end of file, or EIO once the terminal's last writer is gone
    }
  }
  ::close(read_end);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) result.code = WEXITSTATUS(status);
  return result;
}

}  // namespace vorlan::sysml::cli::testing
