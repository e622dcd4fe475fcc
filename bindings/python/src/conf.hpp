// The submodule `conf`: the configuration records as Python classes. Every
// class, property, docstring and their order come from the key tables the
// configuration loader decodes with (conf/config_schema.hpp): one table.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include <nanobind/nanobind.h>

#include "conf/toml_schema.hpp"
#include "shared/load_guard.hpp"

namespace vorlan::py {

/// Registers the sixteen enumerations, `FormatPreserved`, the option
/// classes and `load_config` on `module`, in registration order.
void bind_conf(nanobind::module_& module);

/// The records that have a Python class, in registration order.
[[nodiscard]] std::span<const toml::RecordSpec* const> conf_record_specs() noexcept;

/// The Python property of a key: "-" becomes "_", and a Python keyword
/// gets a trailing "_" ("from" is `from_`).
[[nodiscard]] std::string conf_property_name(std::string_view key);

/// The test module's helpers: `conf_schema()`, the key tables as Python
/// data (one tuple per class in registration order, (name, base name or
/// None, fields), a field being (key, property or None, kind, optional,
/// enumeration names, nested class name or "FormatPreserved" or None)),
/// and `conf_keyword_rep(keywords)`, the key without a property.
void bind_conf_test_helpers(nanobind::module_& module);

}  // namespace vorlan::py
