#include "sysml.ide/providers.hpp"

#include <algorithm>
#include <atomic>
#include <limits>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "basic_ide/features/completion.hpp"
#include "basic_ide/features/definition.hpp"
#include "basic_ide/features/folding_ranges.hpp"
#include "basic_ide/features/formatting.hpp"
#include "basic_ide/features/inlay_hints.hpp"
#include "basic_ide/features/semantic_highlighting.hpp"
#include "basic_ide/features/semantic_tokens.hpp"
#include "basic_ide/features/syntax.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "languageserver/envelope.hpp"
#include "languageserver/shared_language_server.hpp"
#include "sysml.ide/completion.hpp"
#include "sysml.ide/document_symbols.hpp"
#include "sysml.ide/formatting.hpp"
#include "sysml.ide/inlay_hints.hpp"
#include "sysml.ide/semantic_highlighting.hpp"
#include "sysml.ide/hover.hpp"
#include "sysml.ide/navigation.hpp"

namespace vorlan::sysml::ide {

namespace {

namespace lsp = protocol::lsp;
namespace messages = protocol::lsp::messages;
using Doc = untyped_language_document_t;

/// What the providers of one language learn from "initialize": the
/// negotiated encoding and the workspace folders (hover shows documents
/// relative to them). Written while "initialize" is answered, before any
/// request is served.
struct ClientState {
  std::atomic<lsp::PositionEncodingKind> encoding{lsp::PositionEncodingKind::UTF16};
  std::mutex mutex;
  std::vector<lsp::WorkspaceFolder> folders;

  std::vector<lsp::WorkspaceFolder> folders_copy() {
    std::lock_guard lock(mutex);
    return folders;
  }
};

/// Records the client state on "initialize"; every provider shares it.
class ClientAware : public virtual IBasicService {
 public:
  explicit ClientAware(std::shared_ptr<ClientState> state) : state_(std::move(state)) {}
  void on_initialize(const SharedLanguageServer& server, const lsp::InitializeParams& params,
                     boost::json::value& /*experimental*/) override {
    state_->encoding.store(server.position_encoding());
    std::lock_guard lock(state_->mutex);
    state_->folders.clear();
    if (params.workspaceFolders) {
      state_->folders.assign(params.workspaceFolders->begin(), params.workspaceFolders->end());
    }
  }

 protected:
  [[nodiscard]] lsp::PositionEncodingKind encoding() const noexcept { return state_->encoding.load(); }
  std::shared_ptr<ClientState> state_;
};

/// A range of another document in the client's encoding: against its text
/// when it has one, else as it is.
protocol::Range range_in(const BasicDocument& document, lsp::PositionEncodingKind encoding, const RangeUtf8& range) {
  if (shared_text_document_t text = document.text_document()) {
    auto locked = text->lock_shared();
    return range_to_client(*locked, encoding, range);
  }
  return protocol::Range{{range.start.line, range.start.character}, {range.end.line, range.end.character}};
}

// ---- Hover ------------------------------------------------------------------------

class Hovers final : public HoverProvider<Doc>, public ClientAware {
 public:
  using ClientAware::ClientAware;

  coro::result<std::optional<lsp::Hover>> hover(Doc& handle, lsp::HoverParams params, std::stop_token) override {
    co_return answer(handle, params);
  }

 private:
  std::optional<lsp::Hover> answer(Doc& handle, const lsp::HoverParams& params) {
    const auto folders = state_->folders_copy();
    auto locked = handle.lock_shared();
    const BasicDocument& document = *locked;
    shared_text_document_t text = document.text_document();
    if (!text) return std::nullopt;
    auto text_locked = text->lock_shared();
    const PositionUtf8 position = position_from_client(*text_locked, encoding(), params.position);
    auto cursor = vorlan::ide::cursor_at(document, position);
    if (!cursor) return std::nullopt;
    std::optional<vorlan::ide::Hover> found = hover_at(document, *cursor, folders);
    if (!found) return std::nullopt;
    lsp::Hover out;
    lsp::MarkupContent content;
    content.kind = found->kind == 1 ? lsp::MarkupKind::Markdown : lsp::MarkupKind::PlainText;
    content.value = std::move(found->value);
    out.contents = std::move(content);
    if (found->range) out.range = range_to_client(*text_locked, encoding(), *found->range);
    return out;
  }
};

// ---- Definition ---------------------------------------------------------------------

class Definitions final : public DefinitionProvider<Doc>, public ClientAware {
 public:
  using ClientAware::ClientAware;
  using Result = messages::TextDocumentDefinitionRequest::Result;

