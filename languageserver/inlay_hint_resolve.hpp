// Which parts of an inlay hint the client lets the server leave out and
// fill in on "inlayHint/resolve": read from the client capabilities while
// "initialize" is answered, then only read.
#pragma once

#include <span>

#include "languageserver/services.hpp"

namespace vorlan::inlay_hints {

struct ResolveSupport {
  bool tooltip = false;
  bool text_edits = false;
  bool label_tooltip = false;
  bool label_location = false;
  bool label_command = false;

  friend bool operator==(const ResolveSupport&, const ResolveSupport&) = default;
};

/// The flags of a `resolveSupport.properties` list: exact names "tooltip"
/// and "textEdits"; names ending in "location", "command" or (other than
/// "tooltip" itself) "tooltip" set the label flags. A client that names no
/// "label." property but resolves tooltips and a label location or command
/// gets label tooltips too. Comparisons are exact and case-sensitive.
[[nodiscard]] ResolveSupport resolve_support_of(std::span<const std::pmr::string> properties);

/// Records the client's resolve support; the inlay-hint provider derives
/// from it.
class Initializer : public virtual IBasicService {
 public:
  /// Leaves the flags alone when the client states no resolve support.
  void on_initialize(const SharedLanguageServer& server, const protocol::lsp::InitializeParams& params,
                     boost::json::value& experimental) override;
  [[nodiscard]] ResolveSupport resolve_support() const noexcept { return resolve_support_; }

 private:
  ResolveSupport resolve_support_;
};

}  // namespace vorlan::inlay_hints
