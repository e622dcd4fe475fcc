#include "fs/program.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace vorlan::fs {
namespace {

constexpr char path_list_separator = ':';

bool is_executable_file(const std::filesystem::path& p) noexcept {
  struct stat st {};
  if (::stat(p.c_str(), &st) != 0) return false;  // follows links, as exec does
  return S_ISREG(st.st_mode) && ::access(p.c_str(), X_OK) == 0;
}

boost::system::error_code errc_code(std::errc e) {
  return boost::system::error_code(static_cast<int>(e), boost::system::generic_category());
}

}  // namespace

boost::system::result<std::filesystem::path> try_resolve_program(const std::filesystem::path& program,
                                                                 std::optional<std::string_view> search_list,
                                                                 bool follow_link) {
  const std::string& name = program.native();
  if (name.empty()) return errc_code(std::errc::no_such_file_or_directory);
  std::error_code ec;
  std::filesystem::path found;
  if (name.find('/') == std::string::npos) {
    std::string_view list;
    if (search_list) {
      list = *search_list;
    } else if (const char* path = std::getenv("PATH")) {
      list = path;
    }
    while (!list.empty() && found.empty()) {
      const auto sep = list.find(path_list_separator);
      const std::string_view entry = list.substr(0, sep);
      list = sep == std::string_view::npos ? std::string_view{} : list.substr(sep + 1);
      // An empty entry would mean the current directory, and a relative one
      // a directory below it: both let the workspace choose what runs.
      if (entry.empty() || entry[0] != '/') continue;
      std::filesystem::path candidate = std::filesystem::path(entry) / program;
      if (is_executable_file(candidate)) found = std::move(candidate);
    }
    if (found.empty()) return errc_code(std::errc::no_such_file_or_directory);
  } else {
    found = program;
    if (!found.is_absolute()) {
      found = std::filesystem::absolute(found, ec);
      if (ec) return boost::system::error_code(ec);
    }
    if (follow_link && std::filesystem::is_symlink(found, ec)) {
      // A relative target counts from the link's folder, never from the
      // current directory; the target then passes the same checks.
      const auto target = std::filesystem::read_symlink(found, ec);
      if (ec) return boost::system::error_code(ec);
      found = found.parent_path() / target;  // an absolute target replaces the folder
    }
    if (!is_executable_file(found)) return errc_code(std::errc::no_such_file_or_directory);
  }
  auto canonical = std::filesystem::weakly_canonical(found, ec);
  if (ec) return boost::system::error_code(ec);
  return canonical.lexically_normal();
}

std::filesystem::path resolve_program(const std::filesystem::path& program, std::optional<std::string_view> search_list,
                                      bool follow_link) {
  auto r = try_resolve_program(program, search_list, follow_link);
  if (r) return std::move(*r);
  const std::error_code ec(r.error().value(), std::generic_category());
  const bool missing = ec == std::errc::no_such_file_or_directory;
  throw std::filesystem::filesystem_error(missing ? "exists" : "weakly_canonical", program, ec);
}

}  // namespace vorlan::fs
