// The inlay hints of KerML and SysML documents: implicit `constant` and
// `ref`, the implied visibility of imports (with the edit that writes it)
// and exposes, and the implied heritage of types (specializations,
// typings, redefinitions, cross subsettings that analysis added), switched
// by the `lsp.inlay-hints` table. Labels naming elements carry resolve data
// whose tooltip is the element's hover text.
//
// Threads: one walk at a time per object (providers pool them); the caller
// holds the document's reader lock; resolve takes the target document's
// with try-lock only.
#pragma once

#include <memory>
#include <span>

#include "basic_ide/features/inlay_hints.hpp"
#include "basic_parser/documents/document_registry.hpp"
#include "conf/config.hpp"
#include "protocol.lsp/generated/records.hpp"

namespace vorlan::sysml::ide {

class InlayHints final : public vorlan::ide::BasicInlayHints {
 public:
  InlayHints(std::shared_ptr<const Documents<BasicDocument>> documents, conf::InlayHints options)
      : documents_(std::move(documents)), options_(options) {}

  void visit(const BasicAstNode& node, vorlan::ide::inlay_hints::BasicCollector& collector,
             std::stop_token stop) override;

  /// Fills the tooltip of the label part named by `data` ("label", else
  /// part 0) with the element's hover text; false (nothing changed) for
  /// data that names no live element of a registered document.
  bool resolve(std::span<vorlan::ide::inlay_hints::LabelPart> parts, const boost::json::value& data,
               std::span<const protocol::lsp::WorkspaceFolder> folders);

  [[nodiscard]] const conf::InlayHints& options() const noexcept { return options_; }
  void set_options(const conf::InlayHints& options) noexcept { options_ = options; }

 private:
  std::shared_ptr<const Documents<BasicDocument>> documents_;
  conf::InlayHints options_;
  std::optional<tree_sitter::TreeCursor> cursor_;
};

}  // namespace vorlan::sysml::ide
