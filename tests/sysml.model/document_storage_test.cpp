// The generated document's pools: construction by kind, positions, release
// and reuse of slots, the model's release, the destruction of every element
// exactly once, and the redefinition-map arena.

#include <algorithm>
#include <memory_resource>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "model_support.hpp"
#include "sysml.model/class_info.hpp"
#include "sysml.model/pool_ops.hpp"
#include "../core/counting_resource.hpp"

namespace vorlan::sysml {
namespace {

using testing::concrete_kinds;
using testing::empty_document;
using testing::name_refs;

AttributeBytes released_defaults(Types kind) {
  AttributeBytes bytes = kind_traits(kind).default_attributes;
  bytes[0] |= 0x10;
  return bytes;
}

TEST(DocumentStorage, EveryConcreteKindConstructsInItsOwnPool) {
  auto document = empty_document();
  ASSERT_EQ(concrete_kinds().size(), 165u);
  for (const Types kind : concrete_kinds()) {
    SCOPED_TRACE(type_name(kind));
    Element& element = document->create_element(kind);
    EXPECT_EQ(element.type_id(), kind);
    EXPECT_EQ(typeid(element), kind_type_info(kind));
    EXPECT_TRUE(element.is_alive());
    EXPECT_EQ(element.attribute_bytes(), kind_traits(kind).default_attributes);
    EXPECT_EQ(element.parent_element(), nullptr);
    EXPECT_EQ(element.scoped_owner(), nullptr);
    EXPECT_EQ(&element.generated_document(), document.get());
    // The port definition (kind 98) made its conjugate and the conjugation
    // first, in the first slots of their pools.
    const std::uint32_t item = kind == Types::ConjugatedPortDefinition || kind == Types::PortConjugation ? 1 : 0;
    EXPECT_EQ(document->position_of(element), (ElementPosition{kind, 0, item}));
    EXPECT_EQ(document->element_at({kind, 0, item}), &element);
    EXPECT_EQ(document->slot_count(kind), item + 1);
    const auto& pool = document->pool_storage(kind);
    ASSERT_EQ(pool.blocks().size(), 1u);
    EXPECT_EQ(static_cast<Element*>(pool.blocks()[0]) == &element, item == 0);
  }
}

TEST(DocumentStorage, AbstractKindsAreRefusedWithTheirMessage) {
  auto document = empty_document();
  int abstract = 0;
  for (const Types kind : kind_sets::abstract) {
    ++abstract;
    const std::string expected = fmt::format("Cannot construct an abstract element of type {}", kind);
    const auto result = document->emplace_by_kind(kind);
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error(), expected);  // exact text and length
    EXPECT_EQ(document->try_create_element(kind), nullptr);
    try {
      (void)document->create_element(kind);
      ADD_FAILURE() << "no exception for " << type_name(kind);
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), expected);
    }
  }
  EXPECT_EQ(abstract, 10);
  EXPECT_EQ(document->emplace_by_kind(static_cast<Types>(200)).error(),
            "Cannot construct an element of unknown type");
  for (const Types kind : concrete_kinds()) EXPECT_EQ(document->pool_storage(kind).blocks().size(), 0u);
  EXPECT_EQ(document->root_if_any(), nullptr);
}

