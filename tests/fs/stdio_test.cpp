#include "fs/stdio.hpp"

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace vorlan::fs {
namespace {

using namespace std::chrono_literals;

/// Two connected descriptors, closed on destruction unless released.
struct FdPair {
  int ends[2] = {-1, -1};
  static FdPair pipe() {
    FdPair p;
    EXPECT_EQ(::pipe2(p.ends, O_CLOEXEC), 0);
    return p;
  }
  static FdPair sockets() {
    FdPair p;
    EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, p.ends), 0);
    return p;
  }
  void close(int i) {
    if (ends[i] >= 0) ::close(std::exchange(ends[i], -1));
  }
  int release(int i) { return std::exchange(ends[i], -1); }
  ~FdPair() {
    close(0);
    close(1);
  }
};

std::span<const std::byte> as_bytes(std::string_view text) {
  return {reinterpret_cast<const std::byte*>(text.data()), text.size()};
}

std::string as_text(const ReadResult& r) {
  const auto data = r.data();
  return {reinterpret_cast<const char*>(data.data()), data.size()};
}

void write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    ASSERT_GT(n, 0);
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

/// Waits for a result without risking a hung test.
template <typename T>
T finish(coro::result<T>& r) {
  EXPECT_NE(r.wait_for(20s), coro::result_status::idle) << "operation did not complete";
  return r.get();
}

/// A buffer that reports its contents when it is freed: shows that a read
/// whose result was dropped still filled it.
class ObservedBuffer final : public IOBuffer {
 public:
  ObservedBuffer(std::size_t size, std::promise<std::string>& seen) : storage_(size), seen_(seen) {
    data_ = storage_.data();
    size_ = storage_.size();
  }
  ~ObservedBuffer() override {
    std::string text;
    for (std::byte b : storage_) {
      if (b == std::byte{0}) break;
      text.push_back(static_cast<char>(b));
    }
    seen_.set_value(text);
  }

 private:
  std::vector<std::byte> storage_;
  std::promise<std::string>& seen_;
};

class AsyncStdio : public ::testing::Test {
 protected:
  void SetUp() override {
    thread_ = std::thread([this] { io_.run(); });
  }
  void TearDown() override {
    guard_.reset();
    thread_.join();  // every reader and writer is gone: closes run, then no work is left
  }
  asio::any_io_executor executor() { return io_.get_executor(); }

  asio::io_context io_;
  asio::executor_work_guard<asio::io_context::executor_type> guard_ = asio::make_work_guard(io_);
  std::thread thread_;
};

TEST_F(AsyncStdio, EmptyInputReadsZeroBytes) {
  char path[] = "/tmp/vorlan-stdin-XXXXXX";
  const int file = ::mkstemp(path);
  ASSERT_GE(file, 0);
  ::unlink(path);
  const int null = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  for (int fd : {file, null}) {
    StdinAsyncReader reader(executor(), fd);
    EXPECT_FALSE(reader.attached()) << "files and devices are read by the reader thread";
    auto r = reader.read(make_fixed_buffer(64), {});
    EXPECT_EQ(finish(r).bytes_read, 0u);
  }
  ::close(file);
  ::close(null);
}

TEST_F(AsyncStdio, RegularFileContentsArriveThroughTheReaderThread) {
  char path[] = "/tmp/vorlan-stdin-XXXXXX";
  const int file = ::mkstemp(path);
  ASSERT_GE(file, 0);
  ::unlink(path);
  write_all(file, "line one\n");
  ::lseek(file, 0, SEEK_SET);
  StdinAsyncReader reader(executor(), file);
  ::close(file);  // the reader holds its own duplicate
  auto r = reader.read(make_fixed_buffer(4096), {});
  EXPECT_EQ(as_text(finish(r)), "line one\n");
  auto end = reader.read(make_fixed_buffer(4096), {});
  EXPECT_EQ(finish(end).bytes_read, 0u);
}

