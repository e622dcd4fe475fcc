// The semantic-analysis worker over real documents: the order in which
// elements are resolved, stops, slices with repeats, targets outside the
// slice; and the reset that returns a document to `Indexed`.
#include <gtest/gtest.h>

#include <algorithm>
#include <stop_token>
#include <string>
#include <vector>

#include "sema_test_support.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/sema_state.hpp"
#include "sysml.parser/build_model.hpp"

namespace vorlan::sysml {
namespace {

using testing::find;
using testing::first_general;

struct Collected {
  std::vector<std::string> messages;
  static void report(void* context, std::uint32_t /*position*/, DiagnosticArgs&& args, fmt::string_view format,
                     fmt::format_args format_args) {
    // These slices run without a library: its absence is not under test.
    if (code_text(args.code) == "implicit-supertype") return;
    static_cast<Collected*>(context)->messages.push_back(
        Diagnostic::with_message(std::move(args), format, format_args).message);
  }
  SemaReporter reporter() { return SemaReporter{this, &Collected::report}; }
};

Ref<SysMLDocument> parsed(std::string_view text) {
  SourceFileBuildOptions options;
  options.reporter = discarding_reporter();
  SharedModelDocument document = build_model_from_text(text, false, options);
  return Ref<SysMLDocument>(static_cast<SysMLDocument&>(*document.unsafe_get()));
}

std::size_t count_in_state(const SysMLDocument& document, SemaState state) {
  std::size_t n = 0;
  std::vector<const Element*> pending{document.root_if_any()};
  while (!pending.empty()) {
    const Element* element = pending.back();
    pending.pop_back();
    if (element->sema_state() == std::to_underlying(state)) ++n;
    const GenericRelatedElements* lists[2] = {nullptr, nullptr};
    if (class_kinds::Namespace.contains(element->type_id())) lists[0] = &static_cast<const Namespace*>(element)->children_list();
    for (const auto* list : lists) {
      if (list == nullptr) continue;
      for (std::size_t i = 0; i < list->size(); ++i) {
        for (const Element* e : {list->relationships()[i], list->elements()[i]}) {
          if (e != nullptr && e->parent_element() != nullptr && e->document_ptr() == &document) pending.push_back(e);
        }
      }
    }
  }
  return n;
}

struct Slice {
  std::shared_ptr<SysMLStaticIndex> index = std::make_shared<SysMLStaticIndex>();
  Linker linker{index};
  stdlib::Cached cache;
  SemaWorker worker;
  Collected collected;

