// Assembly of read entries into the model: hand-written JSON, one table of
// cases per area, each case checking placements and messages.

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/parse.hpp>
#include <boost/json/value.hpp>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/member_accessor.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/related_elements.hpp"
#include "sysml.serde/deserializer.hpp"
#include "sysml.serde/serializer.hpp"

namespace vorlan::sysml::serde {
namespace {

std::string id(int n) { return fmt::format("00000000-0000-4000-8000-{:012}", n); }
std::string rec(std::string_view type, int n, std::string_view members = {}) {
  return fmt::format(R"({{"@type":"{}","@id":"{}"{}{}}})", type, id(n), members.empty() ? "" : ",", members);
}
std::string ref(int n) { return fmt::format(R"({{"@id":"{}"}})", id(n)); }
std::string refs(std::initializer_list<int> ns) {
  std::string out = "[";
  for (const int n : ns) {
    if (out.size() > 1) out += ',';
    out += ref(n);
  }
  return out + "]";
}
std::string owned(std::initializer_list<int> ns) { return "\"ownedRelationship\":" + refs(ns); }
std::string related(std::initializer_list<int> ns) { return "\"ownedRelatedElement\":" + refs(ns); }
std::string array(const std::vector<std::string>& records) { return "[" + fmt::format("{}", fmt::join(records, ",")) + "]"; }

struct Read {
  Ref<SysMLDocument> document = SysMLDocument::create(DocumentOptions::for_url(boost::urls::url("memory://t/m.sysml")));
  Deserializer deserializer{document};
  std::vector<ReadMessage> messages;
  std::expected<DeserializedModel, std::string> result = std::unexpected(std::string("not run"));

  explicit Read(std::string_view text) {
    result = deserializer.accept_text(text, &DESERIALIZE_STANDARD, PendingList{}, ReportSink::into(messages));
  }
  /// The element of the record with id `n`.
  Element& at(int n) const {
    for (std::size_t i = 0; i < deserializer.cached_count(); ++i) {
      Element* e = deserializer.cached_element(i);
      if (e != nullptr && fmt::format("{}", e->element_id()) == id(n)) return *e;
    }
    throw std::runtime_error(fmt::format("no record {}", n));
  }
  /// The messages without the one about the document's scheme, as "severity|text".
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& m : messages) {
      if (m.text.find("Could not find reference") != std::string::npos) continue;
      out.push_back(fmt::format("{}|{}", static_cast<int>(m.severity), m.text));
    }
    return out;
  }
};

Element* member_of(Element& owner, std::string_view slot) {
  const SlotInfo* info = find_slot(owner.type_id(), slot);
  return info == nullptr ? nullptr : SlotHandle(owner, *info).member_element();
}
std::span<Element* const> body(Element& ns) { return ns.cast<Namespace>()->children_list().elements(); }

struct Case {
  std::string name;
  std::string text;
  std::function<void(Read&)> check;
  std::vector<std::string> messages;
};

void run_cases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Read run(c.text);
    ASSERT_TRUE(run.result.has_value()) << run.result.error();
    c.check(run);
    EXPECT_EQ(run.texts(), c.messages);
  }
}

