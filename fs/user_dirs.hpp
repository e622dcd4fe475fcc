// Per-user locations. On POSIX: the home directory from HOME, falling back to
// the password database; roaming settings under ${XDG_CONFIG_HOME:-~/.config};
// local state under ${XDG_STATE_HOME:-~/.local/state}; user programs in
// ~/.local/bin. Empty variables count as unset, and XDG variables that hold a
// relative path are ignored, as the XDG base-directory rules ask.
//
// Every function returns an error instead of throwing when no location can
// be found. They read the process environment and may run on any thread.
#pragma once

#include <filesystem>

#include <boost/system/result.hpp>

namespace vorlan::fs {

using PathResult = boost::system::result<std::filesystem::path>;

[[nodiscard]] PathResult home_directory();
/// The same, written into a caller's result object.
void home_directory(PathResult& out);
/// The home directory joined with ".local" and "bin".
[[nodiscard]] PathResult user_bin_directory();
/// Settings that follow the user (Windows: APPDATA).
[[nodiscard]] PathResult roaming_data_directory();
/// Machine-local data such as crash copies (Windows: LOCALAPPDATA).
[[nodiscard]] PathResult local_appdata_directory();
/// Where the user-level configuration file lives.
[[nodiscard]] PathResult user_config_directory();
/// Another name of `roaming_data_directory`.
[[nodiscard]] inline PathResult app_data_directory() { return roaming_data_directory(); }

}  // namespace vorlan::fs
