#include "fs/stdio.hpp"

#include <asio/bind_cancellation_slot.hpp>
#include <asio/cancellation_signal.hpp>
#include <asio/dispatch.hpp>
#include <asio/posix/stream_descriptor.hpp>
#include <asio/post.hpp>
#include <asio/strand.hpp>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <coroutine>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <new>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "core/process.hpp"

namespace vorlan::fs {

std::system_error operation_canceled_error() {
  return std::system_error(std::make_error_code(std::errc::operation_canceled));
}

void ignore_sigpipe() {
  static std::once_flag once;
  std::call_once(once, [] {
    struct sigaction current {};
    if (::sigaction(SIGPIPE, nullptr, &current) != 0) return;
    const bool default_action = (current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler == SIG_DFL;
    if (!default_action) return;  // the program chose its own handling
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, nullptr);
  });
}

FixedBuffer::FixedBuffer(std::size_t size) {
  void* memory = std::malloc(size == 0 ? 1 : size);
  if (memory == nullptr) throw std::bad_alloc();
  data_ = static_cast<std::byte*>(memory);
  size_ = size;
}

FixedBuffer::~FixedBuffer() { std::free(data_); }

std::unique_ptr<FixedBuffer> make_fixed_buffer(std::size_t size) { return std::make_unique<FixedBuffer>(size); }

namespace {

std::system_error errno_error(const char* what) { return std::system_error(errno, std::generic_category(), what); }

/// A private duplicate of `fd` (close-on-exec), so closing ours leaves the
/// caller's descriptor open.
int duplicate(int fd) {
  const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
  if (copy < 0) throw errno_error("fcntl(F_DUPFD_CLOEXEC)");
  return copy;
}

}  // namespace

// ---------------------------------------------------------------------------
// asio path: pipes and sockets

/// The descriptor and the strand that serialises every operation on it:
/// starting reads and writes, cancelling them and closing. Pending
/// operations hold it, so it outlives the AsioRw when a dropped operation is
/// still running.
struct AsioRw::Stream {
  explicit Stream(asio::any_io_executor executor) : io(executor), descriptor(asio::make_strand(executor)) {}
  asio::any_io_executor io;
  asio::posix::stream_descriptor descriptor;
};

namespace {

/// asio reports system errors in its own category, which does not compare
/// equal to std::errc values; errno values go to the generic category.
std::error_code portable(std::error_code error) {
  if (error.category() == asio::system_category()) return {error.value(), std::generic_category()};
  return error;
}

/// The cancellation hook of one pending operation. Touched only on the
/// stream's strand.
struct PendingOperation {
  asio::cancellation_signal signal;
  bool pending = false;
};

/// Stop callback: asks the strand to cancel this one operation. Must never
/// throw (a throwing stop callback ends the process), so a failed post is
/// swallowed: the operation then completes on its own.
class StopCanceller {
 public:
  StopCanceller(asio::any_io_executor strand, std::shared_ptr<PendingOperation> operation) noexcept
      : strand_(std::move(strand)), operation_(std::move(operation)) {}
  void operator()() noexcept {
    try {
      asio::post(strand_, [operation = operation_] {
        if (operation->pending) operation->signal.emit(asio::cancellation_type::terminal);
      });
    } catch (...) {
    }
  }

 private:
  asio::any_io_executor strand_;
  std::shared_ptr<PendingOperation> operation_;
};

/// Awaits one async_read_some or async_write_some. The coroutine resumes on
/// the io_context (outside the strand, so it can start the next operation or
/// block without stalling the stream).
template <bool Read>
class DescriptorOperation {
 public:
  using Buffer = std::conditional_t<Read, asio::mutable_buffer, asio::const_buffer>;

  DescriptorOperation(std::shared_ptr<AsioRw::Stream> stream, Buffer buffer, std::stop_token token) noexcept
      : stream_(std::move(stream)), buffer_(buffer), token_(std::move(token)) {}

  [[nodiscard]] bool await_ready() const noexcept { return false; }

  void await_suspend(std::coroutine_handle<> caller) {
    operation_ = std::make_shared<PendingOperation>();
    stop_.emplace(token_, StopCanceller(stream_->descriptor.get_executor(), operation_));
    asio::dispatch(stream_->descriptor.get_executor(), [this, caller] { start(caller); });
  }

