#include "basic_parser/ast/document.hpp"

#include <cstdlib>
#include <memory_resource>
#include <shared_mutex>
#include <unordered_set>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "../ast_support.hpp"
#include "sysml.model/document.hpp"

namespace vorlan::ast_test {
namespace {

TEST(BasicDocument, FreshDocumentStateAndEmptyViews) {
  Ref<TestDocument> d = make_document("file:///p/a.sysml");
  EXPECT_EQ(d->build_state(), BuildState::none);
  EXPECT_EQ(d->document_state(), DocumentState::Created);
  EXPECT_EQ(d->reference_tracking(), ReferenceTracking::Off);
  EXPECT_EQ(d->document_tier(), DocumentTier::Project);
  EXPECT_EQ(d->tier_mirror(), DocumentTier::Project);
  EXPECT_EQ(d->version(), (DocumentVersion{0, 0}));
  EXPECT_EQ(d->language(), StringID("plaintext"));
  EXPECT_TRUE(d->has_language(StringID("plaintext")));
  EXPECT_EQ(d->url().buffer(), "file:///p/a.sysml");
  EXPECT_FALSE(d->owning_library().has_value());
  EXPECT_EQ(d->parse_result(), nullptr);
  EXPECT_EQ(d->reference_count(), 0U);
  EXPECT_EQ(d->reference_at(0), nullptr);
  EXPECT_FALSE(d->reference_segments_at(0).has_value());
  EXPECT_EQ(d->segment_count(), 0U);
  EXPECT_EQ(d->segment_at(0), nullptr);
  EXPECT_TRUE(d->error_nodes().empty());
  EXPECT_FALSE(d->find_syntax_node(d.get()).has_value());
  EXPECT_FALSE(d->has_messages());
  EXPECT_TRUE(d->exports().empty());
  EXPECT_TRUE(d->dependents().empty());
  EXPECT_FALSE(static_cast<bool>(d->text_document()));
  EXPECT_EQ(d->root_node_ptr(), nullptr);
  EXPECT_EXIT(static_cast<void>(d->root_node()), ::testing::ExitedWithCode(1),
              "Postcondition failed: root_node_ != nullptr");
  EXPECT_EQ(d->use_count(), 1);
}

TEST(BasicDocument, StatesTierLibraryAndLanguage) {
  Ref<TestDocument> d = make_document("file:///a.kerml");
  d->set_build_state(BuildState::Parsed);
  d->set_document_state(DocumentState::Building);
  EXPECT_EQ(d->build_state(), BuildState::Parsed);
  EXPECT_EQ(d->document_state(), DocumentState::Building);
  EXPECT_EQ(enum_description(BuildState::Parsed), "Document content was parsed");
  EXPECT_EQ(enum_description(DocumentState::Cancelled), "Document building was cancelled");
  EXPECT_EQ(enum_name(DocumentTier::StandardLibrary), "StandardLibrary");
  EXPECT_EQ(enum_name(static_cast<BuildState>(9)), "");

  d->change_document_tier(DocumentTier::External);
  EXPECT_EQ(d->document_tier(), DocumentTier::External);
  EXPECT_EQ(d->tier_mirror(), DocumentTier::External);

  struct Case {
    std::optional<LibraryID> set;
    std::optional<LibraryID> read;
  };
  for (const Case& c : {Case{LibraryID{3}, LibraryID{3}}, Case{std::nullopt, std::nullopt},
                        Case{LibraryID{0}, LibraryID{0}}, Case{LibraryID{0xFFFFFFFFU}, std::nullopt}}) {
    d->set_owning_library(c.set);
    EXPECT_EQ(d->owning_library(), c.read);
  }

  const StringID kerml = sysml::kerml_language_id();
  d->set_language(kerml);
  EXPECT_EQ(d->language(), kerml);
  EXPECT_TRUE(d->has_language(kerml));
  EXPECT_FALSE(d->has_language(sysml::sysml_language_id()));
}

TEST(DocumentVersion, OrderAndIncrements) {
  EXPECT_LT((DocumentVersion{1, 5}), (DocumentVersion{2, 0}));
  EXPECT_LT((DocumentVersion{2, 0}), (DocumentVersion{2, 1}));
  EXPECT_EQ((DocumentVersion{3, 1}).key(), (std::uint64_t{3} << 32) | 1);
  EXPECT_EQ(fmt::format("{:#}", DocumentVersion{3, 1}), "DocumentVersion { .source = 3, .sema = 1, }");

  Ref<TestDocument> d = make_document("file:///a.kerml");
  d->increment_version();
  d->increment_version();
  EXPECT_EQ(d->version(), (DocumentVersion{0, 2}));
  d->emplace_parse_result({}, 7);  // the parse result carries the text version
  EXPECT_EQ(d->version(), (DocumentVersion{7, 2}));
}

TEST(DocumentID, CountedFromZeroPerProcess) {
  // A fresh process: no other test has drawn ids there.
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const bool ok = DocumentID::next().value == 0 && DocumentID::next().value == 1 &&
                        DocumentID::next().value == 2 && LibraryID::next().value == 0 && LibraryID::next().value == 1;
        std::_Exit(ok ? 0 : 3);
      },
      ::testing::ExitedWithCode(0), "");
  GTEST_FLAG_SET(death_test_style, style);
  const DocumentID a = DocumentID::next();
  EXPECT_EQ(DocumentID::next().value, a.value + 1);
  const DocumentOptions o = DocumentOptions::for_url(boost::urls::url("file:///x"));
  EXPECT_EQ(o.document_id.value, a.value + 2);
  EXPECT_EQ(o.language, StringID("plaintext"));
  EXPECT_EQ(o.reference_tracking, ReferenceTracking::Off);
}

