// The cost of the LSP records on the message sent after every edit: the
// semantic tokens of the largest library file, written to JSON for the
// response and read back (as a client library would), each on its own.
//
// The tokens stand in for what the editor features will compute: one token
// per word, number or punctuation mark of the file, five integers each in the
// protocol's relative encoding (line delta, start delta, length, type,
// modifiers), about 160,000 integers in all.
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>
#include <boost/json/monotonic_resource.hpp>
#include <boost/json/value.hpp>

#include "protocol.lsp/types.hpp"

namespace {

namespace json = boost::json;
namespace lsp = vorlan::protocol::lsp;

std::string library_file() {
  const std::string path =
      std::string(VORLAN_SHARED_DIR) + "/sysml.library/Domain Libraries/Quantities and Units/ISQAtomicNuclear.sysml";
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool word_byte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}

lsp::SemanticTokens tokens_of(const std::string& text) {
  lsp::SemanticTokens tokens;
  std::uint64_t line = 0, column = 0, last_line = 0, last_column = 0, kind = 0;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '\n') {
      ++line, column = 0, ++i;
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r') {
      ++column, ++i;
      continue;
    }
    std::size_t length = 1;
    if (word_byte(c)) {
      while (i + length < text.size() && word_byte(text[i + length])) ++length;
    }
    const std::uint64_t delta_line = line - last_line;
    const std::uint64_t delta_start = delta_line == 0 ? column - last_column : column;
    for (std::uint64_t n : {delta_line, delta_start, std::uint64_t{length}, kind++ % 23, std::uint64_t{0}}) {
      tokens.data.push_back(n);
    }
    last_line = line, last_column = column;
    column += length, i += length;
  }
  return tokens;
}

const lsp::SemanticTokens& tokens() {
  static const lsp::SemanticTokens value = tokens_of(library_file());
  return value;
}

void BM_WriteSemanticTokens(benchmark::State& state) {
  const lsp::SemanticTokens& input = tokens();
  for (auto _ : state) {
    json::value target;
    json::value_from(input, target);
    benchmark::DoNotOptimize(target);
  }
  state.counters["integers"] = static_cast<double>(input.data.size());
}
BENCHMARK(BM_WriteSemanticTokens)->Unit(benchmark::kMillisecond);

void BM_WriteSemanticTokensOnMonotonicStorage(benchmark::State& state) {
  const lsp::SemanticTokens& input = tokens();
  for (auto _ : state) {
    json::monotonic_resource resource;
    json::value target(json::storage_ptr{&resource});
    json::value_from(input, target);
    benchmark::DoNotOptimize(target);
  }
  state.counters["integers"] = static_cast<double>(input.data.size());
}
BENCHMARK(BM_WriteSemanticTokensOnMonotonicStorage)->Unit(benchmark::kMillisecond);

void BM_ReadSemanticTokens(benchmark::State& state) {
  const json::value written = json::value_from(tokens());
  for (auto _ : state) {
    auto read = json::try_value_to<lsp::SemanticTokens>(written);
    benchmark::DoNotOptimize(read);
  }
  state.counters["integers"] = static_cast<double>(tokens().data.size());
}
BENCHMARK(BM_ReadSemanticTokens)->Unit(benchmark::kMillisecond);

}  // namespace
