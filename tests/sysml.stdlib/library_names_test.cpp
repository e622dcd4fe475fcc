// Until the library links, this guards the cache's qualified names against
// the OMG library beside the repository: the first segment of every name
// is a library package, and the last segment occurs in that package's file
// (quoted when it is no plain identifier, as the operator functions' names
// are).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "sysml.model/names.hpp"
#include "sysml.stdlib/cached.hpp"

namespace vorlan::sysml::stdlib {
namespace {

// Package name -> the text of the file that declares it.
const std::map<std::string, std::string>& package_files() {
  static const std::map<std::string, std::string> files = [] {
    std::map<std::string, std::string> found;
    const std::regex declaration(R"((?:^|\n)\s*(?:standard\s+)?(?:library\s+)?package\s+([A-Za-z_][A-Za-z0-9_]*))");
    const std::filesystem::path root = std::filesystem::path(VORLAN_SHARED_DIR) / "sysml.library";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      const auto ext = entry.path().extension();
      if (ext != ".kerml" && ext != ".sysml") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      std::smatch m;
      const std::string content = text.str();
      if (std::regex_search(content, m, declaration)) found.emplace(m[1].str(), content);
    }
    return found;
  }();
  return files;
}

bool occurs(const std::string& text, std::string_view name) {
  if (text.find("'" + std::string(name) + "'") != std::string::npos) return true;
  if (!is_basic_name(name)) return false;
  const std::regex word("\\b" + std::string(name) + "\\b");
  return std::regex_search(text, word);
}

void check(QualifiedNameView name) {
  ASSERT_GE(name.size(), 2u);
  const std::string joined = fmt::format("{}", fmt::join(name, "::"));
  const auto it = package_files().find(std::string(name.front()));
  ASSERT_NE(it, package_files().end()) << joined << ": no library package " << name.front();
  EXPECT_TRUE(occurs(it->second, name.back())) << joined;
}

TEST(LibraryNames, EveryCachedNameIsInTheLibrary) {
  ASSERT_GT(package_files().size(), 50u);
#define VORLAN_CHECK_NAME(accessor, ...) check(accessor##_qualified_name());
  VORLAN_STDLIB_NAMED_ENTRIES(VORLAN_CHECK_NAME)
#undef VORLAN_CHECK_NAME
#define VORLAN_CHECK_TYPE(stem, E, ...)                                              \
  check(stem##_type_qualified_name());                                               \
  for (const std::string_view literal : EnumTexts<E>::names) {                       \
    EXPECT_TRUE(occurs(package_files().at(std::string(stem##_type_qualified_name()[0])), literal)) << literal; \
  }
  VORLAN_STDLIB_LITERAL_GROUPS(VORLAN_CHECK_TYPE)
#undef VORLAN_CHECK_TYPE
  for (const auto& name : metaclass_qualified_names()) check(name);
  for (const auto name : implicit_supertype_qualified_names()) check(name);
  for (std::size_t i = 0; i < operator_count; ++i) check(operator_function_qualified_name(static_cast<Operator>(i)));
}

}  // namespace
}  // namespace vorlan::sysml::stdlib
