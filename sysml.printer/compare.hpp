// Whether two models say the same: the model before printing and the model
// built again from the printed text. The round-trip checks and the
// command line's `format --check` use it.
//
// Compared: the number of elements of every kind, the ownership trees
// (S-expression dumps), per element the stored facts (packed attribute
// fields except the computed ones, with an unset import visibility read as
// private; comment and representation bodies, locales and languages) and the
// reference segments as written, and the sequence of source notes. Notes
// the printer adds (closing labels) are left out of the second model's
// sequence when `ignore_added_labels` is set.
#pragma once

#include <optional>
#include <string>

#include "basic_parser/ast/document.hpp"
#include "sysml.model/types/element.hpp"

namespace vorlan::sysml {

struct CompareOptions {
  /// Line notes of the second model that the first lacks and that read
  /// like a closing label ("package P") are not notes of the source.
  bool ignore_added_labels = true;
};

/// None when the models rooted at `before` and `after` agree, else the
/// first difference found, in words.
[[nodiscard]] std::optional<std::string> compare_models(const Element& before, const Element& after,
                                                        const CompareOptions& options = {});

}  // namespace vorlan::sysml
