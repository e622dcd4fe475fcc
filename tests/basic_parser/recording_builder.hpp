#pragma once
// A small language builder over the real KerML and SysML grammars, for the
// tests and the benchmark of the source-file builder: one AST node per item
// it is handed, a reference record (with one segment per name) for every
// `...Reference` node, everything else queued. It records the order in which
// items arrive. Nodes are recycled between builds of one document, so that
// building a document again allocates nothing new.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <boost/unordered/unordered_flat_map.hpp>

#include "basic_parser/source_file_builder.hpp"
#include "grammars/languages.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "sysml.model/kinds.hpp"

namespace vorlan::builder_test {

/// One built item.
class RecordNode final : public BasicAstNode {
 public:
  explicit RecordNode(BasicDocument& document) : BasicAstNode(document, 0) {}

  VisitAction do_visit(AstNodeVisitor<BasicAstNode>& visitor) const override {
    return visitor.visit(std::span<BasicAstNode* const>(children));
  }
  void do_reset() override {
    children.clear();  // keeps its capacity for the next build
    type = no_type;
  }

  static constexpr std::uint8_t no_type = 0xFF;
  /// The node's position in the kind list, or `no_type`.
  std::uint8_t type = no_type;
  std::vector<BasicAstNode*> children;
};

/// A document that owns its nodes and reuses them build after build.
class RecordingDocument final : public BasicDocument {
 public:
  explicit RecordingDocument(const DocumentOptions& options) : BasicDocument(options), root_(*this) {
    set_root_node(&root_);
  }
  ~RecordingDocument() override { tear_down_links(); }

  [[nodiscard]] const std::type_info& model_type() const noexcept override { return typeid(RecordingDocument); }

  RecordNode& make_node() {
    if (live_ == nodes_.size()) nodes_.push_back(std::make_unique<RecordNode>(*this));
    return *nodes_[live_++];
  }
  [[nodiscard]] RecordNode& root() noexcept { return root_; }
  [[nodiscard]] std::span<const std::unique_ptr<RecordNode>> nodes() const noexcept { return {nodes_.data(), live_}; }

 protected:
  void do_release_model() override {
    for (std::size_t i = 0; i < live_; ++i) nodes_[i]->release_for_reuse();
    live_ = 0;
    root_.children.clear();
    root_.comment_list().release();
  }

 private:
  RecordNode root_;
  std::vector<std::unique_ptr<RecordNode>> nodes_;
  std::size_t live_ = 0;
};

/// The 175 metaclass names: the node types the builder knows, with the
/// suffix "Reference" marking reference types.
inline std::span<const std::string_view> kind_names() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> list;
    for (std::size_t i = 0; i < sysml::kind_count; ++i) list.push_back(sysml::type_name(static_cast<sysml::Types>(i)));
    return list;
  }();
  return names;
}

/// Tables for a grammar, made once per grammar.
inline const BasicLanguageTables& tables_for(const TSLanguage* (*entry)()) {
  struct Entry {
    const TSLanguage* (*entry)();
    std::unique_ptr<BasicLanguageTables> tables;
  };
  static std::vector<Entry> made;
  for (const Entry& e : made) {
    if (e.entry == entry) return *e.tables;
  }
  const tree_sitter::LanguageRef language(entry());
  BasicLanguageTables::Config config;
  config.types = kind_names();
  config.symbols = resolve_language_symbols(language);
  config.affix = Suffix{"Reference"};
  made.push_back({entry, std::make_unique<BasicLanguageTables>(language, config)});
  return *made.back().tables;
}

class RecordingBuilder : public SourceFileBuilder {
 public:
  explicit RecordingBuilder(const BasicLanguageTables& tables)
      : SourceFileBuilder(tables), is_global_(tables.language().field_id_for_name("is_global")) {}

  /// The items in the order they were built: start byte and node type.
  struct Item {
    std::uint32_t start;
    std::string_view type;
    bool has_parent;
  };
  std::vector<Item> order;
  bool record_order = false;
  /// Throw std::runtime_error when this many items were built (0: never).
  std::size_t throw_at = 0;
  std::size_t built = 0;
  /// Called with the item count before each item is built.
  std::function<void(std::size_t)> on_item;
  /// Node types (kind names) for which nothing is built or mapped; their
  /// children are queued under the parent.
  std::vector<std::string_view> unbuilt_types;

