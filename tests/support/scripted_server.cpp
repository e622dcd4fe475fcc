#include "scripted_server.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

namespace vorlan::testing {
namespace {

[[noreturn]] void openssl_failed(const char* what) {
  char text[256];
  ERR_error_string_n(ERR_get_error(), text, sizeof text);
  throw std::runtime_error(std::string(what) + ": " + text);
}

struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertFree {
  void operator()(X509* cert) const { X509_free(cert); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;

struct Credential {
  Key key;
  Cert cert;
};

Key make_key() {
  Key key(EVP_EC_gen("P-256"));
  if (!key) openssl_failed("EVP_EC_gen");
  return key;
}

void add_extension(X509* cert, X509V3_CTX* context, int nid, const char* value) {
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, context, nid, value);
  if (extension == nullptr) openssl_failed("X509V3_EXT_conf_nid");
  X509_add_ext(cert, extension, -1);
  X509_EXTENSION_free(extension);
}

// A certificate for `key`, signed by `issuer` (self-signed when null), valid
// from `from` to `to` seconds around now.
Cert make_cert(EVP_PKEY* key, const char* common_name, const Credential* issuer, const char* subject_alt_name,
               long from, long to) {
  static long serial = 1;
  Cert cert(X509_new());
  X509* x = cert.get();
  X509_set_version(x, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(x), serial++);
  X509_gmtime_adj(X509_getm_notBefore(x), from);
  X509_gmtime_adj(X509_getm_notAfter(x), to);
  X509_set_pubkey(x, key);
  X509_NAME* name = X509_get_subject_name(x);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(common_name), -1, -1, 0);
  X509_set_issuer_name(x, issuer != nullptr ? X509_get_subject_name(issuer->cert.get()) : name);
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, issuer != nullptr ? issuer->cert.get() : x, x, nullptr, nullptr, 0);
  add_extension(x, &context, NID_subject_key_identifier, "hash");
  if (subject_alt_name == nullptr) {
    add_extension(x, &context, NID_basic_constraints, "critical,CA:TRUE");
    add_extension(x, &context, NID_key_usage, "critical,keyCertSign,cRLSign");
  } else {
    add_extension(x, &context, NID_basic_constraints, "critical,CA:FALSE");
    add_extension(x, &context, NID_key_usage, "critical,digitalSignature");
    add_extension(x, &context, NID_ext_key_usage, "serverAuth");
    add_extension(x, &context, NID_authority_key_identifier, "keyid:always");
    add_extension(x, &context, NID_subject_alt_name, subject_alt_name);
  }
  if (X509_sign(x, issuer != nullptr ? issuer->key.get() : key, EVP_sha256()) == 0) openssl_failed("X509_sign");
  return cert;
}

constexpr long day = 24 * 60 * 60;

Credential make_ca(const char* name) {
  Credential ca{make_key(), nullptr};
  ca.cert = make_cert(ca.key.get(), name, nullptr, nullptr, -day, 30 * day);
  return ca;
}

Credential make_leaf(const Credential& issuer, const char* subject_alt_name, long from, long to) {
  Credential leaf{make_key(), nullptr};
  leaf.cert = make_cert(leaf.key.get(), "vorlan test server", &issuer, subject_alt_name, from, to);
  return leaf;
}

struct Certificates {
  Credential ca = make_ca("vorlan test CA");
  Credential stranger = make_ca("vorlan untrusted CA");
  Credential loopback = make_leaf(ca, "IP:127.0.0.1", -day, 30 * day);
  Credential other_name = make_leaf(ca, "DNS:other.invalid", -day, 30 * day);
  Credential expired = make_leaf(ca, "IP:127.0.0.1", -3 * day, -2 * day);
  Credential untrusted = make_leaf(stranger, "IP:127.0.0.1", -day, 30 * day);
  std::filesystem::path folder;

  Certificates() {
    folder = std::filesystem::temp_directory_path() / ("vorlan-http-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "empty");
    auto file = folder / "ca.pem";
    FILE* out = std::fopen(file.c_str(), "w");
    if (out == nullptr || PEM_write_X509(out, ca.cert.get()) != 1) throw std::runtime_error("cannot write the test CA");
    std::fclose(out);
  }
  ~Certificates() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  const Credential& of(ServerCertificate which) const {
    switch (which) {
      case ServerCertificate::loopback: return loopback;
      case ServerCertificate::other_name: return other_name;
      case ServerCertificate::expired: return expired;
      case ServerCertificate::untrusted: return untrusted;
    }
    return loopback;
  }
};

Certificates& certificates() {
  static Certificates made;
  return made;
}

bool contains_ci(std::string_view head, std::string_view name, std::size_t& value_at) {
  for (std::size_t i = 0; i + name.size() <= head.size(); ++i) {
    bool same = true;
    for (std::size_t j = 0; j < name.size() && same; ++j) {
      same = std::tolower(static_cast<unsigned char>(head[i + j])) == std::tolower(static_cast<unsigned char>(name[j]));
    }
    if (same) {
      value_at = i + name.size();
      return true;
    }
  }
  return false;
}

}  // namespace

void trust_test_ca() {
  auto& made = certificates();
  ::setenv("SSL_CERT_FILE", (made.folder / "ca.pem").c_str(), 1);
  ::setenv("SSL_CERT_DIR", (made.folder / "empty").c_str(), 1);
}

Script& Script::read_request() {
  steps.push_back({Step::Kind::read_request, {}, {}});
  return *this;
}
Script& Script::send(std::string bytes) {
  steps.push_back({Step::Kind::send, std::move(bytes), {}});
  return *this;
}
Script& Script::drip(std::string bytes, std::chrono::milliseconds interval) {
  steps.push_back({Step::Kind::drip, std::move(bytes), interval});
  return *this;
}
Script& Script::pause(std::chrono::milliseconds duration) {
  steps.push_back({Step::Kind::pause, {}, duration});
  return *this;
}
Script& Script::close() {
  steps.push_back({Step::Kind::close, {}, {}});
  return *this;
}

std::string Script::head(std::string_view status_line, std::vector<std::string> fields) {
  std::string text(status_line);
  text += "\r\n";
  for (const auto& field : fields) text += field + "\r\n";
  return text + "\r\n";
}

// One accepted connection: the socket, its TLS state when there is one, and
// what it received.
struct ScriptedServer::Connection {
  int fd;
  SSL* tls = nullptr;
  std::string received;

