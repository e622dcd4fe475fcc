// The services' default hooks, the registration builder, the watched-files
// registration and the extension signature check.
#include "languageserver/services.hpp"

#include <array>
#include <random>

#include <boost/json/object.hpp>
#include <boost/uuid/uuid.hpp>
#include <boost/uuid/uuid_io.hpp>

#include "core/contract.hpp"
#include "languageserver/shared_language_server.hpp"

namespace vorlan {

namespace lsp = protocol::lsp;

void IBasicService::on_initialize(const SharedLanguageServer& /*server*/, const lsp::InitializeParams& /*params*/,
                                  boost::json::value& /*experimental*/) {}
void IBasicService::on_initialized(const SharedLanguageServer& /*server*/,
                                   const lsp::InitializedParams& /*params*/) {}
void ISharedService::on_attach(SharedLanguageServer& /*server*/, SharedServerServices& /*services*/) {}

// ---- Registration ids -------------------------------------------------------

std::pmr::string RegistrationBuilder::create_id() {
  std::random_device device;
  boost::uuids::uuid id{};
  for (std::size_t word = 0; word < 4; ++word) {
    const std::uint32_t bits = device();
    for (std::size_t byte = 0; byte < 4; ++byte) id.data[word * 4 + byte] = static_cast<std::uint8_t>(bits >> (8 * byte));
  }
  id.data[6] = static_cast<std::uint8_t>((id.data[6] & 0x0F) | 0x40);  // version 4
  id.data[8] = static_cast<std::uint8_t>((id.data[8] & 0x3F) | 0x80);  // the standard variant
  std::pmr::string text(36, '\0');
  VORLAN_POSTCONDITION(boost::uuids::to_chars(id, text.data(), text.data() + static_cast<std::ptrdiff_t>(text.size())));
  return text;
}

lsp::Unregistration RegistrationBuilder::add_json(std::string_view method, boost::json::value options) {
  std::pmr::string id = create_id();
  lsp::Registration registration;
  registration.id = id;
  registration.method = std::pmr::string(method);
  registration.registerOptions = std::move(options);
  registrations_.push_back(std::move(registration));
  lsp::Unregistration unregistration;
  unregistration.id = std::move(id);
  unregistration.method = std::pmr::string(method);
  return unregistration;
}

// ---- Watched files ------------------------------------------------------------

void WatchedFilesProvider::on_initialize(const SharedLanguageServer& /*server*/, const lsp::InitializeParams& params,
                                         boost::json::value& /*experimental*/) {
  const auto& workspace = params.capabilities.workspace;
  dynamic_registration_ = workspace && workspace->didChangeWatchedFiles &&
                          workspace->didChangeWatchedFiles->dynamicRegistration.value_or(false);
}

void WatchedFilesProvider::on_attach(SharedLanguageServer& server, SharedServerServices& /*services*/) {
  server_ = server.weak_from_this();
}

void WatchedFilesProvider::on_initialized(const SharedLanguageServer& /*server*/,
                                          const lsp::InitializedParams& /*params*/) {
  std::shared_ptr<SharedLanguageServer> server = server_.lock();
  if (!server || !dynamic_registration_) return;
  RegistrationBuilder builder;
  lsp::DidChangeWatchedFilesRegistrationOptions options;
  options.watchers = do_file_watchers(std::pmr::get_default_resource());
  registration_ = builder.add("workspace/didChangeWatchedFiles", options);
  // Nothing waits for the client's answer: a client that never answers
  // holds nothing up, and a refusal changes nothing here.
  (void)server->register_capability(std::move(builder));
}

std::optional<lsp::Unregistration> WatchedFilesProvider::registration() const { return registration_; }

// ---- Extensions -----------------------------------------------------------------

namespace {

const char* kind_name(std::uint8_t kind) {
  switch (kind) {
    case 0:
      return "request";
    case 1:
      return "notification";
    default:
      return "unknown";
  }
}

}  // namespace

void detail::assert_extension(ExtensionInfo extension, ExtensionInfo expected) {
  VORLAN_POSTCONDITION_FMT(extension.signature == expected.signature, "Mistatched extension signatures: {} != {}",
                           extension.signature != nullptr ? extension.signature->name() : "?",
                           expected.signature != nullptr ? expected.signature->name() : "?");
  VORLAN_POSTCONDITION_FMT(extension.kind == expected.kind, "Mistatched extension method kinds: {} != {}",
                           kind_name(extension.kind), kind_name(expected.kind));
}

}  // namespace vorlan
