// The language-independent half of turning a document's text into its AST.
//
// `SourceFileBuilder` owns the parser of one language. A build parses the
// document's text into its parse result (unless that text version is parsed
// already), then works the syntax tree off as an explicit queue: the driver
// (`run_build`) takes one pending item at a time and hands it to the language
// builder that derives from this class, which walks the item's children with
// pooled cursors (`children`) and queues those that need a walk of their own.
// On the way the walks report missing and unexpected syntax, keep the error
// nodes, record every qualified name as a reference record and collect the
// notes. When the build ends, the `Finalizer` sorts and completes the
// references, attaches the notes and marks the document `Parsed`. The builder
// never decides what a node means: that is the language builder's business.
//
// Invariants:
// - Nothing recurses over the tree: the pending stack and its batch reversal
//   give a depth-first, source-order traversal (A, A's queued descendants,
//   B, ...) at any depth. Leaves are never queued.
// - A document is marked `Parsed` only when its queue was drained; a build
//   that stopped or threw leaves the build state where it was, so a later
//   build redoes it. References and notes are completed either way.
// - The text document is held under its exclusive lock from `build_document`
//   until the build ends, and released on every way out (a throw from
//   `build_document` included).
// - Every note met by a walk is attached to exactly one element, reference or
//   name part; only when nothing around it was built at all is it reported
//   ("Could not attach comment to a symbol") instead.
// - Each MISSING and each ERROR node a walk meets is reported once; user text
//   never throws or fails a contract check.
//
// Threads: one thread at a time uses a builder; one builder builds any number
// of documents of its language one after another, reusing its parser, its
// cursors and its vectors.
#pragma once

#include <charconv>
#include <cstdint>
#include <memory_resource>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "basic_parser/ast/document.hpp"
#include "basic_parser/ast/parse_result.hpp"
#include "basic_parser/cst_node.hpp"
#include "basic_parser/diagnostic.hpp"
#include "basic_parser/diagnostic_reporter.hpp"
#include "basic_parser/source_file_build_options.hpp"
#include "basic_parser/language_tables.hpp"
#include "basic_parser/literals.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "basic_parser/tree_sitter.hpp"
#include "core/intrusive_refcount.hpp"

namespace vorlan {

/// One unit of queued work: a syntax node to build, the AST node the built
/// element belongs to, and an AST node that already exists for it (the
/// document root for the root item).
struct PendingItem {
  BasicAstNode* parent = nullptr;
  BasicAstNode* target = nullptr;
  CstNode node;
  std::uint16_t field_id = 0;
  bool has_field = false;

  [[nodiscard]] std::optional<tree_sitter::FieldId> field() const noexcept {
    if (!has_field) return std::nullopt;
    return tree_sitter::FieldId(field_id);
  }
};

/// A note met by a child walk, with the siblings around it; empty optionals
/// where there is none.
struct CommentRecord {
  /// The node whose children were walked.
  CstNode owner;
  /// The AST node the walk was borrowed for, or null.
  BasicAstNode* parent = nullptr;
  CstNode comment;
  /// The sibling just before the note, of any kind.
  std::optional<CstNode> before;
  /// The last sibling before it that is not an extra.
  std::optional<CstNode> before_plain;
  /// The last sibling before it that the walk handed over as element-typed
  /// (or a name inside a reference).
  std::optional<CstNode> before_typed;
  /// The first sibling after it, of any kind.
  std::optional<CstNode> after;
  /// The first sibling after it that is not an extra.
  std::optional<CstNode> after_plain;
  /// The first sibling after it to which notes attach.
  std::optional<CstNode> target;
};

/// The three places a note could go, each the node-map value of a
/// neighbour, when that neighbour exists and built something.
struct CommentCandidates {
  std::optional<NodeMapValue> previous;
  std::optional<NodeMapValue> owner;
  std::optional<NodeMapValue> next;
};

class SourceFileBuilder {
 public:
  struct PoolCursor;
  class BorrowedCursor;
  class Finalizer;

  /// Two cursors per block: most walks nest only a few levels deep.
  static constexpr std::size_t cursors_per_block = 2;
  /// The driver looks at the stop token after this many items.
  static constexpr std::uint64_t stop_check_interval = 10;

