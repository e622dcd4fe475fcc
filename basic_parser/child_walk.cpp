// Child walks: pooled tree cursors borrowed for one walk over the children
// of a syntax node, and the decision on every child (build it, or deal with
// it here: missing nodes, error nodes, notes, anonymous tokens outside
// fields).
#include <memory>
#include <utility>

#include "basic_parser/source_file_builder.hpp"
#include "basic_parser/source_file_builder_detail.hpp"
#include "core/contract.hpp"

namespace vorlan {

// -- The pool ------------------------------------------------------------------------

SourceFileBuilder::PoolCursor& SourceFileBuilder::borrow_cursor(const CstNode& node, BasicAstNode* parent) {
  for (CursorBlock* block : cursor_blocks_) {
    for (std::uint32_t i = 0; i < block->count; ++i) {
      PoolCursor& cursor = block->at(i);
      if (cursor.borrows != 0) continue;
      cursor.cursor.reset(node);
      cursor.fields.clear();  // the last walk's tree may be gone
      cursor.root = node;
      cursor.parent = parent;
      cursor.borrows = 1;
      return cursor;
    }
  }
  if (cursor_blocks_.empty() || cursor_blocks_.back()->count == cursors_per_block) {
    void* memory = resource_->allocate(sizeof(CursorBlock), alignof(CursorBlock));
    auto* block = new (memory) CursorBlock();
    try {
      cursor_blocks_.push_back(block);
    } catch (...) {
      block->~CursorBlock();
      resource_->deallocate(memory, sizeof(CursorBlock), alignof(CursorBlock));
      throw;
    }
  }
  CursorBlock& block = *cursor_blocks_.back();
  auto* cursor = new (block.storage[block.count]) PoolCursor{tree_sitter::TreeCursor(node), parent, node, 1, {}};
  ++block.count;
  return *cursor;
}

void SourceFileBuilder::release_cursor(PoolCursor& cursor) noexcept {
  // A walk left before its end hands over the notes it still carries, so
  // that none is lost; they have no element after them.
  if (!cursor.records.empty()) {
    try {
      hand_over_records(cursor, std::nullopt);
    } catch (...) {
      cursor.records.clear();  // out of memory: the notes are lost, the pool stays sound
    }
  }
}

void SourceFileBuilder::free_cursor_blocks() noexcept {
  for (CursorBlock* block : cursor_blocks_) {
    for (std::uint32_t i = 0; i < block->count; ++i) block->at(i).~PoolCursor();
    block->~CursorBlock();
    resource_->deallocate(block, sizeof(CursorBlock), alignof(CursorBlock));
  }
  cursor_blocks_.clear();
}

std::size_t SourceFileBuilder::cursor_count() const noexcept {
  std::size_t count = 0;
  for (const CursorBlock* block : cursor_blocks_) count += block->count;
  return count;
}

std::size_t SourceFileBuilder::borrowed_cursor_count() const noexcept {
  std::size_t count = 0;
  for (CursorBlock* block : cursor_blocks_) {
    for (std::uint32_t i = 0; i < block->count; ++i) count += block->at(i).borrows != 0 ? 1 : 0;
  }
  return count;
}

void SourceFileBuilder::hand_over_records(PoolCursor& cursor, const std::optional<CstNode>& target) {
  for (CommentRecord& record : cursor.records) {
    record.target = target;
    comment_records_.push_back(std::move(record));
  }
  cursor.records.clear();
}

// -- Walks ---------------------------------------------------------------------------

SourceFileBuilder::BorrowedCursor SourceFileBuilder::children(const CstNode& node, BasicAstNode* parent) {
  PoolCursor& cursor = borrow_cursor(node, parent);
  if (!cursor.cursor.goto_first_child()) {
    --cursor.borrows;
    BorrowedCursor empty(nullptr, this);
    empty.done_ = true;
    return empty;
  }
  BorrowedCursor walk(&cursor, this);
  const CstNode first = cursor.cursor.current_node();
  walk.current_ = first;
  bool extra = false;
  const Action action = decide(walk, first, extra);
  walk.before_ = first;
  walk.remember(first, action, extra);
  if (action == Action::skip) walk.next();
  return walk;
}

SourceFileBuilder::Action SourceFileBuilder::decide(BorrowedCursor& walk, const CstNode& node, bool& extra) {
  PoolCursor& cursor = *walk.item_;
  extra = false;
  if (attach_comments_) {
    for (auto it = cursor.records.rbegin(); it != cursor.records.rend() && !it->after; ++it) it->after = node;
  }
  if (node.is_missing()) {
    do_report_syntax_error(node, cursor.parent, cursor.root);
    return Action::skip;
  }
  const tree_sitter::Symbol symbol = node.symbol();
  const LanguageSymbols& special = tables_->symbols();
  if (node.is_error() || symbol == special.unexpected) {
    if (document_) {
      ParseResult* result = document_->parse_result();
      VORLAN_PRECONDITION(result != nullptr);
      result->errors.push_back(to_raw_cst(node));
    }
    do_visit_error(node, cursor.parent, cursor.root);
    return Action::skip;
  }
  if (node.is_extra()) {
    extra = true;
    if (attach_comments_ && (symbol == special.multiline_note || symbol == special.single_line_note)) {
      cursor.records.push_back(
          CommentRecord{cursor.root, cursor.parent, node, walk.before_, walk.last_plain_, walk.last_typed_, {}, {}, {}});
    }
    return Action::skip;  // other extras (none in the grammars today) go without a record
  }
  if (attach_comments_) {
    for (auto it = cursor.records.rbegin(); it != cursor.records.rend() && !it->after_plain; ++it) {
      it->after_plain = node;
    }
  }
  if (!node.is_named() && !cursor.fields.current_field_id(cursor.cursor)) return Action::skip;
  if (!attach_comments_) return Action::build;

  // Notes go to the next element-typed sibling, or inside a reference to
  // the next name.
  bool attach = node_type(node).has_value();
  if (!attach && cursor.parent == nullptr) {
    const auto root_type = tables_->symbol_type(cursor.root.symbol());
    attach = root_type && root_type->has_affix && symbol == detail::name_symbol;
  }
  if (!attach) return Action::build;
  hand_over_records(cursor, node);
  return Action::build_attached;
}

// -- Borrowed cursors ------------------------------------------------------------------

SourceFileBuilder::BorrowedCursor::BorrowedCursor(const BorrowedCursor& other) noexcept
    : item_(other.item_),
      builder_(other.builder_),
      current_(other.current_),
      before_(other.before_),
      last_plain_(other.last_plain_),
      last_typed_(other.last_typed_),
      done_(other.done_) {
  if (item_ != nullptr) ++item_->borrows;
}

SourceFileBuilder::BorrowedCursor::BorrowedCursor(BorrowedCursor&& other) noexcept
    : item_(std::exchange(other.item_, nullptr)),
      builder_(other.builder_),
      current_(other.current_),
      before_(other.before_),
      last_plain_(other.last_plain_),
      last_typed_(other.last_typed_),
      done_(other.done_) {}

SourceFileBuilder::BorrowedCursor::~BorrowedCursor() {
  if (item_ != nullptr && --item_->borrows == 0) builder_->release_cursor(*item_);
}

void SourceFileBuilder::BorrowedCursor::remember(const CstNode& node, Action action, bool extra) noexcept {
  if (action != Action::skip) {
    last_plain_ = node;
    if (action == Action::build_attached) last_typed_ = node;
  } else if (!extra) {
    last_plain_ = node;
  }
}

std::pair<CstNode, std::optional<tree_sitter::FieldId>> SourceFileBuilder::BorrowedCursor::current() const noexcept {
  VORLAN_POSTCONDITION(item_ != nullptr);
  return {*current_, item_->fields.current_field_id(item_->cursor)};
}

void SourceFileBuilder::BorrowedCursor::next() {
  if (item_ == nullptr || done_) return;
  tree_sitter::TreeCursor& cursor = item_->cursor;
  for (;;) {
    before_ = current_;
    if (!cursor.goto_next_sibling()) {
      done_ = true;
      break;
    }
    const CstNode node = cursor.current_node();
    current_ = node;
    bool extra = false;
    const Action action = builder_->decide(*this, node, extra);
    remember(node, action, extra);
    if (action != Action::skip) return;
  }
  // Notes after the last child worth building leave the walk without an
  // element after them.
  if (!item_->records.empty()) builder_->hand_over_records(*item_, std::nullopt);
}

BasicAstNode* SourceFileBuilder::BorrowedCursor::parent() const noexcept {
  VORLAN_POSTCONDITION(item_ != nullptr);
  return item_->parent;
}

const CstNode& SourceFileBuilder::BorrowedCursor::root_node() const noexcept {
  VORLAN_POSTCONDITION(item_ != nullptr);
  return item_->root;
}

tree_sitter::TreeCursor* SourceFileBuilder::BorrowedCursor::operator->() const noexcept {
  VORLAN_POSTCONDITION(item_ != nullptr);
  return &item_->cursor;
}

bool operator==(const SourceFileBuilder::BorrowedCursor& a, const SourceFileBuilder::BorrowedCursor& b) noexcept {
  if (a.item_ == b.item_) return true;
  if (a.item_ == nullptr || b.item_ == nullptr) return false;
  return a.current_->id() == b.current_->id();
}

}  // namespace vorlan