  std::pair<std::error_code, std::size_t> await_resume() {
    stop_.reset();  // first remove the stop callback, then report
    return {error_, bytes_};
  }

 private:
  void start(std::coroutine_handle<> caller) {
    // On the strand: a stop request from now on posts its cancel behind us.
    if (token_.stop_requested()) {
      error_ = asio::error::operation_aborted;
      resume(caller);
      return;
    }
    operation_->pending = true;
    auto handler = asio::bind_cancellation_slot(operation_->signal.slot(),
                                                [this, caller](std::error_code error, std::size_t bytes) {
                                                  operation_->pending = false;
                                                  error_ = error;
                                                  bytes_ = bytes;
                                                  resume(caller);
                                                });
    if constexpr (Read) {
      stream_->descriptor.async_read_some(buffer_, std::move(handler));
    } else {
      stream_->descriptor.async_write_some(buffer_, std::move(handler));
    }
  }

  void resume(std::coroutine_handle<> caller) {
    asio::post(stream_->io, [caller] { caller.resume(); });
  }

  std::shared_ptr<AsioRw::Stream> stream_;
  Buffer buffer_;
  std::stop_token token_;
  std::shared_ptr<PendingOperation> operation_;
  std::optional<std::stop_callback<StopCanceller>> stop_;
  std::error_code error_;
  std::size_t bytes_ = 0;
};

}  // namespace

AsioRw::AsioRw(asio::any_io_executor executor, int fd) {
  ignore_sigpipe();
  try {
    stream_ = std::make_shared<Stream>(std::move(executor));
    stream_->descriptor.assign(fd);
  } catch (...) {
    ::close(fd);
    throw;
  }
}

AsioRw::~AsioRw() {
  if (!stream_) return;
  try {
    asio::post(stream_->descriptor.get_executor(), [stream = stream_] {
      std::error_code ignored;
      stream->descriptor.close(ignored);  // pending operations end as cancelled
    });
  } catch (...) {
    // The descriptor closes with the last reference to the stream.
  }
}

coro::result<ReadResult> AsioRw::read(std::unique_ptr<IOBuffer> buffer, std::stop_token token) {
  if (token.stop_requested()) throw operation_canceled_error();
  auto stream = stream_;  // this object may be gone when the read completes
  auto [error, bytes] =
      co_await DescriptorOperation<true>(stream, asio::buffer(buffer->data(), buffer->size()), token);
  // Bytes that arrived are delivered even when a stop request raced with
  // them; an aborted or empty read after a stop request is a cancellation.
  if (error == asio::error::operation_aborted || (bytes == 0 && token.stop_requested())) {
    throw operation_canceled_error();
  }
  co_return ReadResult{std::move(buffer), error ? 0 : bytes};  // errors end the input like EOF
}

coro::result<void> AsioRw::write(std::span<const std::byte> bytes, std::stop_token token) {
  if (bytes.empty()) co_return;
  if (token.stop_requested()) throw operation_canceled_error();
  auto stream = stream_;
  // A pipe takes at most its capacity (64 KiB by default) per write: loop
  // until every byte is out.
  while (!bytes.empty()) {
    auto [error, written] =
        co_await DescriptorOperation<false>(stream, asio::buffer(bytes.data(), bytes.size()), token);
    if (error == asio::error::operation_aborted) throw operation_canceled_error();
    if (error) throw std::system_error(portable(error), "write");
    bytes = bytes.subspan(written);
    if (!bytes.empty() && token.stop_requested()) throw operation_canceled_error();
  }
}

// ---------------------------------------------------------------------------
// Reader-thread path: regular files, terminals, character devices

struct StdinAsyncReader::Descriptor {
  explicit Descriptor(int fd) noexcept : fd(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { ::close(fd); }
  const int fd;
};

namespace {

/// The eventfd that wakes the reader thread out of poll(). Shared with the
/// stop callbacks, so a late stop request never writes to a closed (and
/// perhaps reused) descriptor.
class WakeFd {
 public:
  WakeFd() : fd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (fd_ < 0) throw errno_error("eventfd");
  }
  WakeFd(const WakeFd&) = delete;
  WakeFd& operator=(const WakeFd&) = delete;
  ~WakeFd() { ::close(fd_); }

