#include "sysml.model/exports.hpp"

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated_document.hpp"

namespace vorlan::sysml {

namespace {

// The visibility an index entry is exported with: its membership's (an
// entry is a membership, or an element whose parent relationship holds it).
bool is_public_entry(const Element& entry) noexcept {
  const Element* const relationship = entry.is<Relationship>() ? &entry : entry.parent_element();
  return relationship != nullptr && relationship->is<Relationship>() &&
         static_cast<const Relationship&>(*relationship).visibility() == VisibilityKind::Public;
}

}  // namespace

std::size_t collect_exports(GeneratedDocument& document) {
  document.exports().clear();
  Element* const root = document.root_if_any();
  if (root == nullptr || !root->is<Namespace>()) return 0;
  const MemberNameMap* const index = static_cast<const Namespace&>(*root).name_index();
  if (index == nullptr) return 0;
  for (const auto& [name, node] : *index) {
    auto& entry = static_cast<Element&>(*node);
    if (is_public_entry(entry)) (void)document.add_exported(name, entry);
  }
  return document.exports().size();
}

}  // namespace vorlan::sysml