  coro::result<Result> definition(Doc& handle, lsp::DefinitionParams params, std::stop_token) override {
    co_return answer(handle, params);
  }

 private:
  Result answer(Doc& handle, const lsp::DefinitionParams& params) {
    auto locked = handle.lock_shared();
    const BasicDocument& document = *locked;
    shared_text_document_t text = document.text_document();
    if (!text) return std::monostate{};
    PositionUtf8 position;
    {
      auto text_locked = text->lock_shared();
      position = position_from_client(*text_locked, encoding(), params.position);
    }
    auto cursor = vorlan::ide::cursor_at(document, position);
    if (!cursor) return std::monostate{};
    std::optional<vorlan::ide::Definition> found = sysml_definition(document, *cursor);
    if (!found || found->document == nullptr) return std::monostate{};
    lsp::Location location;
    location.uri = found->document->url();
    location.range = range_in(*found->document, encoding(), found->range);
    return std::variant<lsp::Location, std::pmr::vector<lsp::Location>>(std::move(location));
  }
};

// ---- Document symbols ----------------------------------------------------------------

class Symbols final : public SymbolProvider<Doc>, public ClientAware {
 public:
  using ClientAware::ClientAware;
  using Result = messages::TextDocumentDocumentSymbolRequest::Result;

  coro::result<Result> document_symbol(Doc& handle, lsp::DocumentSymbolParams, std::stop_token stop) override {
    co_return answer(handle, stop);
  }

 private:
  Result answer(Doc& handle, const std::stop_token& stop) {
    auto locked = handle.lock_shared();
    const BasicDocument& document = *locked;
    shared_text_document_t text = document.text_document();
    if (!text || stop.stop_requested()) return std::monostate{};
    const std::vector<OutlineEntry> outline = document_outline(document);
    auto text_locked = text->lock_shared();
    // Entries come parent first: each symbol is made, then its children
    // are moved into it from the last entry back, so that every list keeps
    // source order without recursion.
    std::vector<lsp::DocumentSymbol> symbols(outline.size());
    for (std::size_t index = 0; index < outline.size(); ++index) {
      if (stop.stop_requested()) return std::monostate{};
      const vorlan::ide::SymbolInfo& info = outline[index].symbol;
      lsp::DocumentSymbol& symbol = symbols[index];
      symbol.name = std::pmr::string(info.name_view());
      if (info.detail) symbol.detail = *info.detail;
      symbol.kind = static_cast<lsp::SymbolKind>(info.kind);
      if (info.deprecated) symbol.tags.emplace().push_back(lsp::SymbolTag::Deprecated);
      symbol.range = range_to_client(*text_locked, encoding(), info.range);
      symbol.selectionRange = info.selection_range ? range_to_client(*text_locked, encoding(), *info.selection_range)
                                                   : symbol.range;
    }
    std::vector<std::vector<std::size_t>> children(outline.size());
    std::vector<std::size_t> roots;
    for (std::size_t index = 0; index < outline.size(); ++index) {
      const std::int64_t parent = outline[index].parent;
      if (parent < 0) {
        roots.push_back(index);
      } else {
        children[static_cast<std::size_t>(parent)].push_back(index);
      }
    }
    for (std::size_t index = outline.size(); index-- > 0;) {
      if (children[index].empty()) continue;
      auto& list = symbols[index].children.emplace();
      list.reserve(children[index].size());
      for (std::size_t child : children[index]) list.push_back(std::move(symbols[child]));
    }
    std::pmr::vector<lsp::DocumentSymbol> top;
    top.reserve(roots.size());
    for (std::size_t root : roots) top.push_back(std::move(symbols[root]));
    return top;
  }
};

// ---- Folding ranges -----------------------------------------------------------------

class Folding final : public FoldingRangeProvider<Doc> {
 public:
  coro::result<std::optional<std::pmr::vector<lsp::FoldingRange>>> folding_range(Doc& handle,
                                                                                 lsp::FoldingRangeParams,
                                                                                 std::stop_token) override {
    std::optional<std::pmr::vector<lsp::FoldingRange>> ranges;
    {
      auto locked = handle.lock_shared();
      if (auto root = vorlan::ide::syntax_root(*locked)) ranges = vorlan::ide::collect_folding_ranges(*root);
    }
    co_return ranges;
  }
};

// ---- Completion -----------------------------------------------------------------------

constexpr char32_t completion_triggers[] = {U'@', U'#', U'>', U':', U'.', U'\''};

class Completions final : public CompletionProvider<Doc>, public ClientAware {
 public:
  using Result = messages::TextDocumentCompletionRequest::Result;
  static constexpr std::size_t max_idle = 4;

