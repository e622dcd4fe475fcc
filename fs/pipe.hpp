// Named pipes for the language server's pipe transport.
//
// A pipe name from the command line is never trusted as a path: it must be a
// single path component (no '/', no "..", not empty, at most 255 bytes, no
// NUL). The pipe is a FIFO created with mode 0600 inside a fresh private
// directory of mode 0700 (mkdtemp), so no other user can open it, pre-create
// it or redirect it through a symbolic link; mkfifo fails rather than reuse
// an existing node (the O_EXCL of FIFOs).
#pragma once

#include <asio/any_io_executor.hpp>

#include <filesystem>
#include <memory>
#include <string_view>

#include "fs/stdio.hpp"

namespace vorlan::fs {

namespace detail {
class PipeNode;
}

/// One end of a named pipe. The first end to close unlinks the FIFO and its
/// private directory; the other end keeps working on its open descriptor.
class AsioPipe final : public AsioRw {
 public:
  AsioPipe(asio::any_io_executor executor, int fd, std::shared_ptr<detail::PipeNode> node);
  ~AsioPipe() override;

  /// Where the FIFO lives while both ends are open (for a peer process of
  /// the same user).
  [[nodiscard]] const std::filesystem::path& path() const noexcept;

 private:
  std::shared_ptr<detail::PipeNode> node_;
};

struct PipePair {
  std::unique_ptr<AsioPipe> reader;  // opened first, for reading
  std::unique_ptr<AsioPipe> writer;  // then for writing (appending)
};

/// Whether `name` is acceptable as a pipe name (see above).
[[nodiscard]] bool is_valid_pipe_name(std::string_view name) noexcept;

/// Creates the FIFO `name` in a new private directory and opens it twice:
/// first for reading, then for writing, both non-blocking and watched by
/// asio on `executor`. Throws std::system_error: std::errc::invalid_argument
/// for a rejected name, the system's error when creating or opening fails.
[[nodiscard]] PipePair open_pipe_pair(asio::any_io_executor executor, std::string_view name);

}  // namespace vorlan::fs
