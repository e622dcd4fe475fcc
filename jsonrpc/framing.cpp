#include "jsonrpc/framing.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

#include <boost/json/parse.hpp>
#include <fmt/format.h>

#include "core/text.hpp"
#include "core/utf8.hpp"
#include "jsonrpc/json_text.hpp"

namespace vorlan::jsonrpc {
namespace {

class DecoderCategory final : public boost::system::error_category {
 public:
  constexpr DecoderCategory() noexcept = default;

  const char* name() const noexcept override { return "JSON-RPC"; }

  std::string message(int value) const override {
    switch (static_cast<DecoderError>(value)) {
      case DecoderError::InvalidUtf8: return "invalid utf-8";
      case DecoderError::InvalidHeaderField: return "invalid header field";
      case DecoderError::InvalidContentLength: return "invalid content len";
      case DecoderError::InvalidContentType: return "invalid content type";
      case DecoderError::MissingContentLength: return "missing content len";
      case DecoderError::EndOfInput: return "end of input";
      case DecoderError::TruncatedMessage: return "end of input inside a message";
    }
    return "internal decoder error";
  }
};

constinit const DecoderCategory category_instance;

constexpr std::string_view crlf = "\r\n";
constexpr std::string_view content_length_name = "Content-Length";

/// Removes the CRLF pairs that directly follow `offset`; returns the new
/// end of what is consumed.
std::size_t skip_crlf_pairs(std::string_view text, std::size_t offset) noexcept {
  while (text.substr(offset, 2) == crlf) offset += 2;
  return offset;
}

/// The outcome of a "Content-Length" value: the number formed by its leading
/// digits (the rest of the line is ignored).
boost::system::result<std::optional<std::size_t>> read_content_length(std::string_view value,
                                                                      std::size_t max_body) noexcept {
  std::uint64_t length = 0;
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), length);
  // from_chars accepts no sign or space, which is the rule: the value must
  // start with a digit. Overflow past 2^64 - 1 is out of range.
  if (ec != std::errc() || end == value.data()) return decoder_error(DecoderError::InvalidContentLength);
  if (length > max_body) return decoder_error(DecoderError::InvalidContentLength);
  return std::optional<std::size_t>(static_cast<std::size_t>(length));
}

/// Whether a "Content-Type" value is acceptable: its first parameter
/// starting with "charset=" must say exactly "utf-8" or "utf8".
bool accepts_content_type(std::string_view value) noexcept {
  while (true) {
    const std::size_t semicolon = value.find(';');
    const std::string_view parameter = trim(value.substr(0, semicolon));
    if (parameter.starts_with("charset=")) {
      const std::string_view charset = parameter.substr(8);
      return charset == "utf-8" || charset == "utf8";
    }
    if (semicolon == std::string_view::npos) return false;
    value.remove_prefix(semicolon + 1);
  }
}

}  // namespace

const boost::system::error_category& decoder_category() noexcept { return category_instance; }

boost::system::error_code decoder_error(DecoderError error) noexcept {
  return {static_cast<int>(error), decoder_category()};
}

bool is_end_of_input(const boost::system::error_code& code) noexcept {
  return code.category() == decoder_category() &&
         (code.value() == static_cast<int>(DecoderError::EndOfInput) ||
          code.value() == static_cast<int>(DecoderError::TruncatedMessage));
}

bool is_valid_utf8(const char* first, const char* last, std::size_t* error_offset) noexcept {
  const auto* begin = reinterpret_cast<const unsigned char*>(first);
  const auto* end = reinterpret_cast<const unsigned char*>(last);
  const auto* p = begin;
  while (p != end) {
    // Most of a JSON body is ASCII: skip it eight bytes at a time.
    while (end - p >= 8) {
      std::uint64_t word;
      std::memcpy(&word, p, 8);
      if ((word & 0x8080808080808080ULL) != 0) break;
      p += 8;
    }
    if (p == end) break;
    // One code point; the decoder reports an ill-formed sequence with a
    // value no well-formed one can have.
    constexpr char32_t ill_formed = 0x110000;
    char32_t code_point = 0;
    const auto* next = vorlan::detail::decode_utf8(p, end, code_point, ill_formed);
    if (code_point == ill_formed) {
      if (error_offset != nullptr) *error_offset = static_cast<std::size_t>(p - begin);
      return false;
    }
    p = next;
  }
  return true;
}

MessageDecoder::MessageDecoder(std::pmr::memory_resource* resource, MessageDecoderOptions options)
    : buffer_(resource), options_(options) {}

MessageDecoder::result_type MessageDecoder::decode(std::string_view bytes) {
  buffer_.append(bytes);
  // An empty body, or garbage dropped while resynchronising, consumes input
  // without producing a message: go on while input is being consumed, so a
  // message already buffered behind it is returned now and not only after
  // the peer sends more (it may be waiting for our answer).
  while (true) {
    const std::size_t before = buffer_.size();
    if (skipping_) {
      resynchronise(0);
      if (skipping_) return std::optional<boost::json::value>();
    }
    result_type out = content_length_ ? decode_body() : decode_with_headers();
    if (!out || out->has_value() || buffer_.size() == before || buffer_.empty()) return out;
  }
}

