// Two fake languages for the probe server, "kerml" and "sysml" (the
// default), and a document registry over the open text documents: a
// document is there while the client has it open, in the language it was
// opened with. Every provider names its language in what it answers, so
// the client can tell where each request and each resolve went.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <boost/json/serialize.hpp>
#include <fmt/format.h>

#include "basic_server/basic_language_server.hpp"

namespace vorlan::probe {

namespace lsp = protocol::lsp;
using Doc = untyped_language_document_t;

class ProbeDocument final : public BasicDocument {
 public:
  explicit ProbeDocument(const DocumentOptions& options) : BasicDocument(options) {}
  ~ProbeDocument() override { tear_down_links(); }
  [[nodiscard]] const std::type_info& model_type() const noexcept override { return typeid(ProbeDocument); }

 protected:
  void do_release_model() override {}
};

class OpenDocuments final : public DocumentRegistry<Doc> {
 public:
  explicit OpenDocuments(TextDocuments texts) : texts_(std::move(texts)) {}
  coro::result<std::optional<Doc>> request(boost::urls::url_view url, RequestLevel /*level*/) override {
    auto text = texts_.find(url);
    if (!text) co_return std::nullopt;
    DocumentOptions options = DocumentOptions::for_url(boost::urls::url(url));
    options.language = (*text)->lock_shared()->language_id();
    co_return create_shared_document<ProbeDocument>(options);
  }

 private:
  TextDocuments texts_;
};

inline std::string data_text(const std::optional<boost::json::value>& data) {
  return data ? boost::json::serialize(*data) : "none";
}

class Hovers final : public HoverProvider<Doc> {
 public:
  explicit Hovers(std::string language) : language_(std::move(language)) {}
  coro::result<std::optional<lsp::Hover>> hover(Doc&, lsp::HoverParams params, std::stop_token) override {
    lsp::Hover hover;
    lsp::MarkupContent content;
    content.kind = lsp::MarkupKind::Markdown;
    content.value = fmt::format("{} hover at {}:{}", language_, params.position.line, params.position.character);
    hover.contents = std::move(content);
    co_return hover;
  }

 private:
  std::string language_;
};

class Definitions final : public DefinitionProvider<Doc> {
 public:
  coro::result<lsp::messages::TextDocumentDefinitionRequest::Result> definition(Doc&, lsp::DefinitionParams params,
                                                                                std::stop_token) override {
    lsp::Location location;
    location.uri = params.textDocument.uri;
    location.range = protocol::Range{{0, 0}, {0, 1}};
    co_return std::variant<lsp::Location, std::pmr::vector<lsp::Location>>(std::move(location));
  }
};

class Completions final : public CompletionProvider<Doc> {
 public:
  explicit Completions(std::string language) : language_(std::move(language)) {}
  coro::result<lsp::messages::TextDocumentCompletionRequest::Result> completion(Doc&, lsp::CompletionParams,
                                                                                std::stop_token) override {
    std::pmr::vector<lsp::CompletionItem> items;
    lsp::CompletionItem one;
    one.label = std::pmr::string(language_ + "-one");
    one.data = boost::json::object{{"n", 1}};
    lsp::CompletionItem two;
    two.label = std::pmr::string(language_ + "-two");
    items.push_back(std::move(one));
    items.push_back(std::move(two));
    co_return items;
  }
  coro::result<lsp::CompletionItem> resolve_completion_item(lsp::CompletionItem item, std::stop_token) override {
    item.documentation = std::pmr::string(fmt::format("{} resolved {}", language_, data_text(item.data)));
    co_return item;
  }
  CompletionOptionsData completion_options() const override { return {triggers, {}}; }

 private:
  static constexpr char32_t triggers[] = {U'.', U':'};
  std::string language_;
};

class InlayHints final : public InlayHintProvider<Doc> {
 public:
  explicit InlayHints(std::string language) : language_(std::move(language)) {}
  coro::result<std::optional<std::pmr::vector<lsp::InlayHint>>> inlay_hint(Doc&, lsp::InlayHintParams,
                                                                           std::stop_token) override {
    lsp::InlayHint hint;
    hint.label = std::pmr::string(language_);
    hint.data = boost::json::value(7);
    std::pmr::vector<lsp::InlayHint> hints;
    hints.push_back(std::move(hint));
    co_return hints;
  }
  coro::result<lsp::InlayHint> resolve_inlay_hint(lsp::InlayHint hint, std::stop_token) override {
    hint.tooltip = std::pmr::string(fmt::format("{} resolved {}", language_, data_text(hint.data)));
    co_return hint;
  }

 private:
  std::string language_;
};

class CodeActions final : public CodeActionProvider<Doc> {
 public:
  explicit CodeActions(std::string language) : language_(std::move(language)) {}
  coro::result<lsp::messages::TextDocumentCodeActionRequest::Result> code_action(Doc&, lsp::CodeActionParams,
                                                                                 std::stop_token) override {
    lsp::CodeAction action;
    action.title = std::pmr::string(language_ + " fix");
    action.data = boost::json::value(3);
    std::pmr::vector<std::variant<lsp::Command, lsp::CodeAction>> actions;
    actions.emplace_back(std::move(action));
    co_return actions;
  }
  coro::result<lsp::CodeAction> resolve_code_action(lsp::CodeAction action, std::stop_token) override {
    action.title = std::pmr::string(fmt::format("{} resolved by {} ({})", action.title, language_, data_text(action.data)));
    co_return action;
  }
  bool supports_resolve() const override { return true; }

 private:
  std::string language_;
};

inline BasicLanguageServices language_services(const std::string& language) {
  BasicLanguageServices services;
  services.hover = std::make_shared<Hovers>(language);
  services.definition = std::make_shared<Definitions>();
  services.completion = std::make_shared<Completions>(language);
  services.inlay_hint = std::make_shared<InlayHints>(language);
  services.code_action = std::make_shared<CodeActions>(language);
  return services;
}

/// kerml then sysml, sysml the default.
inline std::shared_ptr<const ServiceRegistry> probe_languages() {
  ServiceRegistryBuilder<Doc> builder;
  builder.add_language({StringID("kerml"), {"kerml"}}, language_services("kerml"));
  builder.add_language({StringID("sysml"), {"sysml"}}, language_services("sysml"));
  builder.set_default_language(StringID("sysml"));
  return std::move(builder).build();
}

}  // namespace vorlan::probe