  void signal() const noexcept {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto ignored = ::write(fd_, &one, sizeof one);
  }
  void drain() const noexcept {
    std::uint64_t count = 0;
    [[maybe_unused]] const auto ignored = ::read(fd_, &count, sizeof count);
  }
  [[nodiscard]] int fd() const noexcept { return fd_; }

 private:
  int fd_;
};

class Waker {
 public:
  explicit Waker(std::shared_ptr<const WakeFd> wake) noexcept : wake_(std::move(wake)) {}
  void operator()() const noexcept { wake_->signal(); }

 private:
  std::shared_ptr<const WakeFd> wake_;
};

struct ReadRequest {
  std::shared_ptr<StdinAsyncReader::Descriptor> descriptor;
  std::span<std::byte> buffer;
  std::stop_token token;
  std::coroutine_handle<> caller;
  std::optional<std::stop_callback<Waker>> on_stop;
  std::size_t bytes = 0;
  bool canceled = false;
};

/// The process-wide reader thread: started by the first read that needs it,
/// stopped and joined at exit (requests still pending then are dropped).
/// It serves one request at a time, blocking in poll() on the request's
/// descriptor and the wake-up eventfd, so stop requests interrupt a read
/// that waits for a terminal.
class ReaderThread {
 public:
  static ReaderThread& instance() {
    static ReaderThread reader;
    return reader;
  }

  ReaderThread() : wake_(std::make_shared<WakeFd>()) {}
  ReaderThread(const ReaderThread&) = delete;
  ReaderThread& operator=(const ReaderThread&) = delete;
  ~ReaderThread() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
      cv_.notify_all();
    }
    wake_->signal();
    if (thread_.joinable()) thread_.join();
  }

  [[nodiscard]] std::shared_ptr<const WakeFd> wake() const noexcept { return wake_; }

  /// Queues a request; the thread resumes its caller when done. Nothing of
  /// the request is touched here after it is queued.
  void submit(ReadRequest& request) {
    std::lock_guard lock(mutex_);
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    queue_.push_back(&request);
    cv_.notify_one();
  }

 private:
  void run() {
    vorlan::detail::set_thread_name("vorlan-stdin");
    for (;;) {
      ReadRequest* request = nullptr;
      {
        std::unique_lock lock(mutex_);
        cv_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (stop_) return;
        request = queue_.front();
        queue_.pop_front();
      }
      if (!serve(*request)) return;  // stopping: the request is dropped
      complete(*request);
    }
  }

  /// Reads for one request. False when the thread must stop.
  bool serve(ReadRequest& request) {
    for (;;) {
      if (request.token.stop_requested()) {
        request.canceled = true;
        return true;
      }
      pollfd fds[2] = {{request.descriptor->fd, POLLIN, 0}, {wake_->fd(), POLLIN, 0}};
      if (::poll(fds, 2, -1) < 0) {
        if (errno == EINTR) continue;
        request.bytes = 0;  // cannot wait on it: end of input
        return true;
      }
      if (fds[1].revents != 0) {
        wake_->drain();
        if (stopping()) return false;
        complete_cancelled_waiting();
        continue;  // re-check this request's token
      }
      if (fds[0].revents == 0) continue;
      const auto size = std::min<std::size_t>(request.buffer.size(), SSIZE_MAX);
      const ssize_t got = ::read(request.descriptor->fd, request.buffer.data(), size);
      if (got < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
      request.bytes = got > 0 ? static_cast<std::size_t>(got) : 0;  // errors end the input like EOF
      return true;
    }
  }

  /// Requests still queued whose token was stopped end now, without waiting
  /// for the request being served.
  void complete_cancelled_waiting() {
    std::vector<ReadRequest*> cancelled;
    {
      std::lock_guard lock(mutex_);
      auto keep = std::stable_partition(queue_.begin(), queue_.end(),
                                        [](ReadRequest* r) { return !r->token.stop_requested(); });
      cancelled.assign(keep, queue_.end());
      queue_.erase(keep, queue_.end());
    }
    for (ReadRequest* r : cancelled) {
      r->canceled = true;
      complete(*r);
    }
  }

  static void complete(ReadRequest& request) {
    request.on_stop.reset();  // remove the stop callback before reporting
    request.caller.resume();
  }

  bool stopping() {
    std::lock_guard lock(mutex_);
    return stop_;
  }

  const std::shared_ptr<WakeFd> wake_;
  std::mutex mutex_;
  std::condition_variable cv_;
  std::deque<ReadRequest*> queue_;
  bool stop_ = false;
  std::thread thread_;
};

class ThreadRead {
 public:
  ThreadRead(std::shared_ptr<StdinAsyncReader::Descriptor> descriptor, std::span<std::byte> buffer,
             std::stop_token token) {
    request_.descriptor = std::move(descriptor);
    request_.buffer = buffer;
    request_.token = std::move(token);
  }