  Completions(std::shared_ptr<ClientState> state, CompletionOptions options)
      : ClientAware(std::move(state)), options_(std::move(options)) {}

  CompletionOptionsData completion_options() const override { return {completion_triggers, {}}; }

  coro::result<Result> completion(Doc& handle, lsp::CompletionParams params, std::stop_token stop) override {
    co_return answer(handle, params, stop);
  }

  coro::result<lsp::CompletionItem> resolve_completion_item(lsp::CompletionItem item, std::stop_token) override {
    // An item without data is returned exactly as it came.
    if (item.data) {
      const auto folders = state_->folders_copy();
      Engine engine = take();
      vorlan::ide::CompletionResolution resolution = engine->resolve(*item.data, folders);
      give_back(std::move(engine));
      if (resolution.detail) item.detail = std::move(resolution.detail);
      if (!std::holds_alternative<std::monostate>(resolution.documentation)) {
        item.documentation = std::move(resolution.documentation);
      }
      if (resolution.additional_text_edits) item.additionalTextEdits = std::move(resolution.additional_text_edits);
      if (resolution.command) item.command = std::move(resolution.command);
    }
    co_return item;
  }

  /// Idle engines kept (for tests).
  [[nodiscard]] std::size_t idle() {
    std::lock_guard lock(mutex_);
    return idle_.size();
  }

 private:
  using Engine = std::unique_ptr<vorlan::ide::BasicCompletion>;

  Engine take() {
    {
      std::lock_guard lock(mutex_);
      if (!idle_.empty()) {
        Engine engine = std::move(idle_.back());
        idle_.pop_back();
        return engine;
      }
    }
    return make_completion(options_);
  }
  void give_back(Engine engine) {
    std::lock_guard lock(mutex_);
    if (idle_.size() < max_idle) idle_.push_back(std::move(engine));
  }

  Result answer(Doc& handle, const lsp::CompletionParams& params, const std::stop_token& stop) {
    auto locked = handle.lock_shared();
    const BasicDocument& document = *locked;
    shared_text_document_t text = document.text_document();
    if (!text) return std::monostate{};
    PositionUtf8 position;
    {
      auto text_locked = text->lock_shared();
      position = position_from_client(*text_locked, encoding(), params.position);
    }
    vorlan::ide::CompletionRequest request;
    request.position = protocol::Position{position.line, position.character};
    if (params.context) {
      request.trigger_kind = static_cast<std::uint8_t>(params.context->triggerKind);
      if (params.context->triggerCharacter) request.trigger_character = *params.context->triggerCharacter;
    }
    Engine engine = take();
    std::optional<lsp::CompletionList> list;
    try {
      list = engine->complete(document, request, nullptr, stop);
    } catch (...) {
      give_back(std::move(engine));
      throw;
    }
    give_back(std::move(engine));
    if (!list) return std::monostate{};
    if (encoding() != lsp::PositionEncodingKind::UTF8) {
      // The engine's edits are in the document's bytes.
      auto text_locked = text->lock_shared();
      const auto convert = [&](protocol::Range& range) {
        range = range_to_client(*text_locked, encoding(),
                                RangeUtf8{{range.start.line, range.start.character}, {range.end.line, range.end.character}});
      };
      for (lsp::CompletionItem& item : list->items) {
        if (auto* edit = std::get_if<protocol::TextEdit>(&item.textEdit)) {
          convert(edit->range);
        } else if (auto* replace = std::get_if<lsp::InsertReplaceEdit>(&item.textEdit)) {
          convert(replace->insert);
          convert(replace->replace);
        }
      }
    }
    return std::move(*list);
  }

