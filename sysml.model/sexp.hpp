// A debugging aid: the ownership tree below an element as one S-expression,
// a parenthesised group per element or relationship with its metaclass
// name, short name and name (raw, in that order) and, on request, where a
// referencing relationship points:
//
//   (Namespace
//     (OwningMembership
//       (Package P
//         (OwningMembership
//           (PartUsage x)))))
//
// Each thread keeps one walker (a pool resource and a DfsWalker over it)
// across dumps, so a warm dump allocates only its output. The walk is
// iterative: deep trees grow the walker's stack, not the call stack.
#pragma once

#include <cstdint>
#include <memory_resource>
#include <string>

namespace vorlan::sysml {

class Element;

struct SexpOptions {
  /// Spaces per nesting level; 0 puts the dump on one line, each child's
  /// group after one space.
  std::uint8_t indent = 2;
  /// Whether implied relationships, and everything below them, appear.
  bool include_implicit = true;
  /// Whether relationships that refer to an element they do not own end
  /// their head with " to " and its location text (element_text.hpp).
  /// Unresolved references (placeholders) print nothing.
  bool print_references = false;
};

[[nodiscard]] std::string sexp(const Element& root, SexpOptions options = {});
/// The same text, allocated from `resource`.
[[nodiscard]] std::pmr::string sexp(const Element& root, SexpOptions options, std::pmr::memory_resource* resource);

}  // namespace vorlan::sysml