TEST(SerdeAssembly, NamespacesAndMemberships) {
  run_cases({
      {"an owned member is placed in the body",
       array({rec("Package", 0, owned({1})), rec("OwningMembership", 1, related({2})), rec("PartDefinition", 2)}),
       [](Read& r) {
         ASSERT_EQ(body(r.at(0)).size(), 1u);
         EXPECT_EQ(body(r.at(0))[0], &r.at(2));
         EXPECT_EQ(r.at(2).owning_membership(), &r.at(1));
         EXPECT_EQ(r.at(1).parent_element(), &r.at(0));
       },
       {}},
      {"a membership without memberElement is reported and left out",
       array({rec("Package", 0, owned({1})), rec("Membership", 1)}),
       [](Read& r) { EXPECT_TRUE(body(r.at(0)).empty()); },
       {"1|Invalid namespace body relationship - missing related element"}},
      {"an unresolved memberElement gets a placeholder",
       array({rec("Package", 0, owned({1})), rec("Membership", 1, fmt::format(R"("memberElement":{})", ref(9)))}),
       [](Read& r) {
         ASSERT_EQ(body(r.at(0)).size(), 1u);
         EXPECT_TRUE(is_placeholder(*body(r.at(0))[0]));
         ASSERT_EQ(r.result->pending_references().size(), 1u);
         EXPECT_EQ(r.result->pending_references()[0].slot, ChildSlot::Children);
         EXPECT_EQ(r.result->pending_references()[0].position, 0u);
       },
       {}},
      {"an OwningMembership with two owned elements keeps the first",
       array({rec("Package", 0, owned({1})), rec("OwningMembership", 1, related({2, 3})), rec("PartDefinition", 2),
              rec("PartDefinition", 3)}),
       [](Read& r) {
         ASSERT_EQ(body(r.at(0)).size(), 1u);
         EXPECT_EQ(body(r.at(0))[0], &r.at(2));
         EXPECT_EQ(r.at(3).parent_element(), nullptr);
       },
       {fmt::format("2|Invalid OwningMembership - can only have a single target element, but received "
                    "PartDefinition ({})",
                    id(3))}},
      {"a bare metadata member first in a package is a prefix",
       array({rec("Package", 0, owned({8})), rec("OwningMembership", 8, related({9})), rec("Package", 9, owned({1, 3})), rec("OwningMembership", 1, related({2})),
              rec("MetadataUsage", 2), rec("OwningMembership", 3, related({4})), rec("PartDefinition", 4)}),
       [](Read& r) {
         EXPECT_EQ(r.at(9).cast<Namespace>()->prefixes_list().size(), 1u);
         EXPECT_EQ(body(r.at(9)).size(), 1u);
       },
       {}},
      {"the same member after an ordinary one goes to the body",
       array({rec("Package", 0, owned({8})), rec("OwningMembership", 8, related({9})), rec("Package", 9, owned({3, 1})), rec("OwningMembership", 1, related({2})),
              rec("MetadataUsage", 2), rec("OwningMembership", 3, related({4})), rec("PartDefinition", 4)}),
       [](Read& r) {
         EXPECT_EQ(r.at(9).cast<Namespace>()->prefixes_list().size(), 0u);
         EXPECT_EQ(body(r.at(9)).size(), 2u);
       },
       {}},
  });
}

// What the writers write for these shapes reads back without a report.
TEST(SerdeAssembly, WhatTheWritersWriteReadsBack) {
  run_cases({
      {"an association's ownedRelatedElement lists its ends again and records nothing",
       array({rec("Association", 0, owned({1, 3}) + "," + related({2, 4})), rec("EndFeatureMembership", 1, related({2})),
              rec("Feature", 2, R"("isEnd":true)"), rec("EndFeatureMembership", 3, related({4})),
              rec("Feature", 4, R"("isEnd":true)")}),
       [](Read& r) {
         ASSERT_EQ(body(r.at(0)).size(), 2u);
         EXPECT_EQ(body(r.at(0))[0], &r.at(2));
         EXPECT_EQ(body(r.at(0))[1], &r.at(4));
         EXPECT_EQ(r.at(2).parent_element(), &r.at(1));
         EXPECT_EQ(r.at(4).parent_element(), &r.at(3));
       },
       {}},
      {"a connection definition likewise",
       array({rec("ConnectionDefinition", 0, owned({1}) + "," + related({2})),
              rec("EndFeatureMembership", 1, related({2})), rec("PartUsage", 2, R"("isEnd":true)")}),
       [](Read& r) {
         ASSERT_EQ(body(r.at(0)).size(), 1u);
         EXPECT_EQ(r.at(2).parent_element(), &r.at(1));
       },
       {}},
      {"an absent isComposite is false, a written one true",
       array({rec("PartDefinition", 0, owned({1, 3})), rec("FeatureMembership", 1, related({2})), rec("PartUsage", 2),
              rec("FeatureMembership", 3, related({4})), rec("PartUsage", 4, R"("isComposite":true)")}),
       [](Read& r) {
         EXPECT_FALSE(r.at(2).cast<Feature>()->is_composite());
         EXPECT_TRUE(r.at(4).cast<Feature>()->is_composite());
       },
       {}},
      {"metadata with a body first in a structure is a member, not a crossing feature",
       array({rec("Structure", 0, owned({1})), rec("OwningMembership", 1, related({2})),
              rec("MetadataFeature", 2, owned({3})), rec("FeatureMembership", 3, related({4})), rec("Feature", 4)}),
       [](Read& r) {
         ASSERT_EQ(body(r.at(0)).size(), 1u);
         EXPECT_EQ(body(r.at(0))[0], &r.at(2));
         EXPECT_TRUE(r.at(0).cast<Namespace>()->prefixes_list().empty());
       },
       {}},
  });
}

