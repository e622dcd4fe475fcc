#include "sysml.model/document.hpp"

namespace vorlan {

Document<sysml::SysMLTraits>::~Document() { tear_down_links(); }

void Document<sysml::SysMLTraits>::do_release_model() { set_root_node(nullptr); }

template class detail::ProtectedDocument<sysml::SysMLTraits, std::shared_mutex>;
template class detail::ProtectedDocument<sysml::SysMLTraits, noop_mutex>;

}  // namespace vorlan
