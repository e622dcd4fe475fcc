#include "json_table.hpp"

#include <gtest/gtest.h>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include "protocol.lsp/types.hpp"
#include "protocol.vorlan/types.hpp"

namespace vorlan::protocol::lsp::testing {
namespace {

template <typename Record>
boost::system::result<json::value> read_and_write(const json::value& input, json::value target) {
  auto read = json::try_value_to<Record>(input);
  if (!read) return read.error();
  tag_invoke(json::value_from_tag(), target, *read);
  return target;
}

template <typename Record>
json::value write_empty() {
  json::value target;
  tag_invoke(json::value_from_tag(), target, Record{});
  return target;
}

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