TEST(SerdeAssembly, Types) {
  run_cases({
      {"an unresolved typing gets a placeholder in the heritage",
       array({rec("PartUsage", 0, owned({1})), rec("FeatureTyping", 1, fmt::format(R"("type":{})", ref(9)))}),
       [](Read& r) {
         const auto& heritage = r.at(0).cast<Type>()->heritage_list();
         ASSERT_EQ(heritage.size(), 1u);
         EXPECT_TRUE(is_placeholder(*heritage.elements()[0]));
         ASSERT_EQ(r.result->pending_references().size(), 1u);
         EXPECT_EQ(r.result->pending_references()[0].slot, ChildSlot::Heritage);
       },
       {}},
      {"a typing after the body still goes to the heritage",
       array({rec("PartDefinition", 0, owned({1, 3})), rec("FeatureMembership", 1, related({2})), rec("PartUsage", 2),
              rec("FeatureTyping", 3, fmt::format(R"("type":{})", ref(0)))}),
       [](Read& r) {
         EXPECT_EQ(r.at(0).cast<Type>()->heritage_list().size(), 1u);
         EXPECT_EQ(body(r.at(0)).size(), 1u);
       },
       {}},
      {"the result after the body is the result",
       array({rec("Function", 0, owned({1, 3})), rec("FeatureMembership", 1, related({2})), rec("Feature", 2),
              rec("ResultExpressionMembership", 3, related({4})), rec("LiteralInteger", 4)}),
       [](Read& r) {
         EXPECT_EQ(member_of(r.at(0), "result_expression"), &r.at(4));
         EXPECT_EQ(body(r.at(0)).size(), 1u);
       },
       {}},
      {"of three results the first stays and the later ones go to the body",
       array({rec("Function", 0, owned({1, 3, 5})), rec("ResultExpressionMembership", 1, related({2})),
              rec("LiteralInteger", 2), rec("ResultExpressionMembership", 3, related({4})), rec("LiteralInteger", 4),
              rec("ResultExpressionMembership", 5, related({6})), rec("LiteralInteger", 6)}),
       [](Read& r) {
         EXPECT_EQ(member_of(r.at(0), "result_expression"), &r.at(2));
         EXPECT_EQ(body(r.at(0)).size(), 2u);
       },
       {fmt::format("2|Invalid second result expression ResultExpressionMembership ({}) - placed in the body", id(3)),
        fmt::format("2|Invalid second result expression ResultExpressionMembership ({}) - placed in the body",
                    id(5))}},
      {"an if action takes the then clause first, then the else clause",
       array({rec("IfActionUsage", 0, owned({1, 3, 5})), rec("ParameterMembership", 1, related({2})),
              rec("LiteralBoolean", 2), rec("ParameterMembership", 3, related({4})), rec("ActionUsage", 4),
              rec("ParameterMembership", 5, related({6})), rec("ActionUsage", 6)}),
       [](Read& r) {
         EXPECT_EQ(member_of(r.at(0), "if_argument"), &r.at(2));
         EXPECT_EQ(member_of(r.at(0), "then_action"), &r.at(4));
         EXPECT_EQ(member_of(r.at(0), "else_action"), &r.at(6));
       },
       {}},
      {"a transition's two parameters without trigger are link source and payload",
       array({rec("TransitionUsage", 0, owned({1, 3})), rec("ParameterMembership", 1, related({2})),
              rec("ReferenceUsage", 2), rec("ParameterMembership", 3, related({4})), rec("ReferenceUsage", 4)}),
       [](Read& r) {
         EXPECT_EQ(member_of(r.at(0), "transition_link_source"), &r.at(2));
         EXPECT_EQ(member_of(r.at(0), "payload"), &r.at(4));
       },
       {}},
      {"a transition's one parameter then a trigger is the payload",
       array({rec("TransitionUsage", 0, owned({1, 3})), rec("ParameterMembership", 1, related({2})),
              rec("ReferenceUsage", 2), rec("TransitionFeatureMembership", 3, related({4})),
              rec("AcceptActionUsage", 4)}),
       [](Read& r) {
         EXPECT_EQ(member_of(r.at(0), "transition_link_source"), nullptr);
         EXPECT_EQ(member_of(r.at(0), "payload"), &r.at(2));
         EXPECT_EQ(member_of(r.at(0), "trigger_action"), &r.at(4));
       },
       {}},
      {"a transition's two parameters ending with the trigger keep the link source",
       array({rec("TransitionUsage", 0, owned({1, 3, 5})), rec("ParameterMembership", 1, related({2})),
              rec("ReferenceUsage", 2), rec("ParameterMembership", 3, related({4})), rec("ReferenceUsage", 4),
              rec("TransitionFeatureMembership", 5, related({6})), rec("AcceptActionUsage", 6)}),
       [](Read& r) {
         EXPECT_EQ(member_of(r.at(0), "transition_link_source"), &r.at(2));
         EXPECT_EQ(member_of(r.at(0), "payload"), &r.at(4));
       },
       {}},
  });
}

