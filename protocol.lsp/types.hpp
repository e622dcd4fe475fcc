// The LSP 3.17 records of the language server and their JSON conversions,
// in namespace vorlan::protocol::lsp. The records, their enumerations and
// their conversions are generated from the protocol's model
// (protocol.lsp/generated/, by tools/gen_lsp.py; the departures from the
// model are rows of protocol.lsp/overrides.toml). The conversion rules are
// described in protocol.lsp/conversion.hpp.
//
// Every record has one writer and one reader, found by Boost.JSON's
// value_from and try_value_to:
//
//   boost::json::value json = boost::json::value_from(record, storage);
//   boost::system::result<lsp::Hover> hover = boost::json::try_value_to<lsp::Hover>(json);
//
// The answer to "initialize" is InitializeResult<> (server_capabilities.hpp);
// every message's payload types are named by its descriptor
// (lsp::messages, generated/messages.hpp) and converted by the payload pair
// (payload.hpp).
//
// Readers never throw for bad input and never return a partly read record;
// an error carries the location of the check that found it.
#pragma once

#include "protocol.lsp/generated/conversions.hpp"
#include "protocol.lsp/generated/enumerations.hpp"
#include "protocol.lsp/generated/messages.hpp"
#include "protocol.lsp/generated/records.hpp"
#include "protocol.lsp/payload.hpp"
#include "protocol.lsp/server_capabilities.hpp"
