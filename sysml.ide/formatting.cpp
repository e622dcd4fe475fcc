#include "sysml.ide/formatting.hpp"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include <spdlog/spdlog.h>

#include "basic_ide/features/syntax.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "grammars/languages.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/kinds.hpp"
#include "sysml.model/types/element.hpp"
#include "sysml.printer/compare.hpp"
#include "sysml.printer/format_text.hpp"
#include "sysml.printer/printer.hpp"

#include <gsl/narrow>

namespace vorlan::sysml::ide {

namespace {

bool has_errors(const std::vector<Diagnostic>& diagnostics) {
  for (const Diagnostic& diagnostic : diagnostics) {
    if (diagnostic.severity == DiagnosticSeverity::Error) return true;
  }
  return false;
}

/// Why `text` does not build the same model as `built`, or nothing when it
/// does. `tree`, when set, is a syntax tree edited in step with `text`.
std::optional<std::string> model_difference(const BuiltText& built, const std::string& text, bool kerml,
                                            const tree_sitter::Tree* tree = nullptr) {
  const BuiltText rebuilt = build_text_for_printing(text, kerml, tree);
  if (has_errors(rebuilt.diagnostics)) return std::string("the formatted text does not parse");
  return compare_models(built.root(), rebuilt.root());
}

/// Whether `text` builds the same model as `built`; when not, says why in
/// the log (an editor's formatting then sends no edit rather than lose text).
bool keeps_model(const BuiltText& built, const std::string& text, bool kerml, const tree_sitter::Tree* tree) {
  const std::optional<std::string> difference = model_difference(built, text, kerml, tree);
  if (!difference) return true;
  spdlog::warn("formatting would change the model ({}), no edit sent", *difference);
  return false;
}

/// The document's text with its version and, when the text document holds
/// one, a copy of its syntax tree of the document's language (the tree has
/// seen every change of the text, so a parse from it redoes only what
/// changed since the last parse). Taken under the text document's lock.
struct Snapshot {
  std::string source;
  std::uint64_t version = 0;
  std::optional<tree_sitter::Tree> tree;

