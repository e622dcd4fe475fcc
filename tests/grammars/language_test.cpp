#include "grammars/languages.hpp"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(KermlLanguage, RecordIdentity) {
  const TSLanguage* language = tree_sitter_kerml();
  ASSERT_NE(language, nullptr);
  EXPECT_EQ(ts_language_abi_version(language), 15u);
  EXPECT_STREQ(ts_language_name(language), "kerml");
  const TSLanguageMetadata* metadata = ts_language_metadata(language);
  ASSERT_NE(metadata, nullptr);
  EXPECT_EQ(metadata->major_version, 0);
  EXPECT_EQ(metadata->minor_version, 0);
  EXPECT_EQ(metadata->patch_version, 1);
}

}  // namespace
