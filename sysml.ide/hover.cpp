#include "sysml.ide/hover.hpp"

#include <vector>

#include "basic_ide/features/children.hpp"
#include "sysml.model/element_text.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/kinds.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/types/comment.hpp"
#include "sysml.model/types/membership.hpp"
#include "sysml.model/types/type.hpp"

namespace vorlan::sysml::ide {

namespace {

void append(fmt::memory_buffer& out, std::string_view text) { out.append(text.data(), text.data() + text.size()); }

/// A plain `Membership` (an alias) whose member is a real element.
const Element* aliased_element(const Element& element) {
  if (element.type_id() != Types::Membership) return nullptr;
  const Element* member = static_cast<const Membership&>(element).member_element();
  if (member == nullptr || is_placeholder(*member)) return nullptr;
  return member;
}

void append_comment(fmt::memory_buffer& out, const Element& documentation) {
  append(out, "\n\n");
  if (const auto name = documentation.declared_name()) {
    fmt::format_to(std::back_inserter(out), "## {}\n\n", name->view());
  } else if (const auto short_name = documentation.declared_short_name()) {
    fmt::format_to(std::back_inserter(out), "### {}\n\n", short_name->view());
  }
  append(out, static_cast<const Comment&>(documentation).body());
}

/// Child lists reused across one text: the inherited-documentation walk
/// visits every supertype, and a list per visit would allocate per step.
struct Scratch {
  std::pmr::vector<const BasicAstNode*> children;
  std::pmr::vector<const BasicAstNode*> inner;
};

/// The documentation comments `element` owns, directly or through an
/// owning membership or an annotation, in order; answers whether it wrote
/// any.
bool append_own_documentation(fmt::memory_buffer& out, const Element& element, Scratch& scratch) {
  std::pmr::vector<const BasicAstNode*>& children = scratch.children;
  std::pmr::vector<const BasicAstNode*>& inner = scratch.inner;
  children.clear();
  vorlan::ide::collect_children(element, children);
  bool written = false;
  for (const BasicAstNode* child : children) {
    const auto kind = static_cast<Types>(child->kind());
    if (kind == Types::Documentation) {
      append_comment(out, static_cast<const Element&>(*child));
      written = true;
    } else if (kind == Types::OwningMembership || kind == Types::Annotation) {
      inner.clear();
      vorlan::ide::collect_children(*child, inner);
      for (const BasicAstNode* owned : inner) {
        if (static_cast<Types>(owned->kind()) != Types::Documentation) continue;
        append_comment(out, static_cast<const Element&>(*owned));
        written = true;
      }
    }
  }
  return written;
}

}  // namespace

void append_documentation_of(fmt::memory_buffer& out, const Element& element, Folders folders) {
  fmt::format_to(std::back_inserter(out), "**{}** `", type_name(element.type_id()));
  format_element_path(out, element);
  append(out, "`");

  if (const BasicDocument* document = element.document_ptr(); document != nullptr && !document->url().empty()) {
    const std::string_view url = document->url().buffer();
    std::string location;
    if (const auto shown = vorlan::ide::display_location(url, folders)) {
      vorlan::ide::append_percent_decoded(location, *shown);
    } else if (document->url().scheme() == "file") {
      vorlan::ide::append_percent_decoded(location, document->url().encoded_path());
    } else {
      vorlan::ide::append_percent_decoded(location, url);
    }
    append(out, "  \n  in `");
    append(out, location);
    append(out, "`");
  }

  if (const Element* aliased = aliased_element(element)) {
    fmt::format_to(std::back_inserter(out), "  \nAlias for **{}** `", type_name(aliased->type_id()));
    format_element_path(out, *aliased);
    append(out, "`");
  }

  Scratch scratch;
  bool written = append_own_documentation(out, element, scratch);
  if (!written && class_kinds::Type.contains(element.type_id())) {
    Type::HeritageStream stream(static_cast<const Type&>(element), Type::HeritageStream::all_options);
    while (!written) {
      const Type::HeritageStream::Entry* entry = stream.next();
      if (entry == nullptr) break;
      if (entry->target != nullptr) written = append_own_documentation(out, *entry->target, scratch);
    }
  }
  if (out.size() == 0 || out.data()[out.size() - 1] != '\n') append(out, "\n");
}

std::optional<std::pmr::string> element_hover_text(const Element& element, Folders folders) {
  fmt::memory_buffer out;
  const Element* shown = &element;
  if (class_kinds::OwningMembership.contains(element.type_id())) {
    if (const Element* member = static_cast<const Membership&>(element).member_element(); member != nullptr) {
      shown = member;
    }
  }
  append_documentation_of(out, *shown, folders);
  if (const Element* aliased = aliased_element(element)) {
    append(out, "\n---\n\n");
    append_documentation_of(out, *aliased, folders);
  }
  return std::pmr::string(out.data(), out.size());
}

std::optional<vorlan::ide::Hover> sysml_hover(const Element& element, Folders folders) {
  std::optional<std::pmr::string> text = element_hover_text(element, folders);
  if (!text) return std::nullopt;
  return vorlan::ide::Hover{1, std::move(*text), std::nullopt};
}

std::optional<vorlan::ide::Hover> hover_at(const BasicDocument& document, tree_sitter::TreeCursor& cursor,
                                           Folders folders) {
  return vorlan::ide::hover_at(document, cursor, [folders](const BasicAstNode& node) {
    return sysml_hover(static_cast<const Element&>(node), folders);
  });
}

}  // namespace vorlan::sysml::ide
