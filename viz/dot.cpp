#include "viz/dot.hpp"

#include <algorithm>
#include <span>

#include "core/debug_escape.hpp"
#include "core/random.hpp"
#include "core/text.hpp"
#include "core/utf8.hpp"
#include "pprinter/commands.hpp"
#include "viz/kinds.hpp"

namespace vorlan::sysml::viz {

using vorlan::viz::BinaryEdge;
using vorlan::viz::Children;
using vorlan::viz::Identifier;
using vorlan::viz::Parent;
using vorlan::viz::Storage;

// ---- Escaping -----------------------------------------------------------------

void write_escaped(fmt::memory_buffer& out, std::string_view text, const LabelMarkup& markup) {
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p < end) {
    const auto byte = static_cast<unsigned char>(*p);
    if (byte >= 0x80) {
      char32_t cp = 0;
      const char* next = vorlan::detail::decode_utf8(p, end, cp, static_cast<char32_t>(0xFFFFFFFFu));
      if (cp == static_cast<char32_t>(0xFFFFFFFFu)) {
        out.append(std::string_view("\xEF\xBF\xBD"));
      } else {
        out.append(p, next);
      }
      p = next;
      continue;
    }
    ++p;
    switch (byte) {
      case '"': out.append(markup.quote); continue;
      case '&': out.append(markup.ampersand); continue;
      case '<': out.append(markup.less); continue;
      case '>': out.append(markup.greater); continue;
      case '\b': out.append(std::string_view("\\b")); continue;
      case '\t': out.append(std::string_view("\\t")); continue;
      case '\n': out.append(std::string_view("\\n")); continue;
      case '\v': out.append(std::string_view("\\v")); continue;
      case '\f': out.append(std::string_view("\\f")); continue;
      case '\r': out.append(std::string_view("\\r")); continue;
      default:
        break;
    }
    if (byte < 0x20 || byte == 0x7F) {
      fmt::format_to(fmt::appender(out), "\\x{:02X}", byte);
    } else {
      out.push_back(static_cast<char>(byte));
    }
  }
}

void write_note_text(fmt::memory_buffer& out, std::string_view text, const LabelMarkup& markup,
                     std::size_t extra_backslashes) {
  // Runs of plain printable ASCII are copied whole; everything else goes
  // through the C-style escaper, '<', '>' and '&' become entities.
  auto plain = [](unsigned char c) {
    return c >= 0x20 && c < 0x7F && c != '"' && c != '\\' && c != '<' && c != '>' && c != '&';
  };
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t j = i;
    while (j < text.size() && plain(static_cast<unsigned char>(text[j]))) ++j;
    if (j > i) {
      out.append(text.substr(i, j - i));
      i = j;
      continue;
    }
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '<' || c == '>' || c == '&') {
      out.append(c == '<' ? markup.less : c == '>' ? markup.greater : markup.ampersand);
      ++i;
      continue;
    }
    if (c < 0x80) {
      vorlan::detail::write_escaped_debug(out, text.substr(i, 1), extra_backslashes);
      ++i;
      continue;
    }
    while (j < text.size() && static_cast<unsigned char>(text[j]) >= 0x80) ++j;
    vorlan::detail::write_escaped_debug(out, text.substr(i, j - i), extra_backslashes);
    i = j;
  }
}

// ---- Label printer -------------------------------------------------------------

LabelPrinter::LabelPrinter() = default;
LabelPrinter::~LabelPrinter() = default;

LabelPrinter::Printed LabelPrinter::print(fmt::memory_buffer& out, pprinter::CommandHandle command,
                                          const pprinter::Doc& document, const pprinter::PrinterConfig& config,
                                          std::uint64_t column) {
  if (!engine_) engine_ = document.make_printer();
  if (!output_ || !(output_->doc() == document)) output_.emplace(document);
  engine_->print_into(*output_, command.resolve(document), config, pprinter::PrintStart{column, 0});
  Printed printed{out.size(), false};
  for (const pprinter::Command* piece : output_->pieces()) {
    std::string_view text = pprinter::text_of(*piece);
    if (!text.empty() && text.back() == '\n') {
      text.remove_suffix(1);
      if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
      write_escaped(out, text, markup);
      out.append(markup.left_line_break);
      printed.last_line = out.size();
      printed.line_break = true;
    } else {
      write_escaped(out, text, markup);
    }
  }
  return printed;
}

