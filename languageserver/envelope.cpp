#include "languageserver/envelope.hpp"

#include <utility>

#include <boost/json/object.hpp>

namespace vorlan {

namespace lsp = protocol::lsp;

void detail::attach_language_id(std::optional<boost::json::value>& data, std::string_view language) {
  boost::json::object envelope;
  envelope.reserve(2);
  envelope.emplace(language_key, language);
  if (data) envelope.emplace("value", std::move(*data));
  data = boost::json::value(std::move(envelope));
}

void detail::attach_language_ids(
    std::variant<std::monostate, std::pmr::vector<lsp::CompletionItem>, lsp::CompletionList>& items,
    std::string_view language) {
  if (auto* vector = std::get_if<std::pmr::vector<lsp::CompletionItem>>(&items)) {
    for (lsp::CompletionItem& item : *vector) attach_language_id(item.data, language);
  } else if (auto* list = std::get_if<lsp::CompletionList>(&items)) {
    for (lsp::CompletionItem& item : list->items) attach_language_id(item.data, language);
  }
}

std::string detail::detach_language_id(std::optional<boost::json::value>& data) {
  if (!data || !data->is_object()) return {};
  boost::json::object& object = data->get_object();
  const boost::json::value* tag = object.if_contains(language_key);
  if (tag == nullptr || !tag->is_string()) return {};
  std::string language(tag->get_string());
  if (boost::json::value* value = object.if_contains("value")) {
    boost::json::value inner = std::move(*value);
    data = std::move(inner);
  } else {
    data.reset();
  }
  return language;
}

std::string_view detail::url_extension(const boost::urls::url_view_base& url) noexcept {
  const std::string_view path = url.encoded_path();
  const auto dot = path.rfind('.');
  if (dot == std::string_view::npos) return {};
  return path.substr(dot + 1);
}

PositionUtf8 position_from_client(const TextDocument& text, lsp::PositionEncodingKind encoding,
                                  const protocol::Position& position) noexcept {
  switch (encoding) {
    case lsp::PositionEncodingKind::UTF8:
      return PositionUtf8{position.line, position.character};
    case lsp::PositionEncodingKind::UTF32:
      return text.utf8_position_at(text.offset_at(PositionUtf32{position.line, position.character}));
    default:
      return text.utf8_position_at(text.offset_at(PositionUtf16{position.line, position.character}));
  }
}

RangeUtf8 range_from_client(const TextDocument& text, lsp::PositionEncodingKind encoding,
                            const protocol::Range& range) noexcept {
  return RangeUtf8{position_from_client(text, encoding, range.start), position_from_client(text, encoding, range.end)};
}

protocol::Position position_to_client(const TextDocument& text, lsp::PositionEncodingKind encoding,
                                      const PositionUtf8& position) noexcept {
  switch (encoding) {
    case lsp::PositionEncodingKind::UTF8:
      return protocol::Position{position.line, position.character};
    case lsp::PositionEncodingKind::UTF32: {
      const PositionUtf32 converted = text.utf32_position_at(text.offset_at(position));
      return protocol::Position{converted.line, converted.character};
    }
    default: {
      const PositionUtf16 converted = text.utf16_position_at(text.offset_at(position));
      return protocol::Position{converted.line, converted.character};
    }
  }
}

protocol::Range range_to_client(const TextDocument& text, lsp::PositionEncodingKind encoding,
                                const RangeUtf8& range) noexcept {
  return protocol::Range{position_to_client(text, encoding, range.start), position_to_client(text, encoding, range.end)};
}

}  // namespace vorlan