TEST(SerdeAssembly, RelationshipsAndSections) {
  run_cases({
      {"a Specialization member with a ReferenceUsage end keeps its explicit ends",
       array({rec("Package", 0, owned({1, 3})), rec("OwningMembership", 1, related({2})), rec("ReferenceUsage", 2),
              rec("OwningMembership", 3, related({4})),
              rec("Specialization", 4, fmt::format(R"("specific":{},"general":{})", ref(2), ref(2)))}),
       [](Read& r) {
         auto& specialization = *r.at(4).cast<Relationship>();
         EXPECT_EQ(specialization.target(), &r.at(2));
       },
       {}},
      {"an unresolved superclassifier gets a placeholder at its end",
       array({rec("Package", 0, owned({1, 3})), rec("OwningMembership", 1, related({2})), rec("PartDefinition", 2),
              rec("OwningMembership", 3, related({4})),
              rec("Subclassification", 4, fmt::format(R"("subclassifier":{},"superclassifier":{})", ref(2), ref(9)))}),
       [](Read& r) {
         auto& subclassification = *r.at(4).cast<Relationship>();
         ASSERT_NE(subclassification.target(), nullptr);
         EXPECT_TRUE(is_placeholder(*subclassification.target()));
         ASSERT_EQ(r.result->pending_references().size(), 1u);
         EXPECT_EQ(r.result->pending_references()[0].slot, ChildSlot::Target);
       },
       {}},
      {"prefix metadata of a part usage, then a member in the body",
       array({rec("PartDefinition", 0, owned({5})), rec("FeatureMembership", 5, related({6})),
              rec("PartUsage", 6, owned({1, 3})), rec("OwningMembership", 1, related({2})), rec("MetadataUsage", 2),
              rec("FeatureMembership", 3, related({4})), rec("PartUsage", 4)}),
       [](Read& r) {
         EXPECT_EQ(r.at(6).cast<Namespace>()->prefixes_list().size(), 1u);
         EXPECT_EQ(body(r.at(6)).size(), 1u);
       },
       {}},
      {"the first owned feature of an end is its crossing feature",
       array({rec("PartDefinition", 0, owned({5})), rec("EndFeatureMembership", 5, related({6})),
              rec("ReferenceUsage", 6, owned({1})), rec("OwningMembership", 1, related({2})), rec("Feature", 2)}),
       [](Read& r) { EXPECT_EQ(member_of(r.at(6), "owned_cross_feature"), &r.at(2)); },
       {}},
      {"a flow usage: a message then an end refuses the end",
       array({rec("PartDefinition", 0, owned({9})), rec("FeatureMembership", 9, related({10})),
              rec("FlowUsage", 10, owned({1, 3})), rec("ParameterMembership", 1, related({2})),
              rec("EventOccurrenceUsage", 2), rec("EndFeatureMembership", 3, related({4})), rec("ReferenceUsage", 4)}),
       [](Read&) {},
       {fmt::format("1|Invalid ends feature EndFeatureMembership ({}) - already contains messages", id(3))}},
      {"a flow usage: an end then a message refuses the message",
       array({rec("PartDefinition", 0, owned({9})), rec("FeatureMembership", 9, related({10})),
              rec("FlowUsage", 10, owned({3, 1})), rec("ParameterMembership", 1, related({2})),
              rec("EventOccurrenceUsage", 2), rec("EndFeatureMembership", 3, related({4})), rec("ReferenceUsage", 4)}),
       [](Read&) {},
       {fmt::format("1|Invalid messages feature ParameterMembership ({}) - already contains ends", id(1))}},
      {"a port definition's conjugate",
       array({rec("Package", 0, owned({1})), rec("OwningMembership", 1, related({2})),
              rec("PortDefinition", 2, owned({3})), rec("OwningMembership", 3, related({4})),
              rec("ConjugatedPortDefinition", 4)}),
       [](Read& r) { EXPECT_EQ(member_of(r.at(2), "conjugated_port_definition"), &r.at(4)); },
       {}},
      {"a conjugated port definition under a plain Membership is reported",
       array({rec("Package", 0, owned({1})), rec("OwningMembership", 1, related({2})),
              rec("PortDefinition", 2, owned({3})),
              rec("Membership", 3, fmt::format(R"("memberElement":{},{})", ref(4), related({4}))),
              rec("ConjugatedPortDefinition", 4)}),
       [](Read& r) { EXPECT_NE(member_of(r.at(2), "conjugated_port_definition"), &r.at(4)); },
       {fmt::format("1|Invalid conjugated port definition membership Membership ({}) - expected OwningMembership",
                    id(3))}},
  });
}

