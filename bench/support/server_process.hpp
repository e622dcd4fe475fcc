// A `vorlan server` child process spoken to over its standard streams
// with framed JSON-RPC, for the benchmarks that time the real program.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>
#include <fmt/format.h>

namespace vorlan::bench {

namespace json = boost::json;
using namespace std::chrono_literals;

/// A child process speaking framed JSON-RPC on its standard streams.
class ServerProcess {
 public:
  ServerProcess(const std::string& program, const std::vector<std::string>& arguments) {
    int to_child[2];
    int from_child[2];
    if (::pipe(to_child) != 0 || ::pipe(from_child) != 0) throw std::runtime_error("pipe failed");
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
      ::dup2(to_child[0], 0);
      ::dup2(from_child[1], 1);
      const int null = ::open("/dev/null", O_WRONLY);
      if (null >= 0) ::dup2(null, 2);
      ::close(to_child[1]);
      ::close(from_child[0]);
      std::vector<char*> argv;
      argv.push_back(const_cast<char*>(program.c_str()));
      for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
      argv.push_back(nullptr);
      ::execv(program.c_str(), argv.data());
      ::_exit(127);
    }
    ::close(to_child[0]);
    ::close(from_child[1]);
    in_ = to_child[1];
    out_ = from_child[0];
  }
  ~ServerProcess() {
    if (in_ >= 0) ::close(in_);
    if (pid_ > 0) {
      int status = 0;
      for (int i = 0; i < 50 && ::waitpid(pid_, &status, WNOHANG) == 0; ++i) std::this_thread::sleep_for(100ms);
      if (::waitpid(pid_, &status, WNOHANG) == 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
      }
    }
    if (out_ >= 0) ::close(out_);
  }

  void send(const json::value& message) {
    const std::string body = json::serialize(message);
    const std::string framed = fmt::format("Content-Length: {}\r\n\r\n{}", body.size(), body);
    std::size_t written = 0;
    while (written < framed.size()) {
      const ssize_t n = ::write(in_, framed.data() + written, framed.size() - written);
      if (n <= 0) throw std::runtime_error("the server stopped reading");
      written += static_cast<std::size_t>(n);
    }
  }
  void request(std::int64_t id, std::string_view method, json::value params) {
    send(json::value{{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", std::move(params)}});
  }
  void notify(std::string_view method, json::value params) {
    send(json::value{{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}});
  }

  /// The next message; throws after 60 s without one.
  json::value next() {
    for (;;) {
      if (auto message = take_frame()) return std::move(*message);
      pollfd entry{out_, POLLIN, 0};
      if (::poll(&entry, 1, 60000) <= 0) throw std::runtime_error("the server went silent");
      char chunk[65536];
      const ssize_t n = ::read(out_, chunk, sizeof chunk);
      if (n <= 0) throw std::runtime_error("the server closed its output");
      buffer_.append(chunk, static_cast<std::size_t>(n));
    }
  }
  /// Reads until `done(message)` holds, answering the server's requests.
  json::value until(const std::function<bool(const json::value&)>& done) {
    for (;;) {
      json::value message = next();
      const auto& object = message.as_object();
      if (object.contains("id") && object.contains("method")) {
        send(json::value{{"jsonrpc", "2.0"}, {"id", object.at("id")}, {"result", nullptr}});
        continue;
      }
      if (done(message)) return message;
    }
  }

 private:
  std::optional<json::value> take_frame() {
    const auto end = buffer_.find("\r\n\r\n");
    if (end == std::string::npos) return std::nullopt;
    const auto at = buffer_.find("Content-Length: ");
    const std::size_t length = std::stoul(buffer_.substr(at + 16, end - at - 16));
    if (buffer_.size() < end + 4 + length) return std::nullopt;
    json::value message = json::parse(std::string_view(buffer_).substr(end + 4, length));
    buffer_.erase(0, end + 4 + length);
    return message;
  }

  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  std::string buffer_;
};

inline double percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(at, values.size() - 1)];
}

}  // namespace vorlan::bench
