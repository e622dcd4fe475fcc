// The base linker under a scripted language linker: the calls it makes per
// reference, what it records, the counts it takes and drops; and the order
// of the static index's symbol lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "basic_parser/linking/basic_linker.hpp"
#include "sema/pipeline.hpp"
#include "sema_test_support.hpp"
#include "sysml.parser/build_model.hpp"

namespace vorlan::sysml {
namespace {

Ref<SysMLDocument> parsed(std::string_view text) {
  SourceFileBuildOptions options;
  options.reporter = discarding_reporter();
  SharedModelDocument document = build_model_from_text(text, false, options);
  return Ref<SysMLDocument>(static_cast<SysMLDocument&>(*document.unsafe_get()));
}

/// Resolves names from a table; logs every call.
class ScriptedLinker final : public BasicLinker {
 public:
  std::map<std::string, BasicAstNode*, std::less<>> names;
  std::vector<std::string> calls;
  bool apply = true;

 protected:
  std::optional<ResolvedLink> lookup(const char* what, const ResolutionContext& context) {
    const std::string name(context.key->name.view());
    calls.push_back(std::string(what) + ":" + name);
    if (const auto it = names.find(name); it != names.end()) return ResolvedLink{it->second, {7, 0, 1}};
    report_reference_error(context, "No '{}'", name);
    return std::nullopt;
  }
  std::optional<ResolvedLink> do_resolve_reference(TypedNode, const ResolutionContext& context) override {
    return lookup("first", context);
  }
  std::optional<ResolvedLink> do_resolve_membership_reference(TypedNode, const ResolutionContext& context) override {
    return lookup("next", context);
  }
  std::optional<ResolvedLink> do_resolve_path(TypedNode, TypedNode target, ReferenceDescription,
                                              const ResolutionContext& context) override {
    calls.push_back("path:" + std::string(context.key->name.view()));
    if (!apply) return std::nullopt;
    return ResolvedLink{target.node, {7, 0, 1}};
  }
};

struct Reports {
  std::vector<std::string> messages;
  std::vector<std::string> codes;
  static void report(void* user, std::uint32_t, DiagnosticArgs&& args, fmt::string_view format,
                     fmt::format_args format_args) {
    auto& self = *static_cast<Reports*>(user);
    const Diagnostic d = Diagnostic::with_message(std::move(args), format, format_args);
    self.messages.push_back(d.message);
    self.codes.emplace_back(code_text(d.code));
  }
  LinkReporter reporter() { return LinkReporter{this, &Reports::report}; }
};

// The index of the record whose segments spell `text` ("A::B::C").
std::uint32_t record_named(const SysMLDocument& document, std::string_view text) {
  const ParseResult& parsed = *document.parse_result();
  for (std::uint32_t i = 0; i < parsed.references.size(); ++i) {
    std::string spelled;
    for (std::uint32_t s = parsed.references[i].first_segment; s < parsed.references[i].end_segment; ++s) {
      if (!spelled.empty()) spelled += "::";
      spelled += parsed.segments[s].name.view();
    }
    if (spelled == text) return i;
  }
  ADD_FAILURE() << "no reference " << text;
  return 0;
}

TEST(BaseLinker, CallsPerReferenceAndWhatIsRecorded) {
  Ref<SysMLDocument> document = parsed("part x : A::B::C; part y : A;");
  ScriptedLinker linker;
  BasicAstNode* root = document->root_if_any();
  linker.names = {{"A", root}, {"B", root}, {"C", root}};
  Reports reports;
  linker.resolve_references(reports.reporter(), *document, nullptr);
  EXPECT_EQ(linker.calls, (std::vector<std::string>{"first:A", "next:B", "next:C", "path:C", "first:A", "path:A"}));
  for (const char* name : {"A::B::C", "A"}) {
    const ReferenceRecord& record = document->parse_result()->references[record_named(*document, name)];
    EXPECT_EQ(reference_state(record), ReferenceState::resolved);
    EXPECT_EQ(record.target, root);
    for (std::uint32_t s = record.first_segment; s < record.end_segment; ++s) {
      const ReferenceSegment& segment = document->parse_result()->segments[s];
      EXPECT_EQ(segment.target, root);
      // The document tracks nothing: untracked, link data kept.
      EXPECT_EQ(segment.link.tag(), LinkTag::untracked);
      EXPECT_EQ(segment.link.inline_metadata(), (ReferenceMetadata{7, 0, 1}));
    }
  }
  // Linking again changes nothing.
  linker.calls.clear();
  linker.resolve_references(reports.reporter(), *document, nullptr);
  EXPECT_TRUE(linker.calls.empty());
  EXPECT_TRUE(reports.messages.empty());

  // Released: everything back to unresolved, then linked anew.
  linker.release_dependency_links(*document);
  for (const ReferenceRecord& record : document->parse_result()->references) {
    EXPECT_EQ(reference_state(record), ReferenceState::unresolved);
    EXPECT_EQ(record.target, nullptr);
  }
  for (const ReferenceSegment& segment : document->parse_result()->segments) {
    EXPECT_EQ(segment.target, nullptr);
    EXPECT_EQ(segment.link.tag(), LinkTag::released);
  }
  linker.resolve_references(reports.reporter(), *document, nullptr);
  EXPECT_EQ(linker.calls.size(), 6U);
}

TEST(BaseLinker, TheSecondOfThreeSegmentsFails) {
  Ref<SysMLDocument> document = parsed("part x : A::B::C;");
  ScriptedLinker linker;
  linker.names = {{"A", document->root_if_any()}, {"C", document->root_if_any()}};
  Reports reports;
  linker.resolve_references(reports.reporter(), *document, nullptr);
  EXPECT_EQ(linker.calls, (std::vector<std::string>{"first:A", "next:B"}));
  const ReferenceRecord& record = document->parse_result()->references[record_named(*document, "A::B::C")];
  EXPECT_EQ(reference_state(record), ReferenceState::failed);
  EXPECT_EQ(failed_segment(*document, record), record.first_segment + 1);
  EXPECT_EQ(document->parse_result()->segments[record.first_segment].target, document->root_if_any());
  EXPECT_EQ(reports.messages, std::vector<std::string>{"No 'B'"});
  EXPECT_EQ(reports.codes, std::vector<std::string>{"reference-error"});
}

TEST(BaseLinker, AReferenceWithoutSegmentsIsAnInternalErrorOnlyWhenResolvedDirectly) {
  Ref<SysMLDocument> document = parsed("part x : A;");
  ParseResult& result = *document->parse_result();
  ReferenceRecord& empty = result.references.emplace_back();
  empty.scope = result.references.front().scope;
  empty.scope_kind = result.references.front().scope_kind;
  empty.first_segment = empty.end_segment = static_cast<std::uint32_t>(result.segments.size());
  set_reference_state(empty, ReferenceState::unresolved);
  const auto index = static_cast<std::uint32_t>(result.references.size() - 1);
  ScriptedLinker linker;
  linker.names = {{"A", document->root_if_any()}};
  linker.apply = false;
  Reports reports;
  EXPECT_EQ(linker.resolve_reference_at(reports.reporter(), *document, index), nullptr);
  EXPECT_TRUE(linker.calls.empty());
  const auto holder = BasicLinker::referencing_element(*document, index);
  ASSERT_TRUE(holder.has_value());
  EXPECT_EQ(linker.resolve_target(reports.reporter(), *document, *holder, *holder, {0, ReferenceID{index}}, index),
            nullptr);
  EXPECT_EQ(reports.messages, std::vector<std::string>{"Reference has no segments!"});
  EXPECT_EQ(reports.codes, std::vector<std::string>{"internal-error"});
  EXPECT_EQ(reference_state(result.references[index]), ReferenceState::failed);
  result.references.pop_back();
}

TEST(BaseLinker, ALinkIntoATrackingDocumentIsCountedAndReleased) {
  Ref<SysMLDocument> target = parsed("part def T;");
  target->set_reference_tracking(ReferenceTracking::Full);
  Ref<SysMLDocument> document = parsed("part x : T;");
  ScriptedLinker linker;
  linker.names = {{"T", target->root_if_any()}};
  Reports reports;
  linker.resolve_references(reports.reporter(), *document, nullptr);
  const ReferenceRecord& record = document->parse_result()->references[record_named(*document, "T")];
  EXPECT_EQ(document->parse_result()->segments[record.first_segment].link.tag(), LinkTag::counted);
  target->process_messages();
  EXPECT_TRUE(target->is_referenced_by(document.get()));
  linker.release_dependency_links(*document);
  target->process_messages();
  EXPECT_FALSE(target->is_referenced_by(document.get()));
}

TEST(BaseLinker, AStopBeforeTheFirstReferenceLeavesEveryReferenceUnresolved) {
  Ref<SysMLDocument> document = parsed("part x : A; part y : A;");
  ScriptedLinker linker;
  linker.names = {{"A", document->root_if_any()}};
  std::stop_source stop;
  stop.request_stop();
  const std::stop_token token = stop.get_token();
  Reports reports;
  linker.resolve_references(reports.reporter(), *document, &token);
  EXPECT_TRUE(linker.calls.empty());
}

// ---------------------------------------------------------------------------

TEST(StaticIndexOrder, ListsAreOrderedByTierUrlAndIdWhateverTheIndexingOrder) {
  std::vector<Ref<SysMLDocument>> documents;
  const std::pair<DocumentTier, const char*> setups[] = {{DocumentTier::Project, "file:///b.sysml"},
                                                         {DocumentTier::StandardLibrary, "file:///z.sysml"},
                                                         {DocumentTier::Project, "file:///a.sysml"}};
  for (const auto& [tier, url] : setups) {
    Ref<SysMLDocument> document = parsed("part def X;");
    document->change_document_tier(tier);
    document->set_url(boost::urls::url(url));
    documents.push_back(document);
  }
  std::vector<std::size_t> order{0, 1, 2};
  do {
    auto index = std::make_shared<SysMLStaticIndex>();
    Indexer indexer(index);
    for (const std::size_t i : order) indexer.index(*documents[i], {});
    std::vector<const BasicDocument*> seen;
    index->visit(StringID("X"), [&](const BasicIndexedSymbol& s) { seen.push_back(s.node->document_ptr()); });
    EXPECT_EQ(seen, (std::vector<const BasicDocument*>{documents[1].get(), documents[2].get(), documents[0].get()}));
    EXPECT_EQ(index->first(StringID("X"))->node->document_ptr(), documents[1].get());
    for (const auto& d : documents) {
      indexer.invalidate(*d, {});
      d->exports().clear();
    }
  } while (std::ranges::next_permutation(order).found);
}

}  // namespace
}  // namespace vorlan::sysml