TEST(SerdeAssembly, DependenciesAndComments) {
  run_cases({
      {"client first: owned entries are not made clients",
       array({rec("Package", 0, owned({1})), rec("OwningMembership", 1, related({2})),
              rec("Dependency", 2, fmt::format(R"("client":{},"supplier":{},{})", refs({0}), refs({9}), owned({3}))),
              rec("Annotation", 3, related({4})), rec("MetadataUsage", 4)}),
       [](Read& r) {
         auto& dependency = *r.at(2).cast<Dependency>();
         EXPECT_EQ(dependency.clients_mut().size(), 1u);
         EXPECT_EQ(dependency.suppliers_mut().size(), 1u);
         EXPECT_TRUE(is_placeholder(dependency.suppliers_mut()[0]));
         EXPECT_EQ(dependency.prefix_list().size(), 1u);
       },
       {}},
      {"a comment's annotation of an element elsewhere is kept at a placeholder",
       array({rec("Package", 0, owned({1})), rec("OwningMembership", 1, related({2})),
              rec("Comment", 2, owned({3})),
              rec("Annotation", 3, fmt::format(R"("annotatedElement":{})", ref(9)))}),
       [](Read& r) {
         const auto& about = AnnotatingElementMixin::about(r.at(2));
         ASSERT_EQ(about.size(), 1u);
         EXPECT_TRUE(is_placeholder(*about.elements()[0]));
         ASSERT_EQ(r.result->pending_references().size(), 1u);
         EXPECT_EQ(r.result->pending_references()[0].slot, ChildSlot::About);
       },
       {}},
      {"a textual representation keeps its owned annotations",
       array({rec("Package", 0, owned({1, 4})), rec("OwningMembership", 1, related({2})), rec("PartDefinition", 2),
              rec("OwningMembership", 4, related({5})), rec("TextualRepresentation", 5, owned({6})),
              rec("Annotation", 6, fmt::format(R"("annotatedElement":{})", ref(2)))}),
       [](Read& r) { EXPECT_EQ(AnnotatingElementMixin::about(r.at(5)).size(), 1u); },
       {}},
  });
}

