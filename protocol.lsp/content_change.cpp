// The one union whose reading is not "try the alternatives in order": a
// content change of "textDocument/didChange".
//
// Tried in order, a change whose "range" does not read (a number, a range
// without "end", a negative "rangeLength") would fall through to the
// whole-text alternative and replace the whole document with the text of a
// partial edit. So a present, non-null "range" selects the ranged change,
// and its failure is the read's failure; only a change without a range (or
// with a null one) is a whole-text change.
#include <utility>
#include <variant>

#include "protocol.lsp/conversion.hpp"
#include "protocol.lsp/generated/conversions.hpp"

namespace vorlan::protocol::lsp {

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const TextDocumentContentChangeEvent& value) {
  std::visit([&target](const auto& change) { detail::write_value(target, change); }, value);
}

boost::system::result<TextDocumentContentChangeEvent> tag_invoke(
    boost::json::try_value_to_tag<TextDocumentContentChangeEvent>, const boost::json::value& source) {
  using Ranged = TextDocumentContentChangeEvent0;
  using Whole = TextDocumentContentChangeEvent1;
  const boost::json::object* object = source.if_object();
  const boost::json::value* range = object != nullptr ? object->if_contains("range") : nullptr;
  if (range != nullptr && !range->is_null()) {
    auto ranged = detail::read_value<Ranged>(source);
    if (!ranged) return ranged.error();
    return TextDocumentContentChangeEvent(std::in_place_type<Ranged>, std::move(*ranged));
  }
  auto whole = detail::read_value<Whole>(source);
  if (!whole) return detail::json_error(boost::json::error::exhausted_variants, VORLAN_JSON_HERE);
  return TextDocumentContentChangeEvent(std::in_place_type<Whole>, std::move(*whole));
}

}  // namespace vorlan::protocol::lsp
