// Acceptance table: edits, file operations, watchers and registrations.
#include <gtest/gtest.h>

#include "json_table.hpp"
#include "table_fixtures.hpp"

namespace vorlan::protocol::lsp::testing {
namespace {

using json::error;
const auto r = with_range;

TEST(LspEditTable, Records) {
  run({
      {"CreateFileOp", R"({"kind":"Create","uri":"file:///a"})", invalid()},
      {"CreateFileOp", R"({"kind":1,"uri":"file:///a"})", ours(error::not_string)},
      {"RelativePattern", R"({"baseUri":{"uri":"file:///w/"},"pattern":"*"})", ours(error::exhausted_variants)},
      {"FileSystemWatcher", R"({"globPattern":"*","kind":null})", R"({"globPattern":"*"})"},
      {"Registration", R"({"id":"i","method":"m"})", R"({"id":"i","method":"m","registerOptions":null})"},
      {"Registration", R"({"id":"i","method":"m","registerOptions":null})", R"({"id":"i","method":"m"})"},
      {"TextDocumentContentChangeEvent0", r(R"({"range":@R,"rangeLength":4.0,"text":"t"})"),
       r(R"({"range":@R,"rangeLength":4,"text":"t"})")},
      {"TextDocumentContentChangeEvent0", r(R"({"range":@R,"rangeLength":4.5,"text":"t"})"), library(error::not_exact)},
      {"FileOperationPattern", R"({"glob":"*","matches":"other"})", R"({"glob":"*","matches":"file"})"},
      {"FileOperationPattern", R"({"glob":"*","matches":1})", library(error::not_string)},
      {"FileOperationFilter", R"({"scheme":null})", invalid("FileOperationFilter")},
      {"RegistrationParams", R"({"registrations":[]})", R"({"registrations":[]})"},
  });
}

}  // namespace
}  // namespace vorlan::protocol::lsp::testing