// Both roads must treat a closed pipe as the end of input, for pending and
// later reads alike.
TEST_F(AsyncStdio, ClosedPipeGivesZeroBytes) {
  for (StdinMode mode : {StdinMode::Automatic, StdinMode::ReaderThread}) {
    auto pipe = FdPair::pipe();
    StdinAsyncReader reader(executor(), pipe.ends[0], mode);
    EXPECT_EQ(reader.attached(), mode == StdinMode::Automatic);
    pipe.close(0);
    write_all(pipe.ends[1], "data");
    auto first = reader.read(make_fixed_buffer(64), {});
    EXPECT_EQ(as_text(finish(first)), "data");
    auto pending = reader.read(make_fixed_buffer(64), {});
    pipe.close(1);
    EXPECT_EQ(finish(pending).bytes_read, 0u);
    auto later = reader.read(make_fixed_buffer(64), {});
    EXPECT_EQ(finish(later).bytes_read, 0u);
  }
}

TEST_F(AsyncStdio, StopRequestEndsAPendingRead) {
  auto pipe_asio = FdPair::pipe();
  auto pipe_thread = FdPair::pipe();
  StdinAsyncReader via_asio(executor(), pipe_asio.ends[0]);
  StdinAsyncReader via_thread(executor(), pipe_thread.ends[0], StdinMode::ReaderThread);
  for (AsyncReader* reader : {static_cast<AsyncReader*>(&via_asio), static_cast<AsyncReader*>(&via_thread)}) {
    std::stop_source stop;
    auto r = reader->read(make_fixed_buffer(64), stop.get_token());
    EXPECT_EQ(r.wait_for(10ms), coro::result_status::idle);
    stop.request_stop();
    try {
      finish(r);
      ADD_FAILURE() << "expected cancellation";
    } catch (const std::system_error& e) {
      EXPECT_EQ(e.code(), std::errc::operation_canceled);
    }
  }
  // The readers still work afterwards.
  write_all(pipe_asio.ends[1], "a");
  write_all(pipe_thread.ends[1], "b");
  auto a = via_asio.read(make_fixed_buffer(8), {});
  auto b = via_thread.read(make_fixed_buffer(8), {});
  EXPECT_EQ(as_text(finish(a)), "a");
  EXPECT_EQ(as_text(finish(b)), "b");
}

TEST_F(AsyncStdio, StoppedTokenCancelsWithoutReading) {
  auto pipe = FdPair::pipe();
  StdinAsyncReader reader(executor(), pipe.ends[0]);
  write_all(pipe.ends[1], "kept");
  std::stop_source stop;
  stop.request_stop();
  auto r = reader.read(make_fixed_buffer(64), stop.get_token());
  ASSERT_EQ(r.status(), coro::result_status::exception) << "fails at once";
  EXPECT_THROW(r.get(), std::system_error);
  auto next = reader.read(make_fixed_buffer(64), {});
  EXPECT_EQ(as_text(finish(next)), "kept") << "nothing was consumed";
}

TEST_F(AsyncStdio, StopRequestEndsAPendingTerminalRead) {
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) GTEST_SKIP() << "no pseudo-terminal";
  const int slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(slave, 0);
  const int flags_before = ::fcntl(slave, F_GETFL);
  {
    StdinAsyncReader reader(executor(), slave);
    EXPECT_FALSE(reader.attached());
    std::stop_source stop;
    auto r = reader.read(make_fixed_buffer(64), stop.get_token());
    EXPECT_EQ(r.wait_for(10ms), coro::result_status::idle);
    stop.request_stop();
    EXPECT_THROW(finish(r), std::system_error);
  }
  EXPECT_EQ(::fcntl(slave, F_GETFL), flags_before) << "the terminal stays blocking";
  ::close(slave);
  ::close(master);
}

TEST_F(AsyncStdio, DroppedReadStillFillsItsBuffer) {
  for (StdinMode mode : {StdinMode::Automatic, StdinMode::ReaderThread}) {
    auto pipe = FdPair::pipe();
    StdinAsyncReader reader(executor(), pipe.ends[0], mode);
    std::promise<std::string> seen;
    auto filled = seen.get_future();
    { (void)reader.read(std::make_unique<ObservedBuffer>(32, seen), {}); }  // result dropped
    write_all(pipe.ends[1], "hello");
    ASSERT_EQ(filled.wait_for(20s), std::future_status::ready);
    EXPECT_EQ(filled.get(), "hello");
  }
}

