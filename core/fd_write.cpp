#include "core/fd_write.hpp"

#include <cerrno>
#include <cstddef>

#include <unistd.h>

namespace vorlan {

void write_all_to_fd(int fd, std::string_view text) noexcept {
  while (!text.empty()) {
    const auto n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace vorlan