TEST(DocumentStorage, PoolsGrowByBlocksOfFourOrSixteen) {
  auto document = empty_document();
  std::vector<Element*> namespaces, dependencies, memberships, comments;
  for (int i = 0; i < 5; ++i) namespaces.push_back(&document->create_element(Types::Namespace));
  for (int i = 0; i < 5; ++i) dependencies.push_back(&document->create_element(Types::Dependency));
  for (int i = 0; i < 17; ++i) memberships.push_back(&document->create_element(Types::Membership));
  for (int i = 0; i < 17; ++i) comments.push_back(&document->create_element(Types::Comment));

  EXPECT_EQ(document->pool_storage(Types::Namespace).blocks().size(), 2u);
  EXPECT_EQ(document->position_of(*namespaces[4]), (ElementPosition{Types::Namespace, 1, 0}));
  EXPECT_EQ(document->position_of(*dependencies[0]), (ElementPosition{Types::Dependency, 0, 0}));
  EXPECT_EQ(document->position_of(*dependencies[4]), (ElementPosition{Types::Dependency, 1, 0}));
  EXPECT_EQ(document->position_of(*memberships[16]), (ElementPosition{Types::Membership, 1, 0}));
  EXPECT_EQ(document->position_of(*comments[16]), (ElementPosition{Types::Comment, 1, 0}));
  EXPECT_EQ(document->pool_storage(Types::Comment).blocks().size(), 2u);

  // Positions that name no slot.
  EXPECT_EQ(document->element_at({Types::Dependency, 0, 4}), nullptr);
  EXPECT_EQ(document->element_at({Types::Membership, 0, 16}), nullptr);
  EXPECT_EQ(document->element_at({Types::Membership, 1, 1}), nullptr);  // past the used part
  EXPECT_EQ(document->element_at({Types::Membership, 2, 0}), nullptr);  // block = number of blocks
  EXPECT_EQ(document->element_at({Types::Element, 0, 0}), nullptr);
  EXPECT_EQ(document->element_at({static_cast<Types>(200), 0, 0}), nullptr);
  for (Element* e : memberships) EXPECT_EQ(document->element_at(*document->position_of(*e)), e);

  // Another document's element has no position here, even where this
  // document has an element at the same place.
  auto other = empty_document("other.sysml");
  Element& foreign = other->create_element(Types::Membership);
  EXPECT_FALSE(document->position_of(foreign).has_value());
}

TEST(DocumentStorage, ReleasedSlotsAreReusedLowestFirstAndEachOldObjectIsDestroyedOnce) {
  // Every TextualRepresentation object holds one reference on "plaintext"
  // from its construction to its destruction (a reset keeps it), so the
  // count tells how many objects exist.
  const StringID& plaintext = TextualRepresentation::plaintext();
  const std::uint32_t before = name_refs(plaintext);
  {
    auto document = empty_document();
    std::vector<Element*> items;
    for (int i = 0; i < 5; ++i) items.push_back(&document->create_element(Types::TextualRepresentation));
    EXPECT_EQ(name_refs(plaintext), before + 5);
    static_cast<TextualRepresentation*>(items[3])->set_body("three");
    document->release_tree(*items[3]);
    document->release_tree(*items[1]);
    EXPECT_EQ(name_refs(plaintext), before + 5);  // released objects stay
    EXPECT_TRUE(items[3]->is_released());
    EXPECT_EQ(static_cast<TextualRepresentation*>(items[3])->body(), "three");

    Element& first = document->create_element(Types::TextualRepresentation);
    EXPECT_EQ(&first, items[1]);
    Element& second = document->create_element(Types::TextualRepresentation);
    EXPECT_EQ(&second, items[3]);
    EXPECT_TRUE(second.is_alive());
    EXPECT_EQ(static_cast<TextualRepresentation&>(second).body(), "");  // a new object, not the old one
    EXPECT_EQ(name_refs(plaintext), before + 5);  // one destroyed, one built, twice
    Element& third = document->create_element(Types::TextualRepresentation);
    EXPECT_EQ(document->position_of(third), (ElementPosition{Types::TextualRepresentation, 0, 5}));
    EXPECT_EQ(name_refs(plaintext), before + 6);
  }
  EXPECT_EQ(name_refs(plaintext), before);  // every object destroyed exactly once
}

TEST(DocumentStorage, ClearingThePoolsDestroysLiveAndReleasedElementsAndReturnsAllMemory) {
  ::vorlan::testing::CountingResource counting;
  std::pmr::memory_resource* previous = std::pmr::set_default_resource(&counting);
  const StringID& plaintext = TextualRepresentation::plaintext();
  const std::uint32_t before = name_refs(plaintext);
  {
    auto document = empty_document();
    std::vector<Element*> items;
    // Two blocks of 16, four slots used in the last.
    for (int i = 0; i < 20; ++i) items.push_back(&document->create_element(Types::TextualRepresentation));
    for (int i = 0; i < 20; i += 3) document->release_tree(*items[i]);
    // One of each kind; the TextualRepresentation takes the released slot 0.
    for (const Types kind : concrete_kinds()) (void)document->create_element(kind);
    EXPECT_EQ(name_refs(plaintext), before + 20);
  }
  std::pmr::set_default_resource(previous);
  EXPECT_EQ(name_refs(plaintext), before);
  EXPECT_GT(counting.allocations, 0u);
  EXPECT_EQ(counting.outstanding(), 0u);
  EXPECT_EQ(counting.bytes_outstanding, 0u);
}