TEST(DocumentHandle, EqualityOrderHashAndText) {
  Ref<TestDocument> a = make_document("file:///a");
  Ref<TestDocument> b = make_document("file:///b");
  const DocumentHandle a1(*a);
  const DocumentHandle a2{Ref<BasicDocument>(a)};
  const DocumentHandle b1(*b);
  EXPECT_EQ(a->use_count(), 3);
  EXPECT_EQ(a1, a2);
  EXPECT_EQ(std::hash<DocumentHandle>{}(a1), std::hash<DocumentHandle>{}(a2));
  EXPECT_EQ(std::hash<DocumentHandle>{}(a1),
            detail::mx3_mix(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(a.get()))));
  EXPECT_EQ(std::hash<WeakDocumentHandle>{}(WeakDocumentHandle(a1)), std::hash<DocumentHandle>{}(a1));
  EXPECT_NE(a1, b1);
  const bool a_first = reinterpret_cast<std::uintptr_t>(a.get()) < reinterpret_cast<std::uintptr_t>(b.get());
  EXPECT_EQ(a1 < b1, a_first);
  EXPECT_EQ(WeakDocumentHandle(a.get()) < WeakDocumentHandle(b.get()), a_first);
  EXPECT_TRUE(DocumentEqual{}(a1, WeakDocumentHandle(a.get())));
  EXPECT_EQ(fmt::format("{}", a1), fmt::format("DocumentHandle {{ {} }}", fmt::ptr(a.get())));
  EXPECT_EQ(fmt::format("{}", WeakDocumentHandle(b.get())), fmt::format("WeakDocumentHandle {{ {} }}", fmt::ptr(b.get())));
  std::unordered_set<DocumentHandle> set{a1, a2, b1};
  EXPECT_EQ(set.size(), 2U);
}

TEST(LaunderDocument, ChecksTheModelType) {
  Ref<TestDocument> d = make_document("file:///a");
  {
    basic_shared_document_t shared = detail::launder_document(typeid(TestDocument), *d);
    EXPECT_EQ(shared.unsafe_get().get(), d.get());
    EXPECT_EQ(d->use_count(), 2);
    EXPECT_EQ(shared.mutex(), SharedMutexRef::noop());
  }
  EXPECT_EQ(d->use_count(), 1);
  EXPECT_TRUE(try_launder_document(typeid(TestDocument), *d).has_value());
  EXPECT_FALSE(try_launder_document(typeid(sysml::SysMLTraits), *d).has_value());
  EXPECT_EQ(d->use_count(), 1);
  EXPECT_EXIT(static_cast<void>(detail::launder_document(typeid(sysml::SysMLTraits), *d)),
              ::testing::ExitedWithCode(1), "Precondition failed: document.model_type\\(\\) == model_type");
}

