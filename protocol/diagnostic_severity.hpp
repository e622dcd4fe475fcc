// The severity of a diagnostic, on its own so that layers without the
// diagnostic records (the protocol records, their JSON conversions) can name
// it. Depends on nothing but the standard library.
#pragma once

#include <cstdint>

namespace vorlan {

/// LSP diagnostic severities. Values outside 1-4 can arrive from outside
/// (Python, JSON); they are kept and print as "unknown".
enum class DiagnosticSeverity : std::uint8_t { Error = 1, Warning = 2, Information = 3, Hint = 4 };

}  // namespace vorlan
