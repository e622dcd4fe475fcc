// The placeholder document: its elements, the placeholder of every kind,
// building once (all or nothing, from any number of threads) and staying
// read-only while documents on any thread point at it.

#include <array>
#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "relations_support.hpp"
#include "sysml.model/generated/classes.hpp"

namespace vorlan::sysml {
namespace {

using testing::Model;
using Args = detail::RelatedElements::EmplaceArgs;

TEST(Placeholders, TheDocumentHoldsItsRootAndSixNamedElements) {
  SysMLDocument& document = placeholder_document();
  EXPECT_EQ(document.url().buffer(), "memory://placeholders.sysml");
  EXPECT_EQ(document.language(), sysml_language_id());
  EXPECT_EQ(document.document_tier(), DocumentTier::Project);
  EXPECT_EQ(document.document_id().value, 0xFFFFFFFFU);
  // The owning library 0xFFFFFFFF is the document layer's "no library".
  EXPECT_FALSE(document.owning_library().has_value());
  EXPECT_TRUE(placeholder_document_is_pristine());

  Element* root = document.root_if_any();
  ASSERT_NE(root, nullptr);
  EXPECT_FALSE(root->name());
  EXPECT_TRUE(is_placeholder(*root));

  struct Case {
    NodeRef<Element> element;
    Types kind;
    std::string_view name;
  };
  const std::array<Case, 6> cases{{
      {placeholder_type_reference(), Types::Classifier, "<placeholder Classifier>"},
      {placeholder_namespace_reference(), Types::Namespace, "<placeholder Namespace>"},
      {placeholder_feature_reference(), Types::Feature, "<placeholder Feature>"},
      {placeholder_metaclass_reference(), Types::Metaclass, "<placeholder Metaclass>"},
      {placeholder_membership_reference(), Types::Membership, "<placeholder Membership>"},
      {placeholder_conjugated_port_definition_reference(), Types::ConjugatedPortDefinition,
       "<placeholder ConjugatedPortDefinition>"},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.element->type_id(), c.kind);
    ASSERT_TRUE(c.element->declared_name());
    EXPECT_EQ(c.element->declared_name()->view(), c.name);
    EXPECT_FALSE(c.element->short_name());
    EXPECT_EQ(c.element->parent_element(), nullptr);
    EXPECT_EQ(c.element->scoped_owner(), nullptr);
    EXPECT_TRUE(is_placeholder(*c.element));
    EXPECT_NE(c.element.get(), root);
  }
  EXPECT_EQ(placeholder_element_reference(), NodeRef<Element>(placeholder_namespace_reference()));
  EXPECT_EQ(NodeRef<Element>(placeholder_classifier_reference()), NodeRef<Element>(placeholder_type_reference()));

  Model m;
  EXPECT_FALSE(is_placeholder(m.make(Types::Feature)));
  EXPECT_FALSE(is_placeholder(m.document->root_namespace()));
}

// The rule every kind's placeholder follows, checked against the table.
TEST(Placeholders, EveryKindGetsThePlaceholderOfItsFamily) {
  for (std::size_t k = 0; k < kind_count; ++k) {
    const auto kind = static_cast<Types>(k);
    SCOPED_TRACE(type_name(kind));
    NodeRef<Element> expected = placeholder_element_reference();
    if (class_kinds::Membership.contains(kind)) {
      expected = placeholder_membership_reference();
    } else if (kind == Types::Namespace || kind == Types::Package || kind == Types::LibraryPackage) {
      expected = placeholder_namespace_reference();
    } else if (class_kinds::Feature.contains(kind)) {
      expected = placeholder_feature_reference();
    } else if (kind == Types::Metaclass) {
      expected = placeholder_metaclass_reference();
    } else if (kind == Types::ConjugatedPortDefinition) {
      expected = placeholder_conjugated_port_definition_reference();
    } else if (class_kinds::Type.contains(kind)) {
      expected = placeholder_classifier_reference();
    }
    EXPECT_EQ(select_placeholder_reference(kind), expected);
  }
  NodeRef<Element> part = placeholder_element_reference();
  placeholder_reference<PartUsage>(part);
  EXPECT_EQ(part, NodeRef<Element>(placeholder_feature_reference()));
  placeholder_reference<MetadataDefinition>(part);
  EXPECT_EQ(part, NodeRef<Element>(placeholder_classifier_reference()));
}

TEST(Placeholders, ReferenceCarryingKindsAreVisitedInOrder) {
  Model m;
  m.make(Types::Dependency);
  std::vector<Types> seen;
  std::size_t dependencies = 0;
  visit_reference_relationship_pools(*m.document, [&](Types kind, const detail::GenericArenaStorage& pool) {
    seen.push_back(kind);
    if (kind == Types::Dependency) dependencies = pool.slot_count(GeneratedDocument::small_pool_block_items);
  });
  ASSERT_EQ(seen.size(), 24U);
  EXPECT_EQ(seen.front(), Types::Dependency);
  EXPECT_EQ(seen[22], Types::PortConjugation);
  EXPECT_EQ(seen.back(), Types::CrossSubsetting);
  EXPECT_EQ(dependencies, 1U);
  EXPECT_EQ(std::vector<Types>(reference_relationship_kinds().begin(), reference_relationship_kinds().end()), seen);
}

TEST(Placeholders, ElementSettersRefuseThem) {
  struct Edit {
    const char* what;
    void (*edit)(Element& placeholder, Element& other);
  };
  const std::array<Edit, 15> edits{{
      {"declared name", [](Element& p, Element&) { p.set_declared_name(StringID("x")); }},
      {"declared short name", [](Element& p, Element&) { p.set_declared_short_name(StringID("x")); }},
      {"effective name", [](Element& p, Element&) { p.set_name(StringID("x")); }},
      {"effective short name", [](Element& p, Element&) { p.set_short_name(std::nullopt); }},
      {"attribute", [](Element& p, Element&) { p.set_attribute(attribute::implied, 1); }},
      {"implied", [](Element& p, Element&) { p.set_implied(true); }},
      {"sema state", [](Element& p, Element&) { p.set_sema_state(3); }},
      {"outside reference", [](Element& p, Element&) { p.set_outside_reference(true); }},
      {"attribute byte", [](Element& p, Element&) { p.set_attribute_byte(1, 0); }},
      {"flag word", [](Element& p, Element&) { p.set_flag_word(p.flag_word()); }},
      {"id", [](Element& p, Element&) { p.set_element_id(UUID{}); }},
      {"revival", [](Element& p, Element&) { p.revive(); }},
      {"owning an element", [](Element& p, Element& o) { Element::take_ownership(p, o); }},
      {"being owned", [](Element& p, Element& o) { Element::take_ownership(o, p); }},
      {"being detached", [](Element& p, Element&) { Element::detach(p); }},
  }};
  Element& placeholder = *placeholder_feature_reference();
  for (const Edit& e : edits) {
    SCOPED_TRACE(e.what);
    EXPECT_EXIT(
        {
          Model m;
          e.edit(placeholder, m.make(Types::Package));
        },
        ::testing::ExitedWithCode(1), "Placeholders are read-only");
  }
  // The same edits on an ordinary element go through.
  Model m;
  Element& feature = m.make(Types::Feature);
  for (const Edit& e : edits) {
    if (std::string_view(e.what) == "being owned" || std::string_view(e.what) == "revival") continue;
    e.edit(feature, m.make(Types::Package));
    Element::detach(feature);
  }
  EXPECT_TRUE(placeholder_document_is_pristine());
}

// Runs `body` in a fresh process, where nothing has built the placeholders
// yet; the process exits with the body's answer.
template <typename Body>
void in_fresh_process(Body body) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::_Exit(body()), ::testing::ExitedWithCode(0), "");
}