  /// A builder for the tables' language. The tables must outlive it; the
  /// pooled cursors come from `resource` (not null), which must too.
  explicit SourceFileBuilder(const BasicLanguageTables& tables,
                             std::pmr::memory_resource* resource = std::pmr::get_default_resource());
  SourceFileBuilder(const SourceFileBuilder&) = delete;
  SourceFileBuilder& operator=(const SourceFileBuilder&) = delete;
  virtual ~SourceFileBuilder();

  // -- Starting a build ---------------------------------------------------------

  /// Parses the document's text (its text document must exist, else the
  /// contract failure "text != nullptr") into its parse result, reusing the
  /// text document's last tree, and drops what an earlier build derived.
  /// Throws std::bad_optional_access when the parser gives no tree; the text
  /// is unlocked on every way out.
  static void parse(BasicDocument& document, tree_sitter::Parser& parser);

  /// Begins a build of `document`. The text comes from `text` when given
  /// (the caller holds its lock), else from the document's own text
  /// document, which stays locked exclusively until the build ends. The text
  /// is parsed when the parse result does not hold its version; otherwise the
  /// tree is kept and what the last build derived from it is cleared. Queues
  /// the root. Drive the queue, then let the finaliser go (or `finish` it).
  /// Throws std::bad_optional_access when the parser gives no tree; then no
  /// build is running and no lock is held.
  [[nodiscard]] Finalizer build_document(Ref<BasicDocument>&& document, TextDocument* text,
                                         const SourceFileBuildOptions& options);
  /// Begins a build over a text document alone: locks it, queues the root of
  /// the tree it holds (nothing is parsed) and builds into no document.
  [[nodiscard]] Finalizer build_text_document(const shared_text_document_t& text,
                                              const SourceFileBuildOptions& options);

  // -- The queue ---------------------------------------------------------------

  /// The next item to build; none when the queue is empty. ERROR nodes are
  /// never returned: their children are queued without parent instead.
  [[nodiscard]] std::optional<PendingItem> process_pending();
  /// Queues one item (a leaf is not queued). Items pushed for one parent in
  /// a row come out in the order they were pushed, each followed by what its
  /// own build queues.
  void push_pending(BasicAstNode* parent, const CstNode& node, std::optional<tree_sitter::FieldId> field,
                    BasicAstNode* target = nullptr);
  /// Queues the language builder's own list as one sealed batch, in order.
  void push_pending_batch(std::span<const PendingItem> items);
  /// Records that `node` was built from `cst`: the node keeps the syntax node
  /// and the node map maps its identity to the node (overwriting).
  void map_node(BasicAstNode& node, const CstNode& cst);

  // -- Child walks -----------------------------------------------------------------

  /// A walk over the children of `node` worth building; `parent` is the AST
  /// node the walk is for (may be null). Missing nodes, error nodes, notes
  /// and anonymous tokens outside fields are dealt with by the walk.
  [[nodiscard]] BorrowedCursor children(const CstNode& node, BasicAstNode* parent);
  /// The first idle pooled cursor, reset to `node`, with one borrow; a new
  /// one only when every cursor is borrowed.
  [[nodiscard]] PoolCursor& borrow_cursor(const CstNode& node, BasicAstNode* parent);

  // -- Nodes -------------------------------------------------------------------------

  /// The node's type in the language tables: the kind index and whether it
  /// is a reference type; empty for a node the builder does not build.
  [[nodiscard]] std::optional<SymbolType<>> node_type(const CstNode& node) const noexcept {
    return tables_->symbol_type(node.symbol());
  }
  [[nodiscard]] std::optional<std::string_view> node_type_name(const CstNode& node) const noexcept {
    return tables_->language().symbol_name(node.symbol());
  }
  /// The node's text; empty without a text document.
  [[nodiscard]] std::string_view node_text(const CstNode& node) const noexcept {
    return text_ != nullptr ? node.text(text_->text()) : std::string_view();
  }
  /// The node's range and bytes as the syntax tree counts them.
  [[nodiscard]] static DocumentSegment node_segment(const CstNode& node) noexcept {
    return DocumentSegment::from_cst(node);
  }

  /// Hands a diagnostic to the build's reporter with the source context.
  template <typename... Args>
  void report(DiagnosticArgs&& args, fmt::format_string<Args...> format, Args&&... format_args) {
    reporter_(diagnostic_source(), std::move(args), format, fmt::make_format_args(format_args...));
  }
  [[nodiscard]] DiagnosticSource diagnostic_source() const noexcept;

