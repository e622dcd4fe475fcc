// JSON pieces shared by the acceptance tables of the LSP records.
#pragma once

#include <string>
#include <string_view>

namespace vorlan::protocol::lsp::testing {

/// A valid range.
inline constexpr std::string_view R = R"({"start":{"line":0,"character":0},"end":{"line":0,"character":1}})";

/// `text` with every "@R" replaced by the range above.
inline std::string with_range(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "@R") == 0) {
      out += R;
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace vorlan::protocol::lsp::testing