TEST(Placeholders, EightThreadsAskingAtOnceGetTheSameElement) {
  in_fresh_process([] {
    if (placeholder_document_is_pristine()) return 1;  // nothing built yet
    std::atomic<int> ready{0};
    std::array<Element*, 8> seen{};
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i) {
      threads.emplace_back([&, i] {
        ready.fetch_add(1);
        while (ready.load() < static_cast<int>(seen.size())) std::this_thread::yield();
        seen[i] = i % 2 == 0 ? placeholder_feature_reference().get() : select_placeholder_reference(Types::PartUsage).get();
      });
    }
    for (auto& t : threads) t.join();
    for (Element* e : seen) {
      if (e != seen[0] || e->type_id() != Types::Feature) return 2;
    }
    return placeholder_document_is_pristine() ? 0 : 3;  // built once: one of each
  });
}

TEST(Placeholders, AFailedBuildLeavesNothingBehind) {
  in_fresh_process([] {
    static std::atomic<int> steps{0};
    static std::atomic<bool> thrown{false};
    detail::set_placeholder_build_hook(+[](int step) {
      steps.fetch_add(1);
      if (step == 4 && !thrown.exchange(true)) throw std::runtime_error("no memory today");
    });
    try {
      (void)placeholder_feature_reference();
      return 1;
    } catch (const std::runtime_error&) {
    }
    if (placeholder_document_is_pristine()) return 2;  // nothing published
    const Element& feature = *placeholder_feature_reference();  // builds afresh
    detail::set_placeholder_build_hook(nullptr);
    // The second build ran every step (0 to 7) afresh.
    if (steps.load() != 5 + 8 || !placeholder_document_is_pristine()) return 3;
    return placeholder_document().slot_count(Types::Feature) == 1 && is_placeholder(feature) ? 0 : 4;
  });
}

TEST(Placeholders, StayReadOnlyWhileDocumentsOnManyThreadsPointAtThem) {
  (void)placeholder_document();
  std::vector<std::thread> threads;
  std::atomic<int> failures{0};
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < 20; ++round) {
        // Each thread's own document, with an owner-list-free set of ends.
        auto document = SysMLDocument::create(testing::tracked_options("thread" + std::to_string(t) + ".sysml"));
        auto& alias = document->create_element<Membership>();
        alias.set_related_element(NodeRef<Element>(*placeholder_feature_reference()), {});
        auto& typing = document->create_element<FeatureTyping>();
        typing.set_related_element(select_placeholder_reference(Types::PartDefinition), {});
        auto& dependency = document->create_element<Dependency>();
        dependency.suppliers_mut().push_back(*placeholder_namespace_reference());
        auto& import = document->create_element<MembershipImport>();
        import.set_related_element(NodeRef<Element>(*placeholder_membership_reference()), {});
        // Nothing counts on the placeholder document, not even while the
        // references stand.
        if (placeholder_document().use_count() != 1) failures.fetch_add(1);
        alias.reset_related_element(false);
        dependency.suppliers_mut().clear();
        if (!alias.member_link().is_none() || typing.target() == nullptr) failures.fetch_add(1);
        // The document goes with references still pointing at placeholders.
      }
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(failures.load(), 0);
  EXPECT_TRUE(placeholder_document_is_pristine());
  EXPECT_EQ(placeholder_document().use_count(), 1);  // nobody counts on it
}

}  // namespace
}  // namespace vorlan::sysml
