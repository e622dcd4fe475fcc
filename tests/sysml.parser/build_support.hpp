#pragma once
// Builds a text with the model builder into a fresh document and keeps what
// came out: the document, the diagnostics and the messages.

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/url/parse.hpp>
#include <gtest/gtest.h>

#include "basic_parser/diagnostic_reporter.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "sysml.model/document.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.parser/model_builder.hpp"

namespace vorlan::sysml::parser_test {

enum class Language { sysml, kerml };

inline std::string_view language_label(Language language) { return language == Language::kerml ? "kerml" : "sysml"; }

struct Built {
  Ref<SysMLDocument> document;
  std::vector<Diagnostic> diagnostics;

  [[nodiscard]] std::vector<std::string> messages() const {
    std::vector<std::string> out;
    for (const Diagnostic& d : diagnostics) out.push_back(d.message);
    return out;
  }
  [[nodiscard]] bool has_message(std::string_view message) const {
    return std::ranges::any_of(diagnostics, [&](const Diagnostic& d) { return d.message == message; });
  }
  /// Live elements of exactly this kind, in slot order.
  [[nodiscard]] std::vector<Element*> elements(Types kind) const {
    std::vector<Element*> out;
    if (is_concrete_kind(kind)) document->for_each_live(kind, [&](Element& e) { out.push_back(&e); });
    return out;
  }
  [[nodiscard]] std::size_t count(Types kind) const { return elements(kind).size(); }
  [[nodiscard]] Element* first(Types kind) const {
    auto all = elements(kind);
    return all.empty() ? nullptr : all.front();
  }
  [[nodiscard]] const ParseResult& parse_result() const { return *document->parse_result(); }
};

inline Ref<SysMLDocument> make_document(std::string_view text, Language language, std::string_view url_text = {}) {
  const bool kerml = language == Language::kerml;
  const std::string url_string =
      url_text.empty() ? std::string(kerml ? "file:///test.kerml" : "file:///test.sysml") : std::string(url_text);
  const boost::urls::url url(*boost::urls::parse_uri(url_string));
  DocumentOptions options = DocumentOptions::for_url(url);
  options.language = kerml ? kerml_language_id() : sysml_language_id();
  Ref<SysMLDocument> document = SysMLDocument::create(options);
  document->set_text_document(
      TextDocument::create_st(TextDocumentData{url, options.language, 1, std::pmr::string(text), nullptr}));
  return document;
}

/// Builds `text` with a new builder of the language.
inline Built build(std::string_view text, Language language, bool attach_comments = false) {
  Built built{make_document(text, language), {}};
  ModelBuilder builder(language == Language::kerml);
  SourceFileBuildOptions options;
  options.reporter = collecting_reporter(built.diagnostics);
  options.attach_comments = attach_comments;
  builder.build(built.document, options);
  return built;
}

/// The `occurrence`-th node of type `type` below `root`, in document order.
inline std::optional<CstNode> find_node(const CstNode& root, std::string_view type, int occurrence = 0) {
  tree_sitter::TreeCursor cursor(root);
  while (true) {
    const CstNode node = cursor.current_node();
    if (node.type() == type && occurrence-- == 0) return node;
    if (cursor.goto_first_child()) continue;
    while (!cursor.goto_next_sibling()) {
      if (!cursor.goto_parent()) return std::nullopt;
    }
  }
}

/// Begins a build of `text` by hand and hands `body` the builder and the
/// root syntax node (its item taken off the queue); then ends the build.
template <typename Body>
Built with_builder(std::string_view text, Language language, Body body) {
  Built built{make_document(text, language), {}};
  ModelBuilder builder(language == Language::kerml);
  SourceFileBuildOptions options;
  options.reporter = collecting_reporter(built.diagnostics);
  builder.set_document(built.document);
  SourceFileBuilder::Finalizer finalizer = builder.build_document(Ref<BasicDocument>(built.document), nullptr, options);
  const std::optional<PendingItem> root = builder.process_pending();
  EXPECT_TRUE(root.has_value());
  if (root) body(builder, root->node);
  finalizer.finish();
  return built;
}

/// Builds one node of the text as a parentless item (as if it stood in an
/// ERROR node): the root item is dropped, so nothing else is built and the
/// root syntax node maps to nothing. `queue` pushes the item (by default
/// `push_pending` without parent and field).
inline Built build_parentless(std::string_view text, Language language, std::string_view type, int occurrence = 0,
                              std::function<void(ModelBuilder&, const CstNode&)> queue = {}) {
  return with_builder(text, language, [&](ModelBuilder& builder, const CstNode& root) {
    const std::optional<CstNode> node = find_node(root, type, occurrence);
    EXPECT_TRUE(node.has_value()) << type << " in " << text;
    if (!node) return;
    if (queue) {
      queue(builder, *node);
    } else {
      builder.push_pending(nullptr, *node, std::nullopt);
    }
    while (std::optional<PendingItem> item = builder.process_pending()) {
      builder.build_item(*item);
      if (item->target != nullptr) builder.map_node(*item->target, item->node);
    }
  });
}

/// Whether every named syntax node whose type stands for an element kind
/// produced an element: a node the grammar put where no field handler looks
/// is lost without a word. A node with a walk of its own must map to an
/// element that names it (a reference type: to a reference record or an
/// element); a node consumed as a field without a walk (fewer than three
/// nodes: `entry;`, a bare `then`) maps to nothing, so each kind needs at
/// least as many elements without syntax node as it has such nodes. Adds a
/// failure per lost node (the first five).
inline bool every_node_built(const Built& built, Language language) {
  const ModelBuilder::LanguageTables& tables = ModelBuilder::tables_for(language == Language::kerml);
  const ParseResult& result = built.parse_result();
  std::vector<std::size_t> consumed(kind_count, 0);
  std::size_t lost = 0;
  tree_sitter::TreeCursor cursor(CstNode::from_raw(ts_tree_root_node(raw_tree(result.tree))));
  const auto check = [&](const CstNode& node) {
    const std::optional<SymbolType<>> type = node.is_named() ? tables.symbol_type(node.symbol()) : std::nullopt;
    if (!type) return;
    const std::optional<NodeMapValue> value = result.find(node.id());
    const BasicAstNode* element = value ? value->node() : nullptr;
    if (element != nullptr && cst_node(*element) == node) return;
    if (type->has_affix && value && value->reference()) return;
    if (!value && node.descendant_count() < 3 && type->index < kind_count) {
      ++consumed[type->index];
      return;
    }
    if (++lost <= 5) {
      ADD_FAILURE() << "line " << node.start_point().row + 1 << ": "
                    << tables.language().symbol_name(node.symbol()).value_or("?") << " produced no element";
    }
  };
  for (bool done = false; !done;) {
    check(cursor.current_node());
    if (cursor.goto_first_child()) continue;
    while (!cursor.goto_next_sibling()) {
      if (!cursor.goto_parent()) {
        done = true;
        break;
      }
    }
  }
  for (std::size_t k = 0; k < kind_count; ++k) {
    if (consumed[k] == 0) continue;
    std::size_t without_node = 0;
    for (Element* element : built.elements(static_cast<Types>(k))) without_node += element->has_cst_node() ? 0 : 1;
    if (without_node < consumed[k]) {
      ADD_FAILURE() << type_name(static_cast<Types>(k)) << ": " << consumed[k] << " nodes consumed as fields, "
                    << without_node << " elements without syntax node";
      ++lost;
    }
  }
  return lost == 0;
}

/// The files of a directory of the shared data, recursively, sorted.
inline std::vector<std::filesystem::path> shared_files(std::string_view folder, std::string_view extension = {}) {
  std::vector<std::filesystem::path> files;
  const std::filesystem::path root = std::filesystem::path(VORLAN_SHARED_DIR) / folder;
  if (!std::filesystem::exists(root)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    const std::string ext = entry.path().extension().string();
    if (extension.empty() ? (ext == ".sysml" || ext == ".kerml") : ext == extension) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

}  // namespace vorlan::sysml::parser_test
