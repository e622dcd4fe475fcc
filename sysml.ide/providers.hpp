// The KerML and SysML feature providers of the language server: hover, go
// to definition, document symbols, folding ranges, completion, semantic
// tokens, formatting and inlay hints, each over the editor engines of this
// layer.
//
// Every request runs at once on the calling thread: it takes the
// document's reader lock, then its text document's (never the other way
// round), converts the client's positions to the document's UTF-8 ones and
// back (a UTF-8 client's positions pass unconverted), and holds no lock
// past its answer. Completion engines are pooled: at most four idle
// engines are kept; concurrent requests each take their own.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "basic_parser/documents/document_registry.hpp"
#include "conf/config.hpp"
#include "languageserver/language_services.hpp"

namespace vorlan::sysml::ide {

/// The configured layout of formatting; unset members take the client's.
struct FormatDefaults {
  std::uint64_t line_width = 100;
  std::optional<std::uint64_t> tab_width;
  std::optional<bool> tabs;
};

struct ProviderOptions {
  /// KerML's reserved words decide completion's quoting, else SysML's.
  bool kerml = false;
  /// The workspace's documents (completion's global phase and resolve).
  std::shared_ptr<const Documents<BasicDocument>> documents;
  /// Names proposed at most by one completion; 0: no limit.
  std::uint64_t completion_limit = 256;
  FormatDefaults format;
  /// The `lsp.inlay-hints` table; toggled off, the language has no
  /// inlay-hint provider.
  conf::InlayHints inlay_hints;
};

/// The services of one language.
[[nodiscard]] BasicLanguageServices make_language_services(const ProviderOptions& options);

}  // namespace vorlan::sysml::ide