  ~Connection() {
    if (tls != nullptr) SSL_free(tls);
  }
  // Bytes read, 0 at the end of the stream or on an error.
  std::size_t read_some() {
    char buffer[16384];
    int n = tls != nullptr ? SSL_read(tls, buffer, sizeof buffer) : static_cast<int>(::recv(fd, buffer, sizeof buffer, 0));
    if (n <= 0) return 0;
    received.append(buffer, static_cast<std::size_t>(n));
    return static_cast<std::size_t>(n);
  }
  bool write_all(std::string_view bytes) {
    while (!bytes.empty()) {
      int chunk = static_cast<int>(std::min<std::size_t>(bytes.size(), 1 << 20));
      int n = tls != nullptr ? SSL_write(tls, bytes.data(), chunk)
                             : static_cast<int>(::send(fd, bytes.data(), static_cast<std::size_t>(chunk), MSG_NOSIGNAL));
      if (n <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
  }
  bool read_request() {
    std::size_t start = received.size();
    std::size_t end;
    while ((end = received.find("\r\n\r\n", start)) == std::string::npos) {
      if (read_some() == 0) return false;
    }
    std::string_view head(received.data() + start, end + 4 - start);
    std::size_t length = 0;
    std::size_t value_at = 0;
    if (contains_ci(head, "\r\ncontent-length:", value_at)) length = std::strtoull(head.data() + value_at, nullptr, 10);
    while (received.size() < end + 4 + length) {
      if (read_some() == 0) return false;
    }
    return true;
  }
};

ScriptedServer::ScriptedServer(ServerMode mode, std::vector<Script> scripts, ServerCertificate certificate)
    : mode_(mode), scripts_(std::move(scripts)) {
  // A client that goes away while we write must not end the test program.
  std::signal(SIGPIPE, SIG_IGN);
  if (scripts_.empty()) scripts_.emplace_back();
  if (mode_ != ServerMode::plain) {
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    tls_ = std::shared_ptr<void>(context, [](void* c) { SSL_CTX_free(static_cast<SSL_CTX*>(c)); });
    if (mode_ == ServerMode::tls12_only) SSL_CTX_set_max_proto_version(context, TLS1_2_VERSION);
    const Credential& leaf = certificates().of(certificate);
    if (SSL_CTX_use_certificate(context, leaf.cert.get()) != 1 || SSL_CTX_use_PrivateKey(context, leaf.key.get()) != 1) {
      openssl_failed("SSL_CTX_use_certificate");
    }
  }
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t size = sizeof address;
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener_, 16) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    throw std::runtime_error("cannot listen on 127.0.0.1");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { serve(); });
}

ScriptedServer::~ScriptedServer() {
  stopping_ = true;
  thread_.join();
  ::close(listener_);
}

std::string ScriptedServer::url(std::string_view path, std::string_view scheme) const {
  return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::vector<std::string> ScriptedServer::received() {
  std::unique_lock lock(mutex_);
  served_changed_.wait_for(lock, std::chrono::seconds(10), [this] { return served_ == accepted_.load(); });
  return received_;
}

void ScriptedServer::serve() {
  while (!stopping_) {
    pollfd waiting{listener_, POLLIN, 0};
    if (::poll(&waiting, 1, 20) <= 0) continue;
    int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    timeval limit{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    int index = accepted_++;
    serve_one(fd, scripts_[std::min<std::size_t>(static_cast<std::size_t>(index), scripts_.size() - 1)]);
  }
}

void ScriptedServer::serve_one(int fd, const Script& script) {
  Connection connection{fd};
  bool open = true;
  bool tls = mode_ != ServerMode::plain && (script.steps.empty() || script.steps.front().kind != Script::Step::Kind::close);
  if (tls) {
    connection.tls = SSL_new(static_cast<SSL_CTX*>(tls_.get()));
    SSL_set_fd(connection.tls, fd);
    open = SSL_accept(connection.tls) == 1;
  }
  for (const auto& step : script.steps) {
    if (!open) break;
    switch (step.kind) {
      case Script::Step::Kind::read_request:
        open = connection.read_request();
        break;
      case Script::Step::Kind::send:
        open = connection.write_all(step.bytes);
        break;
      case Script::Step::Kind::drip:
        for (char c : step.bytes) {
          if (!(open = connection.write_all(std::string_view(&c, 1)))) break;
          std::this_thread::sleep_for(step.time);
        }
        break;
      case Script::Step::Kind::pause:
        std::this_thread::sleep_for(step.time);
        break;
      case Script::Step::Kind::close:
        open = false;
        break;
    }
  }
  // Whatever else the client sends, until it closes, is recorded too: a
  // request must end where its head and Content-Length say.
  bool closed_by_script = !script.steps.empty() && script.steps.back().kind == Script::Step::Kind::close;
  if (open && !closed_by_script) {
    while (connection.read_some() != 0) {
    }
  }
  ::close(fd);
  std::lock_guard lock(mutex_);
  received_.push_back(std::move(connection.received));
  ++served_;
  served_changed_.notify_all();
}

}  // namespace vorlan::testing