  // -- Literals --------------------------------------------------------------------

  /// The node's text converted strictly; a truncation is a warning
  /// ("truncation-warning"), a failure an error ("syntax-error") that yields
  /// 0, 0.0 or false.
  std::uint64_t parse_unsigned(const CstNode& node);
  std::int64_t parse_integer(const CstNode& node);
  double parse_real(const CstNode& node, std::chars_format format = std::chars_format::general);
  bool parse_boolean(const CstNode& node, BooleanCase letter_case);
  bool parse_lower_case_boolean(const CstNode& node) { return parse_boolean(node, BooleanCase::Lower); }
  bool parse_upper_case_boolean(const CstNode& node) { return parse_boolean(node, BooleanCase::Upper); }
  bool parse_title_case_boolean(const CstNode& node) { return parse_boolean(node, BooleanCase::Title); }
  bool parse_any_case_boolean(const CstNode& node) { return parse_boolean(node, BooleanCase::Any); }

  // -- References --------------------------------------------------------------------

  /// A new reference record of `node` in the document's parse result, with
  /// `owner` as its scope until `assign_reference_scope`; no segments yet.
  ReferenceID add_reference(BasicDocument& document, BasicAstNode& owner, const CstNode& node,
                            std::optional<tree_sitter::FieldId> field, std::uint8_t kind, ReferenceMetadata metadata,
                            std::uint8_t flag);
  /// Appends a name part to the last reference (any other is the contract
  /// failure "Can only add reference segments to the last reference") and
  /// maps its node to the segment unless the node is mapped already.
  static ReferenceSegmentID add_reference_segment(BasicDocument& document, ReferenceID reference, StringID name,
                                                  const CstNode& node);
  /// The node that receives the reference's resolution.
  static void assign_reference_scope(BasicDocument& document, ReferenceID id, BasicAstNode& scope);
  /// The metadata of a reference of the document being built.
  [[nodiscard]] ReferenceMetadata& reference_metadata(ReferenceID id);

  // -- Syntax errors ---------------------------------------------------------------

  /// "Unexpected token '{}'." on the node.
  void report_unexpected_token(const CstNode& node);
  /// An error node around exactly one identifier: suggests a keyword for the
  /// neighbouring identifier or for the wrapped one, else reports the
  /// identifier with the expected list. False (nothing reported) for any
  /// other shape.
  bool check_unexpected_identifier(const CstNode& error, const CstNode& root);
  /// Exactly one report for any other error node.
  void report_unexpected_syntax(const CstNode& error, const CstNode& root);
  bool report_anonymous_error(const CstNode& error);
  bool report_keyword_as_identifier(const CstNode& error);
  /// "Unexpected identifier" or "Unexpected '{}'" at a token, with the
  /// tokens the parse state expects. A token that the state accepts is
  /// passed over for the next one when the state after it does not accept
  /// that; a token the lexer could not read is named by its text.
  void report_unexpected_symbol(const CstNode& node, tree_sitter::StateId state);
  /// `message`, then ", expected one of [...]." or "." for states 0 and 1
  /// and for states that expect no token.
  void report_with_expected(DiagnosticArgs&& args, std::string_view message, const CstNode& node,
                            tree_sitter::StateId state);

  // -- State -------------------------------------------------------------------------

  [[nodiscard]] const BasicLanguageTables& tables() const noexcept { return *tables_; }
  [[nodiscard]] tree_sitter::Parser& parser() noexcept { return parser_; }
  [[nodiscard]] BasicDocument* document() const noexcept { return document_.get_ptr(); }
  [[nodiscard]] TextDocument* text_document() const noexcept { return text_; }
  [[nodiscard]] const std::string& document_path() const noexcept { return path_; }
  [[nodiscard]] std::pmr::memory_resource* resource() const noexcept { return resource_; }
  [[nodiscard]] bool attach_comments() const noexcept { return attach_comments_; }
  [[nodiscard]] const DiagnosticReporter& reporter() const noexcept { return reporter_; }
  [[nodiscard]] std::size_t pending_count() const noexcept { return pending_.size(); }
  [[nodiscard]] const std::vector<CommentRecord>& comment_records() const noexcept { return comment_records_; }
  /// Cursors in the pool, idle or borrowed.
  [[nodiscard]] std::size_t cursor_count() const noexcept;
  /// Cursors borrowed at the moment.
  [[nodiscard]] std::size_t borrowed_cursor_count() const noexcept;

