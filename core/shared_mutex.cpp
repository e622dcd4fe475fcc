#include "core/shared_mutex.hpp"

namespace vorlan {

SharedMutexRef SharedMutexRef::noop() noexcept {
  // One object for the whole process; it has no state, so sharing it between
  // threads is harmless.
  static noop_mutex instance;
  return SharedMutexRef(instance);
}

}  // namespace vorlan