TEST(SerdeAssembly, LinkingReplacesThePlacedPlaceholders) {
  // Two documents: the second's typing, member and comment name elements
  // of the first; linking puts them where the placeholders were placed.
  Read first(array({rec("Package", 100, owned({101})), rec("OwningMembership", 101, related({102})),
                    rec("PartDefinition", 102)}));
  ASSERT_TRUE(first.result.has_value());
  Read second(array({rec("Package", 0, owned({1, 3, 5})), rec("OwningMembership", 1, related({2})),
                     rec("PartUsage", 2, owned({7})), rec("FeatureTyping", 7, fmt::format(R"("type":{})", ref(102))),
                     rec("Membership", 3, fmt::format(R"("memberElement":{})", ref(102))),
                     rec("OwningMembership", 5, related({6})), rec("Comment", 6, owned({8})),
                     rec("Annotation", 8, fmt::format(R"("annotatedElement":{})", ref(102)))}));
  ASSERT_TRUE(second.result.has_value());
  ASSERT_EQ(second.result->pending_references().size(), 3u);
  Element& target = first.at(102);
  std::vector<ReadMessage> messages;
  auto resolve = [&](std::string_view, const UUID& uuid) -> Element* {
    return uuid == target.element_id() ? &target : nullptr;
  };
  EXPECT_TRUE(second.result->link(resolve, ReportSink::into(messages)));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(second.at(2).cast<Type>()->heritage_list().elements()[0], &target);
  EXPECT_EQ(body(second.at(0))[1], &target);
  EXPECT_EQ(AnnotatingElementMixin::about(second.at(6)).elements()[0], &target);
}

TEST(SerdeAssembly, BadInputIsReportedNeverFatal) {
  const std::vector<std::string> texts = {
      array({rec("Package", 0, owned({1})), rec("OwningMembership", 1, related({0}))}),
      array({rec("Package", 0, owned({1, 1})), rec("OwningMembership", 1, related({2})), rec("PartDefinition", 2)}),
      array({rec("PortDefinition", 0, owned({1})), rec("Membership", 1, fmt::format(R"("memberElement":{},{})", ref(2),
                                                                                      related({2}))),
             rec("ConjugatedPortDefinition", 2)}),
      array({rec("Package", 0, R"("ownedRelationship":[null,{"@id":null}])")}),
      array({rec("Package", 0, owned({1})), rec("OwningMembership", 1, related({9}))}),
      array({rec("Package", 0, owned({1})), rec("OwningMembership", 1, related({2})),
             rec("Dependency", 2, R"("client":[null],"supplier":[null])")}),
      array({rec("Comment", 0, R"("ownedRelationship":[null])")}),
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    Read run(text);
    EXPECT_TRUE(run.result.has_value());
  }
}

TEST(SerdeAssembly, DeepNestingAssemblesWithoutRecursion) {
  constexpr int depth = 20000;
  std::string text = "[";
  for (int i = 0; i < depth; ++i) {
    if (i > 0) text += ',';
    const std::string next = i + 1 < depth ? ref(i + 1) : std::string();
    if (i % 2 == 1) {
      text += rec("OwningMembership", i, next.empty() ? "" : fmt::format(R"("ownedRelatedElement":[{}])", next));
    } else {
      text += rec("Package", i, next.empty() ? "" : fmt::format(R"("ownedRelationship":[{}])", next));
    }
  }
  text += "]";
  Read run(text);
  ASSERT_TRUE(run.result.has_value());
  EXPECT_EQ(body(run.at(0)).size(), 1u);
  EXPECT_EQ(run.at(depth - 2).owner(), &run.at(depth - 4));
}

TEST(SerdeAssembly, ALongChainOfOwnedExpressionsAssemblesWithoutRecursion) {
  // Expression i owns expression i + 2 through a result membership i + 1.
  constexpr int depth = 20000;
  std::string text = "[";
  for (int i = 0; i < 2 * depth; i += 2) {
    if (i > 0) text += ',';
    const bool last = i + 2 >= 2 * depth;
    text += rec("Expression", i, last ? "" : owned({i + 1}));
    if (!last) text += "," + rec("ResultExpressionMembership", i + 1, related({i + 2}));
  }
  text += "]";
  Read run(text);
  ASSERT_TRUE(run.result.has_value()) << run.result.error();
  EXPECT_TRUE(run.texts().empty());
  EXPECT_EQ(member_of(run.at(0), "result_expression"), &run.at(2));
  EXPECT_EQ(member_of(run.at(2 * depth - 4), "result_expression"), &run.at(2 * depth - 2));
}

