#include "basic_server/language_server.hpp"

#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>

#include <spdlog/logger.h>

#include "core/contract.hpp"
#include "basic_ide/workspace_manager_internal.hpp"
#include "fs/file_url.hpp"
#include "languageserver/envelope.hpp"

namespace vorlan::ide {

namespace lsp = protocol::lsp;

using vorlan::detail::url_extension;

// ---- Watched files --------------------------------------------------------------

DefaultWatchedFilesProvider::DefaultWatchedFilesProvider(std::shared_ptr<spdlog::logger> logger)
    : logger_(std::move(logger)) {}

std::pmr::vector<lsp::FileSystemWatcher> DefaultWatchedFilesProvider::do_file_watchers(
    std::pmr::memory_resource* resource) {
  std::pmr::vector<lsp::FileSystemWatcher> watchers(resource);
  auto server = std::dynamic_pointer_cast<LanguageServer>(this->server());
  if (!server) return watchers;
  std::string list;
  std::size_t count = 0;
  std::vector<std::pair<std::string, StringID>> seen;
  for (const LanguageEntry& language : server->languages()) {
    for (const std::string& extension : language.extensions) {
      const std::string_view bare = extension.starts_with('.') ? std::string_view(extension).substr(1) : extension;
      for (const auto& [known, owner] : seen) {
        VORLAN_POSTCONDITION_FMT(known != bare, "Duplicate extension {:?} ({} != {})", bare, owner.view(),
                                 language.id.view());
      }
      seen.emplace_back(std::string(bare), language.id);
      if (count++ != 0) list += ',';
      list += bare;
    }
  }
  lsp::FileSystemWatcher watcher;
  watcher.globPattern = lsp::GlobPattern(std::pmr::string(count >= 2 ? "**/*.{" + list + "}" : "**/*." + list));
  watcher.kind = static_cast<lsp::WatchKind>(7);
  watchers.push_back(std::move(watcher));
  return watchers;
}

coro::result<void> DefaultWatchedFilesProvider::did_change_watched_files(lsp::DidChangeWatchedFilesParams params,
                                                                         std::stop_token /*stop*/) {
  auto server = std::dynamic_pointer_cast<LanguageServer>(this->server());
  if (!server) co_return;
  WorkspaceManager& workspace = server->workspace();
  // Extensions compare exactly: "d.SYSML" is no file of ours.
  const auto language_of = [&](const boost::urls::url& url) -> std::optional<StringID> {
    const std::string_view extension = url_extension(url);
    for (const LanguageEntry& language : server->languages()) {
      for (const std::string& candidate : language.extensions) {
        const std::string_view bare =
            candidate.starts_with('.') ? std::string_view(candidate).substr(1) : std::string_view(candidate);
        if (bare == extension) return language.id;
      }
    }
    return std::nullopt;
  };
  for (const lsp::FileEvent& event : params.changes) {
    const std::optional<StringID> language = language_of(event.uri);
    if (!language) continue;
    const std::string_view text = event.uri.buffer();
    try {
      switch (event.type) {
        case lsp::FileChangeType::Created:
          co_await workspace.create_if_in_workspace(event.uri, *language);
          break;
        case lsp::FileChangeType::Changed:
          co_await workspace.update_contents(event.uri);
          break;
        case lsp::FileChangeType::Deleted:
          (void)workspace.remove(event.uri);
          break;
      }
    } catch (const std::exception& failure) {
      // One file that cannot be read must not keep the others out.
      if (logger_) logger_->warn("Watched file {} could not be applied: {}", text, failure.what());
    }
  }
}

// ---- The server ---------------------------------------------------------------

std::shared_ptr<LanguageServer> LanguageServer::create(std::shared_ptr<jsonrpc::Connection> connection,
                                                       SharedServerServices services, WorkspaceFeatures features,
                                                       const WorkspaceOptions& workspace_options,
                                                       LanguageServerOptions options) {
  VORLAN_PRECONDITION(!options.languages.empty());
  auto texts = std::make_shared<TextDocuments>(TextDocuments::create_mt());
  auto reporter = std::make_shared<DiagnosticsReporter>(options.logger);
  if (!services.watched_files) services.watched_files = std::make_shared<DefaultWatchedFilesProvider>(options.logger);
  services.services.push_back(reporter);
  features.text_documents = texts;
  features.reporter = reporter;
  if (!features.logger) features.logger = options.logger;
  ServiceRegistryBuilder<untyped_language_document_t> languages;
  for (LanguageEntry& language : options.languages) {
    languages.add_language(LanguageMetadata{language.id, language.extensions}, std::move(language.services));
    language.services = {};
  }
  languages.set_default_language(options.default_language);
  std::shared_ptr<const Registry> registry = std::move(languages).build();
  auto server = std::make_shared<LanguageServer>(std::move(connection), std::move(services), texts,
                                                 std::move(options), std::move(registry));
  server->reporter_ = reporter;
  server->workspace_.emplace(std::move(features), workspace_options);
  server->set_documents(server->workspace_->internal());
  // The answer to initialize waits for the first build of the workspace.
  std::weak_ptr<LanguageServer> weak = server;
  server->initialize_signal()->connect([weak](const lsp::InitializeParams&) -> std::optional<coro::result<void>> {
    auto locked = weak.lock();
    if (!locked) return std::nullopt;
    return locked->workspace().initialize();
  });
  return server;
}

LanguageServer::LanguageServer(std::shared_ptr<jsonrpc::Connection> connection, SharedServerServices services,
                               std::shared_ptr<TextDocuments> texts, LanguageServerOptions options,
                               std::shared_ptr<const Registry> registry)
    : BasicLanguageServer(std::move(connection), std::move(services), *texts, options.info, nullptr,
                          std::move(registry)),
      options_(std::move(options)),
      texts_(std::move(texts)) {}

LanguageServer::~LanguageServer() = default;

StringID LanguageServer::language_for(std::string_view language_id, const boost::urls::url_view_base& url) const {
  for (const LanguageEntry& language : options_.languages) {
    if (language.id.view() == language_id) return language.id;
  }
  const std::string_view extension = url_extension(url);
  for (const LanguageEntry& language : options_.languages) {
    for (const std::string& candidate : language.extensions) {
      const std::string_view bare =
          candidate.starts_with('.') ? std::string_view(candidate).substr(1) : std::string_view(candidate);
      if (!extension.empty() && bare == extension) return language.id;
    }
  }
  return options_.default_language.view().empty() ? options_.languages.front().id : options_.default_language;
}

namespace {

/// The folders the workspace can scan: `file:` URIs of existing
/// directories; the others are skipped with a warning.
std::vector<WorkspaceFolder> usable_folders(const lsp::InitializeParams& params, spdlog::logger* logger) {
  std::vector<WorkspaceFolder> given;
  if (params.workspaceFolders && !params.workspaceFolders->empty()) {
    given.assign(params.workspaceFolders->begin(), params.workspaceFolders->end());
  } else if (params.rootUri) {
    WorkspaceFolder root;
    root.uri = *params.rootUri;
    root.name = "root";
    given.push_back(std::move(root));
  }
  std::vector<WorkspaceFolder> usable;
  for (WorkspaceFolder& folder : given) {
    std::error_code error;
    const bool local = folder.uri.scheme() == "file";
    auto path = local ? fs::decode_file_url_path(folder.uri) : boost::system::result<std::string>(std::string());
    if (!local || !path || !std::filesystem::is_directory(std::filesystem::path(*path), error)) {
      if (logger != nullptr) logger->warn("Skipping workspace folder {}: not an existing local directory", folder.uri.buffer());
      continue;
    }
    usable.push_back(std::move(folder));
  }
  return usable;
}

}  // namespace

lsp::InitializeResult<> LanguageServer::initialize(const lsp::InitializeParams& params) {
  lsp::InitializeResult<> result = BasicLanguageServer::initialize(params);
  const auto folders = usable_folders(params, options_.logger.get());
  workspace_->add_folders(folders);
  return result;
}

void LanguageServer::did_open(lsp::DidOpenTextDocumentParams&& params) {
  lsp::TextDocumentItem& item = params.textDocument;
  const StringID language = language_for(item.languageId, item.uri);
  if (language.view() != std::string_view(item.languageId) && options_.logger) {
    options_.logger->info("Opening {} as {} (client language {:?})", item.uri.buffer(), language.view(),
                          std::string_view(item.languageId));
  }
  TextDocumentData data;
  data.url = item.uri;
  data.language = language;
  data.version = static_cast<std::uint64_t>(item.version);
  data.content = std::move(item.text);
  basic_shared_document_t document = workspace_->open(std::move(data), DocumentTier::Project);
  boost::urls::url url = item.uri;
  {
    auto locked = document.lock_shared();
    if (auto text = locked->text_document()) url = text->lock_shared()->url();
  }
  reporter_->document_opened(url);
}

void LanguageServer::did_change(const lsp::DidChangeTextDocumentParams& params, ContentChanges changes,
                                std::int64_t version) {
  try {
    std::visit([&](auto edits) { workspace_->change(params.textDocument.uri, edits, static_cast<std::uint64_t>(version)); },
               changes);
  } catch (const std::exception& failure) {
    // A change for a document the client never opened (or one past the
    // text's limits) is the client's mistake: it is dropped, not fatal.
    if (options_.logger) {
      options_.logger->warn("Dropped a change of {}: {}", params.textDocument.uri.buffer(), failure.what());
    }
  }
}

void LanguageServer::did_close(const lsp::DidCloseTextDocumentParams& params) {
  (void)workspace_->close(params.textDocument.uri);
}

void LanguageServer::did_save(const lsp::DidSaveTextDocumentParams& params) {
  // The saved text (when the client sends it) is the text we already have.
  workspace_->save(params.textDocument.uri);
}

}  // namespace vorlan::ide
