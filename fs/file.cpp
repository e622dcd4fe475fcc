#include "fs/file.hpp"

#include <fcntl.h>
#include <linux/openat2.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace vorlan::fs {
namespace {

boost::system::error_code last_error() noexcept {
  return boost::system::error_code(errno, boost::system::system_category());
}

std::error_code to_std(const boost::system::error_code& ec) noexcept {
  return std::error_code(ec.value(), std::system_category());
}

// A path text that must be zero-terminated for the system calls.
std::string zero_terminated(PathView p) { return std::string(p.text()); }

// Reads into [data, data + size), retrying on EINTR. -1 on failure.
ssize_t read_some(int fd, char* data, std::size_t size) noexcept {
  for (;;) {
    const ssize_t n = ::read(fd, data, size);
    if (n >= 0 || errno != EINTR) return n;
  }
}

class FileErrorCategory final : public boost::system::error_category {
 public:
  const char* name() const noexcept override { return "vorlan.fs"; }
  std::string message(int value) const override {
    switch (static_cast<FileError>(value)) {
      case FileError::NotRegularFile: return "not a regular file";
    }
    return "unknown file error";
  }
};

constinit const FileErrorCategory file_error_category_instance;

/// The system's codes keep the system category; ours travel as they are.
std::error_code to_std_any(const boost::system::error_code& ec) noexcept {
  if (ec.category() == boost::system::system_category()) return to_std(ec);
  return std::error_code(ec);
}

}  // namespace

const boost::system::error_category& file_error_category() noexcept { return file_error_category_instance; }

boost::system::error_code make_error_code(FileError error) noexcept {
  return {static_cast<int>(error), file_error_category()};
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

FileDescriptor::~FileDescriptor() { close(); }

void FileDescriptor::close() noexcept {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

boost::system::result<DirHandle> DirHandle::open(const DirHandle& base, PathView path, bool follow_links) {
  const std::string p = zero_terminated(path.empty() ? PathView(".") : path);
  int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
  if (!follow_links) flags |= O_NOFOLLOW;
  const int fd = ::openat(base.at_fd(), p.c_str(), flags);
  if (fd < 0) return last_error();
  return DirHandle(FileDescriptor(fd));
}

namespace {
// Kernels before 5.6, and sandboxes that filter the call, refuse openat2
// with ENOSYS or EPERM; after one refusal every later call walks.
std::atomic<bool> have_openat2{true};
}  // namespace

void use_openat2_for_tests(bool use) noexcept { have_openat2.store(use, std::memory_order_relaxed); }

boost::system::result<DirHandle> DirHandle::open_beneath(const DirHandle& base, PathView path) {
  constexpr int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
  const std::string_view text = path.text();
  const boost::system::error_code outside(EXDEV, boost::system::system_category());
  if (text.starts_with('/')) return outside;
  for (std::string_view rest = text; !rest.empty();) {
    const std::size_t slash = rest.find('/');
    if (rest.substr(0, slash) == "..") return outside;
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
  }
  const std::string p = text.empty() ? std::string(".") : zero_terminated(path);
  if (have_openat2.load(std::memory_order_relaxed)) {
    open_how how{};
    how.flags = flags;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    for (;;) {
      const long fd = ::syscall(SYS_openat2, base.at_fd(), p.c_str(), &how, sizeof how);
      if (fd >= 0) return DirHandle(FileDescriptor(static_cast<int>(fd)));
      if (errno == EAGAIN || errno == EINTR) continue;  // a rename raced the lookup
      if (errno != ENOSYS && errno != EPERM) return last_error();
      break;
    }
    have_openat2.store(false, std::memory_order_relaxed);
  }
  // One component at a time, each opened beneath the last and refused when
  // it is a link; ".." would climb out and is refused as well.
  FileDescriptor current;
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t slash = rest.find('/');
    const std::string_view component = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    if (component.empty() || component == ".") continue;
    const std::string name(component);
    const int fd = ::openat(current.is_open() ? current.get() : base.at_fd(), name.c_str(), flags | O_NOFOLLOW);
    if (fd < 0) return last_error();
    current = FileDescriptor(fd);
  }
  if (!current.is_open()) return base.is_open() ? base.duplicate() : open(base, ".");
  return DirHandle(std::move(current));
}

int DirHandle::at_fd() const noexcept { return fd_.is_open() ? fd_.get() : AT_FDCWD; }

boost::system::result<std::filesystem::path> DirHandle::path() const {
  std::error_code ec;
  if (!fd_.is_open()) {
    auto cwd = std::filesystem::current_path(ec);
    if (ec) return boost::system::error_code(ec);
    return cwd;
  }
  auto p = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd_.get()), ec);
  if (ec) return boost::system::error_code(ec);
  return p;
}

