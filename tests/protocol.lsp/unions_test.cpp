// Unions: alternatives tried in their order, the first that reads wins,
// unless the keys that only a richer record alternative requires select it;
// and the content changes of "textDocument/didChange", where a present range
// decides.
#include <gtest/gtest.h>

#include <boost/json/parse.hpp>

#include "json_table.hpp"
#include "protocol.lsp/types.hpp"

namespace vorlan::protocol::lsp::testing {
namespace {

using json::error;

TEST(LspUnions, OptionalUnions) {
  run({
      {"SignatureInformation", R"({"label":"f"})", R"({"label":"f"})"},
      {"SignatureInformation", R"({"label":"f","documentation":null})", R"({"label":"f"})"},
      {"SignatureInformation", R"({"label":"f","documentation":"d"})", R"({"label":"f","documentation":"d"})"},
      {"SignatureInformation", R"({"label":"f","documentation":{"kind":"markdown","value":"*d*"}})",
       R"({"label":"f","documentation":{"kind":"markdown","value":"*d*"}})"},
      {"SignatureInformation", R"({"label":"f","documentation":{"value":"d"}})", ours(error::exhausted_variants)},
      {"SignatureInformation", R"({"label":"f","documentation":5})", ours(error::exhausted_variants)},
      {"Diagnostic", R"({"range":{"start":{"line":0,"character":0},"end":{"line":0,"character":0}},"message":"m","code":5.0,"data":1})",
       R"({"range":{"start":{"line":0,"character":0},"end":{"line":0,"character":0}},"code":5,"message":"m","data":1})"},
      {"Diagnostic", R"({"range":{"start":{"line":0,"character":0},"end":{"line":0,"character":0}},"message":"m","code":"E1","data":1})",
       R"({"range":{"start":{"line":0,"character":0},"end":{"line":0,"character":0}},"code":"E1","message":"m","data":1})"},
      {"Diagnostic", R"({"range":{"start":{"line":0,"character":0},"end":{"line":0,"character":0}},"message":"m","code":5.5})",
       ours(error::exhausted_variants)},
      {"Diagnostic", R"({"range":{"start":{"line":0,"character":0},"end":{"line":0,"character":0}},"message":"m","code":9223372036854775808})",
       ours(error::exhausted_variants)},
  });
}

TEST(LspUnions, RequiredUnions) {
  constexpr auto loc = R"({"uri":"file:///a","range":{"start":{"line":0,"character":0},"end":{"line":0,"character":1}}})";
  run({
      {"WorkspaceSymbol", std::string(R"({"name":"n","kind":5,"location":)") + loc + "}",
       std::string(R"({"name":"n","kind":5,"location":)") + loc + R"(,"data":null})"},
      {"WorkspaceSymbol", R"({"name":"n","kind":5,"location":{"uri":"file:///a"},"data":1})",
       R"({"name":"n","kind":5,"location":{"uri":"file:///a"},"data":1})"},
      {"WorkspaceSymbol", R"({"name":"n","kind":5})", invalid("WorkspaceSymbol>")},
      {"Hover", R"({"contents":{"kind":"plaintext","value":"v"}})", R"({"contents":{"kind":"plaintext","value":"v"}})"},
      {"Hover", R"({"contents":"v"})", R"({"contents":"v"})"},
      {"Hover", R"({"contents":["v",{"language":"sysml","value":"part p;"}]})",
       R"({"contents":["v",{"language":"sysml","value":"part p;"}]})"},
      {"Hover", R"({"contents":{"value":"v"}})", ours(error::exhausted_variants)},
      {"RelativePattern", R"({"baseUri":"file:///w/","pattern":"*.sysml"})",
       R"({"baseUri":"file:///w/","pattern":"*.sysml"})"},
      {"RelativePattern", R"({"baseUri":{"uri":"file:///w/","name":"w"},"pattern":"*.sysml"})",
       R"({"baseUri":{"uri":"file:///w/","name":"w"},"pattern":"*.sysml"})"},
      {"FileSystemWatcher", R"({"globPattern":"**/*.sysml","kind":7})", R"({"globPattern":"**/*.sysml","kind":7})"},
      {"InlayHint", R"({"position":{"line":0,"character":0},"label":[{"value":"v"}]})",
       R"({"position":{"line":0,"character":0},"label":[{"value":"v"}],"data":null})"},
  });
}

TEST(LspUnions, RecordAlternativesByShape) {
  constexpr auto range = R"({"start":{"line":0,"character":0},"end":{"line":0,"character":1}})";
  const std::string edit = std::string(R"({"range":)") + range + R"(,"newText":"x")";
  run({
      // An annotation id selects the annotated edit (a plain edit would read
      // first and drop it); without one the edit is plain.
      {"TextDocumentEdit",
       std::string(R"({"textDocument":{"uri":"file:///a","version":1},"edits":[)") + edit + R"(,"annotationId":"a"}]})",
       std::string(R"({"textDocument":{"uri":"file:///a","version":1},"edits":[)") + edit + R"(,"annotationId":"a"}]})"},
      {"TextDocumentEdit",
       std::string(R"({"textDocument":{"uri":"file:///a","version":1},"edits":[)") + edit + R"(},)" + edit +
           R"(,"annotationId":null}]})",
       std::string(R"({"textDocument":{"uri":"file:///a","version":1},"edits":[)") + edit + "}," + edit + "}]}"},
      {"TextDocumentEdit",
       std::string(R"({"textDocument":{"uri":"file:///a","version":1},"edits":[)") + edit + R"(,"annotationId":7}]})",
       ours(error::not_string)},
      // A range selects the full location: a bad one is an error, never a
      // location without its range.
      {"WorkspaceSymbol", R"({"name":"n","kind":5,"location":{"uri":"file:///a","range":{"start":{"line":0,"character":0}}}})",
       invalid()},
      {"WorkspaceEdit", R"({"documentChanges":[{"kind":"delete","uri":"file:///a"}]})",
       R"({"documentChanges":[{"kind":"delete","uri":"file:///a"}]})"},
      {"WorkspaceEdit", R"({"documentChanges":[{"kind":"rename","oldUri":"file:///a","newUri":"file:///b"}]})",
       R"({"documentChanges":[{"kind":"rename","oldUri":"file:///a","newUri":"file:///b"}]})"},
      {"WorkspaceEdit", R"({"documentChanges":[{"kind":"move","uri":"file:///a"}]})", ours(error::exhausted_variants)},
      {"WorkspaceEdit", R"({"changeAnnotations":{"a":{"label":"l"}}})", R"({"changeAnnotations":{"a":{"label":"l"}}})"},
      // Document filters: a "language" always selects the first filter.
      {"TextDocumentRegistrationOptions", R"({"documentSelector":[{"language":"sysml","notebook":"jupyter"}]})",
       R"({"documentSelector":[{"language":"sysml"}]})"},
      {"TextDocumentRegistrationOptions", R"({"documentSelector":[{"notebook":"jupyter"}]})",
       R"({"documentSelector":[{"notebook":"jupyter"}]})"},
      {"TextDocumentRegistrationOptions", R"({"documentSelector":[{"scheme":"file"},{"pattern":"*.kerml"}]})",
       R"({"documentSelector":[{"scheme":"file"},{"pattern":"*.kerml"}]})"},
      {"TextDocumentRegistrationOptions", "{}", R"({"documentSelector":null})"},
      {"TextDocumentRegistrationOptions", R"({"documentSelector":[{}]})", ours(error::exhausted_variants)},
      {"NotebookDocumentSyncOptions", R"({"notebookSelector":[{"cells":[{"language":"python"}],"notebook":null}]})",
       R"({"notebookSelector":[{"cells":[{"language":"python"}]}]})"},
      {"NotebookDocumentSyncOptions", R"({"notebookSelector":[{"notebook":{"scheme":"file"}}]})",
       R"({"notebookSelector":[{"notebook":{"scheme":"file"}}]})"},
      {"NotebookDocumentSyncOptions", R"({"notebookSelector":[{"notebook":7,"cells":[]}]})",
       ours(error::exhausted_variants)},
  });
}

// The mended fault: tried in order, a change whose range does not read
// would become a replacement of the whole document.
TEST(LspContentChanges, APresentRangeSelectsTheRangedChange) {
  constexpr auto range = R"({"start":{"line":0,"character":1},"end":{"line":0,"character":2}})";
  auto params = [](std::string change) {
    return R"({"textDocument":{"uri":"file:///a","version":2},"contentChanges":[)" + change + "]}";
  };
  const std::string ranged = std::string(R"({"range":)") + range + R"(,"text":"x"})";
  run({
      {"DidChangeTextDocumentParams", params(ranged), params(ranged)},
      {"DidChangeTextDocumentParams", params(std::string(R"({"text":"x","rangeLength":1.0,"range":)") + range + "}"),
       params(std::string(R"({"range":)") + range + R"(,"rangeLength":1,"text":"x"})")},
      {"DidChangeTextDocumentParams", params(R"({"text":""})"), params(R"({"text":""})")},
      {"DidChangeTextDocumentParams", params(R"({"range":null,"text":"all"})"), params(R"({"text":"all"})")},
      {"DidChangeTextDocumentParams", params(R"({"range":5,"text":"all"})"), invalid("Range>")},
      {"DidChangeTextDocumentParams", params(R"({"range":{"start":{"line":0,"character":0}},"text":"all"})"),
       invalid("Range>")},
      {"DidChangeTextDocumentParams", params(std::string(R"({"range":)") + range + R"(,"rangeLength":-1,"text":"x"})"),
       library(error::not_exact)},
      {"DidChangeTextDocumentParams", params(std::string(R"({"range":)") + range + R"(,"rangeLength":1.5,"text":"x"})"),
       library(error::not_exact)},
      {"DidChangeTextDocumentParams", params(std::string(R"({"range":)") + range + "}"),
       invalid("TextDocumentContentChangeEvent0>")},
      {"DidChangeTextDocumentParams", params(R"({"text":5})"), ours(error::exhausted_variants)},
      {"DidChangeTextDocumentParams", params(R"("x")"), ours(error::exhausted_variants)},
      // One bad change fails the whole notification.
      {"DidChangeTextDocumentParams", params(R"({"text":"a"},{"range":[],"text":"b"})"), invalid("Range>")},
  });
}

TEST(LspContentChanges, ReadThroughTheJsonLibrary) {
  // Boost.JSON's own conversions reach the hand-written union too.
  auto read = json::try_value_to<std::pmr::vector<TextDocumentContentChangeEvent>>(
      json::parse(R"([{"range":5,"text":"a"}])"));
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error(), std::errc::invalid_argument);
  auto whole = json::try_value_to<TextDocumentContentChangeEvent>(json::parse(R"({"text":"a"})"));
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->index(), 1u);
}

}  // namespace
}  // namespace vorlan::protocol::lsp::testing
