// The model builder's framework: the language tables, the per-item step,
// elements of node types, parentless relationships, references, the kind
// checks, names, strings and notes. The field builders and handlers are in
// field_builders.cpp.
#include "sysml.parser/model_builder.hpp"

#include <array>
#include <string>

#include "basic_parser/source_file_builder_detail.hpp"
#include "basic_parser/tree_sitter_navigation.hpp"
#include "core/contract.hpp"
#include "core/text.hpp"
#include "grammars/languages.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/types/namespace.hpp"
#include "sysml.parser/note_text.hpp"

namespace vorlan::sysml {

namespace {

BasicLanguageTables::Config table_config(const tree_sitter::LanguageRef& language) {
  BasicLanguageTables::Config config;
  // The node types the builder knows are the kind names (index = kind);
  // a field's position is its builder field.
  config.types = vorlan::sysml::detail::kind_names;
  config.fields = builder_field_names;
  config.symbols = resolve_language_symbols(language);
  config.affix = Suffix{"Reference"};
  return config;
}

// A field every grammar of the builder defines; a grammar without it is
// not one the builder can work with.
tree_sitter::FieldId required_field(const tree_sitter::LanguageRef& language, std::string_view name) {
  const std::optional<tree_sitter::FieldId> field = language.field_id_for_name(name);
  VORLAN_POSTCONDITION_FMT(field.has_value(), "The grammar has no field '{}'", name);
  return *field;
}

const StringID& doc_note_kind() {
  static const StringID kind("doc-note");
  return kind;
}

const StringID& invalid_escape_code() {
  static const StringID code("invalid-escape");
  return code;
}

}  // namespace

// -- Language tables ---------------------------------------------------------------------

ModelBuilder::LanguageTables::LanguageTables(tree_sitter::LanguageRef language, bool kerml_language)
    : BasicLanguageTables(language, table_config(language)), kerml(kerml_language) {
  const FieldTable& positions = fields();
  dispatch.assign(positions.size(), no_builder_field);
  std::array<bool, builder_field_count> present{};
  for (std::size_t id = 0; id < positions.size(); ++id) {
    if (!positions[id]) continue;
    dispatch[id] = static_cast<std::uint8_t>(*positions[id]);
    present[*positions[id]] = true;
  }
  for (std::size_t field = 0; field < builder_field_count; ++field) {
    if (present[field]) fields_in_order.push_back(static_cast<BuilderField>(field));
  }
  open_paren = language.symbol_for_name("(", false).value_or(tree_sitter::Symbol(0));
  close_paren = language.symbol_for_name(")", false).value_or(tree_sitter::Symbol(0));
  comma = language.symbol_for_name(",", false).value_or(tree_sitter::Symbol(0));
  is_global = required_field(language, "is_global");
  target = required_field(language, "target");
  source = required_field(language, "source");
}

const ModelBuilder::LanguageTables& ModelBuilder::sysml_tables() {
  static const LanguageTables tables(tree_sitter::LanguageRef(tree_sitter_sysml()), false);
  return tables;
}

const ModelBuilder::LanguageTables& ModelBuilder::kerml_tables() {
  static const LanguageTables tables(tree_sitter::LanguageRef(tree_sitter_kerml()), true);
  return tables;
}

// -- Construction ------------------------------------------------------------------------

ModelBuilder::ModelBuilder(bool kerml, std::pmr::memory_resource* resource, OptionalRef<SysMLDocument> document)
    : AstBuilder(tables_for(kerml), resource, std::move(document)),
      tables_(&tables_for(kerml)),
      escape_reporter_{this},
      target_field_(tables_->target),
      source_field_(tables_->source) {}

ModelBuilder::~ModelBuilder() = default;

// -- The per-item step -------------------------------------------------------------------

void ModelBuilder::build_item(PendingItem& item) {
  // A target released since it was queued (a membership replaced in text
  // the grammar recovered from) has nothing left to build, and its node
  // must not map to it.
  if (item.target != nullptr && !static_cast<Element*>(item.target)->is_alive()) {
    item.target = nullptr;
    return;
  }
  const BuildResult result = build_element(item);
  if (result.built && result.element != nullptr) {
    for (BorrowedCursor walk = children(item.node, nullptr); !walk.at_end(); walk.next()) {
      const auto [child, field] = walk.current();
      BuildResult ignored;
      dispatch_field(ignored, *result.element, child, field);
    }
  } else if (result.built) {
    // Nothing was built for the node (inside an ERROR node, or a node type
    // the builder does not know): what lies below may still build.
    for (BorrowedCursor walk = children(item.node, nullptr); !walk.at_end(); walk.next()) {
      const auto [child, field] = walk.current();
      if (!child.is_named()) {
        const tree_sitter::Symbol symbol = child.symbol();
        if (symbol == tables_->open_paren || symbol == tables_->close_paren || symbol == tables_->comma) continue;
      }
      push_pending(nullptr, child, field);
    }
  }
  if (!relationship_queue.empty()) {
    push_pending_batch(relationship_queue);
    relationship_queue.clear();
  }
}

ModelBuilder::BuildResult ModelBuilder::build_element(const PendingItem& item) {
  if (item.target != nullptr) return {static_cast<Element*>(item.target), true};
  if (item.parent != nullptr && item.has_field) {
    BuildResult out{nullptr, true};
    dispatch_field(out, *static_cast<Element*>(item.parent), item.node, item.field());
    return out;
  }
  const std::optional<SymbolType<>> type = lookup_node_type(item.node, item.parent == nullptr);
  if (!type) return {nullptr, true};
  const Types kind = kind_of(*type);
  if (type->has_affix) {
    Element* owner = static_cast<Element*>(item.parent);
    bool in_error = false;
    if (owner == nullptr) std::tie(owner, in_error) = enclosing_owner(item.node);
    const ReferenceResult reference = build_reference(owner, item.node, item.field(), kind, builder_metadata::target,
                                                      in_error);
    return {reference.element, false};
  }
  if (class_kinds::Relationship.contains(kind)) {
    if (std::optional<BuildResult> result = build_parentless_relationship(item.node, kind)) return *result;
  }
  return {&model().create_element(kind), true};
}

std::pair<Element*, bool> ModelBuilder::enclosing_owner(const CstNode& node) const {
  const ParseResult* result = model().parse_result();
  CstNode at = tree_sitter::root_of(node);
  CstNode good = at;
  while (true) {
    const std::optional<CstNode> child = at.child_with_descendant(node);
    if (!child || *child == node) break;
    at = *child;
    if (!at.is_error()) good = at;
  }
  Element* owner = nullptr;
  if (result != nullptr) {
    if (const std::optional<NodeMapValue> value = result->find(good.id())) owner = static_cast<Element*>(value->node());
  }
  return {owner, !(good == at)};
}

std::optional<SymbolType<>> ModelBuilder::lookup_node_type(const CstNode& node, bool quiet) {
  if (!node_type_name(node)) {
    report(vorlan::detail::builder_diagnostic(node, "type-error", DiagnosticSeverity::Error),
           "Unnamed node at {}:{}-{}:{}",
           node.start_point().row, node.start_point().column, node.end_point().row, node.end_point().column);
    return std::nullopt;
  }
  if (std::optional<SymbolType<>> type = node_type(node)) return type;
  if (!quiet) {
    report(vorlan::detail::builder_diagnostic(node, "type-error", DiagnosticSeverity::Error), "Unknown node type '{}'",
           *node_type_name(node));
  }
  return std::nullopt;
}

ModelBuilder::ReferenceResult ModelBuilder::build_reference(Element* owner, const CstNode& node,
                                                             std::optional<tree_sitter::FieldId> field, Types kind,
                                                             ReferenceMetadata metadata, bool in_error) {
  SysMLDocument& document = model();
  // Without an owner the placeholder namespace stands as the scope; nothing
  // is written to it (see the header).
  BasicAstNode& scope = owner != nullptr ? static_cast<BasicAstNode&>(*owner)
                                         : static_cast<BasicAstNode&>(*placeholder_namespace_reference());
  const ReferenceID id =
      add_reference(document, scope, node, field, static_cast<std::uint8_t>(kind), metadata, in_error ? 1 : 0);
  for (BorrowedCursor walk = children(node, nullptr); !walk.at_end(); walk.next()) {
    const auto [child, child_field] = walk.current();
    if (child_field == tables_->is_global) {
      reference_metadata(id).flags |= reference_flags::global;
      continue;
    }
    add_reference_segment(document, id, parse_as_identifier(node_text(child), nullptr, 0), child);
  }
  return {select_placeholder_reference(kind).get(), id};
}

// -- Kind checks ------------------------------------------------------------------------

bool ModelBuilder::check_kind(const CstNode& node, std::uint8_t kind, const KindFilter& filter) {
  if (kind < kind_count && filter.contains(static_cast<Types>(kind))) return true;
  report(vorlan::detail::builder_diagnostic(node, "type-error", DiagnosticSeverity::Error),
         "Invalid type '{}', expected one of {}", type_name(static_cast<Types>(kind)), filter);
  return false;
}

bool ModelBuilder::expect_kind(const CstNode& node, Types kind) {
  const std::optional<SymbolType<>> type = node_type(node);
  if (type && kind_of(*type) == kind && !type->has_affix) return true;
  report(vorlan::detail::builder_diagnostic(node, "type-error", DiagnosticSeverity::Error),
         "Invalid type '{}', expected {}",
         type ? type_name(kind_of(*type)) : std::string_view("unknown"), type_name(kind));
  return false;
}

void ModelBuilder::report_orphan_node(const CstNode& child) {
  report(vorlan::detail::builder_diagnostic(child, "internal-error", DiagnosticSeverity::Error),
         "Orphan {} node without a field: {}", language_name(), node_type_name(child).value_or("?"));
}

// -- Names, strings and notes ---------------------------------------------------------------

StringID ModelBuilder::parse_name(const CstNode& node) {
  return parse_as_identifier(node_text(node), invalid_escape_callback(), node.start_byte());
}

UnescapeBuffer ModelBuilder::parse_string_literal(const CstNode& node) {
  std::string_view text = node_text(node);
  std::size_t offset = node.start_byte();
  if (text.starts_with('"')) {
    text = strip_quotes(text, '"', offset);
  } else if (text.ends_with('"')) {
    text.remove_suffix(1);
  }
  UnescapeBuffer buffer;
  unescape_to(buffer, text, invalid_escape_callback(), offset);
  return buffer;
}

void ModelBuilder::report_invalid_escape(std::size_t offset, std::string_view rest) {
  DocumentSegment segment;
  if (const TextDocument* text = text_document()) {
    segment.range.start = text->position_at(offset);
  }
  segment.range.end = segment.range.start;
  segment.range.end.character += 2;
  segment.offset = offset;
  segment.end = offset + 2;
  DiagnosticArgs args = vorlan::detail::builder_diagnostic(segment, "invalid-escape", DiagnosticSeverity::Warning);
  args.code = invalid_escape_code();
  report(std::move(args), "Invalid escape sequence '\\{}'", rest.substr(0, 1));
}

void ModelBuilder::build_comment_body(const CstNode& node, std::pmr::string& target) {
  join_note_lines(target, node_text(node), NoteLines::keep_trailing_blanks);
  const std::string_view trimmed = trim_right(std::string_view(target));
  target.resize(trimmed.size());
  if (target.find('\n') == std::pmr::string::npos) {
    const std::size_t lead = target.size() - trim_left(std::string_view(target)).size();
    target.erase(0, lead);
  }
}

void ModelBuilder::do_attach_comment(std::optional<NodeMapValue>& target, AstComment& comment,
                                     const CommentCandidates& candidates, const CommentRecord& record) {
  NormalNote note = normalise_note(comment.text, comment.multiline);
  comment.text.assign(note.text);
  if (note.documentation) comment.kind = doc_note_kind();
  SourceFileBuilder::do_attach_comment(target, comment, candidates, record);
}

}  // namespace vorlan::sysml
