// The conservative lifecycle's plan of a build: which documents a write
// re-analyses now (pair 1), later (pair 2) or validates again, read from a
// document graph of small documents whose references the test sets. No
// build runs; the context records what the lifecycle hands back.
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "basic_ide/workspace_lifecycle.hpp"
#include "basic_parser/documents/document_graph.hpp"

namespace vorlan::ide {
namespace {

/// A document that reports the documents the test lists as its
/// references (holding no count on them: the test owns every document).
class GraphDocument final : public BasicDocument {
 public:
  explicit GraphDocument(std::string_view url) : BasicDocument(DocumentOptions::for_url(boost::urls::url(url))) {}
  ~GraphDocument() override { tear_down_links(); }
  [[nodiscard]] const std::type_info& model_type() const noexcept override { return typeid(GraphDocument); }
  bool visit_references(ReferenceVisitor callback) const override {
    for (const BasicDocument* reference : references) {
      if (!callback(*reference)) return false;
    }
    return true;
  }
  std::vector<const BasicDocument*> references;

 protected:
  void do_release_model() override {}
};

/// Queues and pools pairs as the manager's context does.
class RecordingContext final : public WorkspaceLifecycleContext {
 public:
  [[nodiscard]] const Executor& executor() const override { throw std::logic_error("no executor in a plan"); }
  basic_shared_document_t create_document(TextDocumentData, DocumentTier) override {
    throw std::logic_error("no documents are created in a plan");
  }
  void remove_documents(std::span<const Ref<BasicDocument>>) override {}
  DocumentSetPair acquire_sets() override {
    ++acquired;
    return {};
  }
  void submit_sets(DocumentSetPair pair) override {
    if (!queue.empty() && pair.empty()) {
      ++pooled;
      return;
    }
    queue.push_back(std::move(pair));
  }
  int acquired = 0;
  int pooled = 0;
  std::vector<DocumentSetPair> queue;
};

using Names = std::set<std::string>;

/// Documents "a" to "e" and the graph of the lifecycle under test.
struct Fixture {
  Fixture() {
    for (const char* name : {"a", "b", "c", "d", "e"}) {
      documents.emplace(name, Ref<GraphDocument>::adopt(new GraphDocument(std::string("file:///p/") + name)));
    }
    lifecycle = make_conservative_lifecycle(graph);
  }
  ~Fixture() { graph->clear(); }

  GraphDocument& at(const std::string& name) { return *documents.at(name); }
  /// `from` references every document of `to`.
  void refer(const std::string& from, const std::string& to) {
    for (char name : to) at(from).references.push_back(&at(std::string(1, name)));
    graph->visit_for_update(make_shared_document(at(from)));
  }
  /// `dependent`'s validation consulted `dependency`.
  void consulted(const std::string& dependent, const std::string& dependency) {
    graph->add_validation_dependency(
        ValidationEdge{DocumentHandle(at(dependency)), DocumentHandle(at(dependent))}, false);
  }
  std::vector<DocumentHandle> handles(const std::string& names) {
    std::vector<DocumentHandle> out;
    for (char name : names) out.emplace_back(at(std::string(1, name)));
    return out;
  }
  void plan(RecordingContext& context, const std::string& written, const std::string& removed) {
    const std::vector<DocumentHandle> w = handles(written);
    const std::vector<DocumentHandle> r = handles(removed);
    const MaybeFuture<void> done = lifecycle->on_write(context, WriteDocuments{w, r}, {});
    EXPECT_FALSE(done.has_future());
  }
  static Names names(const DocumentSetPair::Set& set) {
    Names out;
    for (const DocumentHandle& document : set) {
      const std::string url(document->url().buffer());
      out.insert(url.substr(url.rfind('/') + 1));
    }
    return out;
  }

  DocumentGraph graph;
  std::map<std::string, Ref<GraphDocument>> documents;
  std::unique_ptr<LifecycleManager> lifecycle;
};

TEST(WorkspaceLifecycle, PlansFromTheDocumentGraph) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> references;  // from, to
    std::vector<std::pair<std::string, std::string>> consulted;   // dependent, dependency
    std::string written;
    std::string removed;
    Names now_invalidated;
    Names now_revalidated;
    Names later_invalidated;
    bool follow_up;
  };
  const std::vector<Case> cases = {
      {"alone", {}, {}, "a", "", {}, {}, {}, false},
      {"mutual references", {{"a", "b"}, {"b", "a"}}, {}, "a", "", {"b"}, {}, {}, false},
      {"referrer not referenced back", {{"c", "a"}}, {}, "a", "", {}, {}, {"c"}, true},
      {"consulted by validation", {}, {{"d", "a"}}, "a", "", {}, {"d"}, {}, false},
      {"a referrer's validation is left to the follow-up", {{"c", "a"}}, {{"c", "a"}}, "a", "", {}, {}, {"c"}, true},
      {"written documents are never referrers", {{"a", "b"}}, {}, "ab", "", {}, {}, {}, false},
      {"a self-reference is mutual", {{"a", "a"}}, {}, "a", "", {"a"}, {}, {}, false},
      {"removed documents count as written", {{"c", "a"}, {"b", "a"}, {"a", "b"}}, {}, "", "a", {"b"}, {},
       {"c"}, true},
      {"every kind at once", {{"a", "b"}, {"b", "a"}, {"c", "ab"}}, {{"e", "a"}}, "a", "", {"b"}, {"e"}, {"c"},
       true},
  };
  for (const Case& c : cases) {
    Fixture f;
    for (const auto& [from, to] : c.references) f.refer(from, to);
    for (const auto& [dependent, dependency] : c.consulted) f.consulted(dependent, dependency);
    RecordingContext context;
    f.plan(context, c.written, c.removed);
    EXPECT_EQ(context.acquired, 2) << c.name;
    ASSERT_EQ(context.queue.size(), c.follow_up ? 2U : 1U) << c.name;
    EXPECT_EQ(context.pooled, c.follow_up ? 0 : 1) << c.name;
    EXPECT_EQ(Fixture::names(context.queue[0].invalidated), c.now_invalidated) << c.name;
    EXPECT_EQ(Fixture::names(context.queue[0].revalidated), c.now_revalidated) << c.name;
    if (c.follow_up) {
      EXPECT_EQ(Fixture::names(context.queue[1].invalidated), c.later_invalidated) << c.name;
      EXPECT_TRUE(context.queue[1].revalidated.empty()) << c.name;
    }
  }
}

TEST(WorkspaceLifecycle, ClosedDocumentsStay) {
  Fixture f;
  EXPECT_FALSE(f.lifecycle->on_close(Ref<BasicDocument>(f.at("a"))));
  EXPECT_EQ(f.documents.at("a")->use_count(), 1);
  EXPECT_TRUE(make_independent_lifecycle()->on_close(Ref<BasicDocument>(f.at("a"))));
  EXPECT_TRUE(unresolved_documents(*make_independent_lifecycle()).empty());
}

}  // namespace
}  // namespace vorlan::ide
