#include "fs/walk.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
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

// A subdirectory waiting to be read, in the order it was found.
struct PendingDir {
  std::string name;     // to open relative to its parent
  std::string display;  // display path
};

// The directory whose subdirectories wait next. Subdirectories are queued
// in the order their parents are read, so one parent's wait side by side
// and parents form a queue of their own, consumed in step.
struct PendingParent {
  std::shared_ptr<const DirHandle> handle;  // null: closed to bound the open descriptors
  std::string relative;                     // below the start directory ("" for the start)
  std::size_t waiting = 0;                  // its subdirectories still queued
  std::error_code reopen_error;             // set when it could not be reopened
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
  Walk(EntryCallback callback, const ScanOptions& options, std::size_t relative_from)
      : callback_(callback),
        options_(options),
        max_open_(std::max<std::size_t>(options.max_open_directories, 1)),
        relative_from_(relative_from) {}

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
    std::size_t queued = 0;
    read_entries(dir, display, queued);
    if (queued == 0) return;
    // Its subdirectories keep it open while the bound allows; past it, it
    // is reopened by path when their turn comes.
    PendingParent& parent = parents_.emplace_back();
    parent.waiting = queued;
    parent.relative = display.size() > relative_from_ ? display.substr(relative_from_) : std::string();
    if (open_parents_ < max_open_) {
      parent.handle = dir;
      ++open_parents_;
    }
  }

  // The entries of one open directory: files to the callback,
  // subdirectories offered to `descend` and queued (counted in `queued`).
  void read_entries(const std::shared_ptr<const DirHandle>& dir, const std::string& display, std::size_t& queued) {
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
          pending_.push_back(PendingDir{std::string(name), join_display(display, name)});
          ++queued;
        }
      }
    }
  }

  void run_recursive(const DirHandle& start) {
    while (!pending_.empty()) {
      PendingDir next = std::move(pending_.front());
      pending_.pop_front();
      PendingParent& parent = parents_.front();
      if (!parent.handle && !parent.reopen_error) {
        // Beneath the start directory, following no link: a folder swapped
        // for a link since it was read must not lead the walk elsewhere.
        auto reopened = DirHandle::open_beneath(start, parent.relative);
        if (reopened) {
          parent.handle = std::make_shared<const DirHandle>(std::move(*reopened));
          ++open_parents_;  // one over the bound at most: the parent at the front
        } else {
          parent.reopen_error = std::error_code(reopened.error().value(), std::system_category());
        }
      }
      boost::system::result<DirHandle> handle = boost::system::error_code();
      std::error_code error = parent.reopen_error;
      if (parent.handle) {
        // Never follow a link here either: the entry was a directory when
        // it was read.
        handle = DirHandle::open(*parent.handle, next.name, /*follow_links=*/false);
        if (!handle) error = std::error_code(handle.error().value(), std::system_category());
      }
      if (--parent.waiting == 0) {
        if (parent.handle) --open_parents_;
        parents_.pop_front();  // closes it unless an entry callback kept it
      }
      if (error || !handle) {
        report(next.display, error);
        continue;
      }
      read(std::make_shared<const DirHandle>(std::move(*handle)), next.display);
    }
  }

  std::deque<PendingDir> pending_;
  WalkSummary summary_;

 private:
  EntryCallback callback_;
  const ScanOptions& options_;
  std::deque<PendingParent> parents_;
  std::size_t open_parents_ = 0;  // parents holding their handle
  const std::size_t max_open_;
  const std::size_t relative_from_;  // display paths of subdirectories minus this prefix are relative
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
  const std::string display = display_root(base, path);
  // join_display puts one '/' between the root and the names below it.
  const std::size_t relative_from = display.empty() ? 0 : display.size() + (display.back() == '/' ? 0 : 1);
  Walk walk(callback, options, relative_from);
  auto start = DirHandle::open(base, path.empty() ? PathView(".") : path);
  if (!start) {
    const std::error_code ec(start.error().value(), std::system_category());
    if (raise) throw std::filesystem::filesystem_error("for_each_file", path.path(), ec);
    walk.report(display, ec);
    return walk.summary_;
  }
  const auto root = std::make_shared<const DirHandle>(std::move(*start));
  walk.read(root, display);
  if (options.recursive) walk.run_recursive(*root);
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