// A class whose constructor fails on request, to see what a reused slot
// holds after a failed construction.
class FailingPackage : public Package {
 public:
  static inline bool fail = false;
  using Package::Package;
  FailingPackage(GeneratedDocument& document, Types kind) : Package(document, kind) {
    if (std::exchange(fail, false)) throw std::runtime_error("construction failed");
  }
};

TEST(DocumentStorage, AFailedConstructionInAReusedSlotLeavesAReleasedElementInAFreeSlot) {
  auto document = empty_document();
  detail::GenericArenaStorage storage(document->memory_resource());
  detail::ElementPool<FailingPackage, 4> pool(storage);
  FailingPackage* a = pool.emplace(*document, Types::Package);
  FailingPackage* b = pool.emplace(*document, Types::Package);
  a->set_declared_name(StringID("old"));
  a->release_for_reuse();
  pool.release(a);

  FailingPackage::fail = true;
  EXPECT_THROW((void)pool.emplace(*document, Types::Package), std::runtime_error);
  // The slot holds a released element of the kind and is free again.
  EXPECT_TRUE(a->is_released());
  EXPECT_EQ(a->type_id(), Types::Package);
  EXPECT_EQ(a->attribute_bytes(), released_defaults(Types::Package));
  EXPECT_FALSE(a->name().has_value());
  EXPECT_TRUE(storage.is_free(0));
  EXPECT_EQ(pool.emplace(*document, Types::Package), a);
  EXPECT_TRUE(a->is_alive());
  EXPECT_FALSE(storage.is_free(1));
  (void)b;
  pool.destroy_all();
}

TEST(DocumentStorage, AReleasedElementTakesItsKindsDefaultsNotElements) {
  auto document = empty_document();
  for (const Types kind : concrete_kinds()) {
    SCOPED_TRACE(type_name(kind));
    Element& element = document->create_element(kind);
    element.set_attribute(attribute::visibility, 2);
    element.set_attribute(attribute::operator_, 5);
    element.set_sema_state(3);
    element.set_declared_name(StringID("named"));
    document->release_tree(element);
    EXPECT_EQ(element.attribute_bytes(), released_defaults(kind));
    EXPECT_FALSE(element.name().has_value());
    document->vreuse(element);
    EXPECT_EQ(element.attribute_bytes(), kind_traits(kind).default_attributes);
  }
  // The defaults that a reset to Element's fixed bytes would lose.
  auto check = [&](Types kind, const AttributeField& field, std::uint8_t value) {
    Element& element = document->create_element(kind);
    document->release_tree(element);
    document->vreuse(element);
    EXPECT_EQ(element.attribute(field), value) << type_name(kind);
  };
  check(Types::NamespaceExpose, attribute::visibility, 1);
  check(Types::MembershipExpose, attribute::import_all, 1);
  check(Types::NamespaceImport, attribute::visibility, 3);
  check(Types::RequirementVerificationMembership, attribute::requirement_constraint_kind, 1);
  check(Types::FramedConcernMembership, attribute::requirement_constraint_kind, 1);
  check(Types::LiteralInteger, attribute::model_level_evaluable, 1);
  check(Types::LiteralInteger, attribute::model_level_evaluability_fixed, 1);
  check(Types::ConstraintUsage, attribute::model_level_evaluability_fixed, 1);
  check(Types::PartUsage, attribute::declared_composite, 1);
  check(Types::FlowEnd, attribute::implied_end, 1);
  check(Types::EnumerationDefinition, attribute::variation, 1);
  check(Types::CollectExpression, attribute::operator_, 37);
}

