// The records of the server's own "vorlan/ast/" requests.
#include <gtest/gtest.h>

#include <boost/json/parse.hpp>

#include "json_table.hpp"
#include "protocol.vorlan/types.hpp"

namespace vorlan::protocol::lsp::testing {
namespace {

using json::error;

constexpr std::string_view kRange = R"({"start":{"line":1,"character":2},"end":{"line":1,"character":9}})";

std::string symbol(std::string_view extra = "") {
  return std::string(R"({"id":"1","label":"p","kind":5,"range":)") + std::string(kRange) + std::string(extra) + "}";
}

TEST(LspExtensionRecords, Symbols) {
  run({
      {"AstSymbol", symbol(), symbol()},
      {"AstSymbol", symbol(R"(,"type":null,"tags":null,"selectionRange":null)"), symbol()},
      {"AstSymbol", std::string(R"({"range":)") + std::string(kRange) + R"(,"kind":5,"detail":"d","label":"p","tags":[1],"id":"1","type":"Part"})",
       std::string(R"({"id":"1","label":"p","type":"Part","detail":"d","tags":[1],"kind":5,"range":)") +
           std::string(kRange) + "}"},
      {"AstSymbol", symbol(R"(,"type":5)"), ours(error::not_string)},
      {"AstSymbol", R"({"id":"1","kind":5})", invalid("read_symbol")},
      {"AstSymbol", R"({"id":"1","label":"p","kind":256})", library(error::not_exact)},
      {"AstResolveResult", R"({"tooltip":{"kind":"markdown","value":"v"},"children":[]})",
       R"({"tooltip":{"kind":"markdown","value":"v"},"children":[]})"},
      {"AstResolveResult", R"({"children":{}})", ours(error::not_array)},
      {"AstResolveFullResult", symbol(R"(,"tooltip":{"kind":"plaintext","value":"v"},"children":[])"),
       symbol(R"(,"tooltip":{"kind":"plaintext","value":"v"},"children":[])")},
      // The symbol's members are read before the resolved part's.
      {"AstResolveFullResult", R"({"label":"p","children":5})", invalid("read_symbol")},
  });
}

TEST(LspExtensionRecords, Params) {
  run({
      {"AstRootParams", R"({"textDocument":{"uri":"file:///a"}})", R"({"textDocument":{"uri":"file:///a"}})"},
      {"AstRootParams", R"({"workDoneToken":null,"textDocument":{"uri":"file:///a"}})",
       R"({"textDocument":{"uri":"file:///a"}})"},
      {"AstRootParams", R"({"textDocument":{"uri":"file:///a"},"workDoneToken":"w"})",
       R"({"workDoneToken":"w","textDocument":{"uri":"file:///a"}})"},
      {"AstResolveParams", R"({"id":"7","textDocument":{"uri":"file:///a"}})",
       R"({"textDocument":{"uri":"file:///a"},"id":"7"})"},
      {"AstRevealParams", R"({"textDocument":{"uri":"file:///a"}})", invalid()},
      {"AstRevealParams", R"({"textDocument":{"uri":"a b"},"id":"7"})", invalid()},
      {"AstResolveFullParams", R"({"textDocument":{"uri":"file:///a"},"ids":[]})",
       R"({"textDocument":{"uri":"file:///a"},"ids":[]})"},
      {"AstResolveFullParams", R"({"textDocument":{"uri":"file:///a"},"ids":[1]})", ours(error::not_string)},
  });
}

TEST(LspExtensionRecords, Results) {
  using namespace ::vorlan::protocol::vorlan;
  std::optional<AstResolveResult> none;
  EXPECT_EQ(text(json::value_from(none)), "null");
  std::optional<std::pmr::vector<std::optional<AstResolveFullResult>>> full(std::in_place);
  full->emplace_back(AstResolveFullResult{});
  full->emplace_back();
  const json::value written = json::value_from(full);
  ASSERT_EQ(written.as_array().size(), 2u);
  EXPECT_TRUE(written.as_array()[0].is_object());
  EXPECT_TRUE(written.as_array()[1].is_null());
  auto read = json::try_value_to<std::optional<std::pmr::vector<std::optional<AstResolveFullResult>>>>(written);
  ASSERT_TRUE(read && *read);
  EXPECT_EQ(**read, *full);
}

}  // namespace
}  // namespace vorlan::protocol::lsp::testing
