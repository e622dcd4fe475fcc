// The upload body is never copied: the bytes this thread allocates during
// an upload do not grow with the body. Counts the global operator new of
// the calling thread only (the server's thread allocates its own copy of
// what it receives).
#include <cstdlib>
#include <new>

#include "support.hpp"

namespace {

thread_local bool counting = false;
thread_local std::size_t counted_bytes = 0;

}  // namespace

// g++ 12 pairs the replaced operator new with its own idea of the matching
// delete and warns about free(); both halves here use malloc and free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  if (counting) counted_bytes += size;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace vorlan::http::test {
namespace {


TEST_F(HttpClientTest, UploadMemoryDoesNotGrowWithTheBody) {
  auto allocated_for = [&](std::size_t body_size) {
    std::string body(body_size, 'm');
    ScriptedServer server(ServerMode::tls13, {std::move(Script().read_request().send(ok_head()))});
    Request request = request_for(server.url(), false);
    counted_bytes = 0;
    counting = true;
    auto result = upload(std::move(request), bytes_of(body));
    counting = false;
    EXPECT_FALSE(result.error) << result.error.message();
    EXPECT_EQ(result.transferred, body_size);
    return counted_bytes;
  };
  std::size_t small = allocated_for(64 * 1024);
  std::size_t large = allocated_for(8 * 1024 * 1024);
  EXPECT_LT(large, small + 256 * 1024) << "small " << small << ", large " << large;
}

}  // namespace
}  // namespace vorlan::http::test
