// The two halves of a JSON-RPC transport and the one that works over any
// byte stream of fs/ (standard input and output, a socket, two FIFOs).
//
// The connection reads whole messages from a Source and writes whole
// messages to a Sink; it never sees bytes. `make_transport` builds the pair
// over a channel: a decoder that reads chunks of 4096 bytes into the message
// decoder, and an encoder that frames each message and writes it with one
// call.
//
// End of input: a read of 0 bytes is the end of the stream. The decoder then
// answers with DecoderError::EndOfInput (TruncatedMessage when part of a
// message was buffered; that part is dropped), and the connection's reader
// loop ends normally.
#pragma once

#include <memory>
#include <stop_token>
#include <utility>

#include <boost/json/value.hpp>
#include <boost/system/result.hpp>

#include "core/coro/result.hpp"
#include "fs/stdio.hpp"
#include "jsonrpc/framing.hpp"

namespace vorlan::jsonrpc {

/// The reading half. One read at a time.
class Source {
 public:
  virtual ~Source() = default;
  /// The next message, or a framing error (a value: the stream goes on), or
  /// the end of input. When `token` has stop requested by the time bytes
  /// arrive, an error holding a default (non-failing) code; failures of the
  /// byte reader are the result's exception.
  virtual coro::result<boost::system::result<boost::json::value>> read(std::stop_token token) = 0;
};

/// The writing half. One write at a time (the connection serialises them).
class Sink {
 public:
  virtual ~Sink() = default;
  /// Completes when the whole message is written; a failure of the byte
  /// writer is the result's exception.
  virtual coro::result<void> write(boost::json::value message, std::stop_token token) = 0;
};

/// The byte streams a transport is made over.
using channel_pair_t = fs::Channel;

/// A decoder over the channel's reader and an encoder over its writer.
/// Null halves are not checked here: reading from a transport without a
/// reader ("Cannot read from closed reader"), reading while a read is
/// pending or after a stop ("Cannot read concurrently") and writing without
/// a writer ("Cannot write to closed writer") are contract failures.
[[nodiscard]] std::pair<std::unique_ptr<Source>, std::unique_ptr<Sink>> make_transport(
    channel_pair_t&& channel, MessageDecoderOptions options = {});

}  // namespace vorlan::jsonrpc