boost::system::result<DirHandle> DirHandle::duplicate() const {
  if (!fd_.is_open()) return DirHandle();
  const int fd = ::fcntl(fd_.get(), F_DUPFD_CLOEXEC, 0);
  if (fd < 0) return last_error();
  return DirHandle(FileDescriptor(fd));
}

const std::shared_ptr<const DirHandle>& DirHandle::current() {
  static const std::shared_ptr<const DirHandle> empty = std::make_shared<const DirHandle>();
  return empty;
}

boost::system::result<std::uint64_t> File::length() const {
  struct stat st {};
  if (::fstat(fd_.get(), &st) != 0) return last_error();
  return static_cast<std::uint64_t>(st.st_size);
}

boost::system::result<File> open_file(const DirHandle& base, PathView path, OpenMode mode) {
  const std::string p = zero_terminated(path);
  int flags = O_CLOEXEC;
  switch (mode) {
    case OpenMode::Read:
      flags |= O_RDONLY;
      break;
    case OpenMode::Write:
      flags |= O_WRONLY | O_CREAT | O_TRUNC;
      break;
    case OpenMode::Append:
      flags |= O_WRONLY | O_CREAT | O_APPEND;
      break;
  }
  const int fd = ::openat(base.at_fd(), p.c_str(), flags, 0666);
  if (fd < 0) return last_error();
  if (mode == OpenMode::Read) (void)::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
  return File(FileDescriptor(fd));
}

boost::system::result<std::span<char>> read_all(const File& file, ResizeBuffer resize) {
  auto length = file.length();
  if (!length) return length.error();
  std::span<char> buffer;
  std::size_t total = 0;
  if (*length > 0) buffer = resize(static_cast<std::size_t>(*length));
  for (;;) {
    if (total == buffer.size()) {
      // The buffer is full (or the file said it was empty): look for more
      // before growing, so that a file of exactly the announced length costs
      // one extra read of 0 bytes and no reallocation.
      std::array<char, 4096> probe;
      const ssize_t n = read_some(file.fd(), probe.data(), probe.size());
      if (n < 0) return last_error();
      if (n == 0) break;
      const std::size_t grown = std::max(total + static_cast<std::size_t>(n), total + total / 2);
      buffer = resize(grown);
      std::memcpy(buffer.data() + total, probe.data(), static_cast<std::size_t>(n));
      total += static_cast<std::size_t>(n);
      continue;
    }
    const ssize_t n = read_some(file.fd(), buffer.data() + total, buffer.size() - total);
    if (n < 0) return last_error();
    if (n == 0) break;
    total += static_cast<std::size_t>(n);
  }
  if (total != buffer.size()) buffer = resize(total);
  return buffer.first(total);
}

boost::system::result<std::size_t> read_file(const DirHandle& base, PathView path, ResizeBuffer resize) {
  auto file = open_file(base, path, OpenMode::Read);
  if (!file) return file.error();
  auto bytes = read_all(*file, resize);
  if (!bytes) return bytes.error();
  return bytes->size();
}

boost::system::result<std::pmr::string> try_read_file(const DirHandle& base, PathView path,
                                                      std::pmr::memory_resource* resource) {
  VORLAN_PRECONDITION(resource != nullptr);
  std::pmr::string out(resource);
  auto resize = [&out](std::size_t n) {
    out.resize(n);
    return std::span<char>(out.data(), out.size());
  };
  auto n = read_file(base, path, resize);
  if (!n) return n.error();
  out.resize(*n);
  return out;
}

namespace {

/// A new file of its own beside `target` (same directory, so a rename
/// cannot cross file systems), made exclusively with `mode`; its name goes
/// to `temporary`.
boost::system::result<int> create_beside(const DirHandle& base, const std::string& target, unsigned mode,
                                         std::string& temporary) {
  static std::atomic<std::uint64_t> serial{0};
  for (int attempt = 0;; ++attempt) {
    temporary = target + "." + std::to_string(::getpid()) + "." +
                std::to_string(serial.fetch_add(1, std::memory_order_relaxed)) + ".tmp";
    const int fd = ::openat(base.at_fd(), temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) return fd;
    if (errno != EEXIST || attempt == 100) return last_error();
  }
}

/// A new file beside a target that is removed again unless `keep` is
/// called (after it was renamed into place).
class Temporary {
 public:
  Temporary(const DirHandle& base, const std::string& target) : base_(base), target_(target) {}
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;
  ~Temporary() {
    file_.close();
    if (!name_.empty()) ::unlinkat(base_.at_fd(), name_.c_str(), 0);
  }

