// URLs for Python: `Scheme`, `HostType`, `IPv4Address`, `IPv6Address`,
// `EncodingOpts`, the URL class over boost::urls::url and the file-URL
// functions `make_file_url` and `decode_path`.
#pragma once

#include <nanobind/nanobind.h>

#include "shared/load_guard.hpp"

namespace vorlan::py {

/// Registers the URL types on `module`, the URL class as `class_name`.
void bind_url(nanobind::module_& module, const char* class_name);

/// The lock types, then the URL class as "Url".
void bind_locks_and_url(nanobind::module_& module);

}  // namespace vorlan::py
