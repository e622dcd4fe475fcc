#include "clap/convert.hpp"

#include <bit>
#include <cstring>
#include <new>
#include <optional>

#include "core/contract.hpp"

namespace vorlan::clap {

void* BufferResource::do_allocate(std::size_t bytes, std::size_t align) {
  VORLAN_PRECONDITION_MSG(align == 1, "not a char alignment!");
  const std::size_t wanted = offset_ + bytes;
  const std::size_t cap = wanted < 2 ? 1 : std::bit_ceil(wanted);
  auto& container = container_;
  if (container.capacity() < cap) container.reserve(cap);
  container.resize(std::min(cap, container.capacity()));
  VORLAN_POSTCONDITION_MSG(container.size() == cap, "Could not resize buffer");
  used_ = true;
  return container.data() + offset_;
}

namespace {

constexpr bool is_high_surrogate(char16_t u) noexcept { return u >= 0xD800 && u <= 0xDBFF; }
constexpr bool is_low_surrogate(char16_t u) noexcept { return u >= 0xDC00 && u <= 0xDFFF; }

/// Writes the UTF-8 form of `text` to `out`, which has room for three bytes
/// per unit. Returns the number of bytes written, or sets `error_at` to the
/// index of the first ill-formed unit. With `lossy`, ill-formed units become
/// U+FFFD instead.
std::size_t convert(std::u16string_view text, char* out, std::optional<std::size_t>& error_at, bool lossy) noexcept {
  char* p = out;
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n; ++i) {
    char32_t cp = text[i];
    if (cp >= 0xD800 && cp <= 0xDFFF) {
      if (is_high_surrogate(text[i]) && i + 1 < n && is_low_surrogate(text[i + 1])) {
        cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
        ++i;
      } else if (lossy) {
        cp = 0xFFFD;
      } else {
        error_at = i;
        return 0;
      }
    }
    if (cp < 0x80) {
      *p++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
      *p++ = static_cast<char>(0xC0 | (cp >> 6));
      *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      *p++ = static_cast<char>(0xE0 | (cp >> 12));
      *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      *p++ = static_cast<char>(0xF0 | (cp >> 18));
      *p++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return static_cast<std::size_t>(p - out);
}

std::size_t checked_byte_bound(std::u16string_view text) {
  if (text.size() > max_utf16_units) throw std::bad_alloc();
  return text.size() * 3;
}

std::string error_text(std::size_t position) {
  return fmt::format("UTF error at pos {}: {}", position, "ill-formed UTF-16");
}

/// The strict conversion into a string from `resource`. `shrink` gives memory
/// back once the length is known; a string built inside a text buffer is cut
/// by the buffer's size instead.
std::expected<std::pmr::string, std::string> to_string(std::u16string_view text, std::pmr::memory_resource* resource,
                                                       bool shrink) {
  std::pmr::string result(resource);
  if (text.empty()) return result;
  result.resize(checked_byte_bound(text));
  std::optional<std::size_t> error_at;
  const std::size_t written = convert(text, result.data(), error_at, false);
  if (error_at) {
    result.clear();
    return std::unexpected(error_text(*error_at));
  }
  result.resize(written);
  // A short result goes back to the inline storage; a long one keeps at most
  // its length rounded up to 16.
  constexpr std::size_t inline_room = 15;
  const std::size_t rounded = (written + 15) & ~std::size_t{15};
  if (shrink && ((result.capacity() > inline_room && written <= inline_room) || result.capacity() > rounded)) {
    result.shrink_to_fit();
  }
  return result;
}

}  // namespace

std::expected<std::pmr::string, std::string> utf16_to_utf8(std::u16string_view text,
                                                           std::pmr::memory_resource* resource) {
  return to_string(text, resource, true);
}

std::expected<std::string_view, std::string> utf16_to_utf8_in_buffer(TextBuffer& buffer, std::u16string_view text) {
  if (text.empty()) return std::string_view(buffer.data() + buffer.size(), 0);
  BufferResource resource(buffer);
  const std::size_t offset = resource.offset();
  std::expected<std::string_view, std::string> result;
  {
    auto converted = to_string(text, &resource, false);
    if (!converted) {
      buffer.resize(std::min(offset, buffer.capacity()));
      return std::unexpected(std::move(converted.error()));
    }
    if (resource.used()) {
      // The characters already sit in the buffer at `offset`.
      buffer.resize(std::min(offset + converted->size(), buffer.capacity()));
    } else {
      // Short enough for the string's inline storage: copy it over.
      buffer.resize(offset);
      buffer.append(converted->data(), converted->data() + converted->size());
    }
  }
  result = std::string_view(buffer.data() + offset, buffer.size() - offset);
  return result;
}

std::string_view utf16_to_utf8_lossy_in_buffer(TextBuffer& buffer, std::u16string_view text) {
  const std::size_t offset = buffer.size();
  if (text.empty()) return std::string_view(buffer.data() + offset, 0);
  buffer.resize(offset + checked_byte_bound(text));
  std::optional<std::size_t> unused;
  const std::size_t written = convert(text, buffer.data() + offset, unused, true);
  buffer.resize(offset + written);
  return std::string_view(buffer.data() + offset, written);
}

std::expected<std::string_view, std::string> narrow_text(const ArgumentText& text, TextBuffer& buffer) {
  if (const auto* narrow = std::get_if<0>(&text)) return *narrow;
  return utf16_to_utf8_in_buffer(buffer, std::get<1>(text));
}

void append_text(const ArgumentText& text, TextBuffer& out) {
  if (const auto* narrow = std::get_if<0>(&text)) {
    append_string(*narrow, out);
    return;
  }
  (void)utf16_to_utf8_lossy_in_buffer(out, std::get<1>(text));
}

std::string_view copy_text(std::pmr::memory_resource* resource, std::string_view text) {
  if (text.empty()) return {};
  auto* data = static_cast<char*>(resource->allocate(text.size(), 1));
  std::memcpy(data, text.data(), text.size());
  return std::string_view(data, text.size());
}

void append_string(std::string_view text, TextBuffer& out) { out.append(text.data(), text.data() + text.size()); }

}  // namespace vorlan::clap
