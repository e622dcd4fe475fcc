// A scripted HTTP server on 127.0.0.1 for the tests of clients: it accepts
// connections on an ephemeral port, speaks TLS 1.3, TLS 1.2 only or plain
// TCP, answers each connection from a script and records every byte it
// receives. Certificates are made in memory with OpenSSL at first use: a
// test CA (written to a file for SSL_CERT_FILE), and leaves for 127.0.0.1,
// for another name, for 127.0.0.1 but expired, and for 127.0.0.1 signed by a
// CA nobody trusts.
//
// Threads: one thread of its own serves connections one after another; the
// accessors may be called from any thread. Every socket has a 5 s time-out,
// so a client that stops talking cannot hold the server (or the test) for
// ever.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace vorlan::testing {

enum class ServerMode { tls13, tls12_only, plain };

enum class ServerCertificate { loopback, other_name, expired, untrusted };

/// Installs the test CA as the only trusted root (SSL_CERT_FILE, and an
/// empty SSL_CERT_DIR) for TLS contexts made afterwards in this process.
void trust_test_ca();

/// What the server does on one connection, in order. After the last step
/// the server reads (and records) until the client closes, then closes.
class Script {
 public:
  /// Reads a request head (up to CR LF CR LF) and the body its
  /// Content-Length announces.
  Script& read_request();
  Script& send(std::string bytes);
  /// Sends one byte at a time with `interval` between them.
  Script& drip(std::string bytes, std::chrono::milliseconds interval);
  Script& pause(std::chrono::milliseconds duration);
  /// Closes the connection at once (no TLS close notification, no drain).
  Script& close();

  /// A response head with the given status line and header lines (each
  /// without CR LF), closed by the empty line.
  static std::string head(std::string_view status_line, std::vector<std::string> fields = {});

  struct Step {
    enum class Kind { read_request, send, drip, pause, close } kind;
    std::string bytes;
    std::chrono::milliseconds time{0};
  };
  std::vector<Step> steps;
};

class ScriptedServer {
 public:
  /// Connection i follows scripts[i], the last script for every later one.
  ScriptedServer(ServerMode mode, std::vector<Script> scripts,
                 ServerCertificate certificate = ServerCertificate::loopback);
  ScriptedServer(const ScriptedServer&) = delete;
  ScriptedServer& operator=(const ScriptedServer&) = delete;
  ~ScriptedServer();

  [[nodiscard]] std::uint16_t port() const noexcept { return port_; }
  /// "https://127.0.0.1:PORT" followed by `path`.
  [[nodiscard]] std::string url(std::string_view path = "/", std::string_view scheme = "https") const;
  /// Connections accepted so far.
  [[nodiscard]] int connections() const noexcept { return accepted_.load(); }
  /// The bytes received on each connection, once every accepted connection
  /// has been served to its end (at most 10 s).
  [[nodiscard]] std::vector<std::string> received();

 private:
  struct Connection;
  void serve();
  void serve_one(int fd, const Script& script);

  ServerMode mode_;
  std::vector<Script> scripts_;
  std::shared_ptr<void> tls_;  // SSL_CTX, freed with the server
  int listener_ = -1;
  std::uint16_t port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> accepted_{0};
  std::mutex mutex_;
  std::condition_variable served_changed_;
  int served_ = 0;
  std::vector<std::string> received_;
  std::thread thread_;
};

}  // namespace vorlan::testing
