// Every reflection accessor over every element of the OMG corpus (each file
// linked against the library) that its kind mask admits: a value each, no
// error, no contract failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "sysml.interpreter/reflection.hpp"
#include "sysml.model/kinds.hpp"
#include "tests/sysml.interpreter/linked/linked_support.hpp"

namespace vorlan::sysml::vm::testing {
namespace {

namespace sfs = std::filesystem;

TEST(ReflectionCorpus, EveryAdmittedAccessorGivesAValue) {
  std::vector<sfs::path> files;
  for (const auto& entry : sfs::recursive_directory_iterator(sfs::path(VORLAN_SHARED_DIR) / "corpus")) {
    const auto extension = entry.path().extension();
    if (entry.is_regular_file() && (extension == ".sysml" || extension == ".kerml")) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  ASSERT_GT(files.size(), 100u);
  const detail::Context context{*library_build().cache};
  const auto rows = detail::reflection_rows();
  std::size_t calls = 0;
  for (const sfs::path& path : files) {
    const TextBuildResult model = build_document_from_text(sysml::testing::read_text(path),
                                                           library_build().options(path.extension() == ".kerml"));
    for (std::size_t k = 0; k < kind_count; ++k) {
      model.document->for_each_live(static_cast<Types>(k), [&](Element& element) {
        for (const detail::ReflectionRow& row : rows) {
          if (!metamodel_kind_set(row.owner).contains(element.type_id())) continue;
          const auto value = row.accessor(element, context);
          ++calls;
          EXPECT_TRUE(value.has_value()) << path.filename() << ": " << type_name(row.owner) << "::" << row.name
                                         << " on " << type_name(element.type_id()) << ": " << value.error().message;
        }
      });
    }
  }
  EXPECT_GT(calls, 100'000u);
}

}  // namespace
}  // namespace vorlan::sysml::vm::testing
