// The result of "workspace/symbol", read by the shape of its elements.
#include "protocol.lsp/payload.hpp"
#include "protocol.lsp/types.hpp"

namespace vorlan::protocol::lsp {
namespace {

// An element that only a workspace symbol can be: it carries "data"
// (null included), or a location reduced to its "uri".
bool decides_for_workspace_symbol(const boost::json::value& element) {
  const boost::json::object* object = element.if_object();
  if (object == nullptr) return false;
  if (object->contains("data")) return true;
  const boost::json::value* location = object->if_contains("location");
  if (location == nullptr) return false;
  const boost::json::object* fields = location->if_object();
  return fields != nullptr && !fields->contains("range");
}

}  // namespace

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const WorkspaceSymbolResult& value) {
  switch (value.index()) {
    case 1:
      detail::write_sequence(target, std::get<1>(value));
      return;
    case 2:
      detail::write_sequence(target, std::get<2>(value));
      return;
    default:
      (void)std::get<0>(value);  // a valueless union throws here, like every other union writer
      target.emplace_null();
  }
}

boost::system::result<WorkspaceSymbolResult> tag_invoke(boost::json::try_value_to_tag<WorkspaceSymbolResult>,
                                                        const boost::json::value& source) {
  if (source.is_null()) return WorkspaceSymbolResult();
  const boost::json::array* array = source.if_array();
  if (array == nullptr) return detail::make_located_error(VORLAN_JSON_HERE);
  bool workspace_symbols = false;
  for (const boost::json::value& element : *array) {
    if (decides_for_workspace_symbol(element)) {
      workspace_symbols = true;
      break;
    }
  }
  if (workspace_symbols) {
    auto read = detail::read_sequence<std::pmr::vector<WorkspaceSymbol>>(source);
    if (!read) return read.error();
    return WorkspaceSymbolResult(std::in_place_index<2>, std::move(*read));
  }
  auto read = detail::read_sequence<std::pmr::vector<SymbolInformation>>(source);
  if (!read) return read.error();
  return WorkspaceSymbolResult(std::in_place_index<1>, std::move(*read));
}

}  // namespace vorlan::protocol::lsp