TEST_F(AsyncStdio, LargeWriteCompletesThroughPartialWrites) {
  std::string payload(1 << 20, '\0');
  for (std::size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>('a' + i % 26);
  for (auto make : {&FdPair::pipe, &FdPair::sockets}) {
    auto fds = make();
    AsioRw writer(executor(), fds.release(1));
    // A pipe or socket buffer holds far less than 1 MiB: the write goes out
    // in pieces as the reader drains it.
    auto done = writer.write(as_bytes(payload), {});
    std::string received;
    std::vector<char> chunk(4096);
    while (received.size() < payload.size()) {
      const ssize_t n = ::read(fds.ends[0], chunk.data(), chunk.size());
      ASSERT_GT(n, 0);
      received.append(chunk.data(), static_cast<std::size_t>(n));
    }
    finish(done);
    EXPECT_EQ(received, payload);
  }
}

TEST_F(AsyncStdio, EmptyWriteCompletesAtOnce) {
  asio::io_context idle;  // never run: an empty write must not need it
  auto fds = FdPair::pipe();
  AsioRw writer(idle.get_executor(), fds.release(1));
  auto r = writer.write({}, {});
  EXPECT_EQ(r.status(), coro::result_status::value);
}

TEST_F(AsyncStdio, WriteToAClosedPeerReportsBrokenPipe) {
  auto fds = FdPair::sockets();
  AsioRw writer(executor(), fds.release(1));
  fds.close(0);
  auto r = writer.write(as_bytes("nobody listens"), {});
  try {
    finish(r);
    FAIL() << "expected EPIPE";
  } catch (const std::system_error& e) {
    EXPECT_EQ(e.code(), std::errc::broken_pipe);
  }

  auto pipe = FdPair::pipe();
  StdoutAsyncWriter out(pipe.ends[1]);
  pipe.close(0);
  auto s = out.write(as_bytes("x"), {});
  ASSERT_EQ(s.status(), coro::result_status::exception);
  try {
    s.get();
  } catch (const std::system_error& e) {
    EXPECT_EQ(e.code(), std::errc::broken_pipe);
  }
}

// Stopping a read must not cancel a write pending on the same descriptor.
TEST_F(AsyncStdio, CancellationIsPerOperation) {
  auto fds = FdPair::sockets();
  AsioRw duplex(executor(), fds.release(1));
  std::string payload(1 << 20, 'z');
  auto write = duplex.write(as_bytes(payload), {});
  std::stop_source stop;
  auto read = duplex.read(make_fixed_buffer(16), stop.get_token());
  stop.request_stop();
  EXPECT_THROW(finish(read), std::system_error);
  std::vector<char> chunk(65536);
  std::size_t received = 0;
  while (received < payload.size()) {
    const ssize_t n = ::read(fds.ends[0], chunk.data(), chunk.size());
    ASSERT_GT(n, 0);
    received += static_cast<std::size_t>(n);
  }
  EXPECT_NO_THROW(finish(write));
  // And the duplex end still reads.
  write_all(fds.ends[0], "pong");
  auto again = duplex.read(make_fixed_buffer(16), {});
  EXPECT_EQ(as_text(finish(again)), "pong");
}

TEST_F(AsyncStdio, StdoutWriterWritesSynchronously) {
  auto pipe = FdPair::pipe();
  StdoutAsyncWriter out(pipe.ends[1]);
  auto r = out.write(as_bytes("Content-Length: 2\r\n\r\n{}"), {});
  EXPECT_EQ(r.status(), coro::result_status::value) << "complete when write() returns";
  char buffer[64] = {};
  const ssize_t n = ::read(pipe.ends[0], buffer, sizeof buffer);
  EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(n)), "Content-Length: 2\r\n\r\n{}");
}

TEST(FixedBuffer, OwnsTheRequestedBytes) {
  auto buffer = make_fixed_buffer(4096);
  EXPECT_EQ(buffer->size(), 4096u);
  ASSERT_NE(buffer->data(), nullptr);
  std::memset(buffer->data(), 0xAB, buffer->size());
}

}  // namespace
}  // namespace vorlan::fs
