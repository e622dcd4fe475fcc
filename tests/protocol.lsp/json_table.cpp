#include "json_table.hpp"

#include <gtest/gtest.h>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include "protocol.lsp/types.hpp"
#include "protocol.vorlan/types.hpp"

namespace vorlan::protocol::lsp::testing {
namespace {

// Through the payload rules, so that a row may name a result type as well
// as a record (a record's rule is its own tag_invoke pair).
template <typename Record>
boost::system::result<json::value> read_and_write(const json::value& input, json::value target) {
  auto read = read_payload<Record>(input);
  if (!read) return read.error();
  detail::write_value(target, *read);
  return target;
}

template <typename Record>
json::value write_empty() {
  json::value target;
  detail::write_value(target, Record{});
  return target;
}

template <typename T>
using Vec = std::pmr::vector<T>;
template <typename... T>
using Var = std::variant<T...>;
using Opt = std::monostate;

using namespace ::vorlan::protocol::vorlan;

#define VORLAN_LSP_RECORD(Record, Sample) Converter{#Record, &read_and_write<Record>, &write_empty<Record>, Sample},
const Converter all[] = {
#include "protocol.lsp/generated/catalogue.inc"
    VORLAN_LSP_RECORD(AstRootParams, "")
    VORLAN_LSP_RECORD(AstResolveParams, "")
    VORLAN_LSP_RECORD(AstRevealParams, "")
    VORLAN_LSP_RECORD(AstResolveFullParams, "")
    VORLAN_LSP_RECORD(AstSymbol, "")
    VORLAN_LSP_RECORD(AstResolveResult, "")
    VORLAN_LSP_RECORD(AstResolveFullResult, "")
    VORLAN_LSP_RECORD(Position, "")
    VORLAN_LSP_RECORD(Range, "")
    VORLAN_LSP_RECORD(TextEdit, "")
    VORLAN_LSP_RECORD(ServerCapabilities<>, "")
    VORLAN_LSP_RECORD(InitializeResult<>, "")
#define VORLAN_LSP_PAYLOAD(Name, ...) Converter{Name, &read_and_write<__VA_ARGS__>, &write_empty<__VA_ARGS__>, ""},
    // Result and partial-result types, by the method (and "partial").
    VORLAN_LSP_PAYLOAD("definition", Var<Opt, Definition, Vec<DefinitionLink>>)
    VORLAN_LSP_PAYLOAD("definition partial", Var<Vec<Location>, Vec<LocationLink>>)
    VORLAN_LSP_PAYLOAD("references", std::optional<Vec<Location>>)
    VORLAN_LSP_PAYLOAD("documentColor", Vec<ColorInformation>)
    VORLAN_LSP_PAYLOAD("foldingRange", std::optional<Vec<FoldingRange>>)
    VORLAN_LSP_PAYLOAD("codeLens partial", Vec<CodeLens>)
    VORLAN_LSP_PAYLOAD("documentHighlight", std::optional<Vec<DocumentHighlight>>)
    VORLAN_LSP_PAYLOAD("completion", Var<Opt, Vec<CompletionItem>, CompletionList>)
    VORLAN_LSP_PAYLOAD("documentSymbol", Var<Opt, Vec<SymbolInformation>, Vec<DocumentSymbol>>)
    VORLAN_LSP_PAYLOAD("documentSymbol partial", Var<Vec<SymbolInformation>, Vec<DocumentSymbol>>)
    VORLAN_LSP_PAYLOAD("codeAction", std::optional<Vec<Var<Command, CodeAction>>>)
    VORLAN_LSP_PAYLOAD("workspace/symbol", WorkspaceSymbolResult)
    VORLAN_LSP_PAYLOAD("workspace/symbol partial", Var<Vec<SymbolInformation>, Vec<WorkspaceSymbol>>)
    VORLAN_LSP_PAYLOAD("prepareRename", std::optional<PrepareRenameResult>)
    VORLAN_LSP_PAYLOAD("semanticTokens/full/delta", Var<Opt, SemanticTokens, SemanticTokensDelta>)
    VORLAN_LSP_PAYLOAD("inlineValue", std::optional<Vec<InlineValue>>)
    VORLAN_LSP_PAYLOAD("diagnostic", DocumentDiagnosticReport)
    VORLAN_LSP_PAYLOAD("executeCommand", std::optional<LSPAny>)
    VORLAN_LSP_PAYLOAD("showMessageRequest", std::optional<MessageActionItem>)
#undef VORLAN_LSP_PAYLOAD
};
#undef VORLAN_LSP_RECORD

}  // namespace

std::span<const Converter> converters() { return all; }

const Converter* converter(std::string_view name) {
  for (const Converter& c : all) {
    if (c.name == name) return &c;
  }
  ADD_FAILURE() << "no record named " << name;
  return nullptr;
}

std::string text(const json::value& value) { return json::serialize(value); }

std::string mismatch(const boost::system::error_code& error, const Failure& expected) {
  std::string problems;
  if (expected.invalid_argument) {
    if (error != std::errc::invalid_argument) problems += "not invalid_argument; ";
  } else if (error != expected.json) {
    problems += "not the JSON error " + json::make_error_code(expected.json).message() + "; ";
  }
  if (!error.has_location()) return problems + "no location";
  const std::string_view file = error.location().file_name();
  const bool library = file.find("boost/") != std::string_view::npos;
  if (library != (expected.by == Located::Library)) {
    problems += "located by " + std::string(library ? "the library" : "us") + " (" + std::string(file) + "); ";
  }
  if (!expected.where.empty() &&
      std::string_view(error.location().function_name()).find(expected.where) == std::string_view::npos) {
    problems += "located in " + std::string(error.location().function_name()) + "; ";
  }
  return problems;
}

void run(std::initializer_list<Row> rows) {
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.record) + " " + std::string(row.input));
    const Converter* c = converter(row.record);
    if (c == nullptr) continue;
    json::value target = row.target.empty() ? json::value() : json::parse(row.target);
    auto written = c->read_and_write(json::parse(row.input), std::move(target));
    if (row.fails) {
      if (written) {
        ADD_FAILURE() << "read, wrote " << text(*written);
        continue;
      }
      const std::string problem = mismatch(written.error(), row.failure);
      EXPECT_EQ(problem, "") << written.error().what();
      continue;
    }
    if (!written) {
      ADD_FAILURE() << "failed: " << written.error().what();
      continue;
    }
    EXPECT_EQ(text(*written), text(json::parse(row.output)));
  }
}

}  // namespace vorlan::protocol::lsp::testing
