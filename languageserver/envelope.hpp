// The language envelope of item data and the conversions of positions
// between the client's encoding and the documents' UTF-8 positions.
//
// Envelope. Items a server hands out (completion items, code actions,
// lenses, links, inlay hints, hierarchy items) come back in resolves
// without their document; the serving language is kept in the item's
// `data`: {"__language__": "<id>", "value": <the provider's data>} ("value"
// left out when the provider set none). Unwrapping takes one level off an
// object whose "__language__" is a string; anything else (other objects,
// arrays, strings, a non-string tag) is left untouched and names no
// language.
//
// Positions. UTF-8 clients' positions are taken and given as they are
// (never clamped); UTF-16 and UTF-32 ones are converted against the text,
// which clamps a position past its line to the end of the line's text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include <boost/json/value.hpp>
#include <boost/url/url_view_base.hpp>

#include "basic_parser/documents/text_document.hpp"
#include "protocol.lsp/generated/enumerations.hpp"
#include "protocol.lsp/generated/records.hpp"
#include "protocol/protocol_records.hpp"

namespace vorlan::detail {

/// The envelope's key.
inline constexpr std::string_view language_key = "__language__";

/// Wraps `data` in the envelope of `language`.
void attach_language_id(std::optional<boost::json::value>& data, std::string_view language);

/// Takes one envelope off `data`; the language it named, or "" (data
/// untouched) when `data` is no envelope.
[[nodiscard]] std::string detach_language_id(std::optional<boost::json::value>& data);

/// Wraps the `data` of every item of a list answer: the items of a vector
/// (of code actions only the actions), of a completion list only its
/// `items` (`itemDefaults` untouched); nothing for null.
template <typename Item>
void attach_language_ids(std::optional<std::pmr::vector<Item>>& items, std::string_view language);
void attach_language_ids(
    std::variant<std::monostate, std::pmr::vector<protocol::lsp::CompletionItem>, protocol::lsp::CompletionList>& items,
    std::string_view language);

template <typename Item>
void attach_language_id_to(Item& item, std::string_view language) {
  attach_language_id(item.data, language);
}
template <typename... Alternatives>
void attach_language_id_to(std::variant<Alternatives...>& item, std::string_view language) {
  if (auto* action = std::get_if<protocol::lsp::CodeAction>(&item)) attach_language_id(action->data, language);
}

template <typename Item>
void attach_language_ids(std::optional<std::pmr::vector<Item>>& items, std::string_view language) {
  if (!items) return;
  for (Item& item : *items) attach_language_id_to(item, language);
}

/// The text after the last full stop of the URL's path ("b/c" for
/// file:///w/a.b/c); empty when there is none.
[[nodiscard]] std::string_view url_extension(const boost::urls::url_view_base& url) noexcept;

}  // namespace vorlan::detail

namespace vorlan {

/// A client position as a UTF-8 position of `text`.
[[nodiscard]] PositionUtf8 position_from_client(const TextDocument& text, protocol::lsp::PositionEncodingKind encoding,
                                                const protocol::Position& position) noexcept;
[[nodiscard]] RangeUtf8 range_from_client(const TextDocument& text, protocol::lsp::PositionEncodingKind encoding,
                                          const protocol::Range& range) noexcept;
/// A UTF-8 position of `text` in the client's encoding.
[[nodiscard]] protocol::Position position_to_client(const TextDocument& text,
                                                    protocol::lsp::PositionEncodingKind encoding,
                                                    const PositionUtf8& position) noexcept;
[[nodiscard]] protocol::Range range_to_client(const TextDocument& text, protocol::lsp::PositionEncodingKind encoding,
                                              const RangeUtf8& range) noexcept;

}  // namespace vorlan
