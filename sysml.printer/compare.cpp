#include "sysml.printer/compare.hpp"

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "basic_parser/cst_node.hpp"
#include "sysml.model/dfs_walker.hpp"
#include "sysml.model/element_text.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/kind_format.hpp"
#include "sysml.model/kinds.hpp"
#include "sysml.model/sexp.hpp"

namespace vorlan::sysml {

namespace {

std::vector<const Element*> preorder(const Element& root) {
  std::vector<const Element*> out;
  DfsWalker<Const> walker;
  walker.walk(
      DfsWalker<Const>::Ref(NodeRef<const Element>(root)),
      [&](const DfsWalker<Const>::Ref& element, std::size_t) {
        out.push_back(element.get());
        return true;
      },
      [](const DfsWalker<Const>::Ref&) {});
  return out;
}

// The attribute bytes as the source determines them: the analysis state is
// computed, and a relationship's unset visibility is the one it reads as
// (private for an import, public for a membership), so "public alias" and
// "alias" are the same model; "ref" on a reference usage says nothing.
std::array<std::uint8_t, 7> stored_facts(const Element& element) {
  std::array<std::uint8_t, 7> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = element.attribute_byte(i);
  const auto clear = [&](const AttributeField& field) {
    bytes[field.byte] = static_cast<std::uint8_t>(bytes[field.byte] & ~(((1u << field.width) - 1u) << field.shift));
  };
  clear(attribute::sema_state);
  clear(attribute::outside_reference);
  clear(attribute::released);
  // A reference usage is referential with "ref" or without it: the word
  // is a style choice (keywords.ref.reference), not part of the model.
  if (element.type_id() == Types::ReferenceUsage) clear(attribute::declared_composite);
  if (class_kinds::Relationship.contains(element.type_id())) {
    clear(attribute::visibility);
    bytes[attribute::visibility.byte] |= static_cast<std::uint8_t>(
        static_cast<unsigned>(static_cast<const Relationship&>(element).visibility()) << attribute::visibility.shift);
  }
  return bytes;
}

std::string texts_of(const Element& element) {
  if (class_kinds::Comment.contains(element.type_id())) {
    const auto& comment = static_cast<const Comment&>(element);
    return fmt::format("body {:?} locale {:?}", comment.body(), comment.locale());
  }
  if (element.type_id() == Types::TextualRepresentation) {
    const auto& rep = static_cast<const TextualRepresentation&>(element);
    return fmt::format("language {:?} body {:?}", rep.language().view(), rep.body());
  }
  return {};
}

/// `texts_of` of both equal, without formatting them (bodies of
/// documentation run to kilobytes).
bool same_texts(const Element& a, const Element& b) {
  if (a.type_id() != b.type_id()) return texts_of(a) == texts_of(b);
  if (class_kinds::Comment.contains(a.type_id())) {
    const auto& x = static_cast<const Comment&>(a);
    const auto& y = static_cast<const Comment&>(b);
    return x.body() == y.body() && x.locale() == y.locale();
  }
  if (a.type_id() == Types::TextualRepresentation) {
    const auto& x = static_cast<const TextualRepresentation&>(a);
    const auto& y = static_cast<const TextualRepresentation&>(b);
    return x.language().view() == y.language().view() && x.body() == y.body();
  }
  return true;
}

struct Note {
  std::uint32_t offset = 0;
  bool multiline = false;
  std::string kind;
  std::string text;
};

void add_notes(std::vector<Note>& out, std::span<const AstComment> notes) {
  for (const AstComment& note : notes) {
    const std::optional<CstNode> node = from_raw_cst(note.comment);
    // Notes inside names carry their segment as kind; the segment count may
    // change where a shortened name is written, the note stays.
    std::string kind(note.kind.view());
    if (kind.starts_with("leading-") || kind.starts_with("trailing-")) kind.clear();
    out.push_back({node ? node->start_byte() : 0, note.multiline, std::move(kind), std::string(note.text)});
  }
}

std::vector<Note> note_sequence(const std::vector<const Element*>& elements, const Element& root) {
  std::vector<Note> notes;
  for (const Element* element : elements) add_notes(notes, static_cast<const BasicAstNode&>(*element).comments());
  if (const BasicDocument* document = root.document_ptr()) {
    if (const ParseResult* parse = document->parse_result()) {
      for (const ReferenceRecord& record : parse->references) add_notes(notes, BasicAstNode::comments(record.comments));
    }
  }
  std::ranges::stable_sort(notes, {}, &Note::offset);
  return notes;
}

std::vector<std::string> written_references(const Element& root) {
  std::vector<std::string> out;
  const BasicDocument* document = root.document_ptr();
  const ParseResult* parse = document != nullptr ? document->parse_result() : nullptr;
  if (parse == nullptr) return out;
  for (const ReferenceRecord& record : parse->references) {
    std::string text;
    if ((record.metadata.flags & reference_flags::global) != 0) text = "$::";
    for (std::uint32_t i = record.first_segment; i < record.end_segment && i < parse->segments.size(); ++i) {
      if (i != record.first_segment) text += "::";
      text += parse->segments[i].name.view();
    }
    out.push_back(std::move(text));
  }
  std::ranges::sort(out);
  return out;
}

bool looks_like_label(const Note& note) {
  if (note.multiline) return false;
  for (const std::string_view keyword : {"package", "library package", "standard library package", "namespace"}) {
    if (note.text == keyword || note.text.starts_with(std::string(keyword) + " ")) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> compare_models(const Element& before, const Element& after, const CompareOptions& options) {
  const std::vector<const Element*> a = preorder(before);
  const std::vector<const Element*> b = preorder(after);

  std::array<std::size_t, kind_count> counts_a{};
  std::array<std::size_t, kind_count> counts_b{};
  for (const Element* e : a) ++counts_a[static_cast<std::size_t>(e->type_id())];
  for (const Element* e : b) ++counts_b[static_cast<std::size_t>(e->type_id())];
  for (std::size_t k = 0; k < kind_count; ++k) {
    if (counts_a[k] != counts_b[k]) {
      return fmt::format("{} elements: {} before, {} after", static_cast<Types>(k), counts_a[k], counts_b[k]);
    }
  }
  const std::string dump_a = sexp(before);
  const std::string dump_b = sexp(after);
  if (dump_a != dump_b) return fmt::format("the ownership trees differ:\n{}\n---\n{}", dump_a, dump_b);

  for (std::size_t i = 0; i < a.size(); ++i) {
    if (stored_facts(*a[i]) != stored_facts(*b[i])) {
      return fmt::format("the attributes of {} differ", element_path_string(*a[i]));
    }
    if (!same_texts(*a[i], *b[i])) {
      return fmt::format("the texts of {} differ: {} / {}", element_path_string(*a[i]), texts_of(*a[i]),
                         texts_of(*b[i]));
    }
  }
  if (written_references(before) != written_references(after)) return std::string("the written references differ");

  const std::vector<Note> notes_a = note_sequence(a, before);
  std::vector<Note> notes_b = note_sequence(b, after);
  std::size_t j = 0;
  for (std::size_t i = 0; i < notes_b.size(); ++i) {
    const Note& note = notes_b[i];
    const bool matches = j < notes_a.size() && notes_a[j].multiline == note.multiline && notes_a[j].text == note.text &&
                         notes_a[j].kind == note.kind;
    if (matches) {
      ++j;
      continue;
    }
    if (options.ignore_added_labels && looks_like_label(note)) continue;
    return fmt::format("note {} differs: {:?} was printed where {:?} stood", j, note.text,
                       j < notes_a.size() ? notes_a[j].text : std::string("nothing"));
  }
  if (j != notes_a.size()) return fmt::format("note {:?} was lost", notes_a[j].text);
  return std::nullopt;
}

}  // namespace vorlan::sysml