namespace {

// ---- The rendering context ----------------------------------------------------------

struct DotContext {
  DotContext(const Graph& g, fmt::memory_buffer& buffer, LabelPrinter& printer)
      : graph(g),
        out(buffer),
        labels(printer),
        node_ids(g.nodes().find<Identifier>()),
        node_short(g.nodes().find<ShortIdentifier>()),
        node_attributes(g.nodes().find<NodeAttributes>()),
        node_prefixes(g.nodes().find<Prefixes>()),
        node_decls(g.nodes().find<TypeDecl>()),
        notes(g.nodes().find<Note>()),
        parents(g.nodes().find<Parent>()),
        children(g.nodes().find<Children>()),
        edge_ids(g.edges().find<Identifier>()),
        edge_short(g.edges().find<ShortIdentifier>()),
        edge_attributes(g.edges().find<EdgeAttributes>()),
        edge_decls(g.edges().find<TypeDecl>()),
        binary(g.edges().find<BinaryEdge>()),
        nary(g.edges().find<NaryEdge>()),
        edge_prefixes(g.edges().find<Prefixes>()) {
    labels.markup = html_markup;
    config.line_width = 40;
    config.tab_width = 2;
    config.line_end = pprinter::LineEnd::LF;
    config.use_spaces = true;
    config.add_final_newline = false;
  }