TEST(ProtectedDocument, EachFormHandsOutItsOwnLock) {
  DocumentOptions o = options("file:///m.sysml");
  o.language = sysml::sysml_language_id();
  basic_shared_document_t shared = create_shared_document<sysml::SharedDocument>(o);
  basic_shared_document_t local = create_shared_document<sysml::LocalDocument>(o);
  EXPECT_EQ(shared.mutex().mutex_type(), typeid(std::shared_mutex));
  EXPECT_EQ(local.mutex().mutex_type(), typeid(noop_mutex));
  EXPECT_NE(local.mutex(), SharedMutexRef::noop());  // its own object
  EXPECT_EQ(shared.unsafe_get()->model_type(), typeid(sysml::SysMLTraits));
  EXPECT_EQ(shared.unsafe_get()->use_count(), 1);
  {
    auto writer = shared.lock();
    EXPECT_FALSE(shared.try_lock_shared().has_value());
    writer->increment_version();
  }
  {
    auto reader = shared.lock_shared();
    auto second = shared.lock_shared();
    EXPECT_EQ(reader->version(), (DocumentVersion{0, 1}));
    EXPECT_FALSE(shared.try_lock().has_value());
  }
  EXPECT_TRUE(shared.try_lock().has_value());
  EXPECT_TRUE(shared.unsafe_get()->has_language(sysml::sysml_language_id()));
  EXPECT_EQ(sysml::sysml_language_id().get(), StringID("sysml").get());

  // A plain document has the process-wide no-op lock.
  Ref<TestDocument> plain = make_document("file:///p");
  EXPECT_EQ(plain->mutex(), SharedMutexRef::noop());
}

TEST(BasicDocument, ExportsKeepTheFirstElementOfEachName) {
  Ref<TestDocument> d = make_document("file:///a");
  TestNode& x = d->add_node();
  TestNode& y = d->add_node();
  const StringID name("Exported");
  EXPECT_TRUE(d->add_exported(name, x));
  EXPECT_FALSE(d->add_exported(name, y));
  EXPECT_EQ(d->exports().at(name).get(), &x);
  Ref<TestDocument> other = make_document("file:///b");
  TestNode& z = other->add_node();
  EXPECT_EXIT(d->add_exported(StringID("Z"), z), ::testing::ExitedWithCode(1),
              "Precondition failed: document_of\\(element\\) == this: Element is not exported by this document!");
  d->release_all_links();  // clears the exports
  EXPECT_TRUE(d->exports().empty());
}

TEST(BasicDocument, VisitReferencesReportsParseResultTargetsAndStops) {
  Ref<TestDocument> d = make_document("file:///a", ReferenceTracking::DocumentsOnly);
  Ref<TestDocument> other = make_document("file:///b", ReferenceTracking::DocumentsOnly);
  TestNode& own = d->add_node();
  TestNode& far = other->add_node();
  ParseResult& result = d->emplace_parse_result();
  // Two resolved references: one into another document (which holds a
  // count on it, as the linker takes it), one local; and one linked segment.
  other->add_ref();
  result.references.push_back(ReferenceRecord{.target = &far});
  result.references.push_back(ReferenceRecord{.target = &own});
  result.segments.push_back(ReferenceSegment{.target = &far});
  other->link_reference_counted(far, result.segments.back().link, *d, ReferenceMetadata{1, 0, 0});
  EXPECT_EQ(result.segments.back().link.tag(), LinkTag::counted);
  EXPECT_EQ(other->use_count(), 3);

  std::vector<const BasicDocument*> seen;
  EXPECT_TRUE(d->visit_references([&](const BasicDocument& doc) { return seen.push_back(&doc), true; }));
  EXPECT_EQ(seen, (std::vector<const BasicDocument*>{other.get(), d.get(), other.get()}));
  int calls = 0;
  EXPECT_FALSE(d->do_visit_referenced_documents([&](const BasicDocument&) { return ++calls, false; }));
  EXPECT_EQ(calls, 1);

  d->release_model();
  EXPECT_EQ(d->model_releases, 1);
  EXPECT_EQ(result.references[0].target, nullptr);
  EXPECT_EQ(result.segments[0].target, nullptr);
  EXPECT_EQ(result.segments[0].link, ReferenceLink::make(ReferenceMetadata{1, 0, 0}, LinkTag::released));
  EXPECT_EQ(other->use_count(), 1);
  other->process_messages();
  EXPECT_TRUE(other->dependents().empty());
  EXPECT_TRUE(d->visit_references([](const BasicDocument&) { return false; }));
}