 protected:
  /// A MISSING node met by a walk (`parent`: the walk's AST node, `root`: the
  /// node whose children are walked). Reports it.
  virtual void do_report_syntax_error(const CstNode& node, BasicAstNode* parent, const CstNode& root);
  /// An ERROR node or an unexpected-token node met by a walk. Reports it and
  /// queues what can still be built.
  virtual void do_visit_error(const CstNode& node, BasicAstNode* parent, const CstNode& root);
  /// Chooses where one note goes: sets `target` (from the candidates) and
  /// the note's position; may change the note (text, kind).
  virtual void do_attach_comment(std::optional<NodeMapValue>& target, AstComment& comment,
                                 const CommentCandidates& candidates, const CommentRecord& record);

 private:
  friend class BorrowedCursor;
  friend class Finalizer;
  struct CursorBlock;
  enum class Action : std::uint8_t { skip = 0, build = 1, build_attached = 2 };

  // Closes the open batch: reverses its items (so they pop in push order) and
  // starts a new one at the end of the stack.
  void seal() noexcept;
  void queue_root(const CstNode& root, BasicAstNode* target);
  // Parses the text into a fresh parse result (links of the old one
  // released first).
  static void parse_into_new_result(BasicDocument& document, TextDocument& text, tree_sitter::Parser& parser);
  void take_text_lock(const shared_text_document_t& text);
  void release_text_lock() noexcept;
  // The decision of a walk on its cursor's current node.
  Action decide(BorrowedCursor& walk, const CstNode& node, bool& extra);
  void hand_over_records(PoolCursor& cursor, const std::optional<CstNode>& target);
  void release_cursor(PoolCursor& cursor) noexcept;
  // Destroys every pooled cursor and returns the blocks to the resource.
  void free_cursor_blocks() noexcept;
  // Ends a build (the finaliser's work). Parsed only when `drained_`.
  void finish_build();
  void complete_references();
  void attach_comment(const CommentRecord& record);
  bool append_comment(const NodeMapValue& target, AstComment&& comment);
  std::optional<NodeMapValue> enclosing_built_node(const CstNode& node) const;

  // The text whose exclusive lock the builder holds, or null.
  shared_text_document_t locked_text_;
  TextDocument* text_ = nullptr;
  tree_sitter::Parser parser_;
  DiagnosticReporter reporter_;
  bool attach_comments_ = false;
  // True once the queue ran empty in this build.
  bool drained_ = false;
  const BasicLanguageTables* tables_;
  std::string path_;
  std::pmr::memory_resource* resource_;
  std::vector<CursorBlock*> cursor_blocks_;
  std::vector<PendingItem> pending_;
  BasicAstNode* batch_parent_ = nullptr;
  std::size_t batch_start_ = 0;
  OptionalRef<BasicDocument> document_;
  std::vector<CommentRecord> comment_records_;
};

/// A pooled tree cursor: idle while no walk borrows it.
struct SourceFileBuilder::PoolCursor {
  tree_sitter::TreeCursor cursor;
  BasicAstNode* parent = nullptr;
  CstNode root;
  std::uint64_t borrows = 0;
  /// Notes the walk met whose element-typed successor it has not reached.
  std::vector<CommentRecord> records;
  /// The fields of the walk's children, followed as the cursor moves.
  tree_sitter::FieldTracker fields;
};

/// One child walk: a counted borrow of a pooled cursor that moves from one
/// child worth building to the next. Copies share the cursor; the cursor is
/// idle again when the last copy is gone.
class SourceFileBuilder::BorrowedCursor {
 public:
  BorrowedCursor(const BorrowedCursor& other) noexcept;
  BorrowedCursor(BorrowedCursor&& other) noexcept;
  BorrowedCursor& operator=(const BorrowedCursor&) = delete;
  BorrowedCursor& operator=(BorrowedCursor&&) = delete;
  ~BorrowedCursor();

