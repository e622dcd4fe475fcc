// Fakes for the routing tests: a document registry that records what it is
// asked, and a provider of every family for one language that records each
// call ("<language>:<handler>" and, for items, the data it saw).
#pragma once

#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <boost/json/serialize.hpp>

#include "../basic_parser/ast_support.hpp"
#include "basic_server/basic_language_server.hpp"

namespace vorlan::routing_test {

namespace lsp = protocol::lsp;
namespace messages = protocol::lsp::messages;
using Doc = untyped_language_document_t;

class FakeDocuments final : public DocumentRegistry<Doc> {
 public:
  void add(std::string_view url, std::string_view language) {
    DocumentOptions options = DocumentOptions::for_url(boost::urls::url(url));
    options.language = StringID(language);
    std::lock_guard lock(mutex_);
    documents_.emplace(std::string(url), create_shared_document<ast_test::TestDocument>(options));
  }
  coro::result<std::optional<Doc>> request(boost::urls::url_view url, RequestLevel level) override {
    std::optional<Doc> found;
    {
      std::lock_guard lock(mutex_);
      levels_.emplace_back(std::string(url.buffer()), level);
      if (auto at = documents_.find(std::string(url.buffer())); at != documents_.end()) found = at->second;
    }
    co_return found;
  }
  [[nodiscard]] std::vector<std::pair<std::string, RequestLevel>> levels() {
    std::lock_guard lock(mutex_);
    return levels_;
  }
  void clear() {
    std::lock_guard lock(mutex_);
    levels_.clear();
    documents_.clear();
  }

 private:
  std::mutex mutex_;
  std::map<std::string, Doc> documents_;
  std::vector<std::pair<std::string, RequestLevel>> levels_;
};

struct CallLog {
  std::mutex mutex;
  std::vector<std::string> calls;
  void add(std::string entry) {
    std::lock_guard lock(mutex);
    calls.push_back(std::move(entry));
  }
  std::vector<std::string> take() {
    std::lock_guard lock(mutex);
    return std::exchange(calls, {});
  }
};

/// What a provider answers: data 42 on items, one bare Location for the
/// navigation requests, a hover naming the language; default values else.
template <typename M>
typename M::Result provider_answer(std::string_view language) {
  using R = typename M::Result;
  R result{};
  if constexpr (std::is_same_v<M, messages::TextDocumentCompletionRequest>) {
    lsp::CompletionItem item;
    item.label = std::pmr::string(language);
    item.data = boost::json::value(42);
    lsp::CompletionItem bare;
    bare.label = "bare";
    result = std::pmr::vector<lsp::CompletionItem>{item, bare};
  } else if constexpr (std::is_same_v<M, messages::TextDocumentInlayHintRequest>) {
    lsp::InlayHint hint;
    hint.label = std::pmr::string(language);
    hint.data = boost::json::value(42);
    result.emplace().push_back(hint);
  } else if constexpr (std::is_same_v<M, messages::TextDocumentCodeActionRequest>) {
    lsp::CodeAction action;
    action.title = std::pmr::string(language);
    action.data = boost::json::value(42);
    lsp::Command command;
    command.title = "plain";
    command.command = "plain";
    result.emplace();
    result->push_back(command);
    result->push_back(action);
  } else if constexpr (std::is_same_v<M, messages::TextDocumentHoverRequest>) {
    lsp::Hover hover;
    lsp::MarkupContent content;
    content.kind = lsp::MarkupKind::Markdown;
    content.value = std::pmr::string(language);
    hover.contents = content;
    result = hover;
  } else if constexpr (std::is_same_v<M, messages::TextDocumentDefinitionRequest>) {
    lsp::Location location;
    location.uri = boost::urls::url("file:///target.sysml");
    result = std::variant<lsp::Location, std::pmr::vector<lsp::Location>>(location);
  }
  return result;
}

template <typename P>
std::string data_of(const P& params) {
  if constexpr (requires { params.data; }) {
    return params.data ? boost::json::serialize(*params.data) : "-";
  } else {
    return params.item.data ? boost::json::serialize(*params.item.data) : "-";
  }
}

/// How a provider misbehaves on its next call.
enum class Fault { None, Throw, Empty };

#define VORLAN_FAKE_BASES(member, Provider) , public Provider<Doc>
#define VORLAN_FAKE_OP_Document(handler, M)                                                                   \
  coro::result<messages::M::Result> handler(Doc& document, messages::M::Params, std::stop_token) override { \
    log_->add(language_ + ":" #handler ":" + std::string(document.lock_shared()->language().view()));        \
    return answer<messages::M>();                                                                             \
  }
#define VORLAN_FAKE_OP_Tagged VORLAN_FAKE_OP_Document
#define VORLAN_FAKE_OP_Item(handler, M)                                                                       \
  coro::result<messages::M::Result> handler(messages::M::Params params, std::stop_token) override {         \
    log_->add(language_ + ":" #handler ":" + data_of(params));                                               \
    return reply<messages::M>(std::move(params));                                                             \
  }
#define VORLAN_FAKE_OP_Resolve VORLAN_FAKE_OP_Item
#define VORLAN_FAKE_OP(handler, M, kind, level, family) VORLAN_FAKE_OP_##kind(handler, M)

class FakeProvider final : public virtual IBasicService VORLAN_LANGUAGE_SERVICE_FAMILIES(VORLAN_FAKE_BASES) {
 public:
  FakeProvider(std::string language, std::shared_ptr<CallLog> log) : language_(std::move(language)), log_(std::move(log)) {}

  VORLAN_LSP_DOCUMENT_REQUESTS(VORLAN_FAKE_OP)

  CompletionOptionsData completion_options() const override { return {triggers, {}}; }
  FormattingOptionsData formatting_options() const override { return {first_on_type, more_on_type}; }
  SemanticTokensLegendData legend() const override { return {types, modifiers}; }
  SignatureHelpOptionsData signature_help_options() const override { return {}; }
  std::span<const lsp::CodeActionKind> kinds() const override { return {}; }
  bool supports_resolve() const override { return true; }

  std::span<const char32_t> triggers;
  char32_t first_on_type = 0;
  std::span<const char32_t> more_on_type;
  std::span<const std::string_view> types;
  std::span<const std::string_view> modifiers;
  Fault fault = Fault::None;

 private:
  template <typename M>
  coro::result<typename M::Result> answer() {
    if (fault == Fault::Empty) return {};
    return answer_now<M>(fault == Fault::Throw, language_);
  }
  template <typename M>
  coro::result<typename M::Result> reply(typename M::Params params) {
    if constexpr (std::is_same_v<typename M::Result, typename M::Params>) {
      return echo(std::move(params));
    } else {
      return answer<M>();
    }
  }
  template <typename Item>
  static coro::result<Item> echo(Item item) {
    co_return item;
  }
  template <typename M>
  static coro::result<typename M::Result> answer_now(bool fail, std::string language) {
    if (fail) throw std::runtime_error("provider failed as asked");
    co_return provider_answer<M>(language);
  }

  std::string language_;
  std::shared_ptr<CallLog> log_;
};

#undef VORLAN_FAKE_BASES
#undef VORLAN_FAKE_OP

/// A service set whose every family is `provider`.
inline BasicLanguageServices all_families(const std::shared_ptr<FakeProvider>& provider) {
  BasicLanguageServices services;
#define VORLAN_FAKE_ASSIGN(member, Provider) services.member = provider;
  VORLAN_LANGUAGE_SERVICE_FAMILIES(VORLAN_FAKE_ASSIGN)
#undef VORLAN_FAKE_ASSIGN
  return services;
}

}  // namespace vorlan::routing_test
