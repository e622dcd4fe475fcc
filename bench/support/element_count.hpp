// The number of elements in a model subtree, the unit the model benchmarks
// report their per-element figures in.
#pragma once

#include <cstddef>

#include "sysml.model/dfs_walker.hpp"

namespace vorlan::bench {

inline std::size_t element_count(const sysml::Element& root) {
  std::size_t count = 0;
  sysml::DfsWalker<sysml::Const> walker;
  walker.walk(
      sysml::DfsWalker<sysml::Const>::Ref(NodeRef<const sysml::Element>(root)),
      [&](const sysml::DfsWalker<sysml::Const>::Ref&, std::size_t) {
        ++count;
        return true;
      },
      [](const sysml::DfsWalker<sysml::Const>::Ref&) {});
  return count;
}

}  // namespace vorlan::bench
