// Asynchronous byte streams over file descriptors, for the language server's
// standard input and output (and its named-pipe transport, fs/pipe.hpp).
//
// Reads and writes are eager coroutines (coro::result) that take a
// std::stop_token:
// - a read completes with the buffer and the number of bytes read; 0 bytes
//   means end of input (end of file, closed peer, or a read error);
// - a write completes when every byte is written, or fails with the
//   std::system_error of the first failed write (EPIPE when the peer is
//   gone: SIGPIPE is ignored once the first writer exists);
// - a stop request on a pending operation ends it with a std::system_error
//   whose code is std::errc::operation_canceled, raised when the result is
//   consumed; a token already stopped when the operation starts does the
//   same without touching the descriptor;
// - dropping a result does not cancel: the operation runs on and owns its
//   buffer (reads) until it completes. The bytes of a write must stay alive
//   until its result completes.
//
// Pipes and sockets go through asio on the given executor (the io_context
// must outlive every reader and writer made on it); their completions run on
// the io_context's threads. Regular files and terminals are read by one
// process-wide reader thread, so a terminal shared with the shell is never
// switched to non-blocking mode; those reads complete on that thread.
#pragma once

#include <asio/any_io_executor.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stop_token>
#include <system_error>

#include "core/coro/result.hpp"

namespace vorlan::fs {

/// Memory a read fills: a view of `size` bytes at `data`, owned by the
/// derived class (or by nobody).
class IOBuffer {
 public:
  IOBuffer() noexcept = default;
  IOBuffer(std::byte* data, std::size_t size) noexcept : data_(data), size_(size) {}
  IOBuffer(const IOBuffer&) = delete;
  IOBuffer& operator=(const IOBuffer&) = delete;
  virtual ~IOBuffer() = default;

  [[nodiscard]] std::byte* data() const noexcept { return data_; }
  [[nodiscard]] std::size_t size() const noexcept { return size_; }
  [[nodiscard]] std::span<std::byte> bytes() const noexcept { return {data_, size_}; }

 protected:
  std::byte* data_ = nullptr;
  std::size_t size_ = 0;
};

/// A buffer owning `size` bytes from malloc.
class FixedBuffer final : public IOBuffer {
 public:
  explicit FixedBuffer(std::size_t size);
  ~FixedBuffer() override;
};

/// A new FixedBuffer of `size` bytes (the message decoder reads in chunks
/// of 4096).
[[nodiscard]] std::unique_ptr<FixedBuffer> make_fixed_buffer(std::size_t size);

struct ReadResult {
  std::unique_ptr<IOBuffer> buffer;  // the buffer handed to read()
  std::uint64_t bytes_read = 0;      // filled from the front; 0 = end of input

  [[nodiscard]] std::span<const std::byte> data() const noexcept {
    return {buffer->data(), static_cast<std::size_t>(bytes_read)};
  }
};

class AsyncReader {
 public:
  virtual ~AsyncReader() = default;
  /// One read of at most buffer->size() bytes. One read at a time per reader.
  virtual coro::result<ReadResult> read(std::unique_ptr<IOBuffer> buffer, std::stop_token token) = 0;
};

class AsyncWriter {
 public:
  virtual ~AsyncWriter() = default;
  /// Writes all of `bytes` (an empty span completes at once without a
  /// system call). One write at a time per writer.
  virtual coro::result<void> write(std::span<const std::byte> bytes, std::stop_token token) = 0;
};

class AsyncRW : public AsyncReader, public AsyncWriter {};

/// The error of a cancelled operation: std::errc::operation_canceled.
[[nodiscard]] std::system_error operation_canceled_error();

/// Sets SIGPIPE to ignored unless the program installed its own handler, so
/// that writing to a closed pipe or socket fails with EPIPE instead of
/// ending the process. Called by every writer's constructor; idempotent.
void ignore_sigpipe();

/// A pipe, FIFO or socket descriptor driven by asio. Reads and writes on the
/// same object may be pending at the same time (one of each); each is
/// cancelled only by its own token.
class AsioRw : public AsyncRW {
 public:
  /// Takes ownership of `fd`. Throws std::system_error when asio cannot
  /// watch the descriptor (regular files, for example).
  AsioRw(asio::any_io_executor executor, int fd);
  /// Closes the descriptor (through the executor); pending operations end
  /// as cancelled.
  ~AsioRw() override;

  coro::result<ReadResult> read(std::unique_ptr<IOBuffer> buffer, std::stop_token token) override;
  coro::result<void> write(std::span<const std::byte> bytes, std::stop_token token) override;

  struct Stream;

 private:
  std::shared_ptr<Stream> stream_;
};

/// How a standard-input reader reads.
enum class StdinMode : std::uint8_t {
  Automatic,     // asio for pipes and sockets, the reader thread otherwise
  ReaderThread,  // always the reader thread
};

/// Standard input (or any readable descriptor, for tests). The descriptor is
/// duplicated, so destroying the reader leaves the original open.
class StdinAsyncReader final : public AsyncReader {
 public:
  explicit StdinAsyncReader(asio::any_io_executor executor, int fd = 0, StdinMode mode = StdinMode::Automatic);
  ~StdinAsyncReader() override;

  coro::result<ReadResult> read(std::unique_ptr<IOBuffer> buffer, std::stop_token token) override;

  /// Whether reads go through asio (false: the reader thread).
  [[nodiscard]] bool attached() const noexcept { return asio_ != nullptr; }

  struct Descriptor;

 private:
  std::unique_ptr<AsioRw> asio_;
  std::shared_ptr<Descriptor> descriptor_;  // the reader-thread path
};

/// Standard output (or any writable descriptor), written synchronously: the
/// result is complete when write() returns. Retries partial writes and
/// waits out a non-blocking descriptor that is full. The token is not
/// consulted: a synchronous write cannot be interrupted.
class StdoutAsyncWriter final : public AsyncWriter {
 public:
  explicit StdoutAsyncWriter(int fd = 1);
  ~StdoutAsyncWriter() override;

  coro::result<void> write(std::span<const std::byte> bytes, std::stop_token token) override;

 private:
  int fd_;
};

[[nodiscard]] std::unique_ptr<StdinAsyncReader> make_stdin_reader(asio::any_io_executor executor);
[[nodiscard]] std::unique_ptr<StdoutAsyncWriter> make_stdout_writer(asio::any_io_executor executor);

/// The two ends of one byte channel.
struct Channel {
  std::unique_ptr<AsyncReader> reader;
  std::unique_ptr<AsyncWriter> writer;
};

/// Standard input and output as one channel (the server's stdio transport).
[[nodiscard]] Channel make_stdio(asio::any_io_executor executor);

}  // namespace vorlan::fs
