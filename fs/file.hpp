// Open directory and file handles, whole-file reads and the upward search for
// marker files (lock files, configuration files).
//
// Paths are opened relative to an open directory handle (`openat`), so a walk
// or a search never re-resolves the path of a directory it already holds. An
// empty handle stands for the current directory. Absolute paths ignore the
// handle.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <memory_resource>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include <boost/system/result.hpp>

#include "core/function_ref.hpp"
#include "fs/path_text.hpp"

namespace vorlan::fs {

/// An owned file descriptor, closed on destruction.
class FileDescriptor {
 public:
  FileDescriptor() noexcept = default;
  explicit FileDescriptor(int fd) noexcept : fd_(fd) {}
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor();

  [[nodiscard]] int get() const noexcept { return fd_; }
  [[nodiscard]] bool is_open() const noexcept { return fd_ >= 0; }
  void close() noexcept;

 private:
  int fd_ = -1;
};

/// An open directory, or the empty handle that stands for the current
/// directory.
class DirHandle {
 public:
  DirHandle() noexcept = default;  ///< the current directory
  explicit DirHandle(FileDescriptor fd) noexcept : fd_(std::move(fd)) {}

  /// Opens a directory relative to `base`; `follow_links` false refuses a
  /// symbolic link in the last component.
  [[nodiscard]] static boost::system::result<DirHandle> open(const DirHandle& base, PathView path,
                                                             bool follow_links = true);
  [[nodiscard]] static boost::system::result<DirHandle> open(PathView path) { return open(DirHandle(), path); }
  /// Opens the directory at the relative `path` below `base` without
  /// following a symbolic link in any component and without leaving `base`
  /// (an absolute path or a ".." component fails with EXDEV): `openat2`
  /// with RESOLVE_BENEATH and RESOLVE_NO_SYMLINKS where the kernel has it,
  /// else one `openat` with O_NOFOLLOW per component. An empty path opens
  /// `base` again.
  [[nodiscard]] static boost::system::result<DirHandle> open_beneath(const DirHandle& base, PathView path);

  /// The descriptor to pass to the `*at` calls: AT_FDCWD for the empty handle.
  [[nodiscard]] int at_fd() const noexcept;
  [[nodiscard]] bool is_open() const noexcept { return fd_.is_open(); }
  /// The directory's current path (the current directory for the empty
  /// handle).
  [[nodiscard]] boost::system::result<std::filesystem::path> path() const;
  [[nodiscard]] boost::system::result<DirHandle> duplicate() const;

  /// One process-wide empty handle.
  [[nodiscard]] static const std::shared_ptr<const DirHandle>& current();

 private:
  FileDescriptor fd_;
};

/// Test hook: false makes `DirHandle::open_beneath` walk component by
/// component, as on kernels without `openat2`; true tries `openat2` again.
void use_openat2_for_tests(bool use) noexcept;

/// The current path of an open directory handle.
[[nodiscard]] inline boost::system::result<std::filesystem::path> path_of(const DirHandle& handle) {
  return handle.path();
}

/// An open regular file.
class File {
 public:
  File() noexcept = default;
  explicit File(FileDescriptor fd) noexcept : fd_(std::move(fd)) {}
  [[nodiscard]] int fd() const noexcept { return fd_.get(); }
  [[nodiscard]] bool is_open() const noexcept { return fd_.is_open(); }
  /// Current length in bytes.
  [[nodiscard]] boost::system::result<std::uint64_t> length() const;