  void build_item(PendingItem& item) {
    ++built;
    if (on_item) on_item(built);
    if (throw_at != 0 && built == throw_at) throw std::runtime_error("language builder failed");
    RecordingDocument& document = static_cast<RecordingDocument&>(*this->document());
    const auto type = node_type(item.node);
    if (record_order) order.push_back({item.node.start_byte(), item.node.type(), item.parent != nullptr});
    if (type && type->has_affix) {
      build_reference(item.parent != nullptr ? *item.parent : document.root(), item.node, item.field(), *type);
      return;
    }
    RecordNode* node = static_cast<RecordNode*>(item.target);
    if (node == nullptr && type && is_unbuilt(*type)) {
      for (BorrowedCursor walk = children(item.node, nullptr); !walk.at_end(); walk.next()) {
        const auto [child, field] = walk.current();
        push_pending(item.parent, child, field);
      }
      return;
    }
    if (node == nullptr) {
      node = &document.make_node();
      node->type = type ? type->index : RecordNode::no_type;
      node->set_parent(item.parent);
      if (item.parent != nullptr) static_cast<RecordNode*>(item.parent)->children.push_back(node);
      map_node(*node, item.node);
    }
    for (BorrowedCursor walk = children(item.node, nullptr); !walk.at_end(); walk.next()) {
      const auto [child, field] = walk.current();
      if (const auto child_type = node_type(child); child_type && child_type->has_affix) {
        build_reference(*node, child, field, *child_type);
        continue;
      }
      push_pending(node, child, field);
    }
  }

  /// Interns names through a cache that outlives builds, so that a build of
  /// the same text again finds every name (the benchmark measures the
  /// builder, not the name pool).
  bool cache_names = false;

 private:
  void build_reference(BasicAstNode& owner, const CstNode& node, std::optional<tree_sitter::FieldId> field,
                       SymbolType<> type) {
    BasicDocument& document = *this->document();
    const ReferenceID id = add_reference(document, owner, node, field, type.index, ReferenceMetadata{1, 1, 0}, 0);
    for (BorrowedCursor walk = children(node, nullptr); !walk.at_end(); walk.next()) {
      const auto [child, child_field] = walk.current();
      if (child_field && child_field == is_global_) {
        reference_metadata(id).flags = 1;
        continue;
      }
      add_reference_segment(document, id, intern(node_text(child)), child);
    }
  }

  [[nodiscard]] bool is_unbuilt(SymbolType<> type) const {
    const std::string_view name = kind_names()[type.index];
    return std::find(unbuilt_types.begin(), unbuilt_types.end(), name) != unbuilt_types.end();
  }

  StringID intern(std::string_view text) {
    if (!cache_names) return StringID(text);
    if (const auto it = names_.find(text); it != names_.end()) return it->second;
    StringID name(text);
    names_.emplace(name.view(), name);  // the key views the interned text
    return name;
  }

  std::optional<tree_sitter::FieldId> is_global_;
  boost::unordered_flat_map<std::string_view, StringID> names_;
};

/// A recording document over `text` (a multi-threaded text document with
/// version `version`).
inline Ref<RecordingDocument> make_recording_document(std::string_view url, std::string_view language,
                                                      std::string_view text, std::uint64_t version = 1) {
  DocumentOptions options = DocumentOptions::for_url(boost::urls::url(url));
  options.language = StringID(language);
  Ref<RecordingDocument> document = Ref<RecordingDocument>::adopt(new RecordingDocument(options));
  document->set_text_document(TextDocument::create_mt(
      TextDocumentData{boost::urls::url(url), StringID(language), version, std::pmr::string(text), nullptr}));
  document->set_build_state(BuildState::Changed);
  return document;
}

/// The grammar entry of "kerml" or "sysml".
inline const TSLanguage* (*grammar_entry(std::string_view language))() {
  return language == "sysml" ? &tree_sitter_sysml : &tree_sitter_kerml;
}

/// A built document and what its build reported.
struct Built {
  Ref<RecordingDocument> document;
  std::vector<Diagnostic> diagnostics;
  std::vector<RecordingBuilder::Item> order;
};

/// Builds `text` with the recording builder, notes attached.
inline Built build_text(std::string_view language, std::string_view text, bool attach_comments = true) {
  RecordingBuilder builder(tables_for(grammar_entry(language)));
  builder.record_order = true;
  Built built{make_recording_document(std::string("file:///test.") + std::string(language), language, text), {}, {}};
  run_build(builder, built.document, SourceFileBuildOptions{collecting_reporter(built.diagnostics), attach_comments});
  built.order = std::move(builder.order);
  return built;
}

/// The root syntax node of the document's parse result.
inline CstNode syntax_root(const BasicDocument& document) {
  return CstNode::from_raw(ts_tree_root_node(raw_tree(document.parse_result()->tree)));
}

/// Every node of a type under `root`, in document order.
inline std::vector<CstNode> all_of_type(const CstNode& root, std::string_view type) {
  std::vector<CstNode> found;
  tree_sitter::TreeCursor cursor(root);
  for (;;) {
    if (cursor.current_node().type() == type) found.push_back(cursor.current_node());
    if (cursor.goto_first_child()) continue;
    while (!cursor.goto_next_sibling()) {
      if (!cursor.goto_parent()) return found;
    }
  }
}

/// The first of them (std::out_of_range when there is none).
inline CstNode first_of_type(const CstNode& root, std::string_view type) { return all_of_type(root, type).at(0); }

/// The messages of a list of diagnostics.
inline std::vector<std::string> messages(const std::vector<Diagnostic>& diagnostics) {
  std::vector<std::string> out;
  for (const Diagnostic& d : diagnostics) out.push_back(d.message);
  return out;
}

}  // namespace vorlan::builder_test
