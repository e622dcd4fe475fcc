#include "basic_ide/features/completion.hpp"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include <boost/container/static_vector.hpp>
#include <boost/unordered/unordered_flat_set.hpp>
#include <gsl/narrow>

#include "basic_ide/features/syntax.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "basic_parser/tree_sitter_navigation.hpp"
#include "core/fuzzy.hpp"

namespace vorlan::ide {

namespace {

constexpr std::size_t page_size = 512;
using Page = boost::container::static_vector<CompletionItemBuilder, page_size>;

bool is_word_character(char c) noexcept {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-';
}

bool is_letter(char c) noexcept { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

/// A keyword token's name: letters, `_` and `-`, with a letter among them.
bool keyword_like(std::string_view name) noexcept {
  return std::ranges::all_of(name, is_word_character) && std::ranges::any_of(name, is_letter);
}

struct ElementKey {
  const void* node;
  std::uint64_t name_hash;
  friend bool operator==(const ElementKey&, const ElementKey&) noexcept = default;
};

struct ElementKeyHash {
  std::size_t operator()(const ElementKey& key) const noexcept {
    return std::hash<const void*>()(key.node) ^ (key.name_hash * 0x9E3779B97F4A7C15ULL);
  }
};

bool before(tree_sitter::Point a, tree_sitter::Point b) noexcept { return a < b; }

}  // namespace

struct BasicCompletion::Impl {
  std::pmr::unsynchronized_pool_resource pool;
  std::pmr::vector<Page*> pages{&pool};
  std::pmr::vector<CompletionItemBuilder*> accepted{&pool};
  std::pmr::vector<CompletionItemBuilder*> spare{&pool};
  std::pmr::vector<tree_sitter::Symbol> symbols{&pool};
  boost::unordered_flat_set<std::uint16_t> seen_keywords;
  boost::unordered_flat_set<ElementKey, ElementKeyHash> seen_elements;
  std::optional<tree_sitter::TreeCursor> cursor;
  std::optional<tree_sitter::TreeCursor> scope_cursor;
  std::optional<tree_sitter::LookaheadIterator> lookahead;
  std::pmr::memory_resource* request_resource = nullptr;

  /// A slot in the arena for a builder labelled `label`.
  CompletionItemBuilder* take(std::string_view label) {
    if (!spare.empty()) {
      CompletionItemBuilder* builder = spare.back();
      spare.pop_back();
      *builder = CompletionItemBuilder(request_resource, label);
      return builder;
    }
    if (pages.empty() || pages.back()->size() == page_size) {
      std::pmr::polymorphic_allocator<Page> allocator(&pool);
      Page* page = allocator.allocate(1);
      std::construct_at(page);
      pages.push_back(page);
    }
    return &pages.back()->emplace_back(request_resource, label);
  }

  bool in_arena(const CompletionItemBuilder* builder) const noexcept {
    for (auto it = pages.rbegin(); it != pages.rend(); ++it) {
      const Page& page = **it;
      if (!page.empty() && builder >= page.data() && builder < page.data() + page.size()) return true;
    }
    return false;
  }

