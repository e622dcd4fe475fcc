// Every generated record, empty and with every member present, writes,
// reads back and writes the same JSON.
//
// One rule makes an exception: an optional free-JSON member ("data" of a
// completion item, a code lens, a diagnostic, ...) reads an absent key as
// JSON null and a null as absent, so that a server can tell "sent without
// data" from "sent with data null". An empty record's absent member thus
// comes back as null, and that null as absent again: the JSON of the second
// write may add null members, and the third write is the first again.
#include <gtest/gtest.h>

#include <boost/json/parse.hpp>

#include "json_table.hpp"

namespace vorlan::protocol::lsp::testing {
namespace {

/// `value` without the members (at any depth) that are null and absent
/// from `reference` at the same place.
json::value without_added_nulls(const json::value& value, const json::value& reference) {
  const json::object* object = value.if_object();
  const json::object* other = reference.if_object();
  if (object == nullptr || other == nullptr) return value;
  json::object kept;
  for (const auto& member : *object) {
    const json::value* counterpart = other->if_contains(member.key());
    if (counterpart == nullptr && member.value().is_null()) continue;
    kept[member.key()] = counterpart != nullptr ? without_added_nulls(member.value(), *counterpart) : member.value();
  }
  return kept;
}

/// Writes, reads back and writes twice more; checks the rule above.
void expect_round_trip(const Converter& c, const json::value& written) {
  auto second = c.read_and_write(written, json::value());
  ASSERT_TRUE(second) << c.name << ": " << second.error().what() << " reading " << text(written);
  EXPECT_EQ(text(without_added_nulls(*second, written)), text(written)) << c.name;
  auto third = c.read_and_write(*second, json::value());
  ASSERT_TRUE(third) << c.name << ": " << third.error().what() << " reading " << text(*second);
  EXPECT_EQ(text(*third), text(written)) << c.name;
}

TEST(LspRoundTrip, EveryRecordWithEveryMemberPresent) {
  std::size_t records = 0;
  for (const Converter& c : converters()) {
    if (c.sample.empty()) continue;
    ++records;
    const json::value sample = json::parse(c.sample);
    auto written = c.read_and_write(sample, json::value());
    ASSERT_TRUE(written) << c.name << ": " << written.error().what() << " reading " << c.sample;
    // The sample holds every member in its canonical form: nothing is lost
    // or changed on the way (the order of the members aside).
    EXPECT_EQ(*written, sample) << c.name << "\n  wrote " << text(*written) << "\n  from  " << c.sample;
    expect_round_trip(c, *written);
  }
  EXPECT_EQ(records, 359u);
}

TEST(LspRoundTrip, EveryRecordEmpty) {
  for (const Converter& c : converters()) {
    if (!c.sample.empty()) expect_round_trip(c, c.write_empty());
  }
}

}  // namespace
}  // namespace vorlan::protocol::lsp::testing
