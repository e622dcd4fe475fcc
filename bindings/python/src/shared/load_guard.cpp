#include "shared/load_guard.hpp"

namespace vorlan::py {

void install_crash_handlers() {}

int install_once() {
  static const int once = [] {
    install_crash_handlers();
    return 0;
  }();
  return once;
}

}  // namespace vorlan::py
