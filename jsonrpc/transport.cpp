#include "jsonrpc/transport.hpp"

#include <cstddef>
#include <memory_resource>
#include <span>
#include <string_view>

#include "core/contract.hpp"

namespace vorlan::jsonrpc {
namespace {

/// Chunk size of one read: one page.
constexpr std::size_t chunk_bytes = 4096;

class Decoder final : public Source {
 public:
  Decoder(std::unique_ptr<fs::AsyncReader> reader, MessageDecoderOptions options)
      : reader_(std::move(reader)),
        decoder_(std::pmr::get_default_resource(), options),
        buffer_(fs::make_fixed_buffer(chunk_bytes)) {}

  coro::result<boost::system::result<boost::json::value>> read(std::stop_token token) override {
    VORLAN_PRECONDITION_MSG(reader_ != nullptr, "Cannot read from closed reader");
    // The buffer is lent to the reader while a read is pending, and never
    // comes back after a stop or a failed read.
    VORLAN_PRECONDITION_MSG(buffer_ != nullptr, "Cannot read concurrently");
    // A message left over from an earlier chunk is found without reading.
    MessageDecoder::result_type decoded = decoder_.decode({});
    while (true) {
      if (!decoded) co_return decoded.error();
      if (decoded->has_value()) co_return std::move(**decoded);
      fs::ReadResult chunk = co_await reader_->read(std::move(buffer_), token);
      if (token.stop_requested()) co_return boost::system::error_code();  // the chunk is dropped
      if (chunk.bytes_read == 0) {
        buffer_ = std::move(chunk.buffer);
        co_return decoder_.finish();
      }
      const auto data = chunk.data();
      decoded = decoder_.decode(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
      buffer_ = std::move(chunk.buffer);
    }
  }

 private:
  std::unique_ptr<fs::AsyncReader> reader_;
  MessageDecoder decoder_;
  std::unique_ptr<fs::IOBuffer> buffer_;
};

class Encoder final : public Sink {
 public:
  explicit Encoder(std::unique_ptr<fs::AsyncWriter> writer) : writer_(std::move(writer)) {}

  coro::result<void> write(boost::json::value message, std::stop_token token) override {
    VORLAN_PRECONDITION_MSG(writer_ != nullptr, "Cannot write to closed writer");
    // The frame lives in this coroutine until the write completes; its
    // memory goes back to the pool for the next message.
    const std::pmr::string text = encode_with_headers(message, &pool_);
    co_await writer_->write(std::as_bytes(std::span(text.data(), text.size())), std::move(token));
  }

 private:
  std::unique_ptr<fs::AsyncWriter> writer_;
  std::pmr::synchronized_pool_resource pool_;
};

}  // namespace

std::pair<std::unique_ptr<Source>, std::unique_ptr<Sink>> make_transport(channel_pair_t&& channel,
                                                                         MessageDecoderOptions options) {
  auto source = std::make_unique<Decoder>(std::move(channel.reader), options);
  auto sink = std::make_unique<Encoder>(std::move(channel.writer));
  return {std::move(source), std::move(sink)};
}

}  // namespace vorlan::jsonrpc
