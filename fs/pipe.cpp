#include "fs/pipe.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

namespace vorlan::fs {

namespace detail {

/// The FIFO and its private directory, removed once (on the first close of
/// either end, or when opening fails half-way).
class PipeNode {
 public:
  PipeNode(std::filesystem::path directory, std::filesystem::path fifo)
      : directory_(std::move(directory)), fifo_(std::move(fifo)) {}
  PipeNode(const PipeNode&) = delete;
  PipeNode& operator=(const PipeNode&) = delete;
  ~PipeNode() { remove(); }

  void remove() noexcept {
    std::call_once(removed_, [this] {
      ::unlink(fifo_.c_str());
      ::rmdir(directory_.c_str());
    });
  }
  [[nodiscard]] const std::filesystem::path& path() const noexcept { return fifo_; }

 private:
  std::filesystem::path directory_;
  std::filesystem::path fifo_;
  std::once_flag removed_;
};

}  // namespace detail

namespace {

std::system_error errno_error(const std::string& what) { return std::system_error(errno, std::generic_category(), what); }

/// Where private pipe directories go: the per-user runtime directory when
/// the session has one, else the temporary directory.
std::string pipe_base_directory() {
  for (const char* variable : {"XDG_RUNTIME_DIR", "TMPDIR"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || value[0] != '/') continue;
    struct stat info {};
    if (::stat(value, &info) == 0 && S_ISDIR(info.st_mode)) return value;
  }
  return "/tmp";
}

int open_fifo(const std::filesystem::path& path, int access) {
  const int fd = ::open(path.c_str(), access | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) throw errno_error("open " + path.string());
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISFIFO(info.st_mode)) {
    ::close(fd);
    throw std::system_error(std::make_error_code(std::errc::invalid_argument), path.string() + " is not a FIFO");
  }
  return fd;
}

}  // namespace

bool is_valid_pipe_name(std::string_view name) noexcept {
  constexpr std::size_t name_max = 255;  // bytes in one path component
  return !name.empty() && name.size() <= name_max && name != "." &&
         name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos &&
         name.find("..") == std::string_view::npos;
}

AsioPipe::AsioPipe(asio::any_io_executor executor, int fd, std::shared_ptr<detail::PipeNode> node)
    : AsioRw(std::move(executor), fd), node_(std::move(node)) {}

AsioPipe::~AsioPipe() { node_->remove(); }

const std::filesystem::path& AsioPipe::path() const noexcept { return node_->path(); }

PipePair open_pipe_pair(asio::any_io_executor executor, std::string_view name) {
  if (!is_valid_pipe_name(name)) {
    throw std::system_error(std::make_error_code(std::errc::invalid_argument),
                            "pipe name must be one path component without \"..\"");
  }
  std::string pattern = pipe_base_directory() + "/vorlan-pipe-XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (::mkdtemp(buffer.data()) == nullptr) throw errno_error("mkdtemp " + pattern);  // mode 0700
  const std::filesystem::path directory(buffer.data());
  const std::filesystem::path fifo = directory / std::string(name);
  if (::mkfifo(fifo.c_str(), 0600) != 0) {  // fails on an existing node
    const auto error = errno_error("mkfifo " + fifo.string());
    ::rmdir(directory.c_str());
    throw error;
  }
  auto node = std::make_shared<detail::PipeNode>(directory, fifo);
  // The umask may only have removed bits; make the mode exactly 0600.
  if (::chmod(fifo.c_str(), 0600) != 0) throw errno_error("chmod " + fifo.string());

  PipePair pair;
  pair.reader = std::make_unique<AsioPipe>(executor, open_fifo(fifo, O_RDONLY), node);
  // Opening for writing without blocking needs a reader, which exists now.
  pair.writer = std::make_unique<AsioPipe>(std::move(executor), open_fifo(fifo, O_WRONLY), node);
  return pair;
}

}  // namespace vorlan::fs
