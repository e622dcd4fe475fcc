// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include "sysml.model/generated/types/control_node.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::JoinNode`; adds no state and overrides nothing.
class JoinNode final : public ControlNode {
 public:
  using ControlNode::ControlNode;
};

}  // namespace vorlan::sysml