 private:
  FileDescriptor fd_;
};

enum class OpenMode {
  Read,    ///< an existing file, read only
  Write,   ///< create, replacing an existing file
  Append,  ///< create if needed, write at the end
};

[[nodiscard]] boost::system::result<File> open_file(const DirHandle& base, PathView path, OpenMode mode = OpenMode::Read);
[[nodiscard]] inline boost::system::result<File> open_file(PathView path, OpenMode mode = OpenMode::Read) {
  return open_file(DirHandle(), path, mode);
}

/// Sizes the caller's buffer to at least `size` bytes, keeping the bytes
/// already in it, and returns the usable region.
using ResizeBuffer = FunctionRef<std::span<char>(std::size_t size)>;

/// Reads the whole file from its current offset to its end: sizes the buffer
/// to the file's length, then reads until end of file, growing the buffer
/// when the file is longer than it said (a growing file, or one whose length
/// the system does not report), and finally sizes it to the bytes read.
/// Returns the bytes read.
[[nodiscard]] boost::system::result<std::span<char>> read_all(const File& file, ResizeBuffer resize);

/// The whole file as a string on `resource` (never null). Raises
/// `std::filesystem::filesystem_error` with the path on failure.
[[nodiscard]] std::pmr::string read_file(const DirHandle& base, PathView path, std::pmr::memory_resource* resource);
[[nodiscard]] inline std::pmr::string read_file(PathView path,
                                                std::pmr::memory_resource* resource = std::pmr::get_default_resource()) {
  return read_file(DirHandle(), path, resource);
}
/// The same without raising.
[[nodiscard]] boost::system::result<std::pmr::string> try_read_file(const DirHandle& base, PathView path,
                                                                    std::pmr::memory_resource* resource);
[[nodiscard]] inline boost::system::result<std::pmr::string> try_read_file(
    PathView path, std::pmr::memory_resource* resource = std::pmr::get_default_resource()) {
  return try_read_file(DirHandle(), path, resource);
}
/// Into a caller's buffer; returns the number of bytes read.
[[nodiscard]] boost::system::result<std::size_t> read_file(const DirHandle& base, PathView path, ResizeBuffer resize);

/// The failures of this folder's own; the others are system errors.
enum class FileError : int {
  /// A source read whole must be a regular file, not a FIFO, a device or a
  /// directory.
  NotRegularFile = 1,
};
[[nodiscard]] const boost::system::error_category& file_error_category() noexcept;
[[nodiscard]] boost::system::error_code make_error_code(FileError error) noexcept;

/// The whole regular file, for readers of source files that must never
/// block: the file is opened non-blocking, so a FIFO with no writer does not
/// hang the open, and anything but a regular file (a FIFO, `/dev/zero`
/// behind a link, a directory) is `FileError::NotRegularFile` before a byte
/// is read.
[[nodiscard]] boost::system::result<std::pmr::string> try_read_regular_file(const DirHandle& base, PathView path,
                                                                            std::pmr::memory_resource* resource);
/// Opens a regular file for reading the same way: non-blocking, so that a
/// FIFO without a writer does not hang the open, and anything that is not
/// a regular file is `FileError::NotRegularFile` (a device such as
/// `/dev/zero` would otherwise be read until memory runs out); a directory
/// is the system's "is a directory".
[[nodiscard]] boost::system::result<File> open_regular_file(const DirHandle& base, PathView path);
[[nodiscard]] inline boost::system::result<File> open_regular_file(PathView path) {
  return open_regular_file(DirHandle(), path);
}
/// The same, raising `std::filesystem::filesystem_error` with the path.
[[nodiscard]] std::pmr::string read_regular_file(const DirHandle& base, PathView path,
                                                 std::pmr::memory_resource* resource);
[[nodiscard]] inline std::pmr::string read_regular_file(
    PathView path, std::pmr::memory_resource* resource = std::pmr::get_default_resource()) {
  return read_regular_file(DirHandle(), path, resource);
}

/// Replaces the file at `path` (relative to `base`) with `contents` all at
/// once: writes a new file beside it (created with mode 0666 less the umask,
/// or `mode` when given), flushes it to disk and renames it over `path`, so
/// that readers see the old file or the whole new one, never a part. On
/// failure `path` is untouched and the new file is removed.
[[nodiscard]] boost::system::result<void> write_file_atomically(const DirHandle& base, PathView path,
                                                                std::string_view contents, unsigned mode = 0666);
[[nodiscard]] inline boost::system::result<void> write_file_atomically(PathView path, std::string_view contents,
                                                                       unsigned mode = 0666) {
  return write_file_atomically(DirHandle(), path, contents, mode);
}

/// What a file had when it was read: a replacement may insist that it
/// still has it.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t modified_ns = 0;  ///< modification time, nanoseconds since the epoch

  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

/// The identity of the file at `path` (links followed).
[[nodiscard]] boost::system::result<FileIdentity> file_identity(const DirHandle& base, PathView path);

struct ReplaceOptions {
  /// Asked with the file's identity right before it is replaced (after the
  /// new text is on disk); an error refuses the replacement, which leaves
  /// the file as it is and removes the new text.
  FunctionRef<boost::system::result<void>(const FileIdentity& current)> check = nullptr;
};

/// Replaces an existing file's text and keeps what the file is: its
/// permission bits and (where allowed) its owner; a symbolic link stays a
/// link and its final target gets the text; a file with several hard
/// links is rewritten in place from a synced copy, so every name sees the
/// new text. Otherwise as `write_file_atomically`: the new text is written
/// and flushed beside the target and renamed over it, and no temporary
/// survives a failure.
[[nodiscard]] boost::system::result<void> replace_file_atomically(const DirHandle& base, PathView path,
                                                                  std::string_view contents,
                                                                  const ReplaceOptions& options = {});

/// Where an upward search starts and where it stops: `stop` is asked for
/// every directory without a match, and true ends the search there.
struct UpwardsStart {
  PathView path;  ///< empty: the current directory
  FunctionRef<bool(PathView directory)> stop = nullptr;
};

struct FindResult {
  File file;                   ///< open when found
  std::error_code error;       ///< set when not found
  std::filesystem::path path;  ///< the file found, or the candidate that failed
  [[nodiscard]] bool found() const noexcept { return file.is_open(); }
  explicit operator bool() const noexcept { return found(); }
};

/// Opens the first of `names` found in the start directory or, failing that,
/// in its nearest ancestor. Stops with `errc::no_such_file_or_directory` at
/// the root, at an empty parent or where `stop` says so; any other failure
/// ends the search with that error and the path that failed.
[[nodiscard]] FindResult find_upwards(std::span<const PathView> names, const UpwardsStart& start,
                                      OpenMode mode = OpenMode::Read);
[[nodiscard]] inline FindResult find_upwards(PathView name, const UpwardsStart& start, OpenMode mode = OpenMode::Read) {
  return find_upwards(std::span<const PathView>(&name, 1), start, mode);
}

/// Appends each marker in turn to `directory` and answers true as soon as
/// the joined path exists (then `directory` names the marker). After a miss
/// the marker is removed again and `directory` ends with a separator.
[[nodiscard]] bool probe_markers(std::string& directory, std::span<const std::string_view> markers);

}  // namespace vorlan::fs

template <>
struct boost::system::is_error_code_enum<vorlan::fs::FileError> : std::true_type {};
