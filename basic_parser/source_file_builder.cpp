// The source-file builder: construction, parsing, the start and end of a
// build, the pending queue, references and literals. The child walks are in
// child_walk.cpp, note attachment in comment_attachment.cpp and the syntax
// error reports in syntax_errors.cpp.
#include "basic_parser/source_file_builder.hpp"

#include <algorithm>
#include <compare>
#include <exception>
#include <memory_resource>
#include <optional>
#include <source_location>
#include <vector>

#include "basic_parser/source_file_builder_detail.hpp"
#include "core/contract.hpp"
#include "fs/file_url.hpp"

namespace vorlan {

namespace detail {

const StringID& diagnostic_source_name() {
  static const StringID name("vorlan");
  return name;
}

DiagnosticArgs builder_diagnostic(const CstNode& node, std::string_view code, DiagnosticSeverity severity) {
  return builder_diagnostic(DocumentSegment::from_cst(node), code, severity);
}

DiagnosticArgs builder_diagnostic(const DocumentSegment& segment, std::string_view code,
                                  DiagnosticSeverity severity) {
  DiagnosticArgs args;
  args.segment = segment;
  args.code = code;
  args.severity = severity;
  args.source = diagnostic_source_name();
  return args;
}

}  // namespace detail

namespace {

// The root syntax node of a parse result's tree.
CstNode tree_root(const ParseResult& result) noexcept { return CstNode::from_raw(ts_tree_root_node(raw_tree(result.tree))); }

// The version as the parse result stores it. Versions beyond 32 bits are
// stored truncated but never compared truncated (see `holds_text`).
std::uint32_t stored_version(std::uint64_t version) noexcept { return static_cast<std::uint32_t>(version); }

// Whether the parse result was made from this very text at its current
// version. The version alone does not tell: every file load is version 0,
// so a document given a new text document would keep the old tree under the
// new bytes. The text document holds the tree of its last parse, which the
// parse result copied: the two share their root until either is parsed or
// edited again, and the parse result's reference keeps that root from being
// freed and reused. Versions compare at full width: one above 2^32 - 1
// never matches an older 32-bit parse.
bool holds_text(const ParseResult& result, const TextDocument& text) noexcept {
  const tree_sitter::Tree* held = text.tree();
  return std::uint64_t{result.text_version} == text.version() && held != nullptr &&
         held->shares_root(raw_tree(result.tree));
}

// Empties what the last build derived, dropping its links first.
void clear_derived(BasicDocument& document) {
  document.release_reference_links();
  document.parse_result()->clear_derived();
}

}  // namespace

// -- Construction --------------------------------------------------------------------

SourceFileBuilder::SourceFileBuilder(const BasicLanguageTables& tables, std::pmr::memory_resource* resource)
    : reporter_(default_reporter()), tables_(&tables), resource_(resource) {
  VORLAN_PRECONDITION(resource != nullptr);
  static_cast<void>(parser_.set_language(tables.language()));
}

SourceFileBuilder::~SourceFileBuilder() {
  comment_records_.clear();
  document_.reset();
  pending_.clear();
  free_cursor_blocks();
  release_text_lock();
}

DiagnosticSource SourceFileBuilder::diagnostic_source() const noexcept {
  return DiagnosticSource{text_ != nullptr ? text_->text() : std::string_view(), path_, {}};
}

// -- Parsing -------------------------------------------------------------------------

void SourceFileBuilder::parse_into_new_result(BasicDocument& document, TextDocument& text,
                                              tree_sitter::Parser& parser) {
  tree_sitter::Tree* tree = text.parse(parser);
  if (tree == nullptr) throw std::bad_optional_access();
  // The old result's links go before it does.
  document.release_reference_links();
  document.emplace_parse_result(adopt_tree(tree_sitter::Tree(*tree)), stored_version(text.version()));
}

void SourceFileBuilder::parse(BasicDocument& document, tree_sitter::Parser& parser) {
  const shared_text_document_t text = document.text_document();
  VORLAN_POSTCONDITION(text != nullptr);
  auto guard = text->lock();  // released on every way out
  TextDocument& source = *guard;
  if (ParseResult* result = document.parse_result()) {
    if (std::uint64_t{document.sema_version()} != source.version()) document.set_sema_version(0);
    clear_derived(document);
    tree_sitter::Tree* tree = source.parse(parser);
    if (tree == nullptr) throw std::bad_optional_access();
    result->tree = adopt_tree(tree_sitter::Tree(*tree));
    result->text_version = stored_version(source.version());
  } else {
    document.set_sema_version(0);
    parse_into_new_result(document, source, parser);
  }
}

// -- Starting a build ------------------------------------------------------------------

void SourceFileBuilder::take_text_lock(const shared_text_document_t& text) {
  text->mutex().lock();
  release_text_lock();  // a lock left over from a build that never ended
  locked_text_ = text;
}

void SourceFileBuilder::release_text_lock() noexcept {
  if (!locked_text_) return;
  locked_text_->mutex().unlock();
  locked_text_.reset();
}

void SourceFileBuilder::queue_root(const CstNode& root, BasicAstNode* target) {
  if (batch_parent_ != nullptr) {
    seal();
    batch_parent_ = nullptr;
  }
  if (root.descendant_count() != 1) push_pending(nullptr, root, std::nullopt, target);
}

SourceFileBuilder::Finalizer SourceFileBuilder::build_document(Ref<BasicDocument>&& document, TextDocument* text,
                                                               const SourceFileBuildOptions& options) {
  VORLAN_PRECONDITION(document.get() != nullptr);
  bool locked_here = false;
  if (text != nullptr) {
    text_ = text;  // the caller holds its lock
  } else if (shared_text_document_t own = document->text_document()) {
    take_text_lock(own);
    locked_here = true;
    text_ = &own->unsafe_get();
  }
  try {
    ParseResult* result = document->parse_result();
    if (text_ != nullptr && (result == nullptr || !holds_text(*result, *text_))) {
      parse_into_new_result(*document, *text_, parser_);
    } else if (result != nullptr) {
      // The tree stays: drop what the last build derived from it, or this
      // build would append a second set whose scopes name reused elements.
      clear_derived(*document);
    }
    if (ParseResult* built = document->parse_result()) {
      static_cast<void>(document->root_node());  // a parse result without a root is a contract failure
      queue_root(tree_root(*built), document->root_node_ptr());
    }
  } catch (...) {
    // No finaliser exists: give the text back now, or editor changes to it
    // would wait for this builder's next build.
    if (locked_here) release_text_lock();
    text_ = nullptr;
    pending_.clear();
    batch_parent_ = nullptr;
    batch_start_ = 0;
    throw;
  }
  reporter_ = options.reporter;
  attach_comments_ = options.attach_comments;
  const auto decoded = fs::decode_file_url_path(document->url());
  path_ = decoded ? *decoded : std::string(document->url().buffer());
  document_ = std::move(document);
  drained_ = pending_.empty();
  return Finalizer(this);
}

SourceFileBuilder::Finalizer SourceFileBuilder::build_text_document(const shared_text_document_t& text,
                                                                    const SourceFileBuildOptions& options) {
  VORLAN_PRECONDITION(text != nullptr);
  take_text_lock(text);
  text_ = &text->unsafe_get();
  document_.reset();
  if (const tree_sitter::Tree* tree = text_->tree()) queue_root(tree->root_node(), nullptr);
  reporter_ = options.reporter;
  attach_comments_ = options.attach_comments;
  const auto decoded = fs::decode_file_url_path(text_->url());
  path_ = decoded ? *decoded : std::string(text_->url().buffer());
  drained_ = pending_.empty();
  return Finalizer(this);
}

// -- The queue -------------------------------------------------------------------------

void SourceFileBuilder::seal() noexcept {
  if (pending_.size() - batch_start_ >= 2) {
    std::reverse(pending_.begin() + static_cast<std::ptrdiff_t>(batch_start_), pending_.end());
  }
  batch_start_ = pending_.size();
}

void SourceFileBuilder::push_pending(BasicAstNode* parent, const CstNode& node,
                                     std::optional<tree_sitter::FieldId> field, BasicAstNode* target) {
  if (parent != batch_parent_) {
    seal();
    batch_parent_ = parent;
  }
  if (node.descendant_count() == 1) return;  // leaves are consumed as fields, never queued
  pending_.push_back(PendingItem{parent, target, node, field ? field->value() : std::uint16_t{0}, field.has_value()});
}

void SourceFileBuilder::push_pending_batch(std::span<const PendingItem> items) {
  seal();
  pending_.insert(pending_.end(), items.begin(), items.end());
  batch_start_ = pending_.size();
}

std::optional<PendingItem> SourceFileBuilder::process_pending() {
  for (;;) {
    if (pending_.empty()) {
      drained_ = true;
      return std::nullopt;
    }
    seal();
    PendingItem item = pending_.back();
    pending_.pop_back();
    batch_start_ = pending_.size();
    if (!item.node.is_error()) {
      drained_ = false;
      return item;
    }
    // An ERROR node is never handed over: what it holds is queued without
    // parent, so that partial text still yields elements.
    for (BorrowedCursor walk = children(item.node, item.parent); !walk.at_end(); walk.next()) {
      const auto [child, field] = walk.current();
      if (item.target != batch_parent_) {
        seal();
        batch_parent_ = item.target;
      }
      if (child.descendant_count() != 1) {
        pending_.push_back(
            PendingItem{item.target, nullptr, child, field ? field->value() : std::uint16_t{0}, field.has_value()});
      }
    }
  }
}

void SourceFileBuilder::map_node(BasicAstNode& node, const CstNode& cst) {
  set_cst_node(node, cst);
  ParseResult* result = node.document_ref().parse_result();
  VORLAN_PRECONDITION(result != nullptr);
  result->nodes.insert_or_assign(cst.id(), NodeMapValue::from_node(&node));
}

// -- Ending a build --------------------------------------------------------------------

SourceFileBuilder::Finalizer::~Finalizer() {
  if (builder_ == nullptr) return;
  try {
    std::exchange(builder_, nullptr)->finish_build();
  } catch (...) {
    // A reporter threw while notes were attached; the builder is idle all
    // the same, and another exception may be on its way out already.
  }
}

void SourceFileBuilder::Finalizer::finish() {
  if (builder_ != nullptr) std::exchange(builder_, nullptr)->finish_build();
}

void SourceFileBuilder::complete_references() {
  ParseResult& result = *document_->parse_result();
  auto& references = result.references;
  auto& segments = result.segments;
  // Source order: by start byte, then end byte, then the order of making.
  // The byte offsets are read once per record, not per comparison, and
  // only the small keys move during the sort; the records move once, when
  // they were not in order already (the common case of a forward walk).
  struct Key {
    std::uint32_t start;
    std::uint32_t end;
    std::uint32_t index;
    auto operator<=>(const Key&) const = default;
  };
  std::pmr::vector<Key> keys(resource_);
  keys.reserve(references.size());
  for (std::size_t i = 0; i < references.size(); ++i) {
    const std::optional<CstNode> node = from_raw_cst(references[i].node);
    keys.push_back(node ? Key{node->start_byte(), node->end_byte(), static_cast<std::uint32_t>(i)}
                        : Key{0, 0, static_cast<std::uint32_t>(i)});
  }
  if (!std::is_sorted(keys.begin(), keys.end())) {
    std::sort(keys.begin(), keys.end());
    std::pmr::vector<ReferenceRecord> sorted(references.get_allocator());
    sorted.reserve(references.size());
    for (const Key& key : keys) sorted.push_back(std::move(references[key.index]));
    references = std::move(sorted);
  }
  // One rehash at most for all the references' entries.
  result.nodes.reserve(result.nodes.size() + references.size());
  for (std::size_t index = 0; index < references.size(); ++index) {
    const ReferenceRecord& reference = references[index];
    for (std::uint32_t s = reference.first_segment; s < reference.end_segment; ++s) {
      const ReferenceSegmentID segment{s};
      VORLAN_POSTCONDITION(segment.raw < segments.size());
      segments[segment.raw].reference = static_cast<std::uint32_t>(index);
    }
    result.nodes.try_emplace(reference.node.id, NodeMapValue::from_reference(ReferenceID{static_cast<std::uint32_t>(index)}));
  }
}

void SourceFileBuilder::finish_build() {
  std::exception_ptr failure;
  if (document_ && document_->parse_result() != nullptr) {
    complete_references();
    if (attach_comments_) {
      try {
        for (const CommentRecord& record : comment_records_) attach_comment(record);
      } catch (...) {
        failure = std::current_exception();
      }
    }
    // A stopped or failed build leaves a partial model: it must not look
    // parsed, or no later build would redo it.
    if (drained_ && !failure) document_->set_build_state(BuildState::Parsed);
  }
  release_text_lock();
  text_ = nullptr;
  reporter_ = default_reporter();
  attach_comments_ = false;
  pending_.clear();
  batch_parent_ = nullptr;
  batch_start_ = 0;
  comment_records_.clear();
  document_.reset();
  drained_ = false;
  if (failure) std::rethrow_exception(failure);
}

// -- References ------------------------------------------------------------------------

ReferenceID SourceFileBuilder::add_reference(BasicDocument& document, BasicAstNode& owner, const CstNode& node,
                                             std::optional<tree_sitter::FieldId> field, std::uint8_t kind,
                                             ReferenceMetadata metadata, std::uint8_t flag) {
  ParseResult* result = document.parse_result();
  VORLAN_PRECONDITION(result != nullptr);
  const auto first = static_cast<std::uint32_t>(result->segments.size());
  const auto id = ReferenceID{static_cast<std::uint32_t>(result->references.size())};
  ReferenceRecord& record = result->references.emplace_back();
  record.scope = &owner;
  record.first_segment = first;
  record.end_segment = first;
  record.scope_kind = owner.kind();
  record.kind = kind;
  record.field_id = field ? field->value() : std::uint16_t{0};
  record.has_field = field.has_value();
  record.flag = flag;
  record.node = to_raw_cst(node);
  record.metadata = metadata;
  return id;
}

ReferenceSegmentID SourceFileBuilder::add_reference_segment(BasicDocument& document, ReferenceID reference,
                                                            StringID name, const CstNode& node) {
  ParseResult* result = document.parse_result();
  VORLAN_PRECONDITION(result != nullptr);
  const auto last = ReferenceID{static_cast<std::uint32_t>(result->references.size() - 1)};
  if (result->references.empty() || reference != last) [[unlikely]] {
    detail::contract_failed_with_format_args(
        "Precondition failed: reference.raw == document.parse_result_->references.size() - 1",
        std::source_location::current(), "Can only add reference segments to the last reference: {} is not {}",
        reference, last);
  }
  const auto id = ReferenceSegmentID{static_cast<std::uint32_t>(result->segments.size())};
  ReferenceSegment& segment = result->segments.emplace_back();
  segment.name = std::move(name);
  segment.node = to_raw_cst(node);
  segment.reference = reference.raw;
  ++result->references.back().end_segment;
  result->nodes.try_emplace(node.id(), NodeMapValue::from_segment(id));
  return id;
}

void SourceFileBuilder::assign_reference_scope(BasicDocument& document, ReferenceID id, BasicAstNode& scope) {
  ParseResult* result = document.parse_result();
  VORLAN_PRECONDITION(result != nullptr);
  if (id.raw >= result->references.size()) [[unlikely]] {
    detail::contract_failed("Precondition failed: id.raw < document.parse_result_->references.size()",
                            std::source_location::current());
  }
  ReferenceRecord& record = result->references[id.raw];
  record.scope = &scope;
  record.scope_kind = scope.kind();
}

ReferenceMetadata& SourceFileBuilder::reference_metadata(ReferenceID id) {
  VORLAN_PRECONDITION(document_.has_value() && document_->parse_result() != nullptr);
  auto& references = document_->parse_result()->references;
  VORLAN_CHECK_INDEX(id.raw, references.size());
  return references[id.raw].metadata;
}

// -- Literals --------------------------------------------------------------------------

namespace {

template <typename T>
T literal_value(SourceFileBuilder& builder, const CstNode& node, std::string_view text, const LiteralResult<T>& result,
                std::string_view type_name) {
  if (result.ok && !result.truncated) return result.value;
  if (result.ok) {
    builder.report(detail::builder_diagnostic(node, "truncation-warning", DiagnosticSeverity::Warning),
                   "{:?} does not fit into {}, value is truncated to {}", text, type_name, result.value);
    return result.value;
  }
  builder.report(detail::builder_diagnostic(node, "syntax-error", DiagnosticSeverity::Error),
                 "Failed to parse {:?} as {}: {}", text, type_name, result.reason);
  return T{};
}

}  // namespace

std::uint64_t SourceFileBuilder::parse_unsigned(const CstNode& node) {
  const std::string_view text = node_text(node);
  return literal_value(*this, node, text, to_unsigned(text), unsigned_type_name);
}

std::int64_t SourceFileBuilder::parse_integer(const CstNode& node) {
  const std::string_view text = node_text(node);
  return literal_value(*this, node, text, to_integer(text), integer_type_name);
}

double SourceFileBuilder::parse_real(const CstNode& node, std::chars_format format) {
  const std::string_view text = node_text(node);
  return literal_value(*this, node, text, to_real(text, format), real_type_name);
}

bool SourceFileBuilder::parse_boolean(const CstNode& node, BooleanCase letter_case) {
  const std::string_view text = node_text(node);
  const LiteralResult<bool> result = to_boolean(text, letter_case);
  if (result.ok) return result.value;
  report(detail::builder_diagnostic(node, "syntax-error", DiagnosticSeverity::Error),
         "Failed to parse {:?} as boolean: {}", text, result.reason);
  return false;
}

}  // namespace vorlan
