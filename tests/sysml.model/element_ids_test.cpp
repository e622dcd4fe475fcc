// Element ids: name-based UUIDs from the document's namespace URI, its
// top-level namespace and the element's path, checked against the values
// Python's uuid.uuid5 gives.

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "naming_support.hpp"
#include "sysml.model/element_ids.hpp"

namespace vorlan::sysml {
namespace {

using testing::text_of;

Ref<SysMLDocument> document(const std::string& name, DocumentTier tier, StringID language = sysml_language_id()) {
  DocumentOptions options = testing::test_options(name);
  options.tier = tier;
  options.language = std::move(language);
  return SysMLDocument::create(options);
}

template <typename T>
T& member(Namespace& ns, std::string_view name = {}) {
  T& element = ns.generated_document().create_element<T>();
  if (!name.empty()) element.set_declared_name(StringID(name));
  (void)ns.children().emplace_relationship(testing::Args{element, Types::OwningMembership});
  return element;
}

TEST(ElementIds, StandardLibraryIdsFollowTheSpecificationUris) {
  auto kerml = document("Base.kerml", DocumentTier::StandardLibrary, kerml_language_id());
  auto& base = member<LibraryPackage>(kerml->root_namespace(), "Base");
  auto& anything = member<Classifier>(base, "Anything");
  EXPECT_EQ(id_namespace_uri(*kerml), "https://www.omg.org/spec/KerML/");
  EXPECT_EQ(top_level_namespace(*kerml), &base);
  EXPECT_EQ(text_of(base.element_id()), "cdd5d1e3-fe4b-52bd-8a01-51a53f22ba47");
  EXPECT_EQ(text_of(anything.element_id()), "d5b4e7df-e644-5f2f-b95e-cf6f1f6c076d");
  EXPECT_EQ(standard_library_element_id(anything), anything.element_id());
  EXPECT_EQ(id_source_of(base).index(), 1u);
  EXPECT_EQ(id_source_of(anything).index(), 0u);

  auto sysml = document("Parts.sysml", DocumentTier::StandardLibrary);
  auto& parts = member<LibraryPackage>(sysml->root_namespace(), "Parts");
  EXPECT_EQ(id_namespace_uri(*sysml), "https://www.omg.org/spec/SysML/");
  EXPECT_EQ(text_of(parts.element_id()), "6890ef7c-3613-5738-88c2-483f356d3ee5");

  // "kerml" is compared as an interned name: any other language is SysML.
  auto other = document("Other.kerml", DocumentTier::StandardLibrary, StringID("KerML"));
  EXPECT_EQ(id_namespace_uri(*other), "https://www.omg.org/spec/SysML/");
}

TEST(ElementIds, ProjectIdsTakeTheCustomUri) {
  auto project = document("ids.sysml", DocumentTier::Project);
  auto& p = member<Package>(project->root_namespace(), "P");
  auto& x = member<PartUsage>(p, "x");
  EXPECT_EQ(id_namespace_uri(*project), custom_id_namespace_uri);
  EXPECT_EQ(text_of(p.element_id()), "b27068fc-388a-5053-a44a-97ac08d8c5ae");
  EXPECT_EQ(text_of(x.element_id()), "cde8f007-8760-50cd-b624-bf4b305423ed");
  EXPECT_EQ(text_of(project->root_namespace().element_id()), "d5517b02-45a0-5ab8-a232-ffd74c8167ef");
  const auto refused = standard_library_element_id(x);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), "Element is not a standard library element!");
  EXPECT_EQ(make_element_id(x), x.element_id());

  // External documents too; equal top-level names and paths give equal ids.
  auto external = document("elsewhere.sysml", DocumentTier::External);
  auto& p2 = member<Package>(external->root_namespace(), "P");
  EXPECT_EQ(id_namespace_uri(*external), custom_id_namespace_uri);
  EXPECT_EQ(member<PartUsage>(p2, "x").element_id(), x.element_id());
  EXPECT_EQ(p2.element_id(), p.element_id());
}

TEST(ElementIds, WithoutANamedTopLevelNamespaceIdsComeFromTheUrl) {
  auto unnamed = document("ids.sysml", DocumentTier::Project);
  auto& top = member<Package>(unnamed->root_namespace());
  auto& x = member<PartUsage>(top, "x");
  EXPECT_EQ(text_of(document_id(*unnamed)), "edc26ce9-879c-5361-a240-24d77e210c98");
  EXPECT_EQ(id_source_of(top).index(), 0u);
  EXPECT_EQ(text_of(top.element_id()), "b0d4d383-8b16-5d15-b0e5-1b2f52e59629");
  EXPECT_EQ(text_of(x.element_id()), "62ca5145-a09b-51d3-823d-16c3cf26f26a");

  // Only imports (and a part, no namespace) in the body: all from the URL.
  auto no_top = document("ids.sysml", DocumentTier::Project);
  Namespace& root = no_top->root_namespace();
  auto& imported = no_top->create_element<Package>();
  (void)root.children().emplace_relationship(testing::Args{imported, Types::NamespaceImport});
  EXPECT_EQ(top_level_namespace(*no_top), nullptr);
  EXPECT_EQ(text_of(root.element_id()), "646a8daa-9b14-50e2-8b7b-0bd61568ed67");
  EXPECT_EQ(text_of(root.children_list().relationships()[0]->element_id()), "03b9495e-a6b4-5773-9f2a-ac94865a4082");

  // A first qualifying child after others is still the top-level namespace.
  (void)member<Comment>(root, "note");
  auto& s = member<Package>(root);
  s.set_declared_short_name(StringID("S"));
  EXPECT_EQ(top_level_namespace(*no_top), &s);
  EXPECT_EQ(text_of(s.element_id()), "77db345f-8699-5e78-bb0c-c7a3389dad1c");
}

TEST(ElementIds, StoredIdsAreKeptAndRecomputedAfterRevival) {
  auto project = document("ids.sysml", DocumentTier::Project);
  auto& p = member<Package>(project->root_namespace(), "P");
  auto& x = member<PartUsage>(p, "x");
  UUID fixed{};
  fixed.data[15] = 7;
  x.set_element_id(fixed);
  EXPECT_EQ(x.element_id(), fixed);
  EXPECT_EQ(x.stored_element_id(), fixed);
  // The top-level namespace's stored id is what the others derive from.
  p.set_element_id(fixed);
  auto& y = member<PartUsage>(p, "y");
  EXPECT_EQ(y.element_id(), name_uuid(fixed, "P::y"));
  EXPECT_EQ(x.store_missing_element_id(UUID{}), fixed);
}

TEST(ElementIds, ConcurrentFirstRequestsAgree) {
  auto project = document("ids.sysml", DocumentTier::Project);
  auto& p = member<Package>(project->root_namespace(), "P");
  auto& x = member<PartUsage>(p, "x");
  std::vector<UUID> seen(8);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < seen.size(); ++i) threads.emplace_back([&, i] { seen[i] = x.element_id(); });
  for (auto& t : threads) t.join();
  for (const UUID& id : seen) EXPECT_EQ(text_of(id), "cde8f007-8760-50cd-b624-bf4b305423ed");
}

}  // namespace
}  // namespace vorlan::sysml