  CompletionOptions options_;
  std::mutex mutex_;
  std::vector<Engine> idle_;
};

// ---- Semantic tokens ----------------------------------------------------------------

/// One builder per document (at most 64) keeps the last full answer, the
/// base of the next delta. A request takes its document's builder out and puts it back
/// when done; a concurrent request on the same document builds with a new
/// one (its answer is full when the client names the other's result).
class Tokens final : public SemanticTokensProvider<Doc>, public ClientAware {
 public:
  using Full = std::optional<lsp::SemanticTokens>;
  using Delta = messages::TextDocumentSemanticTokensFullDeltaRequest::Result;

  Tokens(std::shared_ptr<ClientState> state, bool kerml)
      : ClientAware(std::move(state)), highlighter_(kerml ? kerml_highlighter() : sysml_highlighter()) {}

  SemanticTokensLegendData legend() const override {
    return {vorlan::ide::semantic_token_types, vorlan::ide::semantic_token_modifiers};
  }

  coro::result<Full> semantic_tokens_full(Doc& handle, lsp::SemanticTokensParams params, std::stop_token) override {
    Full answer;
    const std::string key(params.textDocument.uri.buffer());
    vorlan::ide::SemanticTokensBuilder builder = take(key);
    {
      auto locked = handle.lock_shared();
      if (vorlan::ide::build_full_semantic_tokens(builder, *locked, highlighter_, build_options()) != nullptr) {
        answer = builder.build(std::pmr::get_default_resource());
      }
    }
    give_back(key, std::move(builder));
    co_return answer;
  }

  coro::result<Delta> semantic_tokens_full_delta(Doc& handle, lsp::SemanticTokensDeltaParams params,
                                                 std::stop_token) override {
    Delta answer;
    const std::string key(params.textDocument.uri.buffer());
    vorlan::ide::SemanticTokensBuilder builder = take(key);
    {
      auto locked = handle.lock_shared();
      if (vorlan::ide::build_delta_semantic_tokens(builder, *locked, highlighter_,
                                                   std::string_view(params.previousResultId),
                                                   build_options()) != nullptr) {
        std::visit([&](auto&& built) { answer = std::move(built); }, builder.build_edits(std::pmr::get_default_resource()));
      }
    }
    give_back(key, std::move(builder));
    co_return answer;
  }

  coro::result<Full> semantic_tokens_range(Doc& handle, lsp::SemanticTokensRangeParams params,
                                           std::stop_token) override {
    // A range answer is no base for deltas: it uses a builder of its own.
    Full answer;
    vorlan::ide::SemanticTokensBuilder builder;
    auto locked = handle.lock_shared();
    const BasicDocument& document = *locked;
    shared_text_document_t text = document.text_document();
    if (!text) co_return answer;
    RangeUtf8 range;
    {
      auto text_locked = text->lock_shared();
      range = range_from_client(*text_locked, encoding(), params.range);
    }
    if (vorlan::ide::build_range_semantic_tokens(builder, document, highlighter_, range, build_options()) != nullptr) {
      answer = builder.build(std::pmr::get_default_resource());
    }
    co_return answer;
  }

