#include "fs/user_dirs.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace vorlan::fs {
namespace {

std::string_view env(const char* name) noexcept {
  const char* v = std::getenv(name);
  return v == nullptr ? std::string_view{} : std::string_view(v);
}

boost::system::error_code not_found() {
  return boost::system::error_code(ENOENT, boost::system::generic_category());
}

PathResult from_password_database() {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  for (;;) {
    passwd entry{};
    passwd* found = nullptr;
    const int rc = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found);
    if (rc == ERANGE && buffer.size() < (1u << 20)) {
      buffer.resize(buffer.size() * 2);
      continue;
    }
    if (rc != 0) return boost::system::error_code(rc, boost::system::generic_category());
    if (found == nullptr || found->pw_dir == nullptr || found->pw_dir[0] == '\0') return not_found();
    return std::filesystem::path(found->pw_dir);
  }
}

// An XDG directory variable, or the home directory joined with a default.
PathResult xdg_directory(const char* variable, std::initializer_list<const char*> fallback) {
  const std::string_view v = env(variable);
  if (!v.empty() && v[0] == '/') return std::filesystem::path(v);
  auto home = home_directory();
  if (!home) return home;
  std::filesystem::path p = std::move(*home);
  for (const char* part : fallback) p /= part;
  return p;
}

}  // namespace

PathResult home_directory() {
  const std::string_view home = env("HOME");
  if (!home.empty()) return std::filesystem::path(home);
  return from_password_database();
}

void home_directory(PathResult& out) { out = home_directory(); }

PathResult user_bin_directory() {
  auto home = home_directory();
  if (!home) return home;
  return *home / ".local" / "bin";
}

PathResult roaming_data_directory() { return xdg_directory("XDG_CONFIG_HOME", {".config"}); }

PathResult local_appdata_directory() { return xdg_directory("XDG_STATE_HOME", {".local", "state"}); }

PathResult user_config_directory() { return roaming_data_directory(); }

}  // namespace vorlan::fs
