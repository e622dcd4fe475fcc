#include "fs/pipe.hpp"

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <thread>

namespace vorlan::fs {
namespace {

using namespace std::chrono_literals;

std::span<const std::byte> as_bytes(std::string_view text) {
  return {reinterpret_cast<const std::byte*>(text.data()), text.size()};
}

class NamedPipe : public ::testing::Test {
 protected:
  void SetUp() override {
    thread_ = std::thread([this] { io_.run(); });
  }
  void TearDown() override {
    guard_.reset();
    thread_.join();
  }

  asio::io_context io_;
  asio::executor_work_guard<asio::io_context::executor_type> guard_ = asio::make_work_guard(io_);
  std::thread thread_;
};

TEST(PipeName, OnlySinglePathComponentsAreAccepted) {
  struct Case {
    std::string_view name;
    bool valid;
  };
  const Case cases[] = {
      {"vorlan-lsp", true},
      {"client.1234", true},
      {"", false},
      {".", false},
      {"..", false},
      {"../escape", false},
      {"a..b", false},
      {"a/b", false},
      {"/tmp/absolute", false},
      {std::string_view("nul\0byte", 8), false},
      {std::string(256, 'x'), false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_valid_pipe_name(c.name), c.valid) << c.name;
}

TEST_F(NamedPipe, RejectedNamesThrowInvalidArgument) {
  for (std::string_view name : {"../../etc/passwd", "dir/pipe", ""}) {
    try {
      (void)open_pipe_pair(io_.get_executor(), name);
      ADD_FAILURE() << name;
    } catch (const std::system_error& e) {
      EXPECT_EQ(e.code(), std::errc::invalid_argument);
    }
  }
}

TEST_F(NamedPipe, PrivateFifoCarriesBytesAndVanishesOnFirstClose) {
  PipePair pair = open_pipe_pair(io_.get_executor(), "vorlan-test");
  const auto path = pair.reader->path();
  EXPECT_EQ(path.filename(), "vorlan-test");
  struct stat fifo {};
  ASSERT_EQ(::lstat(path.c_str(), &fifo), 0);
  EXPECT_TRUE(S_ISFIFO(fifo.st_mode));
  EXPECT_EQ(fifo.st_mode & 07777, 0600u);
  EXPECT_EQ(fifo.st_uid, ::getuid());
  struct stat dir {};
  ASSERT_EQ(::lstat(path.parent_path().c_str(), &dir), 0);
  EXPECT_TRUE(S_ISDIR(dir.st_mode));
  EXPECT_EQ(dir.st_mode & 07777, 0700u);

  auto written = pair.writer->write(as_bytes("ping"), {});
  auto read = pair.reader->read(make_fixed_buffer(16), {});
  ASSERT_NE(read.wait_for(20s), coro::result_status::idle);
  auto got = read.get();
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(got.buffer->data()), got.bytes_read), "ping");
  ASSERT_NE(written.wait_for(20s), coro::result_status::idle);
  written.get();

  // A peer of the same user can open it by path while it exists.
  const int peer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(peer, 0);
  ASSERT_EQ(::write(peer, "peer", 4), 4);
  ::close(peer);
  auto from_peer = pair.reader->read(make_fixed_buffer(16), {});
  ASSERT_NE(from_peer.wait_for(20s), coro::result_status::idle);
  EXPECT_EQ(from_peer.get().bytes_read, 4u);

  pair.writer.reset();
  EXPECT_NE(::access(path.c_str(), F_OK), 0) << "unlinked on the first close";
  EXPECT_NE(::access(path.parent_path().c_str(), F_OK), 0) << "private directory removed";
  auto end = pair.reader->read(make_fixed_buffer(16), {});
  ASSERT_NE(end.wait_for(20s), coro::result_status::idle);
  EXPECT_EQ(end.get().bytes_read, 0u) << "the writer's close ends the input";
}

TEST_F(NamedPipe, EachPairGetsItsOwnDirectory) {
  PipePair a = open_pipe_pair(io_.get_executor(), "same-name");
  PipePair b = open_pipe_pair(io_.get_executor(), "same-name");
  EXPECT_NE(a.reader->path(), b.reader->path());
}

}  // namespace
}  // namespace vorlan::fs
