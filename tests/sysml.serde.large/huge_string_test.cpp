// A real 1 GiB string in a record: refused at its place under the default
// string limit, quoted in no message beyond its first bytes.

#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "sysml.serde/deserializer.hpp"

namespace vorlan::sysml::serde {
namespace {

TEST(SerdeReaderLarge, AGigabyteStringIsRefusedAtItsPlace) {
  constexpr std::size_t gib = std::size_t{1} << 30;
  std::string text = R"([{"@type":"Package","@id":"00000000-0000-4000-8000-000000000001","declaredName":")";
  text.append(gib, 'x');
  text += R"(","shortName":")";
  text.append(gib / 4, 'y');
  text += R"("}])";

  Ref<SysMLDocument> document = SysMLDocument::create(DocumentOptions::for_url(boost::urls::url("memory://large.sysml")));
  Deserializer deserializer(document);
  std::vector<ReadMessage> messages;
  auto model = deserializer.accept_text(text, &DESERIALIZE_STANDARD, PendingList{}, ReportSink::into(messages));
  ASSERT_TRUE(model.has_value()) << model.error();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].place, "/0/declaredName");
  EXPECT_EQ(messages[0].text, fmt::format("String of {} bytes exceeds the limit of {} bytes", gib, 64u << 20));
  EXPECT_EQ(messages[1].place, "/0/shortName");
  EXPECT_FALSE(model->root().element->declared_name());
  EXPECT_FALSE(model->root().element->short_name());
}

}  // namespace
}  // namespace vorlan::sysml::serde
