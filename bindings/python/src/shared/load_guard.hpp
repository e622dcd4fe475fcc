// The load-time guard of the Python module: every translation unit of the
// bindings includes this header, so the first static initialiser that runs
// when the dynamic loader maps the module calls `install_once`. Nothing else
// happens at load time; every binding object is made by the module body.
#pragma once

namespace vorlan::py {

/// Runs the crash-handler installer once per process (a function-local
/// static: thread-safe, and when the installer throws the guard stays unset
/// and the next call tries again). Returns 0.
int install_once();

/// The installer seam. Inside a Python host it installs nothing yet: the
/// process belongs to the interpreter, whose own signal and fault handlers
/// stay in charge until the crash layer gains an installer fit for a host.
void install_crash_handlers();

namespace detail {
/// One per translation unit; the value is unused. A throwing installer is
/// swallowed here (a static initialiser must not throw) and retried by the
/// next unit.
inline int run_install_once() noexcept {
  try {
    return install_once();
  } catch (...) {
    return -1;
  }
}
[[maybe_unused]] static const int load_guard = run_install_once();
}  // namespace detail

}  // namespace vorlan::py
