// Costs of the document layer: posting and applying reference messages
// between documents, back-link round trips, note lists, member-name maps and
// node segment lookups.
#include <memory>
#include <optional>
#include <vector>

#include <benchmark/benchmark.h>

#include "basic_parser/ast/document.hpp"
#include "basic_parser/cst_node.hpp"
#include "basic_parser/diagnostic.hpp"
#include "grammars/languages.hpp"

namespace {

using namespace vorlan;

class Node : public BasicAstNode {
 public:
  Node(BasicDocument& d) : BasicAstNode(d, 0) {}
  VisitAction do_visit(AstNodeVisitor<BasicAstNode>&) const override { return VisitAction::Continue; }
  bool do_update_reference_link(BasicAstNode& t, ReferenceMetadata m, std::optional<ReferenceLink> l) override {
    if (l) {
      apply_link_update(*this, t, link, l);
    } else {
      unresolve_reference_link(*this, t, m, link);
    }
    return true;
  }
  ReferenceLink link;
};

class Doc : public BasicDocument {
 public:
  explicit Doc(ReferenceTracking tracking) : BasicDocument(make_options(tracking)) {}
  ~Doc() override { tear_down_links(); }
  const std::type_info& model_type() const noexcept override { return typeid(Doc); }
  Node& add() { return *nodes.emplace_back(std::make_unique<Node>(*this)); }
  std::vector<std::unique_ptr<Node>> nodes;

 protected:
  void do_release_model() override {}

 private:
  static DocumentOptions make_options(ReferenceTracking tracking) {
    DocumentOptions o = DocumentOptions::for_url(boost::urls::url("file:///bench.kerml"));
    o.reference_tracking = tracking;
    return o;
  }
};

// One counted reference into another document: post, apply, unlink, apply.
void BM_CountedLinkRoundTrip(benchmark::State& state) {
  Ref<Doc> s = Ref<Doc>::adopt(new Doc(ReferenceTracking::Off));
  Ref<Doc> t = Ref<Doc>::adopt(new Doc(ReferenceTracking::DocumentsOnly));
  Node& r = s->add();
  Node& n = t->add();
  const ReferenceMetadata m{1, 0, 0};
  for (auto _ : state) {
    r.link = r.link_reference(n, m, *s);
    t->process_messages();
    r.unlink_reference(n, *s, r.link);
    t->process_messages();
  }
}
BENCHMARK(BM_CountedLinkRoundTrip);

// A fully tracked reference: request, entry, confirmation, removal.
void BM_FullLinkRoundTrip(benchmark::State& state) {
  Ref<Doc> s = Ref<Doc>::adopt(new Doc(ReferenceTracking::Off));
  Ref<Doc> t = Ref<Doc>::adopt(new Doc(ReferenceTracking::Full));
  Node& r = s->add();
  Node& n = t->add();
  const ReferenceMetadata m{1, 0, 0};
  for (auto _ : state) {
    r.link = r.link_reference(n, m, *s);
    t->process_messages();
    s->process_messages();
    r.unlink_reference(n, *s, r.link);
    t->process_messages();
  }
}
BENCHMARK(BM_FullLinkRoundTrip);

// Posting alone, batched: state.range(0) links, then one drain.
void BM_PostThenDrain(benchmark::State& state) {
  Ref<Doc> s = Ref<Doc>::adopt(new Doc(ReferenceTracking::Off));
  Ref<Doc> t = Ref<Doc>::adopt(new Doc(ReferenceTracking::DocumentsOnly));
  Node& n = t->add();
  const auto count = static_cast<std::size_t>(state.range(0));
  for (std::size_t i = 0; i < count; ++i) s->add();
  const ReferenceMetadata m{1, 0, 0};
  for (auto _ : state) {
    for (auto& r : s->nodes) r->link = r->link_reference(n, m, *s);
    t->process_messages();
    for (auto& r : s->nodes) r->unlink_reference(n, *s, r->link);
    t->process_messages();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count * 2));
}
BENCHMARK(BM_PostThenDrain)->Arg(64)->Arg(1024);

// Links within one fully tracked document (an entry per link, no messages).
void BM_LocalFullLink(benchmark::State& state) {
  Ref<Doc> d = Ref<Doc>::adopt(new Doc(ReferenceTracking::Full));
  Node& r = d->add();
  Node& n = d->add();
  const ReferenceMetadata m{1, 0, 0};
  for (auto _ : state) {
    r.link = r.link_reference(n, m, *d);
    r.unlink_reference(n, *d, r.link);
  }
}
BENCHMARK(BM_LocalFullLink);

void BM_CommentListAppend(benchmark::State& state) {
  const auto count = state.range(0);
  for (auto _ : state) {
    AstCommentList list;
    for (std::int64_t i = 0; i < count; ++i) list.emplace_back(AstComment{});
    benchmark::DoNotOptimize(list.span().data());
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CommentListAppend)->Arg(1)->Arg(8)->Arg(64);

void BM_MemberNameMapCreateRelease(benchmark::State& state) {
  Ref<Doc> d = Ref<Doc>::adopt(new Doc(ReferenceTracking::Off));
  Node& owner = d->add();
  const StringID name("member");
  for (auto _ : state) {
    MemberNameMap* map = owner.create_member_name_map();
    map->emplace(name, NodeRef<BasicAstNode>(owner));
    owner.release_member_name_map(map);
  }
}
BENCHMARK(BM_MemberNameMapCreateRelease);

void BM_SegmentFromNodeField(benchmark::State& state) {
  static constexpr std::string_view source = "comment C about A, B::D, E, F::G locale \"en\" /* text */";
  tree_sitter::Parser parser;
  parser.set_language(tree_sitter::LanguageRef(tree_sitter_kerml()));
  const tree_sitter::Tree tree = *parser.parse_string(source);
  const tree_sitter::Node comment = *tree.root_node().child(0)->child_by_field_name("target");
  Ref<Doc> d = Ref<Doc>::adopt(new Doc(ReferenceTracking::Off));
  Node& node = d->add();
  set_cst_node(node, comment);
  for (auto _ : state) benchmark::DoNotOptimize(DocumentSegment::from_node_field(node, "about", 3));
}
BENCHMARK(BM_SegmentFromNodeField);

}  // namespace
