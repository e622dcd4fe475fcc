#include "fs/walk.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace vorlan::fs {
namespace {

using std::filesystem::file_type;

struct PendingDir {
  std::shared_ptr<const DirHandle> parent;
  std::string name;     // to open relative to parent
  std::string display;  // display path
};

// Layout of the records getdents64 fills in.
struct LinuxDirent64 {
  std::uint64_t d_ino;
  std::int64_t d_off;
  unsigned short d_reclen;
  unsigned char d_type;
  char d_name[1];  // zero-terminated, runs past the declared size
};

file_type type_of(unsigned char d_type) noexcept {
  switch (d_type) {
    case DT_REG: return file_type::regular;
    case DT_DIR: return file_type::directory;
    case DT_LNK: return file_type::symlink;
    case DT_FIFO: return file_type::fifo;
    case DT_SOCK: return file_type::socket;
    case DT_CHR: return file_type::character;
    case DT_BLK: return file_type::block;
    default: return file_type::unknown;
  }
}

file_type type_from_mode(mode_t m) noexcept {
  if (S_ISREG(m)) return file_type::regular;
  if (S_ISDIR(m)) return file_type::directory;
  if (S_ISLNK(m)) return file_type::symlink;
  if (S_ISFIFO(m)) return file_type::fifo;
  if (S_ISSOCK(m)) return file_type::socket;
  if (S_ISCHR(m)) return file_type::character;
  if (S_ISBLK(m)) return file_type::block;
  return file_type::unknown;
}

std::string join_display(std::string_view dir, std::string_view name) {
  std::string out;
  out.reserve(dir.size() + 1 + name.size());
  out.append(dir);
  if (!out.empty() && out.back() != '/') out.push_back('/');
  out.append(name);
  return out;
}

class Walk {
 public:
  Walk(EntryCallback callback, const ScanOptions& options) : callback_(callback), options_(options) {}

  void report(std::string_view directory, std::error_code ec) {
    ++summary_.errors;
    if (options_.on_error) {
      options_.on_error(WalkError{directory, ec});
    } else {
      fmt::print(stderr, "Error reading directory '{}': {}\n", directory, ec.message());
    }
  }

  // Reads one open directory: files to the callback, subdirectories offered
  // to `descend` and queued. A read error ends this directory only.
  void read(const std::shared_ptr<const DirHandle>& dir, const std::string& display) {
    ++summary_.directories;
    // getdents64 continues from the descriptor's offset; our handle is ours
    // alone, so reading it to the end is safe.
    for (;;) {
      const long n = ::syscall(SYS_getdents64, dir->at_fd(), buffer_.data(), buffer_.size());
      if (n < 0) {
        if (errno == EINTR) continue;
        report(display, std::error_code(errno, std::system_category()));
        return;
      }
      if (n == 0) return;
      for (long off = 0; off < n;) {
        const auto* d = reinterpret_cast<const LinuxDirent64*>(buffer_.data() + off);
        off += d->d_reclen;
        const std::string_view name(d->d_name);
        if (name == "." || name == "..") continue;
        EntryStat st{type_of(d->d_type), d->d_ino};
        if (st.type == file_type::unknown) {
          struct stat s {};
          if (::fstatat(dir->at_fd(), d->d_name, &s, AT_SYMLINK_NOFOLLOW) == 0) st.type = type_from_mode(s.st_mode);
        }
        const DirEntry entry{dir, display, name, &st};
        if (st.type != file_type::directory) {
          ++summary_.entries;
          callback_(entry);
        } else if (options_.recursive && (!options_.descend || options_.descend(entry))) {
          pending_.push_back(PendingDir{dir, std::string(name), join_display(display, name)});
        }
      }
    }
  }

  void run_recursive() {
    while (!pending_.empty()) {
      PendingDir next = std::move(pending_.front());
      pending_.pop_front();
      // Never follow a link here: the entry was a directory when it was
      // read, and a link swapped in since must not lead the walk elsewhere.
      auto handle = DirHandle::open(*next.parent, next.name, /*follow_links=*/false);
      if (!handle) {
        report(next.display, std::error_code(handle.error().value(), std::system_category()));
        continue;
      }
      next.parent.reset();
      read(std::make_shared<const DirHandle>(std::move(*handle)), next.display);
    }
  }

  std::deque<PendingDir> pending_;
  WalkSummary summary_;

 private:
  EntryCallback callback_;
  const ScanOptions& options_;
  // Reused for every directory of the walk.
  std::vector<char> buffer_ = std::vector<char>(32 * 1024);
};

std::string display_root(const DirHandle& base, PathView path) {
  if (path.is_absolute()) return std::string(path.text());
  std::string root;
  if (auto p = base.path()) {
    root = p->native();
  } else {
    std::error_code ec;
    root = std::filesystem::current_path(ec).native();
  }
  if (path.empty() || path.text() == ".") return root;
  return join_display(root, path.text());
}

WalkSummary walk_from(const DirHandle& base, PathView path, EntryCallback callback, const ScanOptions& options,
                      bool raise) {
  Walk walk(callback, options);
  const std::string display = display_root(base, path);
  auto start = DirHandle::open(base, path.empty() ? PathView(".") : path);
  if (!start) {
    const std::error_code ec(start.error().value(), std::system_category());
    if (raise) throw std::filesystem::filesystem_error("for_each_file", path.path(), ec);
    walk.report(display, ec);
    return walk.summary_;
  }
  walk.read(std::make_shared<const DirHandle>(std::move(*start)), display);
  if (options.recursive) walk.run_recursive();
  return walk.summary_;
}

}  // namespace

std::filesystem::path DirEntry::path() const { return std::filesystem::path(join_display(directory_path, leafname)); }

WalkSummary for_each_file(PathView path, EntryCallback callback, const ScanOptions& options) {
  return walk_from(DirHandle(), path, callback, options, true);
}

WalkSummary for_each_file(const DirHandle& base, PathView path, EntryCallback callback, const ScanOptions& options) {
  return walk_from(base, path, callback, options, true);
}

WalkSummary walk_directory(PathView path, FunctionRef<bool(const DirEntry&)> directory_filter, EntryCallback on_file,
                           FunctionRef<void(const WalkError&)> on_error) {
  ScanOptions options;
  options.recursive = true;
  options.descend = directory_filter;
  options.on_error = on_error;
  return walk_from(DirHandle(), path, on_file, options, false);
}

}  // namespace vorlan::fs