TEST(DocumentStorage, ReleasingTheModelFreesEverySlotButTheRoots) {
  auto document = SysMLDocument::create(testing::test_options());
  Element* root = document->root_if_any();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(document->position_of(*root), (ElementPosition{Types::Namespace, 0, 0}));
  EXPECT_EQ(&document->root_namespace(), root);  // made once
  root->set_declared_name(StringID("Root"));
  std::vector<Element*> others;
  for (int i = 0; i < 6; ++i) others.push_back(&document->create_element(Types::Namespace));
  for (int i = 0; i < 3; ++i) others.push_back(&document->create_element(Types::Feature));
  const std::uint32_t namespace_blocks = static_cast<std::uint32_t>(document->pool_storage(Types::Namespace).blocks().size());

  document->release_model();
  EXPECT_EQ(document->root_if_any(), root);
  EXPECT_TRUE(root->is_alive());
  EXPECT_FALSE(root->name().has_value());
  EXPECT_FALSE(document->pool_storage(Types::Namespace).is_free(0));
  for (Element* e : others) EXPECT_TRUE(e->is_released());
  for (std::uint32_t slot = 1; slot < 7; ++slot) EXPECT_TRUE(document->pool_storage(Types::Namespace).is_free(slot));
  EXPECT_EQ(document->pool_storage(Types::Feature).first_free(), 0u);

  // The next namespace takes the lowest free slot, never the root's, and
  // nothing grows.
  Element& next = document->create_element(Types::Namespace);
  EXPECT_EQ(document->position_of(next), (ElementPosition{Types::Namespace, 0, 1}));
  EXPECT_EQ(document->pool_storage(Types::Namespace).blocks().size(), namespace_blocks);
}

TEST(DocumentStorage, ReleasingTheModelOfADocumentWithoutRootFreesEverything) {
  auto document = empty_document();
  Element& a = document->create_element(Types::Namespace);
  document->release_model();
  EXPECT_TRUE(a.is_released());
  EXPECT_TRUE(document->pool_storage(Types::Namespace).is_free(0));
  EXPECT_EQ(&document->create_element(Types::Namespace), &a);
}

TEST(DocumentStorage, ReleaseElementsResetsWithoutFreeingSlots) {
  auto document = empty_document();
  Element& a = document->create_element(Types::Feature);
  Element& b = document->create_element(Types::Feature);
  document->release_tree(a);
  document->release_elements();
  EXPECT_TRUE(b.is_released());
  EXPECT_TRUE(document->pool_storage(Types::Feature).is_free(0));
  EXPECT_FALSE(document->pool_storage(Types::Feature).is_free(1));
  document->release_elements_and_slots();
  EXPECT_TRUE(document->pool_storage(Types::Feature).is_free(1));
  EXPECT_EQ(&document->create_element(Types::Feature), &a);  // slot 0 first
}

TEST(DocumentStorage, ReuseRevivesTheElementInItsSlot) {
  auto document = empty_document();
  Element& a = document->create_element(Types::Feature);
  Element& b = document->create_element(Types::Feature);
  const UUID id = a.element_id();
  document->release_tree(a);
  document->vreuse(a);
  EXPECT_TRUE(a.is_alive());
  EXPECT_FALSE(document->pool_storage(Types::Feature).is_free(0));
  // The next Feature does not take the revived slot.
  EXPECT_EQ(document->position_of(document->create_element(Types::Feature)), (ElementPosition{Types::Feature, 0, 2}));
  // A live element: the free set stays, the id is cleared all the same.
  b.set_element_id(id);
  document->vreuse(b);
  EXPECT_TRUE(b.stored_element_id().is_nil());
  // An abstract kind has no branch: nothing happens.
  document->reuse_by_kind(a, Types::Import);
}

TEST(DocumentStorage, ContractFailuresOfReleaseAndReuse) {
  auto document = empty_document();
  auto other = empty_document("other.sysml");
  Element& a = document->create_element(Types::Feature);
  Element& foreign = other->create_element(Types::Feature);
  document->release_tree(a);
  EXPECT_EXIT(document->release_tree(a), ::testing::ExitedWithCode(1), "Double release");
  EXPECT_EXIT(document->release_slot(foreign), ::testing::ExitedWithCode(1), "Cannot release item not from this arena");
  EXPECT_EXIT(document->vreuse(foreign), ::testing::ExitedWithCode(1),
              "document_of\\(element\\) == this: Cannot reuse elements from other documents");
  EXPECT_EXIT(document->reuse_by_kind(foreign, Types::Feature), ::testing::ExitedWithCode(1),
              "Cannot release item not from this arena");
}

