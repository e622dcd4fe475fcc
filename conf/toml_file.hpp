// Loading TOML files: open, read, parse with toml++, and hand the root table
// to a caller's decoding step; and the upward search for the nearest of
// several file names.
//
// Before toml++ sees a text, `check_key_depth` refuses key paths of more
// than 256 parts: toml++ 3.3 recurses once per part of a dotted key or
// table header, so `a.a.a… = 1` with a few thousand parts overflows a
// worker's stack. Nested arrays and inline tables are already cut at 256 by
// toml++ itself.
//
// Nothing here throws for a bad file: every failure is a `FileError` naming
// the file.
#pragma once

#include <cstddef>
#include <expected>
#include <filesystem>
#include <span>
#include <string_view>

#include "conf/toml_error.hpp"
#include "conf/toml_read.hpp"
#include "fs/file.hpp"
#include "fs/path_text.hpp"
#include "fs/walk.hpp"

namespace vorlan::toml {

namespace detail {
template <typename Ref>
struct RebindFunctionRef;
template <template <typename> class Ref, typename Signature>
struct RebindFunctionRef<Ref<Signature>> {
  template <typename Other>
  using type = Ref<Other>;
};
}  // namespace detail

/// The non-owning callable reference the file-system layer's callbacks
/// take (whichever layer declares it), for our own callbacks.
template <typename Signature>
using FunctionRef = typename detail::RebindFunctionRef<fs::EntryCallback>::template type<Signature>;

/// Turns a parsed document (its root table) into the caller's record.
using DecodeFn = FunctionRef<Status(const ::toml::node& root)>;

/// Where the upward search starts (empty: the current directory) and the
/// stop test asked for every directory without a match.
using SearchStart = fs::UpwardsStart;

/// The longest key path accepted: the parts of a table header, or of a
/// dotted key together with the header and inline tables it sits in.
inline constexpr std::size_t max_key_parts = 256;
inline constexpr std::string_view key_too_deep_message = "key path has more than 256 parts";

/// Refuses a text with a key path longer than `max_key_parts`; the error is
/// located at the first part of the key. Strings and comments are skipped;
/// anything the scan does not understand is left to the parser.
[[nodiscard]] Status check_key_depth(std::string_view text, const ::toml::source_path_ptr& path);

/// Checks, parses and decodes an in-memory document. `source_path` names it
/// in every location (empty: none). Exceptions become exception errors.
[[nodiscard]] Status parse_and_decode(std::string_view text, std::string_view source_path, DecodeFn step);

/// Opens the existing file, reads it (files below 4 KiB without a heap
/// buffer), parses it and decodes it with `step`. Returns the file's path.
[[nodiscard]] std::expected<std::filesystem::path, FileError> load_file(const fs::PathView& path, DecodeFn step);

/// Finds the nearest of `names` upwards from `start` and loads it as
/// `load_file` does. No names, or a search that stops, is "file not found"
/// with the last directory joined with the first name.
[[nodiscard]] std::expected<std::filesystem::path, FileError> find_file(std::span<const fs::PathView> names,
                                                                        const SearchStart& start, DecodeFn step);

}  // namespace vorlan::toml
