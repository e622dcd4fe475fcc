#include "sysml.model/element_text.hpp"

#include <algorithm>
#include <optional>

#include "sysml.model/generated_document.hpp"
#include "sysml.model/kinds.hpp"
#include "sysml.model/names.hpp"
#include "sysml.model/paths.hpp"

namespace vorlan::sysml {

namespace {

constexpr std::string_view membership_suffix = "/owningMembership";

std::optional<StringID> label_of(const Element& element) {
  if (auto name = element.name()) return name;
  return element.short_name();
}

// Appends `text` with its characters in reverse order.
void append_reversed(fmt::memory_buffer& out, std::string_view text) {
  for (auto it = text.rbegin(); it != text.rend(); ++it) out.push_back(*it);
}

// One step, reversed: the described element's label (quoted unless basic)
// or "(anonymous Kind)", then the membership suffix.
void append_piece_reversed(fmt::memory_buffer& out, const Element& step) {
  const Element& described = *described_element(step);
  if (&described != &step) append_reversed(out, membership_suffix);
  if (const auto label = label_of(described)) {
    const std::string_view text = label->view();
    if (is_basic_name(text)) {
      append_reversed(out, text);
    } else {
      out.push_back('\'');
      append_reversed(out, text);
      out.push_back('\'');
    }
  } else {
    out.push_back(')');
    append_reversed(out, type_name(described.type_id()));
    append_reversed(out, "(anonymous ");
  }
}

// "(orphan Q)" or "(root Namespace)": the raw label, or the kind name.
void append_group_label(fmt::memory_buffer& out, const Element& described) {
  if (const auto label = label_of(described)) {
    out.append(label->view());
  } else {
    out.append(type_name(described.type_id()));
  }
}

}  // namespace

void format_element_path(fmt::memory_buffer& out, const Element& element) {
  const Element* const root = element.generated_document().root_if_any();
  const Element* owner = naming_owner(element);
  if (owner == nullptr) {
    const Element& described = *described_element(element);
    out.append(std::string_view(&element == root ? "(root " : "(orphan "));
    append_group_label(out, described);
    if (&described != &element) out.append(membership_suffix);
    out.push_back(')');
    return;
  }
  // Pieces back to front, each reversed, then the whole range reversed once.
  const std::size_t start = out.size();
  const Element* step = &element;
  while (true) {
    append_piece_reversed(out, *step);
    const Element* const above = naming_owner(*owner);
    if (above == nullptr) break;
    append_reversed(out, "::");
    step = owner;
    owner = above;
  }
  // `owner` is the top of the tree.
  if (owner != root) {
    const Element& described = *described_element(*owner);
    append_reversed(out, "::");
    if (&described != owner) append_reversed(out, membership_suffix);
    out.push_back(')');
    const std::size_t label_start = out.size();
    append_group_label(out, described);
    std::reverse(out.begin() + static_cast<std::ptrdiff_t>(label_start), out.end());
    append_reversed(out, "(orphan ");
  }
  std::reverse(out.begin() + static_cast<std::ptrdiff_t>(start), out.end());
}

std::string element_path_string(const Element& element) {
  fmt::memory_buffer buffer;
  format_element_path(buffer, element);
  return std::string(buffer.data(), buffer.size());
}

std::pmr::string element_path_string(const Element& element, std::pmr::memory_resource* resource) {
  fmt::memory_buffer buffer;
  format_element_path(buffer, element);
  return std::pmr::string(buffer.data(), buffer.size(), resource);
}

}  // namespace vorlan::sysml