  const Graph& graph;
  fmt::memory_buffer& out;
  LabelPrinter& labels;
  Storage<Node, Identifier>* node_ids;
  Storage<Node, ShortIdentifier>* node_short;
  Storage<Node, NodeAttributes>* node_attributes;
  Storage<Node, Prefixes>* node_prefixes;
  Storage<Node, TypeDecl>* node_decls;
  Storage<Node, Note>* notes;
  Storage<Node, Parent>* parents;
  Storage<Node, Children>* children;
  Storage<Edge, Identifier>* edge_ids;
  Storage<Edge, ShortIdentifier>* edge_short;
  Storage<Edge, EdgeAttributes>* edge_attributes;
  Storage<Edge, TypeDecl>* edge_decls;
  Storage<Edge, BinaryEdge>* binary;
  Storage<Edge, NaryEdge>* nary;
  Storage<Edge, Prefixes>* edge_prefixes;
  pprinter::PrinterConfig config;
  /// The nested view: nodes with children are clusters.
  bool nested = false;
};

template <typename E, typename T>
const T* find(Storage<E, T>* storage, E entity) noexcept {
  return storage == nullptr ? nullptr : storage->find(entity);
}

std::uint32_t index_of(Node node) noexcept { return vorlan::viz::entity_index(node); }

void append_number(fmt::memory_buffer& out, std::uint32_t value) {
  const fmt::format_int text(value);
  out.append(text.data(), text.data() + text.size());
}

/// Levels of indentation written at most: deeper statements stay at this
/// column, so that the nested view of a deep model grows linearly with its
/// depth (20,000 nested packages would otherwise write 2 GB of spaces).
constexpr std::size_t max_indent_levels = 64;

void write_indent(fmt::memory_buffer& out, std::size_t level) {
  for (std::size_t i = 0; i < std::min(level, max_indent_levels); ++i) out.append(std::string_view("  "));
}

bool ends_with(const fmt::memory_buffer& out, std::string_view suffix) {
  return out.size() >= suffix.size() && std::string_view(out.data() + out.size() - suffix.size(), suffix.size()) == suffix;
}

bool has_children(const DotContext& ctx, Node node) {
  const Children* children = find(ctx.children, node);
  return children != nullptr && !children->nodes.empty();
}

/// "#name", or "#'name'" for a name that is no basic name.
void write_prefixes(fmt::memory_buffer& out, const Prefixes& prefixes, const LabelMarkup& markup) {
  bool first = true;
  for (const StringID& name : prefixes.names) {
    if (!first) out.push_back(' ');
    first = false;
    out.push_back('#');
    const std::string_view text = name.view();
    if (is_ascii_identifier(text)) {
      out.append(text);
    } else {
      out.push_back('\'');
      write_note_text(out, text, markup, 1);
      out.push_back('\'');
    }
  }
}

bool write_node_heading(fmt::memory_buffer& out, const NodeAttributes& attributes, const Prefixes* prefixes,
                        const LabelMarkup& markup) {
  const auto keyword = node_keyword(attributes);
  const bool has_prefixes = prefixes != nullptr && !prefixes->names.empty();
  if (!keyword && !has_prefixes) return false;
  out.append(std::string_view("«"));
  bool written = false;
  if (has_prefixes) {
    write_prefixes(out, *prefixes, markup);
    written = true;
  }
  for (const std::string_view word : modifier_words(attributes)) {
    if (written) out.push_back(' ');
    out.append(word);
    written = true;
  }
  if (keyword) {
    if (written) out.push_back(' ');
    out.append(*keyword);
  }
  out.append(std::string_view("»"));
  return true;
}

bool write_edge_heading(fmt::memory_buffer& out, const EdgeAttributes& attributes, const Prefixes* prefixes,
                        std::string_view prefix_text, const LabelMarkup& markup) {
  const auto keyword = edge_keyword(attributes);
  const std::uint8_t visibility = attributes.flags & edge_flags::visibility_mask;
  const bool has_visibility = visibility != 3;
  const bool has_prefixes = prefixes != nullptr && !prefixes->names.empty();
  if (!keyword && !has_visibility && !has_prefixes) return false;
  out.append(prefix_text);
  if (!has_visibility && !has_prefixes) {
    if (keyword->bracketed) {
      out.append(std::string_view("«"));
      out.append(keyword->text);
      out.append(std::string_view("»"));
    } else {
      out.append(keyword->text);
    }
  } else {
    out.append(std::string_view("«"));
    if (has_prefixes) write_prefixes(out, *prefixes, markup);
    if (has_prefixes && has_visibility) out.push_back(' ');
    if (has_visibility) {
      static constexpr std::string_view words[] = {"private", "protected", "public"};
      out.append(words[visibility]);
    }
    if (keyword && keyword->bracketed) {
      out.push_back(' ');
      out.append(keyword->text);
      out.append(std::string_view("»"));
    } else if (keyword) {
      out.append(std::string_view("» "));
      out.append(keyword->text);
    } else {
      out.append(std::string_view("»"));
    }
  }
  switch (attributes.kind) {
    case Types::Import:
    case Types::NamespaceImport:
    case Types::MembershipImport:
    case Types::Expose:
    case Types::MembershipExpose:
    case Types::NamespaceExpose:
      if ((attributes.flags & edge_flags::emphasis) != 0) {
        out.append(std::string_view("**"));
      } else if (attributes.kind == Types::NamespaceImport || attributes.kind == Types::NamespaceExpose) {
        out.push_back('*');
      }
      break;
    default:
      break;
  }
  return true;
}

/// The width of the line being written: from the later of `start` and the
/// last line break to the end of the buffer.
std::uint64_t current_column(const fmt::memory_buffer& out, std::size_t start) {
  return display_width(std::string_view(out.data() + start, out.size() - start));
}

bool write_declaration(DotContext& ctx, const StringID* name, const StringID* short_name, const TypeDecl* decl,
                       std::string_view separator) {
  fmt::memory_buffer& out = ctx.out;
  const LabelMarkup& markup = ctx.labels.markup;
  std::size_t line_start = out.size();
  bool written = false;
  if (short_name != nullptr) {
    out.append(separator);
    out.append(markup.less);
    write_escaped(out, short_name->view(), markup);
    out.append(markup.greater);
    if (name != nullptr) {
      out.push_back(' ');
      write_escaped(out, name->view(), markup);
    }
    written = true;
  } else if (name != nullptr) {
    out.append(separator);
    write_escaped(out, name->view(), markup);
    written = true;
  }
  if (decl == nullptr) return written;
  bool broke = false;
  const pprinter::Doc& document = ctx.graph.label_document();
  for (const auto& part : {decl->specialization, decl->middle}) {
    if (!part) continue;
    std::uint64_t column = current_column(out, line_start);
    if (!written) {
      out.append(separator);
      written = true;
    }
    if (column > ctx.config.tab_width) {
      // A group of a lead-in and the part: a space while no part broke a
      // line, else a line break unless the part fits flat after a space.
      const std::size_t before = out.size();
      if (!broke) {
        out.push_back(' ');
        const auto printed = ctx.labels.print(out, *part, document, ctx.config, column + 1);
        if (printed.line_break) line_start = printed.last_line;
        broke = broke || printed.line_break;
      } else {
        out.push_back(' ');
        auto printed = ctx.labels.print(out, *part, document, ctx.config, column + 1);
        if (printed.line_break) {
          out.resize(before);
          out.append(markup.left_line_break);
          line_start = out.size();
          printed = ctx.labels.print(out, *part, document, ctx.config, 0);
          if (printed.line_break) line_start = printed.last_line;
        }
      }
    } else {
      const auto printed = ctx.labels.print(out, *part, document, ctx.config, column);
      if (printed.line_break) line_start = printed.last_line;
      broke = broke || printed.line_break;
    }
  }
  if (decl->value) {
    if (written) out.push_back(' ');
    written = true;
    const auto printed = ctx.labels.print(out, *decl->value, document, ctx.config, current_column(out, line_start));
    broke = broke || printed.line_break;
  }
  if (broke) out.append(markup.left_line_break);
  return written;
}

void write_body_lines(fmt::memory_buffer& out, std::string_view body, const LabelMarkup& markup) {
  if (body.empty()) return;
  while (true) {
    const std::size_t feed = body.find('\n');
    write_note_text(out, body.substr(0, feed), markup);
    out.append(markup.left_line_break);
    if (feed == std::string_view::npos) return;
    body.remove_prefix(feed + 1);
  }
}

void write_names_of(DotContext& ctx, const MetadataAttribute& attribute) {
  const LabelMarkup& markup = ctx.labels.markup;
  const bool has_short = !attribute.short_name.view().empty();
  const bool has_name = !attribute.name.view().empty();
  if (has_short) {
    ctx.out.append(markup.less);
    write_escaped(ctx.out, attribute.short_name.view(), markup);
    ctx.out.append(markup.greater);
    if (has_name) ctx.out.push_back(' ');
  }
  if (has_name) write_escaped(ctx.out, attribute.name.view(), markup);
}

void write_node_label(DotContext& ctx, Node node, const NodeAttributes& attributes) {
  fmt::memory_buffer& out = ctx.out;
  const LabelMarkup& markup = ctx.labels.markup;
  const Note* note = find(ctx.notes, node);
  const bool heading = write_node_heading(out, attributes, find(ctx.node_prefixes, node), markup);
  std::string_view separator;
  if (heading) separator = note != nullptr && std::holds_alternative<Metadata>(*note) ? markup.paragraph_break : markup.line_break;
  const Identifier* id = find(ctx.node_ids, node);
  const ShortIdentifier* short_id = find(ctx.node_short, node);
  const bool declared = write_declaration(ctx, id != nullptr ? &id->name : nullptr,
                                          short_id != nullptr ? &short_id->name : nullptr, find(ctx.node_decls, node),
                                          separator);
  if (note == nullptr) return;
  if (const auto* text = std::get_if<TextAnnotation>(note)) {
    if (!text->locale.empty()) {
      out.append(declared ? std::string_view(" ") : markup.line_break);
      out.append(std::string_view("locale "));
      out.append(markup.quote);
      write_note_text(out, text->locale, markup);
      out.append(markup.quote);
    }
    out.append(markup.paragraph_break);
    write_body_lines(out, text->body, markup);
  } else if (const auto* code = std::get_if<Code>(note)) {
    out.append(markup.paragraph_break);
    if (!code->language.empty()) {
      out.append(std::string_view("language = "));
      out.append(markup.quote);
      write_note_text(out, code->language, markup);
      out.append(markup.quote);
      out.append(markup.left_line_break);
    }
    write_body_lines(out, code->body, markup);
  } else if (const auto* metadata = std::get_if<Metadata>(note)) {
    if (!declared) out.append(markup.line_break);
    out.append(markup.left_line_break);
    for (const MetadataAttribute& attribute : metadata->attributes) {
      const std::size_t start = out.size();
      write_names_of(ctx, attribute);
      out.push_back(' ');
      (void)ctx.labels.print(out, attribute.value, ctx.graph.label_document(), ctx.config, current_column(out, start));
      if (!ends_with(out, markup.left_line_break)) out.append(markup.left_line_break);
    }
  }
}

bool write_edge_label(DotContext& ctx, Edge edge, const EdgeAttributes& attributes, std::string_view prefix) {
  const bool heading = write_edge_heading(ctx.out, attributes, find(ctx.edge_prefixes, edge), prefix, ctx.labels.markup);
  const Identifier* id = find(ctx.edge_ids, edge);
  const ShortIdentifier* short_id = find(ctx.edge_short, edge);
  const bool declared = write_declaration(ctx, id != nullptr ? &id->name : nullptr,
                                          short_id != nullptr ? &short_id->name : nullptr, find(ctx.edge_decls, edge),
                                          heading ? ctx.labels.markup.line_break : prefix);
  return heading || declared;
}

void write_shape(fmt::memory_buffer& out, Types kind, std::string_view separator) {
  out.append(std::string_view("shape="));
  if (kinds::annotating.contains(kind)) {
    out.append(std::string_view("note"));
  } else if (kinds::packages.contains(kind)) {
    out.append(std::string_view("tab"));
  } else {
    // A box, not a record: record shapes with HTML labels lose labelled
    // constraint=false edges between neighbours in dot.
    out.append(std::string_view("box"));
  }
  if (kinds::features.contains(kind)) {
    out.append(separator);
    out.append(std::string_view("style=rounded"));
  }
}

bool is_contained(const DotContext& ctx, Node node, const NodeAttributes& attributes) {
  return kinds::owning_memberships.contains(attributes.parent_edge.kind) && !kinds::annotating.contains(attributes.kind) &&
         ctx.parents != nullptr && ctx.parents->contains(node);
}

using EdgeEnd = std::variant<Node, std::uint32_t>;

enum class LabelPosition : std::uint8_t { Center = 0, Head = 1, Tail = 2, None = 3 };
struct EdgeSegmentStyle {
  EdgeStyle style;
  LabelPosition label = LabelPosition::Center;
};

void write_end(fmt::memory_buffer& out, const EdgeEnd& end) {
  if (const Node* node = std::get_if<Node>(&end)) {
    append_number(out, index_of(*node));
  } else {
    out.push_back('e');
    append_number(out, std::get<std::uint32_t>(end));
  }
}

void separate(fmt::memory_buffer& out) {
  if (!ends_with(out, "[")) out.push_back(',');
}

void write_clip(DotContext& ctx, std::string_view which, const EdgeEnd& end) {
  if (std::holds_alternative<std::uint32_t>(end)) {
    separate(ctx.out);
    fmt::format_to(fmt::appender(ctx.out), "{}clip=false", which);
    return;
  }
  const Node node = std::get<Node>(end);
  if (has_children(ctx, node)) {
    separate(ctx.out);
    fmt::format_to(fmt::appender(ctx.out), "l{}={}", which, index_of(node));
  }
}

void write_style(fmt::memory_buffer& out, const EdgeStyle& style) {
  separate(out);
  if (style.head != ArrowStyle::None) {
    if (style.tail != ArrowStyle::None) out.append(std::string_view("dir=both,"));
    out.append(std::string_view("arrowhead="));
    out.append(dot_arrow_name(style.head));
    if (style.tail != ArrowStyle::None) {
      out.append(std::string_view(",arrowtail="));
      out.append(dot_arrow_name(style.tail));
    }
  } else if (style.tail != ArrowStyle::None) {
    out.append(std::string_view("dir=back,arrowtail="));
    out.append(dot_arrow_name(style.tail));
  } else {
    out.append(std::string_view("dir=none"));
  }
  switch (style.line) {
    case LineStyle::Dotted: out.append(std::string_view(",style=dotted")); break;
    case LineStyle::Dashed:
    case LineStyle::DDashed: out.append(std::string_view(",style=dashed")); break;
    default: break;
  }
}

/// Whether one end lies inside the other in the containment hierarchy.
bool related_in_hierarchy(const DotContext& ctx, const EdgeEnd& a, const EdgeEnd& b) {
  const Node* x = std::get_if<Node>(&a);
  const Node* y = std::get_if<Node>(&b);
  if (x == nullptr || y == nullptr || ctx.parents == nullptr) return false;
  auto below = [&](Node node, Node ancestor) {
    for (const Parent* up = ctx.parents->find(node); up != nullptr; up = ctx.parents->find(up->node)) {
      if (up->node == ancestor) return true;
    }
    return false;
  };
  return below(*x, *y) || below(*y, *x);
}

void write_edge_statement(DotContext& ctx, std::optional<Edge> edge, const EdgeEnd& a, const EdgeEnd& b,
                          const EdgeAttributes* attributes, std::size_t indent, std::uint32_t min_length,
                          const std::optional<EdgeSegmentStyle>& override_style) {
  fmt::memory_buffer& out = ctx.out;
  write_indent(out, indent + 1);
  write_end(out, a);
  out.append(std::string_view("->"));
  write_end(out, b);
  out.append(std::string_view(" ["));
  write_clip(ctx, "tail", a);
  write_clip(ctx, "head", b);
  if (attributes != nullptr) {
    write_style(out, override_style ? override_style->style : edge_style(*attributes));
    const bool ranking = is_valid_kind(attributes->kind) && !kind_sets::viz_non_ranking.contains(attributes->kind);
    // In the nested view an edge between a node and one of its ancestors
    // would rank against the ordering edges of the clusters between them,
    // which dot cannot rank ("trouble in init_rank", exit 1).
    const bool ranks = ranking && !(ctx.nested && related_in_hierarchy(ctx, a, b));
    if (!ranks) out.append(std::string_view(",constraint=false"));
    if (edge) {
      // A centre label on an edge that does not rank its ends is an external
      // label: dot routes labelled constraint=false edges between
      // neighbours through a label node it cannot place ("lost ... edge",
      // exit 1).
      std::string_view prefix = ranks ? ",label=<" : ",xlabel=<";
      const LabelPosition position = override_style ? override_style->label : LabelPosition::Center;
      if (position == LabelPosition::Head) prefix = ",headlabel=<";
      if (position == LabelPosition::Tail) prefix = ",taillabel=<";
      if (position != LabelPosition::None && write_edge_label(ctx, *edge, *attributes, prefix)) out.push_back('>');
    }
  } else if (override_style) {
    write_style(out, override_style->style);
  }
  if (min_length != 1) {
    separate(out);
    fmt::format_to(fmt::appender(out), "minlen={}", min_length);
  }
  out.append(std::string_view("];\n"));
}

void write_edge_group(DotContext& ctx, std::optional<Edge> edge, const EdgeAttributes* attributes, std::size_t indent,
                      std::uint32_t min_length, std::span<const Node> sources, std::span<const Node> targets,
                      std::optional<Node> elaboration, const std::optional<EdgeSegmentStyle>& override_style) {
  ArrowStyle marker = ArrowStyle::None;
  if (attributes != nullptr &&
      (attributes->kind == Types::FlowUsage || attributes->kind == Types::SuccessionFlowUsage) &&
      (attributes->flags & edge_flags::emphasis) != 0) {
    marker = (attributes->flags & edge_flags::subkind_mask) != 0 ? ArrowStyle::InvOVee : ArrowStyle::InvNormal;
  }
  if (sources.size() == 1 && targets.size() == 1 && marker == ArrowStyle::None && !elaboration) {
    write_edge_statement(ctx, edge, sources[0], targets[0], attributes, indent, min_length, override_style);
    return;
  }
  const bool hidden = marker != ArrowStyle::None;
  // A hidden point needs a target to carry the arrow; without one there is
  // nothing to draw.
  if (hidden && targets.empty()) return;
  const std::uint32_t point = edge ? vorlan::viz::entity_index(*edge)
                                   : static_cast<std::uint32_t>(vorlan::detail::thread_rng()());
  fmt::memory_buffer& out = ctx.out;
  write_indent(out, indent + 1);
  fmt::format_to(fmt::appender(out), "e{} [shape=point", point);
  if (edge && attributes != nullptr) {
    if (hidden) {
      out.append(std::string_view(",style=invis"));
    } else if (!elaboration) {
      if (write_edge_label(ctx, *edge, *attributes, ",xlabel=<")) out.push_back('>');
    }
  } else if (hidden) {
    out.append(std::string_view(",style=invis"));
  }
  out.append(std::string_view("];\n"));
  LineStyle line = LineStyle::Solid;
  ArrowStyle head = ArrowStyle::Vee;
  if (override_style) {
    line = override_style->style.line;
    head = override_style->style.head;
  } else if (attributes != nullptr) {
    const EdgeStyle style = edge_style(*attributes);
    line = style.line;
    head = style.head;
  }
  const std::optional<EdgeSegmentStyle> plain{EdgeSegmentStyle{{ArrowStyle::None, line, ArrowStyle::None}, LabelPosition::Center}};
  for (const Node source : sources) write_edge_statement(ctx, std::nullopt, source, point, attributes, indent, min_length, plain);
  if (hidden) {
    const std::optional<EdgeSegmentStyle> arrow{EdgeSegmentStyle{{marker, line, head}, LabelPosition::Tail}};
    bool first = true;
    for (const Node target : targets) {
      if (first) {
        write_edge_statement(ctx, elaboration ? std::nullopt : edge, point, target, attributes, indent, min_length, arrow);
        first = false;
      } else {
        write_edge_statement(ctx, std::nullopt, point, target, attributes, indent, min_length, override_style);
      }
    }
  } else {
    for (const Node target : targets) {
      write_edge_statement(ctx, std::nullopt, point, target, attributes, indent, min_length, override_style);
    }
  }
  if (elaboration) {
    write_indent(out, indent + 1);
    fmt::format_to(fmt::appender(out), "{}->e{} [dir=none,style=dotted,headclip=false];\n", index_of(*elaboration), point);
  }
}

void write_edge(DotContext& ctx, Edge edge, std::size_t indent, std::uint32_t min_length) {
  const EdgeAttributes* attributes = find(ctx.edge_attributes, edge);
  if (const BinaryEdge* binary = find(ctx.binary, edge)) {
    const Node source = binary->source;
    const Node target = binary->target;
    write_edge_group(ctx, edge, attributes, indent, min_length, std::span<const Node>(&source, 1),
                     std::span<const Node>(&target, 1), std::nullopt, std::nullopt);
  }
  if (const NaryEdge* nary = find(ctx.nary, edge)) {
    write_edge_group(ctx, edge, attributes, indent, min_length, nary->sources, nary->targets, nary->elaboration,
                     std::nullopt);
  }
}

void write_interconnection_node(DotContext& ctx, Node node, std::size_t indent) {
  const NodeAttributes* attributes = find(ctx.node_attributes, node);
  if (attributes == nullptr) return;
  fmt::memory_buffer& out = ctx.out;
  write_indent(out, indent + 1);
  append_number(out, index_of(node));
  out.append(std::string_view(" [label=<"));
  write_node_label(ctx, node, *attributes);
  out.append(std::string_view(">,"));
  write_shape(out, attributes->kind, ",");
  out.append(std::string_view("];\n"));
  if (is_contained(ctx, node, *attributes)) {
    const Node parent = ctx.parents->get(node).node;
    write_edge_group(ctx, std::nullopt, &attributes->parent_edge, indent, 1, std::span<const Node>(&parent, 1),
                     std::span<const Node>(&node, 1), std::nullopt, std::nullopt);
  }
}

void write_ordering_edge(DotContext& ctx, Node node, const NodeAttributes& attributes, std::size_t indent) {
  if (!is_contained(ctx, node, attributes)) return;
  write_indent(ctx.out, indent + 1);
  append_number(ctx.out, index_of(ctx.parents->get(node).node));
  ctx.out.append(std::string_view("->"));
  append_number(ctx.out, index_of(node));
  ctx.out.append(std::string_view(" [style=invis];\n"));
}

bool enter_nested_node(std::uint16_t& indent, Node node, DotContext& ctx) {
  const NodeAttributes* attributes = find(ctx.node_attributes, node);
  if (attributes == nullptr) return false;
  fmt::memory_buffer& out = ctx.out;
  write_indent(out, static_cast<std::size_t>(indent) + 1);
  if (has_children(ctx, node)) {
    if (indent < 0xFFFF) ++indent;
    fmt::format_to(fmt::appender(out), "subgraph {} {{\n", index_of(node));
    write_indent(out, static_cast<std::size_t>(indent) + 1);
    write_shape(out, attributes->kind, ";");
    out.append(std::string_view(";cluster=true;compound=true;ranksep=0;label=\"\";\n"));
    write_indent(out, static_cast<std::size_t>(indent) + 1);
    fmt::format_to(fmt::appender(out), "{} [shape=plain,label=<", index_of(node));
    write_node_label(ctx, node, *attributes);
    out.append(std::string_view(">];\n"));
    return true;
  }
  append_number(out, index_of(node));
  out.append(std::string_view(" [label=<"));
  write_node_label(ctx, node, *attributes);
  out.append(std::string_view(">,"));
  write_shape(out, attributes->kind, ",");
  out.append(std::string_view("];\n"));
  write_ordering_edge(ctx, node, *attributes, indent);
  return false;
}

void exit_nested_node(std::uint16_t& indent, Node node, DotContext& ctx) {
  if (indent > 0) --indent;
  write_indent(ctx.out, static_cast<std::size_t>(indent) + 1);
  ctx.out.append(std::string_view("}\n"));
  if (const NodeAttributes* attributes = find(ctx.node_attributes, node)) write_ordering_edge(ctx, node, *attributes, indent);
}

}  // namespace