TEST(SerdeAssembly, AnyReferenceRedirectedIsReportedNeverFatal) {
  // Every reference of a fixture pointed, one at a time, at every record:
  // owners twice, cycles, wrong kinds at every end. Reads must finish.
  const std::vector<int> ids = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  const std::vector<std::string> fixtures = {
      array({rec("Package", 0, owned({1, 3, 5})), rec("OwningMembership", 1, related({2})),
             rec("PartUsage", 2, owned({7, 9})), rec("FeatureTyping", 7, fmt::format(R"("type":{})", ref(4))),
             rec("Membership", 3, fmt::format(R"("memberElement":{})", ref(2))),
             rec("OwningMembership", 5, related({6})), rec("Comment", 6, owned({8})),
             rec("Annotation", 8, fmt::format(R"("annotatedElement":{})", ref(2))),
             rec("FeatureMembership", 9, related({4})), rec("ReferenceUsage", 4)}),
      array({rec("TransitionUsage", 0, owned({1, 3, 5})), rec("ParameterMembership", 1, related({2})),
             rec("ReferenceUsage", 2), rec("ParameterMembership", 3, related({4})), rec("ReferenceUsage", 4),
             rec("TransitionFeatureMembership", 5, related({6})), rec("AcceptActionUsage", 6)}),
      array({rec("Package", 0, owned({1})), rec("OwningMembership", 1, related({2})),
             rec("Dependency", 2, fmt::format(R"("client":{},"supplier":{},{})", refs({0}), refs({4}), owned({3}))),
             rec("Annotation", 3, related({4})), rec("MetadataUsage", 4)}),
      array({rec("Package", 0, owned({1, 3})), rec("OwningMembership", 1, related({2})), rec("PartDefinition", 2),
             rec("OwningMembership", 3, related({4})),
             rec("Subclassification", 4, fmt::format(R"("subclassifier":{},"superclassifier":{},{})", ref(2),
                                                     ref(2), related({5}))),
             rec("Feature", 5)}),
      array({rec("PartDefinition", 0, owned({9})), rec("FeatureMembership", 9, related({8})),
             rec("FlowUsage", 8, owned({1, 3, 5})), rec("ParameterMembership", 1, related({2})),
             rec("EventOccurrenceUsage", 2), rec("EndFeatureMembership", 3, related({4})), rec("ReferenceUsage", 4),
             rec("FeatureMembership", 5, related({6})), rec("PayloadFeature", 6)}),
      array({rec("Package", 0, owned({1})), rec("OwningMembership", 1, related({2})),
             rec("PortDefinition", 2, owned({3, 5})), rec("OwningMembership", 3, related({4})),
             rec("ConjugatedPortDefinition", 4), rec("OwningMembership", 5, related({6})),
             rec("MultiplicityRange", 6, owned({7})), rec("OwningMembership", 7, related({8})),
             rec("LiteralInteger", 8)}),
      array({rec("IfActionUsage", 0, owned({1, 3, 5})), rec("ParameterMembership", 1, related({2})),
             rec("LiteralBoolean", 2), rec("ParameterMembership", 3, related({4})), rec("ActionUsage", 4),
             rec("ParameterMembership", 5, related({6})), rec("ActionUsage", 6)}),
  };
  std::size_t reads = 0;
  for (const std::string& fixture : fixtures) {
    // Positions of every reference object in the text.
    std::vector<std::size_t> at;
    for (std::size_t p = fixture.find(R"({"@id")"); p != std::string::npos; p = fixture.find(R"({"@id")", p + 1)) {
      at.push_back(p);
    }
    for (const std::size_t p : at) {
      for (const int n : ids) {
        std::string text = fixture;
        const std::size_t end = text.find('}', p);
        text.replace(p, end - p + 1, ref(n));
        SCOPED_TRACE(text);
        Read run(text);
        ++reads;
        if (run.result) {
          auto none = [](std::string_view, const UUID&) -> Element* { return nullptr; };
          (void)run.result->link(none);
        }
      }
    }
  }
  EXPECT_GT(reads, 100u);
}

