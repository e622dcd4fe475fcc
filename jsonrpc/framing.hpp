// The byte layer of a JSON-RPC stream: an incremental decoder that turns
// "Content-Length"-framed input into JSON values, and the encoder that
// frames an outgoing value. Nothing here knows requests or methods.
//
// Wire format: a header block of "Name: value" lines, each ending in CRLF,
// closed by an empty line, then exactly "Content-Length" bytes of UTF-8
// JSON. "Content-Length" is required; "Content-Type" is optional and, when
// present, needs "charset=utf-8" (or "utf8"); other headers are ignored.
//
// Memory stays bounded whatever arrives: a header block longer than
// `max_header_bytes` is an InvalidHeaderField, an announced body longer than
// `max_body_bytes` an InvalidContentLength. After a header error the decoder
// resynchronises on the next "Content-Length"; while none has arrived it
// keeps only the last 13 bytes (a name cut by a chunk border) and drops the
// rest silently, so one run of garbage costs one error.
//
// A decoder is used by one reader at a time and takes no lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <boost/json/value.hpp>
#include <boost/system/error_code.hpp>
#include <boost/system/result.hpp>

namespace vorlan::jsonrpc {

/// Errors of the message decoder, in their own category (also named
/// "JSON-RPC", but never equal to the protocol's). InvalidUtf8 is 0: decide
/// on the result, never on the code.
enum class DecoderError : int {
  InvalidUtf8 = 0,
  InvalidHeaderField = 1,
  InvalidContentLength = 2,
  InvalidContentType = 3,
  MissingContentLength = 4,
  /// The stream ended (a read of 0 bytes) between messages.
  EndOfInput = 5,
  /// The stream ended inside a message, which is dropped.
  TruncatedMessage = 6,
};

[[nodiscard]] const boost::system::error_category& decoder_category() noexcept;
[[nodiscard]] boost::system::error_code decoder_error(DecoderError error) noexcept;

/// Whether `code` says the stream ended (EndOfInput or TruncatedMessage).
[[nodiscard]] bool is_end_of_input(const boost::system::error_code& code) noexcept;

/// Whether [first, last) is well-formed UTF-8 (the Unicode standard's table
/// of well-formed sequences: no overlong forms, surrogates or values above
/// U+10FFFF, nothing cut off). When it is not and `error_offset` is given,
/// the offset of the first ill-formed sequence is stored there.
[[nodiscard]] bool is_valid_utf8(const char* first, const char* last, std::size_t* error_offset = nullptr) noexcept;

struct MessageDecoderOptions {
  /// The largest header block accepted, blank line included.
  std::size_t max_header_bytes = 8 * 1024;
  /// The largest body accepted. 256 MiB: far beyond any document an editor
  /// sends, small enough that a hostile length cannot exhaust memory.
  std::size_t max_body_bytes = 256 * 1024 * 1024;
};

class MessageDecoder {
 public:
  /// A message, nothing yet (an empty optional: more input needed, nothing
  /// lost), or a framing or JSON parse error.
  using result_type = boost::system::result<std::optional<boost::json::value>>;
  /// The body length, or nothing while the header block is incomplete.
  using header_result = boost::system::result<std::optional<std::size_t>>;

  explicit MessageDecoder(std::pmr::memory_resource* resource = std::pmr::get_default_resource(),
                          MessageDecoderOptions options = {});

  /// Appends `bytes` and decodes at most one message. Call with no bytes to
  /// decode what is already buffered: after a message or an error, more
  /// messages may be waiting.
  result_type decode(std::string_view bytes);

  /// Parses a header block, then the body.
  result_type decode_with_headers();
  /// Examines the header block at the front of the buffer. Consumes it only
  /// when complete (or when a line is bad); an incomplete block stays.
  header_result parse_headers();
  /// Consumes the announced body once it has fully arrived.
  result_type decode_body();

  /// The stream ended: EndOfInput when nothing of a message is buffered,
  /// otherwise TruncatedMessage, and the partial message is dropped.
  boost::system::error_code finish();

  /// Bytes received and not yet consumed.
  [[nodiscard]] std::size_t buffered() const noexcept { return buffer_.size(); }
  /// The body length announced by a consumed header block, while its body
  /// is awaited.
  [[nodiscard]] std::optional<std::size_t> content_length() const noexcept { return content_length_; }
  [[nodiscard]] const MessageDecoderOptions& options() const noexcept { return options_; }

 private:
  /// Drops what cannot start a message: everything before the next
  /// "Content-Length" at or after `from`, or all but the last 13 bytes.
  void resynchronise(std::size_t from);

  std::pmr::string buffer_;
  std::optional<std::size_t> content_length_;
  MessageDecoderOptions options_;
  /// A header error found no "Content-Length" yet: drop input until one.
  bool skipping_ = false;
};

/// "Content-Length: n\r\n\r\n" and the compact JSON text of `message` (n is
/// its length in bytes, the text as json_text.hpp writes it), allocated on
/// `resource`.
[[nodiscard]] std::pmr::string encode_with_headers(const boost::json::value& message,
                                                   std::pmr::memory_resource* resource);

}  // namespace vorlan::jsonrpc

template <>
struct boost::system::is_error_code_enum<vorlan::jsonrpc::DecoderError> : std::true_type {};

namespace vorlan::jsonrpc {
[[nodiscard]] inline boost::system::error_code make_error_code(DecoderError error) noexcept {
  return decoder_error(error);
}
}  // namespace vorlan::jsonrpc