 private:
  [[nodiscard]] vorlan::ide::SemanticTokensBuildOptions build_options() const noexcept {
    vorlan::ide::SemanticTokensBuildOptions options;
    switch (encoding()) {
      case lsp::PositionEncodingKind::UTF8:
        options.encoding = vorlan::ide::PositionEncoding::utf8;
        break;
      case lsp::PositionEncodingKind::UTF32:
        options.encoding = vorlan::ide::PositionEncoding::utf32;
        break;
      default:
        options.encoding = vorlan::ide::PositionEncoding::utf16;
        break;
    }
    return options;
  }
  vorlan::ide::SemanticTokensBuilder take(const std::string& key) {
    std::lock_guard lock(mutex_);
    if (auto found = builders_.find(key); found != builders_.end()) {
      vorlan::ide::SemanticTokensBuilder builder = std::move(found->second);
      builders_.erase(found);
      return builder;
    }
    return {};
  }
  void give_back(const std::string& key, vorlan::ide::SemanticTokensBuilder builder) {
    std::lock_guard lock(mutex_);
    // Builders of documents no longer asked about are not kept forever: past
    // the bound one is dropped, and its client gets full tokens next time
    // (a result id no builder knows answers full tokens).
    if (builders_.size() >= max_builders && !builders_.contains(key)) builders_.erase(builders_.begin());
    builders_.try_emplace(key, std::move(builder));
  }

  static constexpr std::size_t max_builders = 64;

  vorlan::ide::BasicSemanticHighlighter highlighter_;
  std::mutex mutex_;
  std::map<std::string, vorlan::ide::SemanticTokensBuilder> builders_;
};

// ---- Formatting -----------------------------------------------------------------------

class Formatting final : public FormattingProvider<Doc>, public ClientAware {
 public:
  using Edits = std::optional<std::pmr::vector<protocol::TextEdit>>;

  Formatting(std::shared_ptr<ClientState> state, FormatDefaults defaults)
      : ClientAware(std::move(state)), defaults_(defaults) {}

  FormattingOptionsData formatting_options() const override { return {}; }

  coro::result<Edits> formatting(Doc& handle, lsp::DocumentFormattingParams params, std::stop_token) override {
    co_return run(handle, params.options, Whole{});
  }
  coro::result<Edits> range_formatting(Doc& handle, lsp::DocumentRangeFormattingParams params,
                                       std::stop_token) override {
    co_return run(handle, params.options, params.range);
  }
  coro::result<Edits> on_type_formatting(Doc& handle, lsp::DocumentOnTypeFormattingParams params,
                                         std::stop_token) override {
    co_return run(handle, params.options, params.position);
  }

 private:
  struct Whole {};
  using Scope = std::variant<Whole, protocol::Range, protocol::Position>;

  /// The printer's style: configured tab width and indentation win over
  /// the client's; a client tab size is clamped to 65535.
  [[nodiscard]] conf::Format style_for(const lsp::FormattingOptions& client) const {
    conf::Format style;
    style.line_width = defaults_.line_width == 0 ? 100 : defaults_.line_width;
    style.tab_width = defaults_.tab_width
                          ? *defaults_.tab_width
                          : std::min<std::uint64_t>(client.tabSize, std::numeric_limits<std::uint16_t>::max());
    style.tabs = defaults_.tabs ? *defaults_.tabs : !client.insertSpaces;
    return style;
  }

