#include "sysml.model/dfs_walker.hpp"

namespace vorlan::sysml {

template class DfsWalker<Const>;
template class DfsWalker<Mut>;

}  // namespace vorlan::sysml
