// The conservative lifecycle over builds: the check after analysis that
// keeps documents with unresolved references, and the builds a write leads
// to in a workspace of real SysML documents.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "basic_parser/ast/parse_result.hpp"
#include "basic_parser/linking/basic_linker.hpp"
#include "tests/basic_ide/workspace_support.hpp"

namespace vorlan::ide {
namespace {

using namespace std::chrono_literals;
using testing::TestWorkspace;
using testing::WorkspaceSetup;

/// A document whose reference list the test writes.
class ListDocument final : public BasicDocument {
 public:
  explicit ListDocument(std::string_view url, DocumentTier tier = DocumentTier::Project)
      : BasicDocument(options(url, tier)) {}
  static DocumentOptions options(std::string_view url, DocumentTier tier) {
    DocumentOptions o = DocumentOptions::for_url(boost::urls::url(url));
    o.tier = tier;
    return o;
  }
  ~ListDocument() override { tear_down_links(); }
  [[nodiscard]] const std::type_info& model_type() const noexcept override { return typeid(ListDocument); }
  /// One record per state, in order (no targets: nothing is counted).
  void set_references(const std::vector<ReferenceState>& states) {
    ParseResult& result = parse_result() != nullptr ? *parse_result() : emplace_parse_result();
    result.references.clear();
    for (ReferenceState state : states) set_reference_state(result.references.emplace_back(), state);
  }