  [[nodiscard]] const tree_sitter::Tree* old_tree() const noexcept { return tree ? &*tree : nullptr; }
};

const TSLanguage* grammar_of(bool kerml) noexcept { return kerml ? tree_sitter_kerml() : tree_sitter_sysml(); }

Snapshot take_snapshot(const TextDocument& text, bool kerml) {
  Snapshot out;
  out.source = text.text();
  out.version = text.version();
  const tree_sitter::Tree* held = text.tree();
  if (held != nullptr && held->language().get() == grammar_of(kerml)) out.tree.emplace(*held);
  return out;
}

/// Row and byte column of a byte offset.
tree_sitter::Point point_at(std::string_view text, std::size_t offset) {
  const std::string_view before = text.substr(0, offset);
  const std::size_t line_start = before.rfind('\n');
  const auto row = static_cast<std::uint32_t>(std::ranges::count(before, '\n'));
  const std::size_t column = line_start == std::string_view::npos ? offset : offset - line_start - 1;
  return tree_sitter::Point{row, static_cast<std::uint32_t>(column)};
}

/// The snapshot's tree with the edit that turns its text into `changed`
/// (one edit over what differs), so that the verifying build parses only
/// the changed part again; none without a tree or past 32-bit offsets.
std::optional<tree_sitter::Tree> tree_for(const Snapshot& snapshot, std::string_view changed) {
  if (!snapshot.tree) return std::nullopt;
  const std::string_view source = snapshot.source;
  if (source.size() > UINT32_MAX || changed.size() > UINT32_MAX) return std::nullopt;
  const std::size_t most = std::min(source.size(), changed.size());
  std::size_t prefix = 0;
  while (prefix < most && source[prefix] == changed[prefix]) ++prefix;
  std::size_t suffix = 0;
  while (suffix < most - prefix && source[source.size() - 1 - suffix] == changed[changed.size() - 1 - suffix]) {
    ++suffix;
  }
  tree_sitter::InputEdit edit;
  edit.start_byte = static_cast<std::uint32_t>(prefix);
  edit.old_end_byte = static_cast<std::uint32_t>(source.size() - suffix);
  edit.new_end_byte = static_cast<std::uint32_t>(changed.size() - suffix);
  edit.start_point = point_at(source, prefix);
  edit.old_end_point = point_at(source, source.size() - suffix);
  edit.new_end_point = point_at(changed, changed.size() - suffix);
  tree_sitter::Tree tree(*snapshot.tree);
  tree.edit(edit);
  return tree;
}

/// The smallest body member around [start, end) of a built text: an element
/// whose owning membership sits in a namespace body, or the membership
/// itself; null when the range lies in none.
const Element* member_around(const BuiltText& built, std::uint32_t start, std::uint32_t end) {
  const std::optional<tree_sitter::Node> built_root = vorlan::ide::syntax_root(built.basic_document());
  if (!built_root) return nullptr;
  for (std::optional<tree_sitter::Node> node = built_root->descendant_for_byte_range(start, end); node;
       node = node->parent()) {
    const std::optional<NodeMapValue> value = built.basic_document().find_syntax_node(node->id());
    if (!value || value->tag() != 0 || value->node() == nullptr) continue;
    const auto& element = static_cast<const Element&>(*value->node());
    const Element* candidate = class_kinds::Membership.contains(element.type_id()) ? &element : element.parent_element();
    if (candidate == nullptr || !class_kinds::Membership.contains(candidate->type_id())) continue;
    const Element* owner = candidate->parent_element();
    if (owner == nullptr || !class_kinds::Namespace.contains(owner->type_id())) continue;
    if (!cst_node(*candidate)) continue;
    return candidate;
  }
  return nullptr;
}

/// Indentation levels of a member: the namespaces above it, the root left out.
std::uint16_t depth_of(const Element& membership) {
  std::uint16_t depth = 0;
  for (const Element* e = membership.parent_element(); e != nullptr; e = e->parent_element()) {
    if (class_kinds::Namespace.contains(e->type_id()) && e->parent_element() != nullptr) ++depth;
  }
  return depth;
}

/// A member printed alone at its depth, leading blanks dropped, no final
/// newline; `source` is the text the member was built from.
std::string print_member_text(const Element& membership, std::string_view source, std::uint16_t depth, bool kerml,
                              bool crlf, const conf::Format& style) {
  ModelPrinter printer(kerml ? PrintMode::KerML : PrintMode::SysML, ModelPrinterConfig{.format = style});
  pprinter::PrinterConfig layout = layout_of(style);
  layout.add_final_newline = false;
  if (crlf) layout.line_end = pprinter::LineEnd::CRLF;
  pprinter::Doc doc;
  std::string printed;
  {
    ModelPrinterContext ctx = printer.bind(doc, source);
    pprinter::CommandRef<> command = print_member(membership, ctx);
    print_deferred_members(ctx);
    for (std::uint16_t i = 0; i < depth; ++i) command = doc.indent(command);
    auto engine = doc.make_printer();
    printed = engine->print(command, layout).text();
  }
  const std::size_t first = printed.find_first_not_of(" \t\r\n");
  printed.erase(0, first == std::string::npos ? printed.size() : first);
  return printed;
}

bool is_blank(char c) noexcept { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

/// What range formatting replaces: [start, end) of the document's text by
/// `text`.
struct MemberEdit {
  std::uint32_t start = 0;
  std::uint32_t end = 0;
  std::string text;
};

/// Where the member's text is replaced and the indentation it is given:
/// from column 0 with the indentation when only blanks precede it on its
/// line (and it is nested), else from its own start.
struct Placement {
  std::uint32_t replace_start = 0;
  std::string prefix;
};

Placement place_member(std::string_view source, std::uint32_t member_start, std::uint16_t depth,
                       const conf::Format& style) {
  std::uint32_t line_start = member_start;
  while (line_start > 0 && source[line_start - 1] != '\n') --line_start;
  const bool blank_before = std::all_of(source.begin() + line_start, source.begin() + member_start, is_blank);
  if (!blank_before || depth == 0) return {member_start, {}};
  const pprinter::PrinterConfig layout = layout_of(style);
  return {line_start, layout.use_spaces ? std::string(std::size_t{depth} * layout.tab_width, ' ')
                                        : std::string(depth, '\t')};
}

// ---- Range formatting in the member's skeleton ----------------------------
//
// A member's model depends on its own text and on the declarations around
// it (the namespaces it is nested in), never on its siblings: the builder
// reads no neighbour (a `then` needs the member after it to parse at all;
// cut, the skeleton does not build clean). So the member can be printed
// and checked in its
// skeleton, the document's text with every other member of the namespaces
// on the way to it cut out: a few hundred bytes instead of the whole text.
// The skeleton is built (notes attached), the member printed from it, and
// the skeleton with the printed member must build the same model and notes.
// Anything the skeleton cannot settle (a text that is not clean, a member
// under an expression, a note that moves, a member that touches its
// neighbours' tokens) sends the request the whole-text way, which prints
// from a build of the whole document and verifies the whole document.

const tree_sitter::LanguageRef& language_ref(bool kerml) {
  static const tree_sitter::LanguageRef kerml_language(tree_sitter_kerml());
  static const tree_sitter::LanguageRef sysml_language(tree_sitter_sysml());
  return kerml ? kerml_language : sysml_language;
}

/// The calling thread's parser of the language (parsers are not shared).
tree_sitter::Parser& thread_parser(bool kerml) {
  thread_local tree_sitter::Parser parsers[2];
  thread_local bool ready[2] = {false, false};
  const std::size_t i = kerml ? 1 : 0;
  if (!ready[i]) ready[i] = parsers[i].set_language(language_ref(kerml));
  return parsers[i];
}

/// Declarations whose body members a skeleton may drop: namespaces that
/// are not expressions (a calculation or constraint usage is a usage with a
/// body; an operator's operands are not members one can drop).
bool is_declaration_body(const tree_sitter::Node& node) {
  const std::optional<Types> kind = type_from_name(node.type());
  if (!kind) return false;
  if (!class_kinds::Namespace.contains(*kind)) return false;
  return !class_kinds::Expression.contains(*kind) || class_kinds::Usage.contains(*kind);
}

/// Whether a syntax node is a membership (a body member; an import is not).
bool is_membership(const tree_sitter::Node& node) {
  const std::optional<Types> kind = type_from_name(node.type());
  return kind && class_kinds::Membership.contains(*kind);
}

/// The largest previous sibling a skeleton keeps.
constexpr std::uint32_t kept_sibling_bytes = 4096;

/// A text with byte ranges cut out, and the way from offsets of the text
/// to offsets of the cut one.
struct Skeleton {
  std::string text;
  /// Cut ranges of the original text, sorted, disjoint.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> cuts;

  [[nodiscard]] std::uint32_t map(std::uint32_t offset) const noexcept {
    std::uint32_t removed = 0;
    for (const auto& [start, end] : cuts) {
      if (end > offset) break;
      removed += end - start;
    }
    return offset - removed;
  }
};

bool children_field(const tree_sitter::TreeCursor& cursor) {
  const std::optional<std::string_view> field = cursor.current_field_name();
  return field && *field == "children";
}

/// The range formatting of the member around [start, end) settled in its
/// skeleton; nothing when the skeleton cannot settle it.
std::optional<MemberEdit> member_edit_in_skeleton(const Snapshot& snapshot, std::uint32_t start, std::uint32_t end,
                                                  bool kerml, const conf::Format& style) {
  const std::string& source = snapshot.source;
  std::optional<tree_sitter::Tree> tree = thread_parser(kerml).parse_string(source, snapshot.old_tree());
  if (!tree) return std::nullopt;
  const tree_sitter::Node root = tree->root_node();
  if (root.has_error()) return std::nullopt;
  const std::optional<tree_sitter::Node> inner = root.descendant_for_byte_range(start, end);
  if (!inner) return std::nullopt;
  std::vector<tree_sitter::Node> path;  // the range's node up to the root
  for (std::optional<tree_sitter::Node> node = inner; node; node = node->parent()) path.push_back(*node);
  std::ranges::reverse(path);

  // Top down: at every level, the body members off the path are cut; the
  // member is the deepest node on the path that is a body member.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> cuts;
  std::size_t member_level = 0;  // index in `path` of the member, 0: none
  std::vector<std::size_t> cuts_above;  // cuts.size() before each level's cuts
  for (std::size_t level = 0; level + 1 < path.size(); ++level) {
    cuts_above.push_back(cuts.size());
    const tree_sitter::Node& next = path[level + 1];
    tree_sitter::TreeCursor cursor(path[level]);
    if (!cursor.goto_first_child()) break;
    do {
      if (!children_field(cursor)) continue;
      const tree_sitter::Node child = cursor.current_node();
      if (child.id() == next.id()) {
        if (!is_membership(child)) continue;  // an import: the member is above
        if (!is_declaration_body(path[level])) return std::nullopt;
        member_level = level + 1;
      } else {
        cuts.emplace_back(child.start_byte(), child.end_byte());
      }
    } while (cursor.goto_next_sibling());
  }
  if (member_level == 0) return std::nullopt;
  // Only the member's level and those above it lose their members.
  if (member_level < cuts_above.size()) cuts.resize(cuts_above[member_level]);
  // The member's previous sibling stays when it is small: a succession
  // written `then` starts at it, and the notes between the two attach as
  // in the document.
  const auto own_level = cuts.begin() + static_cast<std::ptrdiff_t>(cuts_above[member_level - 1]);
  const auto after_previous = std::ranges::find_if(
      own_level, cuts.end(), [&](const auto& cut) { return cut.first >= path[member_level].start_byte(); });
  if (after_previous != own_level) {
    const auto previous = std::prev(after_previous);
    if (previous->second - previous->first <= kept_sibling_bytes) cuts.erase(previous);
  }
  const tree_sitter::Node member = path[member_level];
  // No ancestor of the member may be an expression: operands are no members.
  for (std::size_t level = 0; level < member_level; ++level) {
    const std::optional<Types> kind = type_from_name(path[level].type());
    if (kind && class_kinds::Expression.contains(*kind) && !class_kinds::Usage.contains(*kind)) return std::nullopt;
  }
  std::ranges::sort(cuts);

  Skeleton skeleton;
  skeleton.cuts = std::move(cuts);
  std::uint32_t at = 0;
  for (const auto& [cut_start, cut_end] : skeleton.cuts) {
    if (cut_start < at) return std::nullopt;  // overlapping cuts: not a plain nesting
    skeleton.text.append(source, at, cut_start - at);
    at = cut_end;
  }
  skeleton.text.append(source, at, std::string::npos);

  // The member's edges in the document: what precedes and follows its text
  // must keep the printed tokens apart as they kept the old ones.
  const std::uint32_t member_start = member.start_byte();
  const std::uint32_t member_end = member.end_byte();
  const auto separates = [](char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == '{' || c == '}' ||
           c == ';';
  };
  if (member_end < source.size() && !separates(source[member_end]) && source[member_end] != '/') return std::nullopt;

  const BuiltText built = build_text_for_printing(skeleton.text, kerml);
  if (has_errors(built.diagnostics)) return std::nullopt;
  const std::uint32_t skeleton_start = skeleton.map(member_start);
  const std::uint32_t skeleton_end = skeleton.map(member_end);
  const Element* membership = member_around(built, skeleton.map(start), skeleton.map(end));
  if (membership == nullptr) return std::nullopt;
  const std::optional<CstNode> membership_node = cst_node(*membership);
  if (!membership_node || membership_node->start_byte() != skeleton_start ||
      membership_node->end_byte() != skeleton_end) {
    return std::nullopt;
  }
  const std::uint16_t depth = depth_of(*membership);
  Placement placement = place_member(source, member_start, depth, style);
  if (placement.replace_start == member_start && member_start > 0 && !separates(source[member_start - 1]) &&
      source[member_start - 1] != '/') {
    return std::nullopt;
  }
  std::string printed = print_member_text(*membership, skeleton.text, depth, kerml, vorlan::ide::has_crlf(source), style);
  if (!printed.empty() && member_end < source.size() && !separates(source[member_end]) && printed.back() != ';' &&
      printed.back() != '}') {
    return std::nullopt;
  }
  printed.insert(0, placement.prefix);
  const std::uint32_t skeleton_replace = skeleton.map(placement.replace_start);
  std::string changed = skeleton.text;
  changed.replace(skeleton_replace, skeleton_end - skeleton_replace, printed);
  if (changed != skeleton.text && model_difference(built, changed, kerml)) return std::nullopt;
  return MemberEdit{placement.replace_start, member_end, std::move(printed)};
}

/// Range formatting the whole-text way: the document built whole, the member
/// printed from it, the whole changed text verified. Nothing when there is
/// no member or the edit would change the model (logged).
std::optional<MemberEdit> member_edit_in_document(const Snapshot& snapshot, std::uint32_t start, std::uint32_t end,
                                                  bool kerml, const conf::Format& style) {
  const std::string& source = snapshot.source;
  const BuiltText built = build_text_for_printing(source, kerml, snapshot.old_tree());
  if (has_errors(built.diagnostics)) return std::nullopt;
  const Element* membership = member_around(built, start, end);
  if (membership == nullptr) return std::nullopt;
  const std::uint16_t depth = depth_of(*membership);
  const tree_sitter::Node node = *cst_node(*membership);
  const Placement placement = place_member(source, node.start_byte(), depth, style);
  std::string printed = print_member_text(*membership, source, depth, kerml, vorlan::ide::has_crlf(source), style);
  printed.insert(0, placement.prefix);
  std::string changed = source;
  changed.replace(placement.replace_start, node.end_byte() - placement.replace_start, printed);
  if (changed != source) {
    const std::optional<tree_sitter::Tree> tree = tree_for(snapshot, changed);
    if (!keeps_model(built, changed, kerml, tree ? &*tree : nullptr)) return std::nullopt;
  }
  return MemberEdit{placement.replace_start, node.end_byte(), std::move(printed)};
}

}  // namespace

std::optional<vorlan::ide::TextEditUtf8> format_document(const BasicDocument& document, const conf::Format& style) {
  const shared_text_document_t text_document = document.text_document();
  if (text_document == nullptr) return std::nullopt;
  const std::optional<tree_sitter::Node> root = vorlan::ide::syntax_root(document);
  if (root && root->has_error()) return std::nullopt;
  const bool kerml = document.language().view() != "sysml";
  const Snapshot snapshot = take_snapshot(*text_document->lock_shared(), kerml);
  const std::string& source = snapshot.source;
  std::string formatted;
  const BuiltText built = build_text_for_printing(source, kerml, snapshot.old_tree());
  if (has_errors(built.diagnostics)) return std::nullopt;
  try {
    ModelPrinter printer(kerml ? PrintMode::KerML : PrintMode::SysML, ModelPrinterConfig{.format = style});
    pprinter::PrinterConfig layout = layout_of(style);
    if (vorlan::ide::has_crlf(source)) layout.line_end = pprinter::LineEnd::CRLF;
    formatted = print_to_string(built.root(), printer, layout);
  } catch (const std::exception& e) {
    spdlog::warn("formatting failed ({}), no edit sent", e.what());
    return std::nullopt;
  }
  if (formatted != source) {
    const std::optional<tree_sitter::Tree> tree = tree_for(snapshot, formatted);
    if (!keeps_model(built, formatted, kerml, tree ? &*tree : nullptr)) return std::nullopt;
  }
  auto text = text_document->lock_shared();
  if (text->version() != snapshot.version || text->text() != source) return std::nullopt;
  const RangeUtf8 whole{{0, 0}, text->utf8_position_at(source.size())};
  return vorlan::ide::minimal_edit(*text, whole, formatted);
}

namespace {

std::optional<vorlan::ide::TextEditUtf8> format_range_ways(const BasicDocument& document, RangeUtf8 range,
                                                           const conf::Format& style, bool skeleton, bool whole) {
  const shared_text_document_t text_document = document.text_document();
  if (text_document == nullptr) return std::nullopt;
  const std::optional<tree_sitter::Node> root = vorlan::ide::syntax_root(document);
  if (!root || root->has_error()) return std::nullopt;
  if (range.end < range.start) std::swap(range.start, range.end);
  const bool kerml = document.language().view() != "sysml";
  Snapshot snapshot;
  std::uint32_t start = 0;
  std::uint32_t end = 0;
  {
    auto text = text_document->lock_shared();
    snapshot = take_snapshot(*text, kerml);
    start = gsl::narrow<std::uint32_t>(text->offset_at(range.start));
    end = gsl::narrow<std::uint32_t>(text->offset_at(range.end));
  }
  std::optional<MemberEdit> edit;
  if (skeleton) {
    // Whatever goes wrong in the skeleton is the whole text's to settle
    // (and to report).
    try {
      edit = member_edit_in_skeleton(snapshot, start, end, kerml, style);
    } catch (const std::exception&) {
      edit.reset();
    }
  }
  try {
    if (!edit && whole) edit = member_edit_in_document(snapshot, start, end, kerml, style);
  } catch (const std::exception& e) {
    spdlog::warn("formatting failed ({}), no edit sent", e.what());
    return std::nullopt;
  }
  if (!edit) return std::nullopt;
  auto text = text_document->lock_shared();
  if (text->version() != snapshot.version || text->text() != snapshot.source) return std::nullopt;
  const RangeUtf8 replaced{text->utf8_position_at(edit->start), text->utf8_position_at(edit->end)};
  return vorlan::ide::minimal_edit(*text, replaced, edit->text);
}

}  // namespace

std::optional<vorlan::ide::TextEditUtf8> format_range(const BasicDocument& document, RangeUtf8 range,
                                                     const conf::Format& style) {
  return format_range_ways(document, range, style, true, true);
}

std::optional<vorlan::ide::TextEditUtf8> format_range_by(RangeWay way, const BasicDocument& document,
                                                        RangeUtf8 range, const conf::Format& style) {
  return format_range_ways(document, range, style, way == RangeWay::Skeleton, way == RangeWay::WholeText);
}

std::optional<vorlan::ide::TextEditUtf8> format_on_type(const BasicDocument& document, PositionUtf8 position,
                                                        const conf::Format& style) {
  const std::optional<tree_sitter::Node> root = vorlan::ide::syntax_root(document);
  if (!root || root->child_count() == 0) return std::nullopt;
  const tree_sitter::Point first = root->child(0)->start_point();
  if (position.line < first.row || (position.line == first.row && position.character <= first.column)) {
    return std::nullopt;
  }
  return format_range(document, RangeUtf8{position, position}, style);
}

}  // namespace vorlan::sysml::ide
