// Helpers of the configuration tests: decode a text or a file into a
// record and return the record or the error's text. Documents decoded from
// text name their source "<file>" in locations.
#pragma once

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

#include "conf/config.hpp"
#include "conf/toml_file.hpp"

namespace vorlan::sysml::conf::testing {

/// Decodes `text` into `config`; the error's text on failure.
inline std::expected<void, std::string> decode_into(Config& config, std::string_view text) {
  auto status = toml::parse_and_decode(text, "<file>", [&config](const ::toml::node& root) {
    return decode_config(config, root);
  });
  if (!status) return std::unexpected(toml::to_string(status.error()));
  return {};
}

/// A default record with `text` decoded into it.
inline std::expected<Config, std::string> decode(std::string_view text) {
  Config config;
  if (auto status = decode_into(config, text); !status) return std::unexpected(status.error());
  return config;
}

/// The error text of decoding `text`, or "" when it decodes.
inline std::string error_of(std::string_view text) {
  auto config = decode(text);
  return config ? std::string() : config.error();
}

}  // namespace vorlan::sysml::conf::testing