// Member-name maps: slots keep one constructed map each; a clear empties the
// live ones instead of destroying them, so nothing is destroyed twice.
TEST(MemberNameMaps, ClearEmptiesLiveMapsOnceAndSlotsAreReused) {
  const StringID key("member-name-map-key");
  const auto refs = [&] { return key.get()->refs.load(); };
  const auto baseline = refs();
  {
    Ref<TestDocument> d = make_document("file:///a");
    TestNode& owner = d->add_node();
    std::vector<MemberNameMap*> maps;
    for (int i = 0; i < 20; ++i) {  // two blocks of 18
      maps.push_back(owner.create_member_name_map());
      maps.back()->emplace(key, NodeRef<BasicAstNode>(owner));
    }
    EXPECT_EQ(d->member_name_maps().blocks().size(), 2U);
    EXPECT_EQ(refs(), baseline + 20);
    owner.release_member_name_map(maps[3]);
    EXPECT_EQ(refs(), baseline + 19);
    EXPECT_EQ(d->member_name_map_count(), 19U);
    MemberNameMap* again = owner.create_member_name_map();
    EXPECT_EQ(again, maps[3]);  // the freed slot, at the same address
    EXPECT_TRUE(again->empty());
    EXPECT_EQ(again->get_allocator().resource(), d->memory_resource());

    d->clear_member_name_maps();
    EXPECT_EQ(d->member_name_map_count(), 0U);
    EXPECT_EQ(refs(), baseline);
    EXPECT_EQ(owner.create_member_name_map(), maps[0]);  // lowest slot first
    EXPECT_EXIT(owner.release_member_name_map(nullptr), ::testing::ExitedWithCode(1), "map != nullptr");
  }
  EXPECT_EQ(refs(), baseline);  // the document's end destroyed each map once
  EXPECT_EQ(key.view(), "member-name-map-key");
}

// A memory resource that counts outstanding bytes.
class CountingResource : public std::pmr::memory_resource {
 public:
  std::size_t outstanding = 0;

 private:
  void* do_allocate(std::size_t bytes, std::size_t alignment) override {
    outstanding += bytes;
    return std::pmr::new_delete_resource()->allocate(bytes, alignment);
  }
  void do_deallocate(void* p, std::size_t bytes, std::size_t alignment) override {
    outstanding -= bytes;
    std::pmr::new_delete_resource()->deallocate(p, bytes, alignment);
  }
  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
};

TEST(TypedArena, FreedSlotIsReusedAtTheSameAddressAndReleasedRecordsAreFreed) {
  CountingResource resource;
  {
    Arena<BackLinkRecord, BasicDocument::back_link_records_per_block> records(&resource);
    std::vector<BackLinkRecord*> made;
    for (int i = 0; i < 12; ++i) {
      made.push_back(records.emplace(nullptr, &resource));
      for (int k = 0; k < 20; ++k) static_cast<void>(made.back()->entries.emplace(nullptr, ReferenceMetadata{}, 0));
    }
    EXPECT_EQ(records.blocks().size(), 2U);
    EXPECT_EQ(records.try_at(records.slot_count()), nullptr);
    EXPECT_EQ(records.try_at(11), made[11]);
    EXPECT_EQ(records.index_of(made[11]), 11U);

    records.release(made[4]);
    EXPECT_EXIT(records.release(made[4]), ::testing::ExitedWithCode(1), "Double release");
    auto [slot, fresh] = records.reuse_or_emplace(nullptr, &resource);
    EXPECT_EQ(slot, made[4]);
    EXPECT_FALSE(fresh);
    EXPECT_EQ(slot->entries.slot_count(), 20U);  // the old record is still there
    records.release(made[4]);
    records.release(made[7]);
    EXPECT_EQ(records.emplace(nullptr, &resource), made[4]);  // destroys the old record first
    EXPECT_EQ(made[4]->entries.slot_count(), 0U);
    // made[7] stays released with its entries: the arena's end frees them.
  }
  EXPECT_EQ(resource.outstanding, 0U);
}

}  // namespace
}  // namespace vorlan::ast_test
