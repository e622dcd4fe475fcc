// What the diagram tests share: models built and linked from text on their
// own (names outside the text stay unresolved), and lookups of nodes and
// edges by name.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "sema/text_build.hpp"
#include "viz/construction.hpp"
#include "viz/dot.hpp"

namespace vorlan::sysml::viz::testing {

/// A SysML (or KerML) text built and linked alone.
inline Ref<SysMLDocument> build(std::string_view text, bool kerml = false) {
  TextBuildOptions options;
  options.kerml = kerml;
  options.index = std::make_shared<SysMLStaticIndex>();
  TextBuildResult result = build_document_from_text(text, options);
  EXPECT_TRUE(result.document) << text;
  return result.document;
}

/// The live node whose `Identifier` is `name` (the first found).
inline std::optional<Node> node_named(const Graph& graph, std::string_view name) {
  const auto* ids = graph.nodes().find<vorlan::viz::Identifier>();
  if (ids == nullptr) return std::nullopt;
  for (std::size_t i = 0; i < ids->size(); ++i) {
    if (ids->values()[i].name.view() == name && graph.nodes().valid(ids->entities()[i])) return ids->entities()[i];
  }
  return std::nullopt;
}

/// The live edges, in the order renderers visit them.
inline std::vector<Edge> edges_of(const Graph& graph) {
  std::vector<Edge> edges;
  graph.for_each_edge([&](Edge e) { edges.push_back(e); });
  return edges;
}

template <typename T>
const T* edge_component(const Graph& graph, Edge edge) {
  const auto* storage = graph.edges().find<T>();
  return storage == nullptr ? nullptr : storage->find(edge);
}
template <typename T>
const T* node_component(const Graph& graph, Node node) {
  const auto* storage = graph.nodes().find<T>();
  return storage == nullptr ? nullptr : storage->find(node);
}

/// The live edges whose `EdgeAttributes` kind is `kind`.
inline std::vector<Edge> edges_of_kind(const Graph& graph, Types kind) {
  std::vector<Edge> found;
  for (Edge e : edges_of(graph)) {
    const auto* attributes = edge_component<EdgeAttributes>(graph, e);
    if (attributes != nullptr && attributes->kind == kind) found.push_back(e);
  }
  return found;
}

/// A text inserted whole into a fresh graph.
struct Drawn {
  Ref<SysMLDocument> document;
  std::unique_ptr<Graph> graph = std::make_unique<Graph>();
};
inline Drawn draw(std::string_view text, const TransformOptions& options = {}) {
  Drawn drawn{build(text)};
  if (drawn.document) transform_to(*drawn.graph, drawn.document->root_namespace(), options);
  return drawn;
}

}  // namespace vorlan::sysml::viz::testing
