#include "core/random.hpp"

namespace vorlan::detail {

ThreadRng thread_rng() noexcept {
  thread_local std::mt19937_64 engine;  // default-seeded until first use
  thread_local bool seeded = false;
  if (!seeded) {
    seeded = true;
    std::random_device device;
    const std::uint32_t seed = device();  // may throw: noexcept turns it into terminate
    engine.seed(static_cast<std::uint64_t>(seed));
  }
  return ThreadRng(&engine);
}

}  // namespace vorlan::detail
