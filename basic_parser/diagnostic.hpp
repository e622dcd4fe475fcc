// Diagnostics: problems found in user models, kept as data. Every stage
// (parser, semantic analysis, validation) produces `Diagnostic` records; the
// command line prints them, the language server publishes them and Python
// reads them. The record follows the Language Server Protocol's diagnostic
// (range, severity, code, code description, source, message, tags, related
// information) but locates itself by a UTF-8 `DocumentSegment` and does not
// name its document: that is known from where the diagnostic is stored.
//
// A diagnostic is made in two steps: a stage fills `DiagnosticArgs`
// (everything but the message, with a location that may still be a model
// node), then `Diagnostic::with_message` formats the message and resolves the
// location to a segment.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <boost/url/url.hpp>
#include <fmt/format.h>

#include "basic_parser/ast/document.hpp"
#include "protocol/diagnostic_severity.hpp"
#include "basic_parser/position.hpp"
#include "core/intrusive_refcount.hpp"
#include "core/string_id.hpp"

namespace tree_sitter {
class Node;
}

namespace vorlan {

class BasicAstNode;

/// Names carried by diagnostics: codes given at run time, sources and code
/// descriptions. Interned: one pointer, the text shared by every diagnostic
/// that carries it.
using DiagnosticName = StringID;

[[nodiscard]] inline std::string_view name_text(const DiagnosticName& name) noexcept { return name.view(); }


/// "error", "warning", "information", "hint"; "unknown" for any other value.
[[nodiscard]] std::string_view severity_label(DiagnosticSeverity severity) noexcept;

/// LSP diagnostic tags 1 (unnecessary) and 2 (deprecated).
struct DiagnosticTags {
  bool is_unnecessary : 1 = false;
  bool is_deprecated : 1 = false;

  friend bool operator==(const DiagnosticTags&, const DiagnosticTags&) = default;
};

/// A segment of UTF-8 source text: the line/character range (characters in
/// bytes, all zero-based) and the byte offsets of its start and end. The
/// zero segment has every field 0. The two forms are not checked against
/// each other: the renderer cuts source lines by the byte offsets and numbers
/// them from the range.
struct DocumentSegment {
  Range<Utf8Tag> range{};
  std::uint64_t offset = 0;  ///< first byte
  std::uint64_t end = 0;     ///< byte after the last one

  /// The syntax node's range (start point to end point) and bytes.
  [[nodiscard]] static DocumentSegment from_cst(const tree_sitter::Node& node) noexcept;
  /// Empty, at the node's start.
  [[nodiscard]] static DocumentSegment from_cst_start(const tree_sitter::Node& node) noexcept;
  /// Empty, at the node's end.
  [[nodiscard]] static DocumentSegment from_cst_end(const tree_sitter::Node& node) noexcept;
  /// The segment of the nearest syntax node: the node's own, else its
  /// parent's, grandparent's and so on; the zero segment when no ancestor
  /// has one.
  [[nodiscard]] static DocumentSegment from_node(const BasicAstNode& node) noexcept;
  /// The `index`-th child (from 0, every child counted, extras included) of
  /// the node's syntax node under the grammar field `field`; the last such
  /// child when `index` is past it; the syntax node itself when it has no
  /// children or none under that field; `from_node` without a syntax node.
  [[nodiscard]] static DocumentSegment from_node_field(const BasicAstNode& node, std::string_view field,
                                                       std::uint32_t index) noexcept;
  /// The same, comparing the child's node type name instead of its field.
  [[nodiscard]] static DocumentSegment from_node_symbol(const BasicAstNode& node, std::string_view symbol,
                                                        std::uint32_t index) noexcept;

  friend bool operator==(const DocumentSegment&, const DocumentSegment&) = default;
};

// Locations given as model nodes. The node is the identity the reporter
// checks ("does this node belong to the document being validated?") and the
// key from which `resolve_segment` computes the exact segment: the node's
// nearest syntax node, the index-th child under a grammar field, or the
// index-th child of a grammar symbol (DocumentSegment::from_node,
// from_node_field, from_node_symbol). Without a node, `segment` is used as
// given. The names are views: locations live only while a diagnostic is
// being made, and the names are grammar literals.

/// The segment of a node's nearest syntax node (itself or an ancestor).
struct NodeSegment {
  const BasicAstNode* node = nullptr;
  DocumentSegment segment{};

  friend bool operator==(const NodeSegment&, const NodeSegment&) = default;
};

/// The index-th child of the node's syntax node under the grammar field
/// `field` ("declared_name", "visibility", ...); the node's own segment when
/// there is none, the last such child when `index` is past it.
struct NodeFieldSegment {
  const BasicAstNode* node = nullptr;
  std::string_view field;
  std::uint32_t index = 0;
  DocumentSegment segment{};