  Edits run(Doc& handle, const lsp::FormattingOptions& client, Scope scope) {
    const conf::Format style = style_for(client);
    auto locked = handle.lock_shared();
    const BasicDocument& document = *locked;
    shared_text_document_t text = document.text_document();
    if (!text) return std::nullopt;
    // The engine takes the text's lock itself: the client's positions are
    // converted under a lock of their own first.
    std::variant<Whole, RangeUtf8, PositionUtf8> at;
    {
      auto text_locked = text->lock_shared();
      if (const auto* range = std::get_if<protocol::Range>(&scope)) {
        at = range_from_client(*text_locked, encoding(), *range);
      } else if (const auto* position = std::get_if<protocol::Position>(&scope)) {
        at = position_from_client(*text_locked, encoding(), *position);
      }
    }
    std::optional<vorlan::ide::TextEditUtf8> edit;
    if (const auto* range = std::get_if<RangeUtf8>(&at)) {
      edit = format_range(document, *range, style);
    } else if (const auto* position = std::get_if<PositionUtf8>(&at)) {
      edit = format_on_type(document, *position, style);
    } else {
      edit = format_document(document, style);
    }
    if (!edit) return std::nullopt;
    auto text_locked = text->lock_shared();
    std::pmr::vector<protocol::TextEdit> edits;
    protocol::TextEdit out;
    out.range = range_to_client(*text_locked, encoding(), edit->range);
    out.newText = std::pmr::string(edit->new_text);
    edits.push_back(std::move(out));
    return edits;
  }

  FormatDefaults defaults_;
};

// ---- Inlay hints ----------------------------------------------------------------------

/// Turns the engine's hints into the client's, positions in its encoding.
/// Hints whose labels name elements point at their declarations; a label of
/// one plain part is sent as a string.
class HintCollector final : public vorlan::ide::inlay_hints::BasicCollector {
 public:
  HintCollector(const TextDocument& text, lsp::PositionEncodingKind encoding)
      : BasicCollector(std::pmr::get_default_resource(), {}), text_(text), encoding_(encoding) {}

  void add(vorlan::ide::inlay_hints::HintBuilder& hint) override {
    lsp::InlayHint out;
    out.position = position_to_client(text_, encoding_, hint.position());
    const auto& parts = hint.parts();
    if (parts.size() == 1 && !parts[0].tooltip && !parts[0].location) {
      out.label = std::pmr::string(parts[0].value);
    } else {
      std::pmr::vector<lsp::InlayHintLabelPart> labels;
      for (const auto& part : parts) {
        lsp::InlayHintLabelPart label;
        label.value = std::pmr::string(part.value);
        if (part.tooltip) label.tooltip = tooltip_of(*part.tooltip);
        if (part.location && part.location->document != nullptr) {
          lsp::Location location;
          location.uri = part.location->document->url();
          location.range = part.location->document == current_
                               ? range_to_client(text_, encoding_, part.location->range)
                               : range_in(*part.location->document, encoding_, part.location->range);
          label.location = std::move(location);
        }
        labels.push_back(std::move(label));
      }
      out.label = std::move(labels);
    }
    if (hint.kind()) out.kind = static_cast<lsp::InlayHintKind>(*hint.kind());
    if (!hint.text_edits().empty()) {
      auto& edits = out.textEdits.emplace();
      for (const auto& edit : hint.text_edits()) {
        protocol::TextEdit converted;
        converted.range = range_to_client(text_, encoding_, edit.range);
        converted.newText = std::pmr::string(edit.new_text);
        edits.push_back(std::move(converted));
      }
    }
    if (hint.pads_left()) out.paddingLeft = true;
    if (hint.pads_right()) out.paddingRight = true;
    if (hint.data()) out.data = boost::json::value(*hint.data());
    hints.push_back(std::move(out));
  }

  static std::variant<std::monostate, std::pmr::string, lsp::MarkupContent> tooltip_of(
      const vorlan::ide::inlay_hints::Tooltip& tooltip) {
    if (tooltip.markup == 0) return std::pmr::string(tooltip.text);
    lsp::MarkupContent content;
    content.kind = lsp::MarkupKind::Markdown;
    content.value = std::pmr::string(tooltip.text);
    return content;
  }

  const BasicDocument* current_ = nullptr;
  std::pmr::vector<lsp::InlayHint> hints;

 private:
  const TextDocument& text_;
  lsp::PositionEncodingKind encoding_;
};

class Hints final : public InlayHintProvider<Doc>, public ClientAware {
 public:
  using Result = std::optional<std::pmr::vector<lsp::InlayHint>>;
  static constexpr std::size_t max_idle = 4;

