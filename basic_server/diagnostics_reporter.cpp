#include "basic_server/diagnostics_reporter.hpp"

#include <algorithm>
#include <exception>
#include <utility>

#include <boost/url/parse.hpp>
#include <spdlog/logger.h>

#include "fs/file_url.hpp"
#include "jsonrpc/connection.hpp"
#include "languageserver/shared_language_server.hpp"
#include "protocol.lsp/payload.hpp"

namespace vorlan::ide {

namespace lsp = protocol::lsp;

namespace {

template <typename Tag>
protocol::Position to_protocol(const Position<Tag>& position) {
  return protocol::Position{position.line, position.character};
}

/// A segment in the client's encoding. UTF-8 clients get the positions as
/// they are; the others get them recounted from the byte offsets against
/// the text (under its reader lock).
protocol::Range client_range(const DocumentSegment& segment, const TextDocument* text,
                             lsp::PositionEncodingKind encoding) {
  if (encoding == lsp::PositionEncodingKind::UTF8 || text == nullptr) {
    return protocol::Range{to_protocol(segment.range.start), to_protocol(segment.range.end)};
  }
  if (encoding == lsp::PositionEncodingKind::UTF32) {
    return protocol::Range{to_protocol(text->utf32_position_at(segment.offset)),
                           to_protocol(text->utf32_position_at(segment.end))};
  }
  return protocol::Range{to_protocol(text->utf16_position_at(segment.offset)),
                         to_protocol(text->utf16_position_at(segment.end))};
}

}  // namespace

DiagnosticsReporter::DiagnosticsReporter(std::shared_ptr<spdlog::logger> logger) : logger_(std::move(logger)) {}

void DiagnosticsReporter::initialize(WorkspaceManager& manager) {
  std::weak_ptr<DiagnosticsReporter> weak = weak_from_this();
  manager.on_closed()->connect([weak](TextDocumentChangeEvent event) {
    if (auto self = weak.lock(); self && event.document) self->document_closed(event.document);
  });
}

void DiagnosticsReporter::on_initialize(const SharedLanguageServer& server, const lsp::InitializeParams& params,
                                        boost::json::value& /*experimental*/) {
  Support support;
  const auto& text_document = params.capabilities.textDocument;
  if (text_document && text_document->publishDiagnostics) {
    const auto& publish = *text_document->publishDiagnostics;
    support.related_information = publish.relatedInformation.value_or(false);
    if (publish.tagSupport) {
      const auto& tags = publish.tagSupport->valueSet;
      support.unnecessary_tag = std::ranges::find(tags, lsp::DiagnosticTag::Unnecessary) != tags.end();
      support.deprecated_tag = std::ranges::find(tags, lsp::DiagnosticTag::Deprecated) != tags.end();
    }
    support.version = publish.versionSupport.value_or(false);
    support.data = publish.dataSupport.value_or(false);
    support.code_description = publish.codeDescriptionSupport.value_or(false);
  }
  std::lock_guard lock(mutex_);
  connection_ = server.connection();
  encoding_ = server.position_encoding();
  texts_ = server.text_documents();
  support_ = support;
}

void DiagnosticsReporter::on_initialized(const SharedLanguageServer& /*server*/,
                                         const lsp::InitializedParams& /*params*/) {
  std::vector<std::pair<std::uint64_t, std::shared_ptr<ExecutionResult>>> held;
  {
    std::lock_guard lock(mutex_);
    if (initialized_) return;
    initialized_ = true;
    held.swap(held_);
  }
  for (auto& [build, result] : held) {
    post([self = shared_from_this(), build = build, result = std::move(result)] { self->publish(build, result); });
  }
}

DiagnosticsReporter::Support DiagnosticsReporter::support() const {
  std::lock_guard lock(mutex_);
  return support_;
}

void DiagnosticsReporter::post(std::function<void()> task) {
  std::shared_ptr<jsonrpc::Connection> connection;
  {
    std::lock_guard lock(mutex_);
    connection = connection_;
  }
  if (!connection) return;
  try {
    connection->connection_executor()->post([task = std::move(task)] {
      try {
        task();
      } catch (...) {  // NOLINT(bugprone-empty-catch): a failed publication is retried by the next build
      }
    });
  } catch (const std::exception&) {
    // The executor is shut down: the run is ending and nothing can be sent.
  }
}

void DiagnosticsReporter::report(ExecutionResult& result) {
  auto taken = std::make_shared<ExecutionResult>(std::move(result));
  std::uint64_t build = 0;
  {
    std::lock_guard lock(mutex_);
    if (!connection_) return;  // before initialize: nobody to tell
    build = next_build_++;
    if (!initialized_) {
      held_.emplace_back(build, std::move(taken));
      return;
    }
  }
  post([self = shared_from_this(), build, taken = std::move(taken)] { self->publish(build, taken); });
}

lsp::Diagnostic DiagnosticsReporter::convert(const Diagnostic& diagnostic, const shared_text_document_t* text,
                                             bool* dropped_description) const {
  Support support;
  lsp::PositionEncodingKind encoding{};
  std::optional<TextDocuments> texts;
  {
    std::lock_guard lock(mutex_);
    support = support_;
    encoding = encoding_;
    texts = texts_;
  }
  lsp::Diagnostic out;
  if (text != nullptr && *text) {
    auto locked = (*text)->lock_shared();
    out.range = client_range(diagnostic.segment, &*locked, encoding);
  } else {
    out.range = client_range(diagnostic.segment, nullptr, encoding);
  }
  out.severity = diagnostic.severity;
  if (const std::string_view code = code_text(diagnostic.code); !code.empty()) {
    out.code = std::pmr::string(code);
  }
  if (diagnostic.source) out.source = std::pmr::string(name_text(*diagnostic.source));
  out.message = std::pmr::string(diagnostic.message);
  if (support.related_information) {
    out.relatedInformation.emplace();
    out.relatedInformation->reserve(diagnostic.related_information.size());
    for (const DiagnosticRelatedInformation& related : diagnostic.related_information) {
      lsp::DiagnosticRelatedInformation entry;
      entry.location.uri = related.location;
      std::optional<shared_text_document_t> open;
      if (texts && encoding != lsp::PositionEncodingKind::UTF8) open = texts->find(related.location);
      if (open && *open) {
        auto locked = (*open)->lock_shared();
        entry.location.range = client_range(related.segment, &*locked, encoding);
      } else {
        entry.location.range = client_range(related.segment, nullptr, lsp::PositionEncodingKind::UTF8);
      }
      entry.message = std::pmr::string(related.message);
      out.relatedInformation->push_back(std::move(entry));
    }
  }
  if (support.deprecated_tag || support.unnecessary_tag) {
    out.tags.emplace();
    if (diagnostic.tags.is_deprecated && support.deprecated_tag) out.tags->push_back(lsp::DiagnosticTag::Deprecated);
    if (diagnostic.tags.is_unnecessary && support.unnecessary_tag) {
      out.tags->push_back(lsp::DiagnosticTag::Unnecessary);
    }
  }
  if (support.code_description && diagnostic.code_description) {
    // A description that is no URL loses only itself: the rest of the
    // document's diagnostics still replace the stale ones in the editor.
    auto href = boost::urls::parse_uri_reference(name_text(diagnostic.code_description->href));
    if (href) {
      out.codeDescription = lsp::CodeDescription{boost::urls::url(*href)};
    } else if (dropped_description != nullptr) {
      *dropped_description = true;
    }
  }
  if (support.data && diagnostic.callback) {
    // The data producer has no JSON form in this layer; nothing to send.
  }
  return out;
}

void DiagnosticsReporter::send(lsp::PublishDiagnosticsParams params) {
  std::shared_ptr<jsonrpc::Connection> connection;
  {
    std::lock_guard lock(mutex_);
    connection = connection_;
  }
  if (!connection) return;
  (void)jsonrpc::Connection::vsend_notification(coro::executor_tag{}, connection->connection_executor(), connection,
                                                "textDocument/publishDiagnostics", lsp::write_payload(params));
}

void DiagnosticsReporter::publish(std::uint64_t build, const std::shared_ptr<ExecutionResult>& result) {
  const std::size_t count = std::min(result->documents.size(), result->diagnostics.size());
  for (std::size_t i = 0; i < count; ++i) {
    shared_text_document_t text;
    {
      auto document = result->documents[i].lock_shared();
      text = document->text_document();
    }
    if (!text) continue;
    lsp::PublishDiagnosticsParams params;
    std::uint64_t version = 0;
    {
      auto locked = text->lock_shared();
      params.uri = locked->url();
      version = locked->version();
    }
    if (fs::has_editor_scheme(params.uri)) continue;
    const DiagnosticResults& results = result->diagnostics[i];
    const std::string key(params.uri.buffer());
    bool send_it = false;
    bool withdrawal = false;
    {
      std::lock_guard lock(mutex_);
      UriState& state = uris_[key];
      if (state.closed || build < state.last_sent) {
        continue;  // closed after its withdrawal, or a later build was sent already
      }
      if (results.empty()) {
        withdrawal = state.published;
        send_it = withdrawal;
        state.published = false;
      } else {
        send_it = true;
        state.published = true;
      }
      if (send_it) state.last_sent = build;
    }
    if (!send_it) continue;
    const bool with_version = withdrawal || support().version;
    if (with_version) params.version = static_cast<long long>(version);
    if (!withdrawal) {
      bool dropped = false;
      for (const auto* list : {&results.parser, &results.sema, &results.validation}) {
        for (const Diagnostic& diagnostic : *list) params.diagnostics.push_back(convert(diagnostic, &text, &dropped));
      }
      if (dropped && logger_) {
        logger_->warn("Dropped a code description that is not a URL from the diagnostics of {}", key);
      }
    }
    send(std::move(params));
  }
}

void DiagnosticsReporter::document_closed(const shared_text_document_t& text) {
  post([self = shared_from_this(), text] {
    lsp::PublishDiagnosticsParams params;
    {
      // Read under the lock, send after it: the lock is never held across
      // I/O, so edits never wait for the client.
      auto locked = text->lock_shared();
      params.uri = locked->url();
      params.version = static_cast<long long>(locked->version());
    }
    if (fs::has_editor_scheme(params.uri)) return;
    const std::string key(params.uri.buffer());
    {
      std::lock_guard lock(self->mutex_);
      UriState& state = self->uris_[key];
      state.closed = true;
      if (!state.published) return;
      state.published = false;
      state.last_sent = self->next_build_;
    }
    self->send(std::move(params));
  });
}

void DiagnosticsReporter::document_opened(const boost::urls::url_view_base& url) {
  // Through the executor too, so that it orders with the close before it.
  post([self = shared_from_this(), key = std::string(url.buffer())] {
    std::lock_guard lock(self->mutex_);
    self->uris_[key].closed = false;
  });
}

}  // namespace vorlan::ide
