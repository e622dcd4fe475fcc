// The block SHA-1 and its name-based UUIDs: the standard test vectors, both
// block functions alike, and every message length and split the same as
// Boost's byte-wise hasher (`NameUuidHasher`).

#include <random>
#include <string>

#include <gtest/gtest.h>

#include "core/sha1.hpp"
#include "core/uuid.hpp"

namespace vorlan {
namespace {

std::string hex(const Sha1::Digest& digest) {
  std::string out;
  for (const std::uint8_t b : digest) out += fmt::format("{:02x}", b);
  return out;
}

std::string sha1_of(std::string_view message) {
  Sha1 sha1;
  sha1.append(message);
  return hex(sha1.digest());
}

TEST(Sha1, StandardVectors) {
  EXPECT_EQ(sha1_of(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
  EXPECT_EQ(sha1_of("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(sha1_of("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
  EXPECT_EQ(sha1_of(std::string(1000000, 'a')), "34aa973cd4c4daa4f61eeb2bdbad27316534016f");
}

TEST(Sha1, BothBlockFunctionsAgree) {
  std::mt19937 random(7);
  std::uint8_t data[64 * 5];
  for (auto& b : data) b = static_cast<std::uint8_t>(random());
  std::uint32_t portable[5] = {0x67452301U, 0xEFCDAB89U, 0x98BADCFEU, 0x10325476U, 0xC3D2E1F0U};
  std::uint32_t extensions[5] = {0x67452301U, 0xEFCDAB89U, 0x98BADCFEU, 0x10325476U, 0xC3D2E1F0U};
  detail::sha1_blocks_portable(portable, data, 5);
  if (!detail::sha1_blocks_extensions(extensions, data, 5)) GTEST_SKIP() << "no SHA extensions here";
  for (int i = 0; i < 5; ++i) EXPECT_EQ(portable[i], extensions[i]) << i;
}

TEST(Sha1, NameUuidsEqualBoostsForEveryLengthAndSplit) {
  const UUID base = name_uuid_fast(url_namespace_uuid, "https://www.omg.org/spec/KerML/Base");
  EXPECT_EQ(fmt::format("{}", base), "cdd5d1e3-fe4b-52bd-8a01-51a53f22ba47");
  EXPECT_EQ(fmt::format("{}", name_uuid_fast(base, "Base::Anything")), "d5b4e7df-e644-5f2f-b95e-cf6f1f6c076d");
  std::mt19937 random(11);
  std::string name;
  for (std::size_t length = 0; length <= 300; ++length) {
    const std::size_t split = length == 0 ? 0 : random() % (length + 1);
    NameUuidHasher reference(base);
    reference.append(std::string_view(name).substr(0, split));
    NameHasher fast(base);
    fast.append(std::string_view(name).substr(0, split));
    // A copy continues from the shared prefix.
    NameHasher copy = fast;
    reference.append(std::string_view(name).substr(split));
    copy.append(std::string_view(name).substr(split));
    EXPECT_EQ(copy.finish(), reference.finish()) << length << " split at " << split;
    EXPECT_EQ(fast.finish(), name_uuid_fast(base, std::string_view(name).substr(0, split)));
    name += static_cast<char>('!' + random() % 90);
  }
}

}  // namespace
}  // namespace vorlan
