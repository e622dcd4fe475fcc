#include "core/coro/thread_name.hpp"

#include <pthread.h>

#include <cstddef>
#include <cstring>

namespace vorlan::coro::detail {

namespace {
// Linux keeps 16 bytes per thread name, the terminating NUL included.
constexpr std::size_t max_thread_name_bytes = 15;
}  // namespace

std::string_view thread_name_prefix(std::string_view name) noexcept {
  if (name.size() <= max_thread_name_bytes) return name;
  std::size_t cut = max_thread_name_bytes;
  // Back up over continuation bytes (10xxxxxx) so the cut falls before the
  // lead byte of a sequence.
  while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  return name.substr(0, cut);
}

void set_current_thread_name(std::string_view name) noexcept {
  const std::string_view prefix = thread_name_prefix(name);
  char buffer[max_thread_name_bytes + 1];
  std::memcpy(buffer, prefix.data(), prefix.size());
  buffer[prefix.size()] = '\0';
  (void)pthread_setname_np(pthread_self(), buffer);
}

}  // namespace vorlan::coro::detail