  Hints(std::shared_ptr<ClientState> state, std::shared_ptr<const Documents<BasicDocument>> documents,
        conf::InlayHints options)
      : ClientAware(std::move(state)), documents_(std::move(documents)), options_(options) {}

  coro::result<Result> inlay_hint(Doc& handle, lsp::InlayHintParams params, std::stop_token stop) override {
    co_return answer(handle, params, stop);
  }

  coro::result<lsp::InlayHint> resolve_inlay_hint(lsp::InlayHint hint, std::stop_token) override {
    auto* labels = std::get_if<std::pmr::vector<lsp::InlayHintLabelPart>>(&hint.label);
    if (hint.data && labels != nullptr && !labels->empty()) {
      std::pmr::vector<vorlan::ide::inlay_hints::LabelPart> parts;
      for (const auto& label : *labels) {
        vorlan::ide::inlay_hints::LabelPart part;
        part.value = std::pmr::string(label.value);
        parts.push_back(std::move(part));
      }
      const auto folders = state_->folders_copy();
      Engine engine = take();
      const bool resolved = engine->resolve(parts, *hint.data, folders);
      give_back(std::move(engine));
      if (resolved) {
        // Only the parts both lists have are completed.
        for (std::size_t index = 0; index < parts.size() && index < labels->size(); ++index) {
          if (parts[index].tooltip) (*labels)[index].tooltip = HintCollector::tooltip_of(*parts[index].tooltip);
        }
      }
    }
    co_return hint;
  }

 private:
  using Engine = std::unique_ptr<InlayHints>;

  Engine take() {
    {
      std::lock_guard lock(mutex_);
      if (!idle_.empty()) {
        Engine engine = std::move(idle_.back());
        idle_.pop_back();
        return engine;
      }
    }
    return std::make_unique<InlayHints>(documents_, options_);
  }
  void give_back(Engine engine) {
    std::lock_guard lock(mutex_);
    if (idle_.size() < max_idle) idle_.push_back(std::move(engine));
  }

  Result answer(Doc& handle, const lsp::InlayHintParams& params, const std::stop_token& stop) {
    auto locked = handle.lock_shared();
    const BasicDocument& document = *locked;
    shared_text_document_t text = document.text_document();
    if (!text) return std::nullopt;
    auto text_locked = text->lock_shared();
    const RangeUtf8 range = range_from_client(*text_locked, encoding(), params.range);
    HintCollector collector(*text_locked, encoding());
    collector.current_ = &document;
    Engine engine = take();
    try {
      engine->collect(document, range, collector, stop);
    } catch (...) {
      give_back(std::move(engine));
      throw;
    }
    give_back(std::move(engine));
    if (stop.stop_requested()) return std::nullopt;
    return std::move(collector.hints);
  }

  std::shared_ptr<const Documents<BasicDocument>> documents_;
  conf::InlayHints options_;
  std::mutex mutex_;
  std::vector<Engine> idle_;
};

}  // namespace

BasicLanguageServices make_language_services(const ProviderOptions& options) {
  auto state = std::make_shared<ClientState>();
  BasicLanguageServices services;
  services.hover = std::make_shared<Hovers>(state);
  services.definition = std::make_shared<Definitions>(state);
  services.document_symbol = std::make_shared<Symbols>(state);
  services.folding_range = std::make_shared<Folding>();
  CompletionOptions completion;
  completion.documents = options.documents;
  completion.kerml = options.kerml;
  completion.limit = options.completion_limit;
  services.completion = std::make_shared<Completions>(state, std::move(completion));
  services.semantic_tokens = std::make_shared<Tokens>(state, options.kerml);
  services.formatting = std::make_shared<Formatting>(state, options.format);
  if (options.inlay_hints.toggle != conf::Toggle::Off) {
    services.inlay_hint = std::make_shared<Hints>(state, options.documents, options.inlay_hints);
  }
  return services;
}

}  // namespace vorlan::sysml::ide
