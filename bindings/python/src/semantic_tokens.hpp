// Semantic tokens from Python: the submodule `ide.lsp` (the position
// encoding, token type and modifier enumerations, `SemanticTokens`,
// `SemanticTokensDelta`, `SemanticTokensEdit`) and in `ide` the modifier
// set, the two token classes and `SemanticTokensBuilder`, a handle of the
// IDE layer's builder (no second builder).
#pragma once

#include <nanobind/nanobind.h>

#include "shared/load_guard.hpp"

namespace vorlan::py {

/// Creates `ide.lsp` and registers both submodules' classes, in order.
void bind_ide_lsp(nanobind::module_& ide);

}  // namespace vorlan::py