  friend bool operator==(const NodeFieldSegment&, const NodeFieldSegment&) = default;
};

/// The same by grammar symbol (node type) name instead of field name.
struct NodeSymbolSegment {
  const BasicAstNode* node = nullptr;
  std::string_view symbol;
  std::uint32_t index = 0;
  DocumentSegment segment{};

  friend bool operator==(const NodeSymbolSegment&, const NodeSymbolSegment&) = default;
};

/// Where a diagnostic applies, by alternative index: 0 an explicit segment,
/// 1 a node, 2 a node's field, 3 a node's grammar symbol.
using DiagnosticLocation = std::variant<DocumentSegment, NodeSegment, NodeFieldSegment, NodeSymbolSegment>;

/// The segment of a location: an explicit segment as it is; a node location
/// from its node (under the node's document lock) or, without a node, from
/// its stored segment. Never fails on a valid variant; a valueless variant
/// raises std::bad_variant_access.
[[nodiscard]] DocumentSegment resolve_segment(const DiagnosticLocation& location);

/// A diagnostic code: a view of static text (the built-in codes, such as
/// "syntax-error"; the view must outlive every diagnostic that carries it,
/// so only string literals go here) or a name. An empty view means "no code".
using DiagnosticCode = std::variant<std::string_view, DiagnosticName>;

[[nodiscard]] inline std::string_view code_text(const DiagnosticCode& code) noexcept {
  if (const auto* view = std::get_if<std::string_view>(&code)) return *view;
  return name_text(*std::get_if<DiagnosticName>(&code));
}

/// The documentation link of a code.
struct CodeDescription {
  DiagnosticName href;

  friend bool operator==(const CodeDescription&, const CodeDescription&) = default;
};

/// A further location with its own message ("previously declared here").
struct DiagnosticRelatedInformation {
  /// URL of the document that holds the related location.
  boost::urls::url location;
  DocumentSegment segment{};
  std::string message;
  /// Nesting level; the printer draws deeper entries as children of the
  /// entry before them. Validation uses 0 and 1.
  std::uint8_t depth = 0;
  /// Selects which kind of dependency link the pipeline records towards
  /// `document` (0 or 1).
  std::uint8_t dependency_kind = 0;
  /// A document the diagnostic depends on, or none. Compared by identity.
  OptionalRef<BasicDocument> document;

  /// Every field; the URL by its text, the document by identity.
  friend bool operator==(const DiagnosticRelatedInformation& a, const DiagnosticRelatedInformation& b) noexcept;
};

struct Diagnostic;

/// Opaque to this layer: moved from the arguments into the diagnostic,
/// copied with it and never compared.
using DiagnosticCallback = std::function<void(const Diagnostic&)>;

/// Everything of a diagnostic but its message: what a stage fills before it
/// reports. Reporters may move from it.
struct DiagnosticArgs {
  DiagnosticLocation segment{};
  DiagnosticCode code{};
  DiagnosticSeverity severity = DiagnosticSeverity::Error;
  DiagnosticTags tags{};
  std::optional<CodeDescription> code_description;
  std::optional<DiagnosticName> source;
  std::vector<DiagnosticRelatedInformation> related_information;
  DiagnosticCallback callback;
};

/// A stored diagnostic.
struct Diagnostic {
  DocumentSegment segment{};
  DiagnosticCode code{};
  std::string message;
  DiagnosticSeverity severity = DiagnosticSeverity::Error;
  DiagnosticTags tags{};
  std::optional<CodeDescription> code_description;
  std::optional<DiagnosticName> source;
  std::vector<DiagnosticRelatedInformation> related_information;
  DiagnosticCallback callback;

  /// Formats the message (fmt's vformat; a bad format string or argument
  /// raises fmt::format_error and leaves `args` untouched), resolves the
  /// location, copies code, severity, tags, code description and source, and
  /// moves the related information and the callback out of `args`. User text
  /// belongs in the arguments, never in the format string.
  [[nodiscard]] static Diagnostic with_message(DiagnosticArgs&& args, fmt::string_view format, fmt::format_args format_args);

  /// The typed form of `with_message`.
  template <typename... Args>
  [[nodiscard]] static Diagnostic with_format(DiagnosticArgs&& args, fmt::format_string<Args...> format,
                                              Args&&... format_args) {
    return with_message(std::move(args), format, fmt::make_format_args(format_args...));
  }

  /// Segment, code (same alternative and equal text), message, severity,
  /// tags, code description, source and related information are equal; the
  /// callback is not compared.
  friend bool operator==(const Diagnostic& a, const Diagnostic& b) noexcept;
};

/// True when no diagnostic fails the build: every severity number is above
/// 1 + `warnings_as_errors` (errors always fail, warnings only with
/// `warnings_as_errors`). An empty list passes.
[[nodiscard]] bool no_failing_diagnostics(std::span<const Diagnostic> diagnostics, bool warnings_as_errors) noexcept;

}  // namespace vorlan
