// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/types/comment.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Root::Documentation`; adds no state and overrides nothing.
class Documentation final : public Comment {
 public:
  using Comment::Comment;
};

}  // namespace vorlan::sysml