  boost::system::result<void> create(unsigned mode) {
    auto created = create_beside(base_, target_, mode, name_);
    if (!created) {
      name_.clear();
      return created.error();
    }
    file_ = FileDescriptor(*created);
    return {};
  }
  [[nodiscard]] int fd() const noexcept { return file_.get(); }
  [[nodiscard]] const std::string& name() const noexcept { return name_; }
  void close() noexcept { file_.close(); }
  /// Renames the file over the target; on success it is no longer removed.
  boost::system::result<void> rename_over_target() {
    file_.close();
    if (::renameat(base_.at_fd(), name_.c_str(), base_.at_fd(), target_.c_str()) != 0) return last_error();
    name_.clear();
    return {};
  }

 private:
  const DirHandle& base_;
  const std::string& target_;
  std::string name_;
  FileDescriptor file_;
};

FileIdentity identity_of(const struct stat& st) noexcept {
  return FileIdentity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                      static_cast<std::uint64_t>(st.st_size),
                      static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

boost::system::result<void> write_all_to(int fd, std::string_view contents) {
  const char* data = contents.data();
  std::size_t left = contents.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return last_error();
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return {};
}

}  // namespace

boost::system::result<void> write_file_atomically(const DirHandle& base, PathView path, std::string_view contents,
                                                  unsigned mode) {
  const std::string target = zero_terminated(path);
  Temporary temporary(base, target);
  if (auto created = temporary.create(mode); !created) return created.error();
  if (auto written = write_all_to(temporary.fd(), contents); !written) return written.error();
  if (::fsync(temporary.fd()) != 0) return last_error();
  return temporary.rename_over_target();
}


boost::system::result<FileIdentity> file_identity(const DirHandle& base, PathView path) {
  const std::string p = zero_terminated(path);
  struct stat st {};
  if (::fstatat(base.at_fd(), p.c_str(), &st, 0) != 0) return last_error();
  return identity_of(st);
}

boost::system::result<void> replace_file_atomically(const DirHandle& base, PathView path, std::string_view contents,
                                                    const ReplaceOptions& options) {
  std::string target = zero_terminated(path);
  // A link is followed to its final target, which is what gets replaced:
  // the link itself stays as it is.
  struct stat link {};
  if (::fstatat(base.at_fd(), target.c_str(), &link, AT_SYMLINK_NOFOLLOW) != 0) return last_error();
  if (S_ISLNK(link.st_mode)) {
    const int directory = base.at_fd();
    std::string absolute = target;
    if (!absolute.starts_with('/') && directory != AT_FDCWD) {
      // Relative to an open directory: name it through its descriptor.
      absolute = "/proc/self/fd/" + std::to_string(directory) + "/" + absolute;
    }
    char* resolved = ::realpath(absolute.c_str(), nullptr);
    if (resolved == nullptr) return last_error();
    target = resolved;
    std::free(resolved);  // NOLINT(cppcoreguidelines-no-malloc): realpath's buffer
  }
  struct stat st {};
  if (::fstatat(base.at_fd(), target.c_str(), &st, 0) != 0) return last_error();
  if (!S_ISREG(st.st_mode)) return make_error_code(FileError::NotRegularFile);

  Temporary temporary(base, target);
  if (auto created = temporary.create(0600); !created) return created.error();
  const int fd = temporary.fd();
  if (auto written = write_all_to(fd, contents); !written) return written.error();
  // The original's owner where we may set it (only a privileged process
  // may give a file away), then its exact permission bits, which the
  // umask does not touch on this path.
  if (::fchown(fd, st.st_uid, st.st_gid) != 0 && errno != EPERM) return last_error();
  if (::fchmod(fd, st.st_mode & 07777) != 0) return last_error();
  if (::fsync(fd) != 0) return last_error();

  if (options.check) {
    struct stat now {};
    if (::fstatat(base.at_fd(), target.c_str(), &now, 0) != 0) return last_error();
    if (auto checked = options.check(identity_of(now)); !checked) return checked.error();
  }

  if (st.st_nlink > 1) {
    // Renaming would split the links: copy the synced text into the file
    // itself. The temporary goes either way (the caller reports an error).
    const int out = ::openat(base.at_fd(), target.c_str(), O_WRONLY | O_CLOEXEC);
    if (out < 0) return last_error();
    FileDescriptor in_place(out);
    if (auto written = write_all_to(out, contents); !written) return written.error();
    if (::ftruncate(out, static_cast<off_t>(contents.size())) != 0) return last_error();
    if (::fsync(out) != 0) return last_error();
    return {};
  }
  return temporary.rename_over_target();
}

boost::system::result<File> open_regular_file(const DirHandle& base, PathView path) {
  const std::string p = zero_terminated(path);
  const int fd = ::openat(base.at_fd(), p.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return last_error();
  File file{FileDescriptor(fd)};
  struct stat st {};
  if (::fstat(fd, &st) != 0) return last_error();
  if (S_ISDIR(st.st_mode)) return boost::system::error_code(EISDIR, boost::system::system_category());
  if (!S_ISREG(st.st_mode)) return make_error_code(FileError::NotRegularFile);
  (void)::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
  return file;
}

boost::system::result<std::pmr::string> try_read_regular_file(const DirHandle& base, PathView path,
                                                              std::pmr::memory_resource* resource) {
  VORLAN_PRECONDITION(resource != nullptr);
  const std::string p = zero_terminated(path);
  // Non-blocking: opening a FIFO for reading would otherwise wait for a
  // writer, possibly for ever. Reads of a regular file ignore the flag.
  const int fd = ::openat(base.at_fd(), p.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return last_error();
  const File file{FileDescriptor(fd)};
  struct stat st {};
  if (::fstat(fd, &st) != 0) return last_error();
  if (!S_ISREG(st.st_mode)) return make_error_code(FileError::NotRegularFile);
  (void)::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
  std::pmr::string out(resource);
  auto bytes = read_all(file, [&out](std::size_t n) {
    out.resize(n);
    return std::span<char>(out.data(), out.size());
  });
  if (!bytes) return bytes.error();
  out.resize(bytes->size());
  return out;
}

std::pmr::string read_regular_file(const DirHandle& base, PathView path, std::pmr::memory_resource* resource) {
  auto r = try_read_regular_file(base, path, resource);
  if (!r) throw std::filesystem::filesystem_error("read_file", path.path(), to_std_any(r.error()));
  return std::move(*r);
}

std::pmr::string read_file(const DirHandle& base, PathView path, std::pmr::memory_resource* resource) {
  auto r = try_read_file(base, path, resource);
  if (!r) throw std::filesystem::filesystem_error("read_file", path.path(), to_std(r.error()));
  return std::move(*r);
}

FindResult find_upwards(std::span<const PathView> names, const UpwardsStart& start, OpenMode mode) {
  FindResult result;
  if (names.empty()) {
    result.error = std::make_error_code(std::errc::no_such_file_or_directory);
    return result;
  }
  std::filesystem::path dir = start.path.path();
  if (dir.empty() || dir.is_relative()) {
    std::error_code ec;
    auto cwd = std::filesystem::current_path(ec);
    if (ec) {
      result.error = ec;
      result.path = dir;
      return result;
    }
    dir = (cwd / dir).lexically_normal();
  }
  // A trailing separator would make the parent of "/w/a/" be "/w/a".
  if (dir.has_relative_path() && !dir.has_filename()) dir = dir.parent_path();
  for (;;) {
    auto handle = DirHandle::open(dir);
    if (!handle) {
      result.error = to_std(handle.error());
      result.path = dir;
      return result;
    }
    for (const PathView name : names) {
      auto file = open_file(*handle, name, mode);
      if (file) {
        result.file = std::move(*file);
        result.path = dir / name.path();
        return result;
      }
      if (file.error() != boost::system::errc::no_such_file_or_directory) {
        result.error = to_std(file.error());
        result.path = dir / name.path();
        return result;
      }
    }
    const std::filesystem::path parent = dir.parent_path();
    const bool at_top = !dir.has_relative_path() || parent.empty() || parent == dir;
    if (at_top || (start.stop && start.stop(PathView(dir)))) {
      result.error = std::make_error_code(std::errc::no_such_file_or_directory);
      result.path = dir / names.front().path();
      return result;
    }
    dir = parent;
  }
}

bool probe_markers(std::string& directory, std::span<const std::string_view> markers) {
  if (!directory.empty() && directory.back() != '/') directory.push_back('/');
  const std::size_t base = directory.size();
  for (const std::string_view marker : markers) {
    directory.append(marker);
    struct stat st {};
    if (::lstat(directory.c_str(), &st) == 0) return true;
    directory.resize(base);
  }
  return false;
}

}  // namespace vorlan::fs