  void operator()(std::vector<Ref<SysMLDocument>> slice, std::stop_token token = {}) {
    const SemaContext context{linker, cache, collected.reporter()};
    worker.run(context, slice, std::move(token));
  }
};

TEST(AstWorker, ATypeDeclaredLaterIsResolvedBeforeItsUser) {
  Slice run;
  std::vector<std::string> order;
  run.worker.set_resolve_hook([&](const Element& element) {
    if (const auto name = element.declared_name(); name && !name->view().empty()) order.emplace_back(name->view());
  });
  Ref<SysMLDocument> document = parsed("package P { part a : A; part def A; }");
  run({document});
  EXPECT_TRUE(run.collected.messages.empty());
  const auto a = std::ranges::find(order, "a");
  const auto big_a = std::ranges::find(order, "A");
  ASSERT_NE(a, order.end());
  ASSERT_NE(big_a, order.end());
  EXPECT_LT(big_a, a);
  EXPECT_EQ(first_general(find(*document, "P::a")), find(*document, "P::A"));
  EXPECT_EQ(count_in_state(*document, SemaState::none), 0U);
  EXPECT_EQ(count_in_state(*document, SemaState::active), 0U);
}

TEST(AstWorker, StopRequestedBeforeTheRun) {
  Slice run;
  Ref<SysMLDocument> document = parsed("package P { part a : A; part def A; part b : A; part c : A; part d : A; }");
  std::stop_source stop;
  stop.request_stop();
  run({document}, stop.get_token());
  EXPECT_GT(count_in_state(*document, SemaState::none) + count_in_state(*document, SemaState::active), 0U);
  // A later run does not restart what the stopped one started, and ends.
  run({document});
}

TEST(AstWorker, ADocumentListedTwiceIsAnalysedOnce) {
  Slice run;
  Ref<SysMLDocument> document = parsed("part def A; part a : A; part b : Missing;");
  run({document, document});
  EXPECT_EQ(run.collected.messages, std::vector<std::string>{"No Type named 'Missing' found."});
  EXPECT_EQ(count_in_state(*document, SemaState::none), 0U);
}

TEST(AstWorker, ATargetOutsideTheSliceIsReportedOnceAndApplied) {
  Slice run;
  Ref<SysMLDocument> library = parsed("part def Outside;");
  {
    Indexer indexer(run.index);
    indexer.index(*library, {});
  }
  Ref<SysMLDocument> user = parsed("part x : Outside; part y : Outside;");
  run({user});
  ASSERT_EQ(run.collected.messages.size(), 2U);
  EXPECT_NE(run.collected.messages[0].find(
                "Reference was resolved to an incomplete element that is not a part of this AstWorker - Outside in"),
            std::string::npos)
      << run.collected.messages[0];
  EXPECT_EQ(first_general(find(*user, "x")), find(*library, "Outside"));
  EXPECT_EQ(first_general(find(*user, "y")), find(*library, "Outside"));
}

TEST(AstWorker, RunningTheSameSliceTwiceChangesNothing) {
  Slice run;
  Ref<SysMLDocument> document = parsed("part def A; part a : A; part b : Missing;");
  run({document});
  run({document});
  EXPECT_EQ(run.collected.messages.size(), 1U);
}

// ---------------------------------------------------------------------------

// A slice with a library document starts with the library elements the
// cache holds (here `Base::Anything`), before the documents' own elements;
// a slice without one leaves them to the walk.
TEST(AstWorker, ALibrarySliceStartsWithTheCachedElements) {
  for (const DocumentTier tier : {DocumentTier::StandardLibrary, DocumentTier::Project}) {
    Ref<SysMLDocument> document = parsed("package P { part def A; } package Base { part def Anything; }");
    document->change_document_tier(tier);
    auto lookup = [&](stdlib::QualifiedNameView name, const KindSet& kinds) -> OptionalNodeRef<Element> {
      if (name.size() != 2 || name[0] != "Base" || name[1] != "Anything") return nullptr;
      Element* found = find(*document, "Base::Anything");
      return OptionalNodeRef<Element>(found != nullptr && kinds.contains(found->type_id()) ? found : nullptr);
    };
    std::shared_ptr<SysMLStaticIndex> index = std::make_shared<SysMLStaticIndex>();
    Linker linker(index);
    const stdlib::Cached cache(stdlib::Lookup::of(lookup));
    ASSERT_EQ(cache.anything().get_ptr(), find(*document, "Base::Anything"));
    SemaWorker worker;
    std::vector<std::string> order;
    worker.set_resolve_hook([&](const Element& element) {
      if (const auto name = element.declared_name(); name && !name->view().empty()) order.emplace_back(name->view());
    });
    Collected collected;
    const SemaContext context{linker, cache, collected.reporter()};
    const std::vector<Ref<SysMLDocument>> slice{document};
    worker.run(context, slice, {});
    const auto at = [&](std::string_view name) { return std::ranges::find(order, name) - order.begin(); };
    ASSERT_EQ(order.size(), 4U);
    if (tier == DocumentTier::StandardLibrary) {
      EXPECT_LT(at("Anything"), at("P"));
      EXPECT_LT(at("Base"), at("A"));
    } else {
      EXPECT_GT(at("Anything"), at("A"));
    }
    EXPECT_EQ(count_in_state(*document, SemaState::none), 0U);
  }
}

TEST(SemaReset, ResetAndRelinkGiveTheSameResult) {
  Slice run;
  Ref<SysMLDocument> document = parsed("part def A; part def B :> A; part a : B; part b : Missing;");
  run({document});
  const std::vector<std::string> first = run.collected.messages;
  ASSERT_EQ(first.size(), 1U);
  EXPECT_EQ(first_general(find(*document, "a")), find(*document, "B"));

  reset_all_references(*document, run.linker, [](const UnexpectedDifferentReference&) { FAIL(); });
  for (const ReferenceRecord& record : document->parse_result()->references) {
    EXPECT_EQ(reference_state(record), ReferenceState::unresolved);
    EXPECT_EQ(record.target, nullptr);
  }
  for (const ReferenceSegment& segment : document->parse_result()->segments) EXPECT_EQ(segment.target, nullptr);
  ASSERT_NE(first_general(find(*document, "a")), nullptr);
  EXPECT_TRUE(is_placeholder(*first_general(find(*document, "a"))));
  EXPECT_EQ(count_in_state(*document, SemaState::resolved) + count_in_state(*document, SemaState::cached), 0U);

  run.collected.messages.clear();
  run({document});
  EXPECT_EQ(run.collected.messages, first);
  EXPECT_EQ(first_general(find(*document, "a")), find(*document, "B"));
}

TEST(SemaReset, TheLibraryResetAndRelinkedGivesTheSameDiagnostics) {
  const auto build = testing::library_build();
  const TextBuildResult result =
      build_document_from_text("part def A :> Parts::Part; part a : A; part b : ScalarValues::Real;",
                               build.options(false));
  EXPECT_TRUE(result.ok);
  Linker linker(build.index);
  reset_all_references(*result.document, linker, [](const UnexpectedDifferentReference&) { FAIL(); });
  TextBuildResult again{result.document, {}, false};
  link_single_document(again, *result.document, build.options(false));
  EXPECT_TRUE(again.ok);
}

}  // namespace
}  // namespace vorlan::sysml