// The fail actions on a membership without a member element (the reader
// refuses to place one, a model under construction can hold one): Fail
// stops at the first error with its one message and no text, the partial
// text ending inside that membership's record; Diagnose reports every error
// and writes no text; Ignore writes the whole text with the attribute
// absent (null under include_optional).
TEST(SerdeWriters, FailActionMatrixOnAMembershipWithoutMember) {
  const Ref<SysMLDocument> document = SysMLDocument::create(DocumentOptions::for_url(boost::urls::url("memory://t/f.sysml")));
  Element& membership = document->create_element<Membership>();
  struct Run {
    std::string error;
    std::string text;
    std::string partial;
    std::vector<std::string> messages;
  };
  const auto run = [](const Element& root, FailAction action, bool optional) {
    Run out;
    JsonStringWriter writer;
    SerializationOptions options;
    options.fail_action = action;
    options.include_optional = optional;
    out.error = serialize(root, writer, options, [&](const Element&, int, std::string_view format, fmt::format_args args) {
      out.messages.push_back(fmt::vformat(format, args));
    });
    out.text = std::string(writer.result());
    out.partial = std::string(writer.partial_result());
    return out;
  };
  const std::string missing = "Attribute 'Membership::memberElement' cannot be null or empty";
  const std::string own_id = fmt::format("{}", membership.element_id());

  const Run ignore = run(membership, FailAction::Ignore, false);
  EXPECT_EQ(ignore.messages, std::vector<std::string>{missing});
  EXPECT_EQ(ignore.error, serialization_errors_text);
  boost::system::error_code ec;
  const boost::json::value value = boost::json::parse(ignore.text, ec);
  ASSERT_FALSE(ec) << ignore.text;
  ASSERT_EQ(value.as_array().size(), 1U);
  const auto& record = value.as_array()[0].as_object();
  EXPECT_EQ(record.if_contains("memberElement"), nullptr);
  // Without a member its id is unknown: absent, and no error of its own.
  EXPECT_EQ(record.if_contains("memberElementId"), nullptr);
  const Run optional = run(membership, FailAction::Ignore, true);
  EXPECT_EQ(optional.messages, std::vector<std::string>{missing});
  const boost::json::value with_nulls = boost::json::parse(optional.text, ec);
  ASSERT_FALSE(ec);
  EXPECT_TRUE(with_nulls.as_array()[0].as_object().at("memberElement").is_null());

  const Run diagnose = run(membership, FailAction::Diagnose, false);
  EXPECT_EQ(diagnose.messages, ignore.messages);
  EXPECT_EQ(diagnose.error, serialization_errors_text);
  EXPECT_EQ(diagnose.text, "");

  const Run fail = run(membership, FailAction::Fail, false);
  EXPECT_EQ(fail.messages, std::vector<std::string>{missing});
  EXPECT_NE(fail.error.find(missing), std::string::npos) << fail.error;
  EXPECT_NE(fail.error.find("serialization error for Membership:" + own_id), std::string::npos) << fail.error;
  EXPECT_EQ(fail.text, "");
  EXPECT_NE(fail.partial.find("\"@id\": \"" + own_id + "\""), std::string::npos) << fail.partial;
  EXPECT_EQ(fail.partial.find("\"memberElement\""), std::string::npos) << fail.partial;

  // Several errors: Diagnose reports each, Fail only the first.
  Namespace& root = document->root_namespace();
  for (int i = 0; i < 2; ++i) {
    Element& dependency = document->create_element<Dependency>();
    (void)root.children().emplace_relationship(sysml::detail::RelatedElements::EmplaceArgs{dependency, Types::OwningMembership});
  }
  EXPECT_EQ(run(root, FailAction::Diagnose, false).messages.size(), 4U) << "client and supplier of each";
  EXPECT_EQ(run(root, FailAction::Fail, false).messages.size(), 1U);
}

}  // namespace
}  // namespace vorlan::sysml::serde
