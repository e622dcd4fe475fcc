// Locating a program to run. A bare name (no '/') is searched only in the
// absolute directories of the search list (PATH by default, ':'-separated):
// empty and relative entries are skipped, so a file planted in the current
// workspace is never picked up by accident, and only an executable regular
// file counts as found. A name that is found nowhere is an error, never a
// guess under the current directory.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include <boost/system/result.hpp>

namespace vorlan::fs {

/// The absolute, canonical path of a program. `search_list` replaces PATH
/// when given. With `follow_link`, a symbolic link given by path is replaced
/// by its stored target, resolved against the link's folder; the target must
/// be an executable regular file as any other program.
[[nodiscard]] boost::system::result<std::filesystem::path> try_resolve_program(
    const std::filesystem::path& program, std::optional<std::string_view> search_list = std::nullopt,
    bool follow_link = false);

/// The same, raising `std::filesystem::filesystem_error` ("exists") when the
/// program is not found and ("weakly_canonical") when its path cannot be
/// made canonical.
[[nodiscard]] std::filesystem::path resolve_program(const std::filesystem::path& program,
                                                    std::optional<std::string_view> search_list = std::nullopt,
                                                    bool follow_link = false);

/// `resolve_program` with PATH and without following links.
[[nodiscard]] inline std::filesystem::path resolve_program_path(const std::filesystem::path& program) {
  return resolve_program(program);
}

}  // namespace vorlan::fs
