// Name-based UUIDs against the values Python's uuid.uuid5 gives.

#include <string>

#include <gtest/gtest.h>

#include "core/uuid.hpp"

namespace vorlan {
namespace {

std::string text(const UUID& id) { return fmt::format("{}", id); }

TEST(NameUuid, MatchesTheReferenceValues) {
  EXPECT_EQ(text(url_namespace_uuid), "6ba7b811-9dad-11d1-80b4-00c04fd430c8");
  const UUID base = name_uuid(url_namespace_uuid, "https://www.omg.org/spec/KerML/Base");
  EXPECT_EQ(text(base), "cdd5d1e3-fe4b-52bd-8a01-51a53f22ba47");
  EXPECT_EQ(text(name_uuid(base, "Base::Anything")), "d5b4e7df-e644-5f2f-b95e-cf6f1f6c076d");
  EXPECT_EQ(text(name_uuid(url_namespace_uuid, "")), "1b4db7eb-4057-5ddf-91e0-36dec72071f5");
  // 116 hashed bytes: the message spans two SHA-1 blocks.
  EXPECT_EQ(text(name_uuid(url_namespace_uuid, std::string(100, 'a'))), "864949eb-2508-5b93-a1e7-0fe6ca888495");
}

TEST(NameUuid, AHasherContinuesFromACopyOfItsState) {
  NameUuidHasher prefix(url_namespace_uuid);
  prefix.append("https://www.omg.org/spec/");
  NameUuidHasher kerml = prefix;
  kerml.append("KerML/Base");
  NameUuidHasher sysml = prefix;
  sysml.append("SysML/Parts");
  EXPECT_EQ(text(kerml.finish()), "cdd5d1e3-fe4b-52bd-8a01-51a53f22ba47");
  EXPECT_EQ(text(sysml.finish()), "6890ef7c-3613-5738-88c2-483f356d3ee5");
  // Finishing leaves the state as it was.
  EXPECT_EQ(kerml.finish(), kerml.finish());
  // Pieces hash as their concatenation, across block boundaries too.
  NameUuidHasher pieces(url_namespace_uuid);
  for (int i = 0; i < 10; ++i) pieces.append(std::string(10, 'a'));
  EXPECT_EQ(text(pieces.finish()), "864949eb-2508-5b93-a1e7-0fe6ca888495");
}

}  // namespace
}  // namespace vorlan