 protected:
  void do_release_model() override {}
};

std::vector<const BasicDocument*> unresolved_set(const LifecycleManager& lifecycle) {
  std::vector<const BasicDocument*> out;
  for (const DocumentHandle& document : unresolved_documents(lifecycle)) out.push_back(document.get());
  std::ranges::sort(out);
  return out;
}

TEST(WorkspaceLifecycle, TheCheckAfterAnalysisKeepsUnresolvedDocuments) {
  using enum ReferenceState;
  struct Case {
    const char* name;
    std::optional<std::vector<ReferenceState>> references;  // none: no parse result
    bool unresolved;
    DocumentTier tier = DocumentTier::Project;
  };
  const std::vector<Case> cases = {
      {"no reference list", std::nullopt, false},
      {"an empty list", std::vector<ReferenceState>{}, false},
      {"all resolved", std::vector{resolved, resolved}, false},
      {"one failed", std::vector{resolved, failed, resolved}, true},
      {"one not resolved yet", std::vector{unresolved}, true},
      {"a library document is not tracked", std::vector{failed}, false, DocumentTier::StandardLibrary},
      {"nor an external one", std::vector{failed}, false, DocumentTier::External},
  };
  Executor executor(2);
  DocumentGraph graph;
  auto lifecycle = make_conservative_lifecycle(graph);
  std::vector<Ref<ListDocument>> documents;
  std::vector<basic_shared_document_t> handles;
  std::vector<const BasicDocument*> expected;
  for (const Case& c : cases) {
    documents.push_back(Ref<ListDocument>::adopt(new ListDocument("file:///p/" + std::to_string(documents.size()), c.tier)));
    if (c.references) documents.back()->set_references(*c.references);
    handles.push_back(make_shared_document(*documents.back()));
    if (c.unresolved) expected.push_back(documents.back().get());
  }
  std::ranges::sort(expected);
  MaybeFuture<void> check = lifecycle->on_build(executor, handles, {});
  ASSERT_TRUE(check.has_future());
  check.get();
  EXPECT_EQ(unresolved_set(*lifecycle), expected);

  // A stop requested before the check: nothing changes.
  documents[3]->set_references({resolved});
  std::stop_source stopped;
  stopped.request_stop();
  lifecycle->on_build(executor, handles, stopped.get_token()).get();
  EXPECT_EQ(unresolved_set(*lifecycle), expected);

  // Checked again once resolved: it leaves the set.
  lifecycle->on_build(executor, std::span(&handles[3], 1), {}).get();
  EXPECT_EQ(unresolved_set(*lifecycle), std::vector<const BasicDocument*>{documents[4].get()});

  // Every build of pending writes analyses it again, until it is removed.
  struct Context final : WorkspaceLifecycleContext {
    [[nodiscard]] const Executor& executor() const override { throw std::logic_error("unused"); }
    basic_shared_document_t create_document(TextDocumentData, DocumentTier) override {
      throw std::logic_error("unused");
    }
    void remove_documents(std::span<const Ref<BasicDocument>>) override {}
    void submit_sets(DocumentSetPair pair) override { queue.push_back(std::move(pair)); }
    std::vector<DocumentSetPair> queue;
  };
  const DocumentHandle pending(*documents[4]);
  for (int build = 0; build < 2; ++build) {
    Context context;
    lifecycle->on_write(context, WriteDocuments{}, {});
    ASSERT_FALSE(context.queue.empty());
    EXPECT_TRUE(context.queue[0].invalidated.contains(pending)) << build;
  }
  Context context;
  lifecycle->on_write(context, WriteDocuments{{}, std::span(&pending, 1)}, {});
  EXPECT_FALSE(context.queue[0].invalidated.contains(pending));
  EXPECT_TRUE(unresolved_set(*lifecycle).empty());
}

/// The URL texts of a report's documents.
std::vector<std::string> urls(const testing::Report& report) {
  std::vector<std::string> out;
  for (const auto& [url, version] : report.documents) out.push_back(url);
  std::ranges::sort(out);
  return out;
}

bool has(const std::vector<std::string>& urls, std::string_view url) {
  return std::ranges::find(urls, url) != urls.end();
}

TEST(WorkspaceLifecycle, AWriteAnalysesItsReferrers) {
  WorkspaceSetup setup;
  setup.conservative = true;
  TestWorkspace ws(std::move(setup));
  // A and B use each other; C uses A and is not used back.
  ws.add("file:///ws/a.sysml", "package A { private import B::*; part def PA; part pa : PB; }");
  ws.add("file:///ws/b.sysml", "package B { private import A::*; part def PB; part pb : PA; }");
  ws.add("file:///ws/c.sysml", "package C { private import A::*; part c : PA; }");
  auto initialized = ws.manager->initialize();
  ASSERT_TRUE(ws.settle(initialized));
  initialized.get();
  const std::size_t before = ws.reporter->count();

  const TextDocumentEditUtf16 edit =
      testing::whole("package A { private import B::*; part def PA; part pa : PB; part more : PB; }");
  ws.manager->change(boost::urls::url("file:///ws/a.sysml"), std::span(&edit, 1), 2);
  ws.manager->flush();
  auto done = ws.manager->wait_version();
  ASSERT_TRUE(ws.settle(done));
  done.get();
  // Two builds of one version: the write with its mutual partner, then the
  // follow-up with the referrer.
  ASSERT_EQ(ws.reporter->count(), before + 2);
  const auto reports = ws.reporter->reports();
  const auto first = urls(reports[before]);
  const auto second = urls(reports[before + 1]);
  EXPECT_TRUE(has(first, "file:///ws/a.sysml"));
  EXPECT_TRUE(has(first, "file:///ws/b.sysml"));
  EXPECT_TRUE(has(second, "file:///ws/c.sysml"));
  EXPECT_EQ(ws.sink->count_containing("Workspace version 2#1/2 completed"), 1U);
  EXPECT_EQ(ws.sink->count_containing("Workspace version 2#2/2 completed"), 1U);
}

TEST(WorkspaceLifecycle, AnUnresolvedDocumentIsAnalysedUntilItResolves) {
  WorkspaceSetup setup;
  setup.conservative = true;
  setup.write_delay = std::nullopt;
  TestWorkspace ws(std::move(setup));
  auto user = ws.add("file:///ws/user.sysml", "package U { part u : Q::T; }");
  ws.add("file:///ws/other.sysml", "package O;");
  auto initialized = ws.manager->initialize();
  ASSERT_TRUE(ws.settle(initialized));
  initialized.get();
  const LifecycleManager& lifecycle = *ws.manager->features().lifecycle;
  EXPECT_EQ(unresolved_set(lifecycle), std::vector<const BasicDocument*>{user.unsafe_get().get()});

  std::uint64_t version = 1;
  // A write elsewhere: the build analyses the unresolved document again.
  auto write_other = [&](std::string_view text) {
    const std::size_t before = ws.reporter->count();
    const TextDocumentEditUtf16 edit = testing::whole(text);
    ws.manager->change(boost::urls::url("file:///ws/other.sysml"), std::span(&edit, 1), ++version);
    ws.manager->flush();
    auto done = ws.manager->wait_version();
    EXPECT_TRUE(ws.settle(done));
    done.get();
    const auto reports = ws.reporter->reports();
    std::vector<std::string> seen;
    for (std::size_t i = before; i < reports.size(); ++i) {
      for (const std::string& url : urls(reports[i])) seen.push_back(url);
    }
    return seen;
  };
  EXPECT_TRUE(has(write_other("package O { }"), "file:///ws/user.sysml"));
  EXPECT_TRUE(has(write_other("package O { part def X; }"), "file:///ws/user.sysml"));

  // Q is opened: the next build resolves U, which then leaves the set.
  TextDocumentData q;
  q.url = boost::urls::url("file:///ws/q.sysml");
  q.language = sysml::sysml_language_id();
  q.version = 1;
  q.content = std::pmr::string("package Q { part def T; }");
  ws.manager->open(std::move(q));
  auto built = ws.manager->request(boost::urls::url_view("file:///ws/q.sysml"), RequestLevel::Validation);
  ASSERT_TRUE(ws.settle(built));
  auto settled = ws.manager->wait_version();
  ASSERT_TRUE(ws.settle(settled));
  // The check of the last batch may still run: the next write waits for it.
  static_cast<void>(write_other("package O { part def Y; }"));
  EXPECT_TRUE(unresolved_set(lifecycle).empty());
  EXPECT_FALSE(has(write_other("package O { part def Z; }"), "file:///ws/user.sysml"));
}

}  // namespace
}  // namespace vorlan::ide
