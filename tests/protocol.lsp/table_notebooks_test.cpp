// Acceptance table: notebook documents and notebook synchronisation options.
#include <gtest/gtest.h>

#include "json_table.hpp"
#include "table_fixtures.hpp"

namespace vorlan::protocol::lsp::testing {
namespace {

using json::error;
const auto r = with_range;

TEST(LspNotebookTable, Records) {
  run({
      {"NotebookCell", R"({"kind":null,"document":"file:///a"})", library(error::not_number)},
      {"NotebookCell", R"({"kind":7,"document":"file:///a","metadata":null})", R"({"kind":7,"document":"file:///a"})"},
      {"NotebookCell", R"({"kind":1,"document":"file:///a","metadata":[]})", ours(error::not_object)},
      {"NotebookCellArrayChange", R"({"start":2.0,"deleteCount":0,"cells":[]})", R"({"start":2,"deleteCount":0,"cells":[]})"},
      {"NotebookCellArrayChange", R"({"start":-1,"deleteCount":0})", library(error::not_exact)},
      {"NotebookDocument", R"({"uri":"file:///a","notebookType":"j","version":1})", invalid("NotebookDocument")},
      {"NotebookCellTextDocumentFilter", R"({"notebook":{"scheme":"file"}})", R"({"notebook":{"scheme":"file"}})"},
      {"NotebookCellTextDocumentFilter", R"({"notebook":{}})", ours(error::exhausted_variants)},
      {"NotebookCellTextDocumentFilter", "{}", invalid("NotebookCellTextDocumentFilter")},
      {"NotebookDocumentSyncOptions", R"({"notebookSelector":[{}]})", ours(error::exhausted_variants)},
      {"NotebookDocumentSyncOptions", R"({"notebookSelector":[]})", R"({"notebookSelector":[]})"},
      {"NotebookDocumentSyncOptions", "{}", invalid("NotebookDocumentSyncOptions")},
      {"NotebookDocumentSyncRegistrationOptions", R"({"id":5})", ours(error::not_string)},
  });
}

}  // namespace
}  // namespace vorlan::protocol::lsp::testing
