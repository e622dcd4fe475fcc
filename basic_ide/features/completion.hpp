// The completion engine: finds the token at the cursor, asks the grammar's
// parse state which tokens may stand there, proposes the keywords among
// them, lets the language propose names, filters every proposal against
// the word typed so far and answers a completion list.
//
// An engine is reused across requests (providers pool them): its pool,
// cursors and lookahead iterator stay; everything of one request (pages of
// item builders, the accepted and spare lists, the symbols, the set of
// proposals seen) is emptied on every way out, errors included, keeping its
// capacity.
//
// Items are carved from pages of 512 builders whose addresses never move
// during a request; rejected builders are recycled before a new slot is
// taken. Items come back in acceptance order: the client sorts by
// `sortText`.
//
// Positions are in the text document's own units (UTF-8 bytes); the
// provider converts.
//
// Threads: one request at a time per engine. The caller holds the
// document's reader lock; the engine takes the text document's.
#pragma once

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <optional>
#include <span>
#include <stop_token>
#include <string_view>
#include <variant>

#include <boost/json/value.hpp>

#include "basic_parser/ast/document.hpp"
#include "basic_parser/tree_sitter.hpp"
#include "protocol.lsp/generated/records.hpp"

namespace vorlan {
class TextDocument;
}

namespace vorlan::ide {

/// What the provider passes: the position in the document's own units.
struct CompletionRequest {
  protocol::Position position;
  std::uint8_t trigger_kind = 1;
  std::optional<std::string_view> trigger_character;
  std::uint64_t provider_value = 0;
};

/// What `resolve` adds to an item.
struct CompletionResolution {
  std::optional<std::pmr::string> detail;
  std::variant<std::monostate, std::pmr::string, protocol::lsp::MarkupContent> documentation;
  std::optional<std::pmr::vector<protocol::TextEdit>> additional_text_edits;
  std::optional<protocol::lsp::Command> command;
};

/// One item under construction; its strings live on the request's resource.
class CompletionItemBuilder {
 public:
  CompletionItemBuilder(std::pmr::memory_resource* resource, std::string_view label);

  CompletionItemBuilder& set_kind(std::uint8_t kind);
  CompletionItemBuilder& set_detail(std::string_view text);
  CompletionItemBuilder& set_sort_text(std::string_view text);
  CompletionItemBuilder& set_filter_text(std::string_view text);
  CompletionItemBuilder& set_insert_text(std::string_view text);
  CompletionItemBuilder& set_text_edit(std::string_view new_text, protocol::Range range);
  CompletionItemBuilder& set_data(boost::json::value data);

  [[nodiscard]] protocol::lsp::CompletionItem& item() noexcept { return item_; }
  [[nodiscard]] std::pmr::memory_resource* resource() const noexcept { return resource_; }

 private:
  std::pmr::memory_resource* resource_;
  protocol::lsp::CompletionItem item_;
};

/// Whether every typed character matches, in order, the first at the
/// candidate's start or at a word start (ASCII case ignored). An empty typed
/// text matches everything.
[[nodiscard]] bool fuzzy_matches(std::string_view candidate, std::string_view typed) noexcept;

/// The part of the current word before the cursor: from the token's start
/// (or the cursor when it is past the token) to the cursor; empty when the
/// token lies after the cursor, or when the cursor is at the token's end and
/// the token has no ASCII letter, `-` or `_` (punctuation, numbers).
[[nodiscard]] std::string_view completion_prefix(std::string_view text, std::uint32_t token_start,
                                                 std::uint32_t token_end, std::uint32_t offset) noexcept;

/// Moves the cursor (on the root) down to the token at the position. Throws
/// `gsl::narrowing_error` for a line or column of 2^32 or more.
void seek_position(tree_sitter::TreeCursor& cursor, protocol::Position position);

class BasicCompletion {
 public:
  struct Impl;

  /// What every proposal reads; built once per request.
  struct Context {
    const BasicAstNode* element = nullptr;  ///< the model element nearest to the cursor
    const BasicDocument* document = nullptr;
    const TextDocument* text = nullptr;
    tree_sitter::TreeCursor* cursor = nullptr;  ///< on the token at the cursor
    std::span<const tree_sitter::Symbol> symbols;
    tree_sitter::LanguageRef language;
    std::uint32_t token_start = 0;
    std::uint32_t token_end = 0;
    std::uint32_t offset = 0;
    CompletionRequest request;
    std::string_view prefix;
  };

  /// Hands builders out and takes proposals in.
  class Collector {
   public:
    Collector(Impl& impl, std::pmr::memory_resource* resource, const Context& context) noexcept
        : impl_(impl), resource_(resource), context_(context) {}

    /// A new builder labelled with the keyword, or null (no keyword, or
    /// proposed before).
    CompletionItemBuilder* keyword_item(tree_sitter::Symbol symbol);
    /// A new builder labelled `name` for the node, or null when that pair
    /// was proposed before.
    CompletionItemBuilder* element_item(const BasicAstNode& node, std::string_view name);
    /// Whether the pair was proposed before (no builder is taken).
    [[nodiscard]] bool seen(const BasicAstNode& node, std::string_view name) const;
    /// Filters (unless the item has a text edit) and offers; true when the
    /// item was accepted.
    bool add(CompletionItemBuilder& builder);
    /// Gives back a builder that will not be offered.
    void recycle(CompletionItemBuilder& builder);

    [[nodiscard]] const Context& context() const noexcept { return context_; }
    [[nodiscard]] std::pmr::memory_resource* resource() const noexcept { return resource_; }

   private:
    CompletionItemBuilder* take(std::string_view label);

    Impl& impl_;
    std::pmr::memory_resource* resource_;
    const Context& context_;
  };

  BasicCompletion();
  virtual ~BasicCompletion();
  BasicCompletion(const BasicCompletion&) = delete;
  BasicCompletion& operator=(const BasicCompletion&) = delete;

  /// The list for one request; nothing when the request is cancelled, the
  /// document has no text or tree, the cursor is inside a comment or the
  /// grammar has no lookahead for the state. `resource` may be null.
  [[nodiscard]] std::optional<protocol::lsp::CompletionList> complete(const BasicDocument& document,
                                                                      const CompletionRequest& request,
                                                                      std::pmr::memory_resource* resource,
                                                                      std::stop_token stop);
  /// The documentation of a proposed item, from its `data`.
  [[nodiscard]] CompletionResolution resolve(const boost::json::value& data,
                                             std::span<const protocol::lsp::WorkspaceFolder> folders);

 protected:
  /// Whether names may stand at the cursor: the grammar's NAME token (symbol
  /// 1) is among the valid symbols.
  [[nodiscard]] virtual bool expects_names(const Context& context) const;
  [[nodiscard]] virtual CompletionResolution do_resolve(const boost::json::value& data,
                                                        std::span<const protocol::lsp::WorkspaceFolder> folders);
  /// Every valid keyword, kind 14, sort text "1". True: nothing was cut.
  virtual bool do_keyword_completions(Collector& collector, std::stop_token stop);
  /// Names; true when nothing was cut by a limit or cancellation.
  virtual bool do_reference_completions(Collector& collector, std::stop_token stop) = 0;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace vorlan::ide