  [[nodiscard]] bool at_end() const noexcept { return item_ == nullptr || done_; }
  /// The current child and the field it stands in.
  [[nodiscard]] std::pair<CstNode, std::optional<tree_sitter::FieldId>> current() const noexcept;
  /// Moves to the next child worth building.
  void next();

  [[nodiscard]] BasicAstNode* parent() const noexcept;
  [[nodiscard]] const CstNode& root_node() const noexcept;
  [[nodiscard]] tree_sitter::TreeCursor* operator->() const noexcept;

  /// The same cursor, or (with cursors) current nodes of the same identity.
  friend bool operator==(const BorrowedCursor& a, const BorrowedCursor& b) noexcept;

  /// Range-for over the remaining children.
  class iterator {
   public:
    explicit iterator(BorrowedCursor* walk) noexcept : walk_(walk) {}
    [[nodiscard]] std::pair<CstNode, std::optional<tree_sitter::FieldId>> operator*() const noexcept {
      return walk_->current();
    }
    iterator& operator++() {
      walk_->next();
      return *this;
    }
    friend bool operator==(const iterator& it, std::default_sentinel_t) noexcept { return it.walk_->at_end(); }

   private:
    BorrowedCursor* walk_;
  };
  [[nodiscard]] iterator begin() noexcept { return iterator(this); }
  [[nodiscard]] std::default_sentinel_t end() const noexcept { return {}; }

 private:
  friend class SourceFileBuilder;
  BorrowedCursor(PoolCursor* item, SourceFileBuilder* builder) noexcept : item_(item), builder_(builder) {}
  // Remembers the child just decided on.
  void remember(const CstNode& node, Action action, bool extra) noexcept;

  PoolCursor* item_;
  SourceFileBuilder* builder_;
  // The child the cursor stands on (kept, so that it is asked for once).
  std::optional<CstNode> current_;
  std::optional<CstNode> before_;
  std::optional<CstNode> last_plain_;
  std::optional<CstNode> last_typed_;
  bool done_ = false;
};

/// Ends a build when it goes away (also during unwinding) or when `finish`
/// is called: completes the references, attaches the notes, marks the
/// document `Parsed` when its queue was drained, unlocks the text and returns
/// the builder to idle. Move-only.
class SourceFileBuilder::Finalizer {
 public:
  Finalizer(Finalizer&& other) noexcept : builder_(std::exchange(other.builder_, nullptr)) {}
  Finalizer& operator=(Finalizer&&) = delete;
  Finalizer(const Finalizer&) = delete;
  Finalizer& operator=(const Finalizer&) = delete;
  /// Ends the build if `finish` did not; exceptions (from a reporter) are
  /// dropped here, since one may already be on its way out.
  ~Finalizer();

  /// Ends the build now. The builder is idle afterwards even when a
  /// reporter throws; the exception then leaves here.
  void finish();

 private:
  friend class SourceFileBuilder;
  explicit Finalizer(SourceFileBuilder* builder) noexcept : builder_(builder) {}
  SourceFileBuilder* builder_;
};

/// The one-document build: begins the build, hands every pending item to
/// `builder.build_item` (and maps an item's target to its node), looks at
/// the stop token after every tenth item, and ends the build. An exception
/// from the language builder or a reporter leaves after the build ended.
template <typename LanguageBuilder>
void run_build(LanguageBuilder& builder, Ref<BasicDocument> document, const SourceFileBuildOptions& options,
               std::stop_token stop = {}) {
  SourceFileBuilder::Finalizer finalizer = builder.build_document(std::move(document), nullptr, options);
  std::uint64_t count = 0;
  while (std::optional<PendingItem> item = builder.process_pending()) {
    builder.build_item(*item);
    if (item->target != nullptr) builder.map_node(*item->target, item->node);
    if (++count % SourceFileBuilder::stop_check_interval == 0 && stop.stop_requested()) break;
  }
  finalizer.finish();
}

/// The tokens a parse state expects, as "[\"NAME\", \";\"]": the lookahead
/// names in the parse table's order, nonterminals, hidden ones (starting
/// with '_') and `node`'s own symbol left out, each quoted and escaped; "[]"
/// for a state without lookahead data.
[[nodiscard]] fmt::basic_memory_buffer<char, 500> format_expected_symbols(const CstNode& node,
                                                                          tree_sitter::StateId state);

}  // namespace vorlan