  /// Empties everything of the request; the capacities stay.
  void reset() noexcept {
    std::pmr::polymorphic_allocator<Page> allocator(&pool);
    for (Page* page : pages) {
      std::destroy_at(page);
      allocator.deallocate(page, 1);
    }
    pages.clear();
    accepted.clear();
    spare.clear();
    symbols.clear();
    seen_keywords.clear();
    seen_elements.clear();
    request_resource = nullptr;
  }
};

CompletionItemBuilder::CompletionItemBuilder(std::pmr::memory_resource* resource, std::string_view label)
    : resource_(resource) {
  item_.label = std::pmr::string(label, resource);
}

CompletionItemBuilder& CompletionItemBuilder::set_kind(std::uint8_t kind) {
  item_.kind = static_cast<protocol::lsp::CompletionItemKind>(kind);
  return *this;
}
CompletionItemBuilder& CompletionItemBuilder::set_detail(std::string_view text) {
  item_.detail = std::pmr::string(text, resource_);
  return *this;
}
CompletionItemBuilder& CompletionItemBuilder::set_sort_text(std::string_view text) {
  item_.sortText = std::pmr::string(text, resource_);
  return *this;
}
CompletionItemBuilder& CompletionItemBuilder::set_filter_text(std::string_view text) {
  item_.filterText = std::pmr::string(text, resource_);
  return *this;
}
CompletionItemBuilder& CompletionItemBuilder::set_insert_text(std::string_view text) {
  item_.insertText = std::pmr::string(text, resource_);
  return *this;
}
CompletionItemBuilder& CompletionItemBuilder::set_text_edit(std::string_view new_text, protocol::Range range) {
  item_.textEdit = protocol::TextEdit{range, std::pmr::string(new_text, resource_)};
  return *this;
}
CompletionItemBuilder& CompletionItemBuilder::set_data(boost::json::value data) {
  item_.data = std::move(data);
  return *this;
}

bool fuzzy_matches(std::string_view candidate, std::string_view typed) noexcept {
  if (typed.empty()) return true;
  return match_kind(typed, fuzzy_match(typed, candidate, 0)) == MatchKind::WithoutSkips;
}

std::string_view completion_prefix(std::string_view text, std::uint32_t token_start, std::uint32_t token_end,
                                   std::uint32_t offset) noexcept {
  const std::uint32_t start = token_end < offset ? offset : token_start;
  if (start >= text.size() || start > offset) return {};
  const std::string_view prefix = text.substr(start, std::min<std::size_t>(text.size(), offset) - start);
  if (offset == token_end && !std::ranges::any_of(prefix, is_word_character)) return {};
  return prefix;
}

void seek_position(tree_sitter::TreeCursor& cursor, protocol::Position position) {
  tree_sitter::Point point{gsl::narrow<std::uint32_t>(position.line), gsl::narrow<std::uint32_t>(position.character)};
  bool stepped_left = false;
  for (;;) {
    if (cursor.goto_first_child_for_point(point) >= 0) {
      const tree_sitter::Node child = cursor.current_node();
      const tree_sitter::Point start = child.start_point();
      if (before(point, start) || (start == point && !child.is_named())) {
        if (cursor.goto_previous_sibling() && before(cursor.current_node().end_point(), point)) {
          cursor.goto_next_sibling();
        }
      }
      continue;
    }
    if (!stepped_left && point.column > 0 && cursor.current_node().end_point() == point) {
      stepped_left = true;
      --point.column;
      continue;
    }
    return;
  }
}

CompletionItemBuilder* BasicCompletion::Collector::take(std::string_view label) {
  return impl_.take(label);
}

CompletionItemBuilder* BasicCompletion::Collector::keyword_item(tree_sitter::Symbol symbol) {
  const tree_sitter::LanguageRef& language = context_.language;
  if (symbol.value() >= language.symbol_count() || language.symbol_type(symbol) != tree_sitter::SymbolType::anonymous) {
    return nullptr;
  }
  const std::optional<std::string_view> name = language.symbol_name(symbol);
  if (!name || !keyword_like(*name)) return nullptr;
  if (!impl_.seen_keywords.insert(symbol.value()).second) return nullptr;
  return take(*name);
}

CompletionItemBuilder* BasicCompletion::Collector::element_item(const BasicAstNode& node, std::string_view name) {
  if (!impl_.seen_elements.insert(ElementKey{&node, std::hash<std::string_view>()(name)}).second) return nullptr;
  return take(name);
}

bool BasicCompletion::Collector::seen(const BasicAstNode& node, std::string_view name) const {
  return impl_.seen_elements.contains(ElementKey{&node, std::hash<std::string_view>()(name)});
}

bool BasicCompletion::Collector::add(CompletionItemBuilder& offered) {
  CompletionItemBuilder* builder = &offered;
  if (!impl_.in_arena(builder)) builder = impl_.take(offered.item().label), *builder = offered;
  protocol::lsp::CompletionItem& item = builder->item();
  if (std::holds_alternative<std::monostate>(item.textEdit)) {
    const std::string_view candidate = item.insertText ? std::string_view(*item.insertText) : std::string_view(item.label);
    if (!fuzzy_matches(candidate, context_.prefix)) {
      impl_.spare.push_back(builder);
      return false;
    }
    const PositionUtf8 start = context_.text->position_at(context_.offset - context_.prefix.size());
    const protocol::Range range{{start.line, start.character}, context_.request.position};
    builder->set_text_edit(candidate, range);
  }
  impl_.accepted.push_back(builder);
  return true;
}

void BasicCompletion::Collector::recycle(CompletionItemBuilder& builder) { impl_.spare.push_back(&builder); }

BasicCompletion::BasicCompletion() : impl_(std::make_unique<Impl>()) {}
BasicCompletion::~BasicCompletion() {
  if (impl_) impl_->reset();
}

bool BasicCompletion::expects_names(const Context& context) const {
  return std::ranges::any_of(context.symbols, [](tree_sitter::Symbol s) { return s.value() == 1; });
}

CompletionResolution BasicCompletion::do_resolve(const boost::json::value& /*data*/,
                                                 std::span<const protocol::lsp::WorkspaceFolder> /*folders*/) {
  return {};
}

bool BasicCompletion::do_keyword_completions(Collector& collector, std::stop_token /*stop*/) {
  for (const tree_sitter::Symbol symbol : collector.context().symbols) {
    CompletionItemBuilder* builder = collector.keyword_item(symbol);
    if (builder == nullptr) continue;
    builder->set_kind(14).set_sort_text("1");
    collector.add(*builder);
  }
  return true;
}

CompletionResolution BasicCompletion::resolve(const boost::json::value& data,
                                              std::span<const protocol::lsp::WorkspaceFolder> folders) {
  return do_resolve(data, folders);
}

std::optional<protocol::lsp::CompletionList> BasicCompletion::complete(const BasicDocument& document,
                                                                       const CompletionRequest& request,
                                                                       std::pmr::memory_resource* resource,
                                                                       std::stop_token stop) {
  if (resource == nullptr) resource = std::pmr::get_default_resource();
  Impl& s = *impl_;
  struct Reset {
    Impl& impl;
    ~Reset() { impl.reset(); }
  } reset{s};
  s.request_resource = resource;
  if (stop.stop_requested()) return std::nullopt;
  const shared_text_document_t text_document = document.text_document();
  const std::optional<tree_sitter::Node> root = syntax_root(document);
  if (text_document == nullptr || !root) return std::nullopt;
  if (s.cursor) s.cursor->reset(*root); else s.cursor.emplace(*root);
  if (s.scope_cursor) s.scope_cursor->reset(*root); else s.scope_cursor.emplace(*root);
  tree_sitter::TreeCursor& cursor = *s.cursor;

  seek_position(cursor, request.position);
  const tree_sitter::Point point{static_cast<std::uint32_t>(request.position.line),
                                 static_cast<std::uint32_t>(request.position.character)};
  tree_sitter::Node node = cursor.current_node();
  if (node.is_extra() && !before(point, node.start_point()) && !before(node.end_point(), point)) return std::nullopt;
  if (node.child_count() > 0) {
    cursor.goto_first_child();
    for (;;) {
      const tree_sitter::Node child = cursor.current_node();
      if (before(point, child.start_point())) {
        cursor.goto_previous_sibling();
        break;
      }
      if (!before(child.end_point(), point)) break;
      if (!cursor.goto_next_sibling()) break;
    }
    while (cursor.goto_last_child()) {
    }
    const tree_sitter::Node leaf = cursor.current_node();
    if (before(point, leaf.start_point())) tree_sitter::previous_leaf(cursor, leaf, {.hint = *root});
  }
  const tree_sitter::Node leaf = cursor.current_node();
  const tree_sitter::LanguageRef language = leaf.language();
  tree_sitter::StateId state;
  if (before(leaf.end_point(), point)) {
    state = leaf.next_parse_state();
  } else if (leaf.symbol().value() == 1 || keyword_like(leaf.type())) {
    state = leaf.parse_state();
  } else {
    state = leaf.next_parse_state();
  }
  if (stop.stop_requested()) return std::nullopt;
  if (s.lookahead) {
    if (!s.lookahead->reset(language, state)) return std::nullopt;
  } else {
    s.lookahead = language.lookahead(state);
    if (!s.lookahead) return std::nullopt;
  }
  while (s.lookahead->next()) s.symbols.push_back(s.lookahead->current_symbol());

  Context context;
  for (std::optional<tree_sitter::Node> current = leaf; current; current = current->parent()) {
    if (const std::optional<NodeMapValue> value = document.find_syntax_node(current->id());
        value && value->tag() == 0 && value->node() != nullptr) {
      context.element = value->node();
      break;
    }
    if (current->is_error()) break;
  }

  auto guard = text_document->lock_shared();
  const TextDocument& text = *guard;
  const std::uint64_t offset = text.offset_at(PositionUtf8{request.position.line, request.position.character});
  context.document = &document;
  context.text = &text;
  context.cursor = &cursor;
  context.symbols = s.symbols;
  context.language = language;
  context.token_start = leaf.start_byte();
  context.token_end = leaf.end_byte();
  context.offset = gsl::narrow<std::uint32_t>(offset);
  context.request = request;
  context.prefix = completion_prefix(text.text(), context.token_start, context.token_end, context.offset);

  Collector collector(s, resource, context);
  bool complete_list = do_keyword_completions(collector, stop);
  if (!stop.stop_requested() && expects_names(context)) {
    complete_list = do_reference_completions(collector, stop) && complete_list;
  }
  if (stop.stop_requested()) return std::nullopt;
  protocol::lsp::CompletionList list;
  list.isIncomplete = !complete_list;
  list.items = std::pmr::vector<protocol::lsp::CompletionItem>(resource);
  list.items.reserve(s.accepted.size());
  for (CompletionItemBuilder* builder : s.accepted) list.items.push_back(std::move(builder->item()));
  return list;
}

}  // namespace vorlan::ide