MessageDecoder::result_type MessageDecoder::decode_with_headers() {
  const std::size_t before = buffer_.size();
  header_result headers = parse_headers();
  if (!headers) {
    // A block that outgrew the cap consumed nothing: look past its start,
    // which may itself be "Content-Length".
    resynchronise(buffer_.size() == before ? 1 : 0);
    return headers.error();
  }
  content_length_ = *headers;
  // Room for the whole body at once, so a large message arriving in many
  // chunks is not copied again at every growth. Bounded, so that a length
  // alone (no bytes behind it) cannot make the decoder allocate much.
  constexpr std::size_t max_reserve = 16 * 1024 * 1024;
  if (content_length_ && buffer_.capacity() < *content_length_) {
    buffer_.reserve(std::min(*content_length_, max_reserve));
  }
  return decode_body();
}

MessageDecoder::header_result MessageDecoder::parse_headers() {
  const std::string_view text = buffer_;
  header_result outcome = decoder_error(DecoderError::MissingContentLength);
  std::size_t line_start = 0;
  while (true) {
    const std::size_t line_end = text.find(crlf, line_start);
    if (line_end == std::string_view::npos) {
      if (text.size() > options_.max_header_bytes) return decoder_error(DecoderError::InvalidHeaderField);
      return std::optional<std::size_t>();  // incomplete: nothing consumed
    }
    if (line_end + crlf.size() > options_.max_header_bytes) return decoder_error(DecoderError::InvalidHeaderField);
    const std::string_view line = text.substr(line_start, line_end - line_start);
    const std::size_t next = line_end + crlf.size();
    if (line.empty()) {
      // The body starts right after the blank line, even when it starts
      // with CRLF: skipping such pairs would depend on whether they had
      // already arrived, and a body is exactly Content-Length bytes.
      buffer_.erase(0, next);
      return outcome;
    }
    const std::size_t separator = line.find(": ");
    if (line.size() < 2 || separator == std::string_view::npos) {
      buffer_.erase(0, skip_crlf_pairs(text, next));
      return decoder_error(DecoderError::InvalidHeaderField);
    }
    const std::string_view name = line.substr(0, separator);
    const std::string_view value = line.substr(separator + 2);
    if (name == content_length_name) {
      outcome = read_content_length(value, options_.max_body_bytes);
    } else if (name == "Content-Type" && !accepts_content_type(value)) {
      outcome = decoder_error(DecoderError::InvalidContentType);
    }
    line_start = next;
  }
}

MessageDecoder::result_type MessageDecoder::decode_body() {
  if (!content_length_ || buffer_.size() < *content_length_) return std::optional<boost::json::value>();
  const std::size_t length = *content_length_;
  // Whatever happens below (an error, or an exception when memory runs
  // out), exactly this body is consumed.
  struct Consume {
    MessageDecoder& decoder;
    std::size_t length;
    ~Consume() {
      decoder.buffer_.erase(0, length);
      decoder.content_length_.reset();
    }
  } consume{*this, length};
  const char* body = buffer_.data();
  if (!is_valid_utf8(body, body + length)) return decoder_error(DecoderError::InvalidUtf8);
  if (length == 0) return std::optional<boost::json::value>();
  boost::json::parse_options options;
  options.max_depth = 32;
  options.allow_comments = false;
  options.allow_trailing_commas = false;
  options.allow_invalid_utf8 = true;  // checked above, once
  boost::system::error_code ec;
  boost::json::value message = boost::json::parse(std::string_view(body, length), ec, {}, options);
  if (ec) return ec;
  return std::optional<boost::json::value>(std::move(message));
}

boost::system::error_code MessageDecoder::finish() {
  const bool partial = !buffer_.empty() || content_length_.has_value();
  buffer_.clear();
  content_length_.reset();
  skipping_ = false;
  return decoder_error(partial ? DecoderError::TruncatedMessage : DecoderError::EndOfInput);
}

void MessageDecoder::resynchronise(std::size_t from) {
  const std::size_t found = from <= buffer_.size() ? std::string_view(buffer_).find(content_length_name, from)
                                                   : std::string_view::npos;
  if (found != std::string_view::npos) {
    buffer_.erase(0, found);
    skipping_ = false;
    return;
  }
  // Keep what may be the start of a name cut by the chunk border.
  constexpr std::size_t keep = content_length_name.size() - 1;
  if (buffer_.size() > keep) buffer_.erase(0, buffer_.size() - keep);
  skipping_ = true;
}

std::pmr::string encode_with_headers(const boost::json::value& message, std::pmr::memory_resource* resource) {
  // The text is written into a per-thread scratch buffer that keeps its
  // pages between messages (so a large text is neither regrown nor
  // faulted in again), then copied once into the frame of exact size.
  // Scratch space beyond 4 MiB is not kept.
  constexpr std::size_t kept_scratch = 4 * 1024 * 1024;
  thread_local std::pmr::string scratch(std::pmr::new_delete_resource());
  scratch.clear();
  write_compact_json(message, scratch);
  std::array<char, 40> header{};  // "Content-Length: " + 20 digits + CRLF CRLF
  const auto written = fmt::format_to_n(header.data(), header.size(), "Content-Length: {}\r\n\r\n", scratch.size());
  std::pmr::string out(resource);
  out.reserve(written.size + scratch.size());
  out.append(header.data(), written.size);
  out.append(scratch);
  if (scratch.capacity() > kept_scratch) std::pmr::string(std::pmr::new_delete_resource()).swap(scratch);
  return out;
}

}  // namespace vorlan::jsonrpc
