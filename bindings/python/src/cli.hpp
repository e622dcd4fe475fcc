// The command line from Python: submodule `cli` with `Interactive`,
// `ExtContext`, `ExternalCommand` and `main`, which runs the same command
// tree as the `vorlan` program (plus the host's `interactive` and external
// commands) with the GIL released, writing through the `sys.stdout` and
// `sys.stderr` current at the call.
#pragma once

#include <cstdint>
#include <utility>

#include <nanobind/nanobind.h>

#include "shared/load_guard.hpp"

namespace vorlan::py {

/// What an external command learns of the parse. Native code may drop
/// the last copy on a thread without the GIL: the reference is released
/// with the GIL taken.
struct ExtContext {
  std::uint32_t term_width = 0;
  nanobind::object path;

  ExtContext() = default;
  ExtContext(std::uint32_t width, nanobind::object p) noexcept : term_width(width), path(std::move(p)) {}
  ExtContext(const ExtContext&) = default;
  ExtContext(ExtContext&&) noexcept = default;
  ExtContext& operator=(const ExtContext&) = default;
  ExtContext& operator=(ExtContext&&) noexcept = default;
  ~ExtContext() {
    if (!path.is_valid()) return;
    const PyGILState_STATE state = PyGILState_Ensure();
    path.reset();
    PyGILState_Release(state);
  }
};

/// A command implemented in Python. `help` and `execute` return Python
/// objects; their conversion (a str, an int) is checked by the caller, so a
/// wrong type is a Python `TypeError`, not a native fault.
class IExternalCommand {
 public:
  IExternalCommand(nanobind::str name, nanobind::str description, nanobind::object aliases)
      : name(std::move(name)), description(std::move(description)), aliases(std::move(aliases)) {}
  IExternalCommand(const IExternalCommand&) = delete;
  IExternalCommand& operator=(const IExternalCommand&) = delete;
  virtual ~IExternalCommand() = default;

  virtual nanobind::object help(nanobind::list arguments, ExtContext ctx) = 0;
  virtual nanobind::object execute(nanobind::list arguments, ExtContext ctx) = 0;

  nanobind::str name;
  nanobind::str description;
  nanobind::object aliases;
};

void bind_cli(nanobind::module_& module);

}  // namespace vorlan::py
