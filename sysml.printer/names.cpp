#include "sysml.printer/names.hpp"

#include <boost/container/small_vector.hpp>
#include <boost/container/static_vector.hpp>

#include "basic_parser/reserved_words.hpp"
#include "core/text.hpp"

namespace vorlan::sysml {

namespace {

void append_escaped(boost::container::small_vector<char, 500>& out, std::string_view name) {
  for (const char c : name) {
    const char* escape = nullptr;
    switch (c) {
      case '\'': escape = "\\'"; break;
      case '\b': escape = "\\b"; break;
      case '\f': escape = "\\f"; break;
      case '\t': escape = "\\t"; break;
      case '\n': escape = "\\n"; break;
      case '\\': escape = "\\\\"; break;
      case '\r': escape = "\\r"; break;
      default: break;
    }
    if (escape != nullptr) {
      out.push_back(escape[0]);
      out.push_back(escape[1]);
    } else {
      out.push_back(c);
    }
  }
}

bool source_quoted(std::string_view text) { return !text.empty() && text.front() == '\''; }

}  // namespace

pprinter::CommandRef<> print_name(pprinter::Doc& doc, const StringID& name, bool quote) {
  boost::container::small_vector<char, 500> buffer;
  if (quote) buffer.push_back('\'');
  append_escaped(buffer, name.view());
  if (quote) buffer.push_back('\'');
  return doc.text(std::string_view(buffer.data(), buffer.size()));
}

pprinter::CommandRef<> print_plain_name(const StringID& name, ModelPrinterContext& ctx) {
  return print_name(ctx.doc(), name, ctx.printer().needs_quotes(name));
}

std::optional<pprinter::CommandRef<>> print_identification(const Element& element, ModelPrinterContext& ctx,
                                                          const IdentificationAffixes& affixes) {
  const std::optional<StringID> name = element.declared_name();
  const std::optional<StringID> short_name = element.declared_short_name();
  if (!name && !short_name) return std::nullopt;
  const ModelPrinter& printer = ctx.printer();
  bool quote_name = name && printer.needs_quotes(*name);
  bool quote_short = short_name && printer.needs_quotes(*short_name);
  const bool some_plain = (name && !quote_name) || (short_name && !quote_short);
  if (!ctx.format().strip_unnecessary_quotes && some_plain) {
    if (const std::optional<CstNode> node = cst_node(element)) {
      tree_sitter::TreeCursor& cursor = ctx.printer().syntax_cursor(*node);
      if (cursor.goto_first_child()) {
        do {
          const std::optional<std::string_view> field = cursor.current_field_name();
          if (!field) continue;
          if (*field == "declared_short_name") {
            quote_short = quote_short || source_quoted(ctx.source_slice(cursor.current_node()));
          } else if (*field == "declared_name") {
            quote_name = quote_name || source_quoted(ctx.source_slice(cursor.current_node()));
            break;
          }
        } while (cursor.goto_next_sibling());
      }
    }
  }
  pprinter::Doc& doc = ctx.doc();
  boost::container::static_vector<pprinter::CommandRef<>, 5> items;
  if (affixes.prefix) items.push_back(*affixes.prefix);
  if (short_name) {
    items.push_back(group(doc, doc.concat({doc.less_than(),
                                          doc.indent(doc.concat({doc.soft_line(), print_name(doc, *short_name, quote_short)})),
                                          doc.choose_by_mode(doc.hard_line_no_propagation(), doc.empty_text()),
                                          doc.greater_than()})));
  }
  if (short_name && name) items.push_back(doc.space());
  if (name) items.push_back(print_name(doc, *name, quote_name));
  if (affixes.suffix) items.push_back(*affixes.suffix);
  return doc.concat(std::span<const pprinter::CommandRef<>>(items.data(), items.size()));
}

std::size_t printed_name_length(const StringID& name, bool sysml) {
  const bool quoted = sysml ? needs_quoting_sysml(name) : needs_quoting_kerml(name);
  const std::string_view text = name.view();
  if (!quoted) return text.size();
  std::size_t length = display_width(text) + 2;
  for (const char c : text) {
    if (c == '\t' || c == '\b' || c == '\r' || c == '\n' || c == '\f' || c == '\v') length += 2;
    if (c == '\'' || c == '\\') length += 1;
  }
  return length;
}

std::optional<StringID> select_reference_name(const Element& element, NamePreference preference, bool sysml) {
  const std::optional<StringID> name = element.name();
  const std::optional<StringID> short_name = element.short_name();
  switch (preference) {
    case NamePreference::Automatic:
    case NamePreference::Regular:
      return name ? name : short_name;
    case NamePreference::Shortest:
    case NamePreference::Longest: {
      if (!name || !short_name) return name ? name : short_name;
      const bool name_longer = printed_name_length(*name, sysml) > printed_name_length(*short_name, sysml);
      if (preference == NamePreference::Shortest) return name_longer ? short_name : name;
      return name_longer ? name : short_name;
    }
    case NamePreference::Short:
    default:
      return short_name ? short_name : name;
  }
}

}  // namespace vorlan::sysml