// ---- Renderers --------------------------------------------------------------------------

void InterconnectionRenderer::render_body(const Graph& graph, fmt::memory_buffer& out, LabelPrinter& labels) {
  DotContext ctx(graph, out, labels);
  const std::size_t level = indent;
  graph.traverse_preorder([&](Node node) { write_interconnection_node(ctx, node, level); },
                          [&](Edge edge) { write_edge(ctx, edge, level, 1); }, stack_);
}

std::string InterconnectionRenderer::render_body(const Graph& graph) {
  buffer_.clear();
  render_body(graph, buffer_, labels_);
  return fmt::to_string(buffer_);
}

std::string InterconnectionRenderer::render(const Graph& graph) {
  buffer_.clear();
  buffer_.append(std::string_view("digraph G {\n"));
  render_body(graph, buffer_, labels_);
  buffer_.push_back('}');
  return fmt::to_string(buffer_);
}

void NestedRenderer::render_body(const Graph& graph, fmt::memory_buffer& out, LabelPrinter& labels) {
  DotContext ctx(graph, out, labels);
  ctx.nested = true;
  graph.traverse_hierarchical([&](Node node) { return enter_nested_node(indent, node, ctx); },
                              [&](Node node) { exit_nested_node(indent, node, ctx); },
                              [&](Edge edge) { write_edge(ctx, edge, indent, 2); }, stack_);
}