  [[nodiscard]] bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> caller) {
    ReaderThread& reader = ReaderThread::instance();
    request_.caller = caller;
    request_.on_stop.emplace(request_.token, Waker(reader.wake()));
    reader.submit(request_);
  }
  void await_resume() noexcept {}

  [[nodiscard]] bool canceled() const noexcept { return request_.canceled; }
  [[nodiscard]] std::size_t bytes() const noexcept { return request_.bytes; }

 private:
  ReadRequest request_;
};

coro::result<ReadResult> read_on_thread(std::shared_ptr<StdinAsyncReader::Descriptor> descriptor,
                                        std::unique_ptr<IOBuffer> buffer, std::stop_token token) {
  if (token.stop_requested()) throw operation_canceled_error();
  if (buffer->size() == 0) co_return ReadResult{std::move(buffer), 0};
  ThreadRead read(std::move(descriptor), buffer->bytes(), token);
  co_await read;
  if (read.canceled()) throw operation_canceled_error();
  co_return ReadResult{std::move(buffer), read.bytes()};
}

bool is_pipe_or_socket(int fd) {
  struct stat info {};
  return ::fstat(fd, &info) == 0 && (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode));
}

}  // namespace

StdinAsyncReader::StdinAsyncReader(asio::any_io_executor executor, int fd, StdinMode mode) {
  const int copy = duplicate(fd);
  if (mode == StdinMode::Automatic && is_pipe_or_socket(copy)) {
    try {
      asio_ = std::make_unique<AsioRw>(std::move(executor), copy);
      return;
    } catch (const std::system_error&) {
      // asio could not watch it (and closed its copy): use the thread.
      descriptor_ = std::make_shared<Descriptor>(duplicate(fd));
      return;
    }
  }
  descriptor_ = std::make_shared<Descriptor>(copy);
}

StdinAsyncReader::~StdinAsyncReader() = default;

coro::result<ReadResult> StdinAsyncReader::read(std::unique_ptr<IOBuffer> buffer, std::stop_token token) {
  if (asio_) return asio_->read(std::move(buffer), std::move(token));
  return read_on_thread(descriptor_, std::move(buffer), std::move(token));
}

// ---------------------------------------------------------------------------
// Synchronous standard output

StdoutAsyncWriter::StdoutAsyncWriter(int fd) : fd_(duplicate(fd)) { ignore_sigpipe(); }

StdoutAsyncWriter::~StdoutAsyncWriter() { ::close(fd_); }

coro::result<void> StdoutAsyncWriter::write(std::span<const std::byte> bytes, std::stop_token) {
  try {
    while (!bytes.empty()) {
      const auto size = std::min<std::size_t>(bytes.size(), SSIZE_MAX);
      const ssize_t written = ::write(fd_, bytes.data(), size);
      if (written < 0) {
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
          // Someone made the descriptor non-blocking: wait until it drains.
          pollfd out{fd_, POLLOUT, 0};
          if (::poll(&out, 1, -1) < 0 && errno != EINTR) throw errno_error("poll");
          continue;
        }
        throw errno_error("write");
      }
      bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return coro::make_ready_result<void>();
  } catch (...) {
    return coro::make_exceptional_result<void>(std::current_exception());
  }
}

std::unique_ptr<StdinAsyncReader> make_stdin_reader(asio::any_io_executor executor) {
  return std::make_unique<StdinAsyncReader>(std::move(executor), STDIN_FILENO);
}

std::unique_ptr<StdoutAsyncWriter> make_stdout_writer(asio::any_io_executor) {
  return std::make_unique<StdoutAsyncWriter>(STDOUT_FILENO);
}

Channel make_stdio(asio::any_io_executor executor) {
  Channel channel;
  channel.reader = make_stdin_reader(executor);
  channel.writer = make_stdout_writer(std::move(executor));
  return channel;
}

}  // namespace vorlan::fs
