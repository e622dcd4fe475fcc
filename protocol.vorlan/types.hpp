// The records of the server's own requests about the tree of nodes of a
// document, and their JSON conversions (namespace vorlan::protocol::vorlan):
//
//   "vorlan/ast/root"          AstRootParams        -> optional array of AstSymbol
//   "vorlan/ast/resolve"       AstResolveParams     -> optional AstResolveResult
//   "vorlan/ast/reveal"        AstRevealParams      -> optional array of strings
//   "vorlan/ast/resolve/full"  AstResolveFullParams -> optional array of optional AstResolveFullResult
//
// They follow the conventions of the LSP records (protocol.lsp/conversion.hpp):
// keys written in member order, optional members only when present, readers
// that never throw and report the innermost check's location. The results
// convert through Boost.JSON's optional and array conversions.
#pragma once

#include <memory_resource>
#include <optional>
#include <string>
#include <vector>

#include <boost/json/conversion.hpp>
#include <boost/json/value.hpp>
#include <boost/system/result.hpp>

#include "protocol.lsp/types.hpp"
#include "protocol/types.hpp"

namespace vorlan::protocol::vorlan {

struct AstRootParams {
  std::optional<ProgressToken> workDoneToken;
  lsp::TextDocumentIdentifier textDocument;

  friend bool operator==(const AstRootParams&, const AstRootParams&) = default;
};

struct AstResolveParams {
  lsp::TextDocumentIdentifier textDocument;
  std::pmr::string id;

  friend bool operator==(const AstResolveParams&, const AstResolveParams&) = default;
};

/// The same members as AstResolveParams, for another request.
struct AstRevealParams {
  lsp::TextDocumentIdentifier textDocument;
  std::pmr::string id;

  friend bool operator==(const AstRevealParams&, const AstRevealParams&) = default;
};

struct AstResolveFullParams {
  lsp::TextDocumentIdentifier textDocument;
  std::pmr::vector<std::pmr::string> ids;

  friend bool operator==(const AstResolveFullParams&, const AstResolveFullParams&) = default;
};

/// One node of the tree.
struct AstSymbol {
  std::pmr::string id;
  std::pmr::string label;
  std::optional<std::pmr::string> type;
  std::optional<std::pmr::string> detail;
  std::optional<std::pmr::vector<lsp::SymbolTag>> tags;
  lsp::SymbolKind kind{};
  Range range;
  std::optional<Range> selectionRange;

  friend bool operator==(const AstSymbol&, const AstSymbol&) = default;
};

struct AstResolveResult {
  std::optional<lsp::MarkupContent> tooltip;
  std::optional<std::pmr::vector<AstSymbol>> children;

  friend bool operator==(const AstResolveResult&, const AstResolveResult&) = default;
};

/// A node with its resolved details: the keys of AstSymbol, then those of
/// AstResolveResult, in one object.
struct AstResolveFullResult : AstSymbol, AstResolveResult {
  friend bool operator==(const AstResolveFullResult&, const AstResolveFullResult&) = default;
};

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const AstRootParams& value);
boost::system::result<AstRootParams> tag_invoke(boost::json::try_value_to_tag<AstRootParams>,
                                                const boost::json::value& source);

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const AstResolveParams& value);
boost::system::result<AstResolveParams> tag_invoke(boost::json::try_value_to_tag<AstResolveParams>,
                                                   const boost::json::value& source);

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const AstRevealParams& value);
boost::system::result<AstRevealParams> tag_invoke(boost::json::try_value_to_tag<AstRevealParams>,
                                                  const boost::json::value& source);

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const AstResolveFullParams& value);
boost::system::result<AstResolveFullParams> tag_invoke(boost::json::try_value_to_tag<AstResolveFullParams>,
                                                       const boost::json::value& source);

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const AstSymbol& value);
boost::system::result<AstSymbol> tag_invoke(boost::json::try_value_to_tag<AstSymbol>,
                                            const boost::json::value& source);

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const AstResolveResult& value);
boost::system::result<AstResolveResult> tag_invoke(boost::json::try_value_to_tag<AstResolveResult>,
                                                   const boost::json::value& source);

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const AstResolveFullResult& value);
boost::system::result<AstResolveFullResult> tag_invoke(boost::json::try_value_to_tag<AstResolveFullResult>,
                                                       const boost::json::value& source);

}  // namespace vorlan::protocol::vorlan