TEST(DocumentStorage, ForEachLiveWalksOneKindsOwnPoolInSlotOrder) {
  auto document = empty_document();
  std::vector<Element*> made;
  for (int i = 0; i < 18; ++i) made.push_back(&document->create_element(Types::PartUsage));
  (void)document->create_element(Types::ItemUsage);
  document->release_tree(*made[0]);
  document->release_tree(*made[17]);
  std::vector<Element*> seen;
  document->for_each_live(Types::PartUsage, [&](Element& e) { seen.push_back(&e); });
  EXPECT_EQ(seen, std::vector<Element*>(made.begin() + 1, made.end() - 1));
  seen.clear();
  document->for_each_live(Types::Import, [&](Element& e) { seen.push_back(&e); });
  EXPECT_TRUE(seen.empty());
}

struct HookLog {
  std::vector<Element*> announced;
  static void hook(void* context, Element& element) noexcept {
    static_cast<HookLog*>(context)->announced.push_back(&element);
  }
};

TEST(DocumentStorage, ElementsWithOutsideReferencesAreAnnouncedBeforeRelease) {
  HookLog log;
  Element* kept = nullptr;
  {
    auto document = empty_document();
    const auto handle = document->add_release_hook(&HookLog::hook, &log);
    Element& marked = document->create_element(Types::Feature);
    Element& plain = document->create_element(Types::Feature);
    kept = &document->create_element(Types::Comment);
    marked.set_outside_reference(true);
    kept->set_outside_reference(true);
    document->release_tree(plain);
    EXPECT_TRUE(log.announced.empty());
    document->release_tree(marked);
    EXPECT_EQ(log.announced, std::vector<Element*>{&marked});
    EXPECT_FALSE(marked.has_outside_reference());  // the release clears the mark
    document->vreuse(marked);
    document->release_tree(marked);
    EXPECT_EQ(log.announced.size(), 1u);
    (void)handle;
  }
  // The teardown announces the marked elements that are still live.
  EXPECT_EQ(log.announced.size(), 2u);
  EXPECT_EQ(log.announced.back(), kept);
}

TEST(DocumentStorage, RemovedHooksAreNotCalled) {
  HookLog log;
  auto document = empty_document();
  const auto handle = document->add_release_hook(&HookLog::hook, &log);
  document->remove_release_hook(handle);
  Element& marked = document->create_element(Types::Feature);
  marked.set_outside_reference(true);
  document->release_tree(marked);
  EXPECT_TRUE(log.announced.empty());
}

TEST(DocumentStorage, RedefinitionMapsLiveInBlocksOfSixteenUntilTheDocumentGoes) {
  const StringID name("redefined_feature_name");
  const std::uint32_t before = name_refs(name);
  {
    auto document = empty_document();
    EXPECT_TRUE(document->redefinition_maps().blocks().empty());
    Element& feature = document->create_element(Types::Feature);
    std::vector<RedefinitionMap*> maps;
    for (int i = 0; i < 17; ++i) maps.push_back(&document->new_redefinition_map());
    EXPECT_EQ(document->redefinition_maps().blocks().size(), 2u);
    maps[16]->insert(name, &feature);
    maps[0]->insert(name, &feature);
    EXPECT_EQ(maps[0]->find(name), &feature);
    EXPECT_EQ(maps[1]->find(name), std::nullopt);
    EXPECT_EQ(maps[0]->resource(), document->memory_resource());
    EXPECT_EQ(name_refs(name), before + 2);
  }
  EXPECT_EQ(name_refs(name), before);
}

TEST(DocumentStorage, TheTypedPoolOfAKind) {
  auto document = empty_document();
  Element& feature = document->create_element(Types::Feature);
  std::size_t block_items = 0;
  EXPECT_TRUE(document->with_pool(Types::Feature, [&](auto pool) {
    block_items = pool.items_per_block;
    EXPECT_EQ(pool.slot_of(&feature), 0u);
  }));
  EXPECT_EQ(block_items, 16u);
  EXPECT_FALSE(document->with_pool(Types::Expose, [&](auto) { ADD_FAILURE(); }));
}

}  // namespace
}  // namespace vorlan::sysml