std::string NestedRenderer::render_body(const Graph& graph) {
  buffer_.clear();
  render_body(graph, buffer_, labels_);
  return fmt::to_string(buffer_);
}

std::string NestedRenderer::render(const Graph& graph) {
  buffer_.clear();
  buffer_.append(std::string_view("digraph G {\n"));
  write_indent(buffer_, indent == 0xFFFF ? 0xFFFF : static_cast<std::size_t>(indent) + 1);
  buffer_.append(std::string_view("compound=true;\n"));
  render_body(graph, buffer_, labels_);
  buffer_.push_back('}');
  return fmt::to_string(buffer_);
}

std::string render_interconnection(const Graph& graph, std::uint16_t indent) {
  InterconnectionRenderer renderer;
  renderer.indent = indent;
  return renderer.render(graph);
}
std::string render_interconnection_body(const Graph& graph, std::uint16_t indent) {
  InterconnectionRenderer renderer;
  renderer.indent = indent;
  return renderer.render_body(graph);
}
std::string render_nested(const Graph& graph, std::uint16_t indent) {
  NestedRenderer renderer;
  renderer.indent = indent;
  return renderer.render(graph);
}
std::string render_nested_body(const Graph& graph, std::uint16_t indent) {
  NestedRenderer renderer;
  renderer.indent = indent;
  return renderer.render_body(graph);
}

}  // namespace vorlan::sysml::viz
