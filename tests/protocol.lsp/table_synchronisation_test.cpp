// Acceptance table: document and notebook synchronisation records.
#include <gtest/gtest.h>

#include "json_table.hpp"
#include "table_fixtures.hpp"

namespace vorlan::protocol::lsp::testing {
namespace {

using json::error;
const auto r = with_range;

TEST(LspSynchronisationTable, Records) {
  run({
      // A ranged change, then a whole-text one: two alternatives, in order.
      {"DidChangeTextDocumentParams",
       r(R"({"textDocument":{"uri":"file:///a","version":1},"contentChanges":[{"range":@R,"text":"x"},{"text":"all"}]})"),
       r(R"({"textDocument":{"uri":"file:///a","version":1},"contentChanges":[{"range":@R,"text":"x"},{"text":"all"}]})")},
      // A range that does not read fails; it never becomes a replacement of the document.
      {"DidChangeTextDocumentParams", R"({"textDocument":{"uri":"file:///a","version":1},"contentChanges":[{"range":5,"text":"x"}]})",
       invalid()},
      {"DidChangeTextDocumentParams", R"({"textDocument":{"uri":"file:///a","version":1},"contentChanges":[]})",
       R"({"textDocument":{"uri":"file:///a","version":1},"contentChanges":[]})"},
      {"DidChangeTextDocumentParams", R"({"textDocument":{"uri":"file:///a","version":1},"contentChanges":null})",
       ours(error::not_array)},
      {"DidChangeTextDocumentParams", R"({"textDocument":{"uri":"file:///a","version":1}})", invalid()},
      {"DidChangeTextDocumentParams", r(R"({"textDocument":{"uri":"file:///a","version":1},"contentChanges":[{"range":@R,"rangeLength":null,"text":"x"}]})"),
       r(R"({"textDocument":{"uri":"file:///a","version":1},"contentChanges":[{"range":@R,"text":"x"}]})")},
      {"DidChangeNotebookDocumentParams", R"({"notebookDocument":{"uri":"file:///n","version":1}})",
       R"({"notebookDocument":{"version":1,"uri":"file:///n"},"change":{}})"},
      {"DidChangeNotebookDocumentParams", R"({"notebookDocument":{"uri":"file:///n","version":1},"change":null})", invalid()},
      {"NotebookDocumentChangeEventCells", R"({"structure":null,"data":null,"textContent":null})", "{}"},
      {"NotebookDocumentChangeEvent", R"({"metadata":[]})", ours(error::not_object)},
  });
}

}  // namespace
}  // namespace vorlan::protocol::lsp::testing
