// The payload pair of every LSP message: one writer and one reader per
// declared payload type (a record, an array, an optional, a union, free
// JSON, the initialize result), whatever the number of methods that use it.
// The descriptors of protocol.lsp/generated/messages.hpp name the types.
//
// write_payload builds the whole value on the storage it is given (the
// default memory resource for an empty storage_ptr); read_payload returns
// the payload or the error of the innermost check, never a partly read one.
// The container rules are those of protocol.lsp/conversion.hpp: an empty
// optional and std::monostate are null, an engaged empty vector is [], a
// union is read by trying its alternatives in order.
//
// The one union read otherwise is the result of "workspace/symbol"
// (WorkspaceSymbolResult): the keys of its elements decide which of the two
// arrays it is, so that a workspace symbol is not read as a symbol
// information that lost its "data".
#pragma once

#include <memory_resource>
#include <utility>
#include <variant>
#include <vector>

#include <boost/json/storage_ptr.hpp>
#include <boost/json/value.hpp>
#include <boost/system/result.hpp>

#include "protocol.lsp/conversion.hpp"
#include "protocol.lsp/generated/conversions.hpp"
#include "protocol.lsp/generated/records.hpp"

namespace vorlan::protocol::lsp {

/// The result of "workspace/symbol": none, symbol informations, workspace
/// symbols (alternatives 0, 1, 2).
using WorkspaceSymbolResult =
    std::variant<std::monostate, std::pmr::vector<SymbolInformation>, std::pmr::vector<WorkspaceSymbol>>;

namespace detail {
template <>
inline constexpr bool has_own_conversion<WorkspaceSymbolResult> = true;
}  // namespace detail

/// Null, or the array of the held alternative.
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const WorkspaceSymbolResult& value);

/// Null is alternative 0; an array is read as workspace symbols when one of
/// its elements is an object with "data" (any value) or with a "location"
/// object that has no "range", else as symbol informations ([] included).
/// Anything else is the located invalid-argument error; an element that
/// the chosen reader rejects fails the whole read with its error.
boost::system::result<WorkspaceSymbolResult> tag_invoke(boost::json::try_value_to_tag<WorkspaceSymbolResult>,
                                                        const boost::json::value& source);

/// The JSON of a payload, built on `storage`.
template <typename Payload>
[[nodiscard]] boost::json::value write_payload(const Payload& payload, boost::json::storage_ptr storage = {}) {
  boost::json::value target(std::move(storage));
  detail::write_value(target, payload);
  return target;
}

/// A payload from JSON, or the error of the check that refused it.
template <typename Payload>
[[nodiscard]] boost::system::result<Payload> read_payload(const boost::json::value& source) {
  return detail::read_value<Payload>(source);
}

}  // namespace vorlan::protocol::lsp
