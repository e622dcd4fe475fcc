// SysML rules II (action parameters, owning types, only-one memberships,
// subject position, references, composite members): rows of texts, rows of
// models edited after analysis (slots emptied, memberships placed where
// text cannot put them, members that are no features), the examples of the
// rules' texts, and the library.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sema/implicit_supertypes.hpp"
#include "snippet_harness.hpp"
#include "sysml.model/member_accessor.hpp"
#include "validation/registration.hpp"
#include "validation/sysml_rules_ii.hpp"

namespace vorlan::sysml::testing {
namespace {

std::vector<std::string> group_codes() {
  std::vector<std::string> out;
  for (const std::string_view code : rules_ii::codes()) out.emplace_back(code);
  return out;
}

/// The group's codes: transitions written as text are completed by
/// analysis (link source), so every rule runs on text.
std::vector<std::string> text_codes() { return group_codes(); }

std::vector<Finding> validate_text(const std::string& text) {
  return validate_snippet(text, Lang::SysML, text_codes());
}

/// The element of `kind` named `name` (any, when empty) of a model.
Element* find(SysMLDocument& model, Types kind, std::string_view name = {}) {
  for (Element& element : model.pool_range(kind)) {
    if (name.empty()) return &element;
    const std::optional<StringID> declared = element.declared_name();
    if (declared.has_value() && declared->view() == name) return &element;
  }
  return nullptr;
}

RelatedFinding here(std::string text, std::string message) {
  return {"snippet.sysml", std::move(text), std::move(message), 0};
}

struct TextRow {
  std::string text;
  std::vector<Finding> expected;
};

void run_text_rows(const std::vector<TextRow>& rows) {
  for (const TextRow& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(validate_text(row.text), row.expected);
  }
}

// -- Texts --------------------------------------------------------------------------------

TEST(SysmlRulesII, ActionsOnText) {
  run_text_rows({
      {"attribute x;\naction a {\n    send x;\n}",
       {{"send-action-parameters", 1, "A send action must have at least 2 owned input parameters, expected 1 more",
         "send x;", {}}}},
      {"attribute x;\npart y;\naction a {\n    send x to y;\n    send x via y;\n}", {}},
      // Every action kind with its parameters, as text builds them.
      {"action a {\n    for i in (1, 2) { }\n    action b;\n    while true { }\n    loop { } until false;\n"
       "    accept s : ScalarValues::Boolean;\n    attribute x;\n    assign x := 1;\n    action c {\n"
       "        if true { } else { }\n    }\n}",
       {}},
  });
}

TEST(SysmlRulesII, OwnersOnText) {
  const Finding variant{"variant-membership-owning-namespace", 1, "A variant must be an owned member of a variation",
                        "variant part sedan;", {}};
  const Finding verify{"requirement-verification-membership-owning-type", 1,
                       "A requirement verification must be owned by an objective requirement usage", "verify r;", {}};
  run_text_rows({
      {"part def Vehicle {\n    variant part sedan;\n}", {variant}},
      {"part vehicle {\n    variant part sedan;\n}", {{variant.code, 1, variant.message, "variant part sedan;", {}}}},
      {"variation part def Vehicle {\n    variant part sedan;\n}", {}},
      {"variation part vehicle {\n    variant part sedan;\n}", {}},
      {"enum def Colour {\n    enum red;\n    green;\n}", {}},
      {"requirement r;\nrequirement def R {\n    verify r;\n}", {verify}},
      {"requirement r;\nrequirement q {\n    verify r;\n}", {verify}},
      {"requirement r;\nverification def V {\n    objective {\n        verify r;\n    }\n}", {}},
      // Text places every other membership where it belongs.
      {"use case def U {\n    subject s;\n    actor user;\n    objective o;\n}\nconcern def C {\n"
       "    subject s;\n    stakeholder holder;\n    require constraint c;\n}\nstate def S {\n"
       "    entry action e;\n    state A;\n    state B;\n    transition first A if true then B;\n}\n"
       "action a {\n    merge m;\n}\npackage P;\nrendering r;\nview v {\n    expose P::*;\n    render r;\n}",
       {}},
  });
}

TEST(SysmlRulesII, OnlyOneOnText) {
  const std::string first_subject = "First subject declared here";
  run_text_rows({
      {"requirement def R {\n    subject a;\n}", {}},
      // A third points at the first too.
      {"requirement def R {\n    subject a;\n    subject b;\n    subject c;\n}",
       {{"requirement-definition-only-one-subject", 1, "Requirements may own at most one subject", "subject b;",
         {here("subject a;", first_subject)}},
        {"requirement-definition-only-one-subject", 1, "Requirements may own at most one subject", "subject c;",
         {here("subject a;", first_subject)}}}},
      {"requirement r {\n    subject a;\n    subject b;\n}",
       {{"requirement-usage-only-one-subject", 1, "Requirements may own at most one subject", "subject b;",
         {here("subject a;", first_subject)}}}},
      {"concern def C {\n    subject a;\n    subject b;\n}",
       {{"requirement-definition-only-one-subject", 1, "Requirements may own at most one subject", "subject b;",
         {here("subject a;", first_subject)}}}},
      // Only owned ones count.
      {"requirement def Base {\n    subject b;\n}\nrequirement def R :> Base {\n    subject s;\n}", {}},
      // A satisfaction's subject comes first.
      {"part p;\nrequirement r;\nsatisfy r by p {\n    subject s;\n}",
       {{"requirement-usage-only-one-subject", 1, "Requirements may own at most one subject", "subject s;",
         {here("p", first_subject)}}}},
      {"requirement r;\nsatisfy r {\n    subject s;\n}", {}},
      {"case def C {\n    subject a;\n    subject b;\n}",
       {{"case-definition-only-one-subject", 1, "A case may own at most one subject", "subject b;",
         {here("subject a;", first_subject)}}}},
      {"use case def U {\n    objective o1;\n    objective o2;\n}",
       {{"case-definition-only-one-objective", 1, "A case may own at most one objective", "objective o2;",
         {here("objective o1;", "First objective declared here")}}}},
      {"case c {\n    subject a;\n    subject b;\n    objective o1;\n    objective o2;\n}",
       {{"case-usage-only-one-objective", 1, "A case may own at most one objective", "objective o2;",
         {here("objective o1;", "First objective declared here")}},
        {"case-usage-only-one-subject", 1, "A case may own at most one subject", "subject b;",
         {here("subject a;", first_subject)}}}},
      {"rendering r1;\nrendering r2;\nview def V {\n    render r1;\n    render r2;\n}",
       {{"view-definition-only-one-view-rendering", 1, "A view definition may have at most one view rendering",
         "render r2;", {here("render r1;", "First view rendering declared here")}}}},
      {"rendering r1;\nrendering r2;\nview v {\n    render r1;\n    render r2;\n}",
       {{"view-usage-only-one-view-rendering", 1, "A view usage may have at most one view rendering", "render r2;",
         {here("render r1;", "First view rendering declared here")}}}},
      // Other memberships are never counted.
      {"requirement def R {\n    subject s;\n    actor a;\n    actor b;\n    stakeholder h;\n    stakeholder i;\n"
       "    require constraint c;\n    require constraint d;\n    in x;\n    in y;\n}",
       {}},
  });
}

TEST(SysmlRulesII, SubjectPositionOnText) {
  const std::string position = "Subject must be the first input parameter";
  run_text_rows({
      {"requirement def R {\n    subject s;\n    in x;\n}", {}},
      // No subject: at the definition.
      {"requirement def R {\n    in x;\n}",
       {{"requirement-definition-subject-parameter-position", 1, position, "requirement def R {\n    in x;\n}",
         {here("in x;", "First input declared here")}}}},
      {"case def C {\n    in x;\n    subject s;\n}",
       {{"case-definition-subject-parameter-position", 1, position, "subject s;",
         {here("in x;", "First input declared here")}}}},
      {"requirement r {\n    inout x;\n    subject s;\n}",
       {{"requirement-usage-subject-parameter-position", 1, position, "subject s;",
         {here("inout x;", "First input declared here")}}}},
      {"case c {\n    in x;\n    subject s;\n    subject t;\n}",
       {{"case-usage-only-one-subject", 1, "A case may own at most one subject", "subject t;",
         {here("subject s;", "First subject declared here")}},
        {"case-usage-subject-parameter-position", 1, position, "subject s;",
         {here("in x;", "First input declared here")}}}},
      {"requirement def R {\n    out o;\n    subject s;\n}", {}},
      // A requirement supertype (here the library's) ends the search.
      {"requirement def R;\nrequirement r : R;", {}},
      {"part def S {\n    in x;\n}\ncase def C :> S;",
       {{"case-definition-subject-parameter-position", 1, position, "case def C :> S;",
         {here("in x;", "First input inherited from here")}}}},
      {"part p;\nrequirement r;\nsatisfy r by p {\n    in x;\n}", {}},
  });
}

TEST(SysmlRulesII, ReferencesOnText) {
  const auto attribute = [](std::string code, std::string message) {
    return Finding{std::move(code), 1, std::move(message), "x", {here("x", "Referenced AttributeUsage declared here")}};
  };
  run_text_rows({
      {"attribute x;\npart p {\n    event x;\n}",
       {attribute("event-occurrence-usage-reference", "Event occurrence usage must reference an occurrence usage")}},
      {"occurrence x;\npart p {\n    event x;\n}", {}},
      {"part p {\n    event occurrence e;\n}", {}},
      {"attribute x;\npart p {\n    perform x;\n}",
       {attribute("perform-action-usage-reference", "A perform action must reference an action usage")}},
      {"action x;\npart p {\n    perform x;\n}", {}},
      {"action a {\n    action b;\n}\npart p {\n    perform a.b;\n}", {}},
      {"attribute q {\n    attribute b;\n}\npart p {\n    perform q.b;\n}",
       {{"perform-action-usage-reference", 1, "A perform action must reference an action usage", "q.b",
         {here("b", "Referenced AttributeUsage declared here")}}}},
      {"attribute x;\npart p {\n    exhibit x;\n}",
       {attribute("exhibit-state-usage-reference", "An exhibit state must reference another state")}},
      {"state x;\npart p {\n    exhibit x;\n}", {}},
      {"state s;\npart q {\n    exhibit state x : s;\n}\npart p {\n    exhibit q.x;\n}", {}},
      {"attribute x;\npart p {\n    assert x;\n}",
       {attribute("assert-constraint-usage-reference", "An assert constraint usage must reference a constraint")}},
      {"requirement x;\npart p {\n    assert x;\n}", {}},
      {"attribute x;\npart p;\nsatisfy x by p;",
       {attribute("satisfy-requirement-usage-reference",
                  "Satisfy requirement usage must reference another requirement")}},
      {"concern x;\npart p;\nsatisfy x by p;", {}},
      {"attribute x;\nuse case u {\n    include x;\n}",
       {attribute("include-use-case-usage-reference",
                  "An include use case usage must reference another use case usage")}},
      {"use case x;\nuse case u {\n    include x;\n}", {}},
  });
}

TEST(SysmlRulesII, AReferenceIntoTheLibrary) {
  // The related entry carries the library document's name.
  const std::vector<Finding> findings = validate_text("part p {\n    perform SI::metre;\n}");
  ASSERT_EQ(findings.size(), 1U);
  EXPECT_EQ(findings[0].text, "SI::metre");
  ASSERT_EQ(findings[0].related.size(), 1U);
  EXPECT_EQ(findings[0].related[0].file, "SI.sysml");
  EXPECT_EQ(findings[0].related[0].message, "Referenced AttributeUsage declared here");
}

TEST(SysmlRulesII, AnUnresolvedReferenceHasNoEntry) {
  // The usage is reported; its placeholder lies in no document of the
  // user's, so no related entry points there.
  SnippetOptions options;
  options.codes = group_codes();
  options.allow_build_diagnostics = true;
  EXPECT_EQ(validate_snippets({Snippet{"snippet.sysml", "part p {\n    perform undefined;\n}", Lang::SysML}}, options),
            (std::vector<Finding>{{"perform-action-usage-reference", 1,
                                   "A perform action must reference an action usage", "undefined", {}}}));
}

TEST(SysmlRulesII, PortsOnText) {
  run_text_rows({
      {"port def P {\n    part p;\n    attribute a;\n    ref part q;\n    port r;\n    part s;\n}",
       {{"port-definition-owned-usages-not-composite", 1,
         "Owned usages of a port definition other than ports must be referential", "part p;", {}},
        {"port-definition-owned-usages-not-composite", 1,
         "Owned usages of a port definition other than ports must be referential", "part s;", {}}}},
      {"port p {\n    part x;\n    ref part y;\n    port z;\n}",
       {{"port-usage-nested-usages-not-composite", 1,
         "Owned usages of a port usage other than ports must be referential", "part x;", {}}}},
      // Inherited ones are the supertype's to answer for.
      {"part def Q {\n    part p;\n}\nport def P :> Q;", {}},
      {"port def P {\n    port q {\n        port r;\n    }\n}", {}},
  });
}

// -- Edited models ------------------------------------------------------------------------------

struct EditRow {
  std::string name;
  std::string text;
  std::function<void(SysMLDocument&)> edit;
  std::string code;
  /// The one message expected; empty: no finding of the code.
  std::string message;
};

/// Validates each row's edited model with every SysML rule registered (no
/// contract failure whatever the edit), then compares the row's code.
void run_edit_rows(const std::vector<EditRow>& rows) {
  for (const EditRow& row : rows) {
    SCOPED_TRACE(row.name);
    SnippetOptions options;
    options.edit = [&row](std::span<SysMLDocument* const> models) { row.edit(*models[0]); };
    const std::vector<Finding> all = validate_snippets({Snippet{"edit.sysml", row.text, Lang::SysML}}, options);
    std::vector<std::string> messages;
    for (const Finding& finding : all) {
      if (finding.code == row.code) messages.push_back(finding.message);
    }
    EXPECT_EQ(messages, row.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.message});
  }
}

/// Empties the named slots of the first element of `kind`.
std::function<void(SysMLDocument&)> empty_slots(Types kind, std::vector<std::string_view> slots,
                                                std::optional<bool> implied_included = std::nullopt) {
  return [kind, slots, implied_included](SysMLDocument& model) {
    Element* owner = find(model, kind);
    ASSERT_NE(owner, nullptr);
    for (const std::string_view slot : slots) {
      const SlotInfo* info = find_slot(kind, slot);
      ASSERT_NE(info, nullptr) << slot;
      SlotHandle(*owner, *info).remove_member_element();
    }
    if (implied_included.has_value()) owner->set_sema_state(*implied_included ? 2 : 0);
  };
}

/// Fills the named slots with new members and empties the others named.
std::function<void(SysMLDocument&)> set_slots(Types kind, std::vector<std::string_view> filled,
                                              std::vector<std::string_view> emptied) {
  return [kind, filled, emptied](SysMLDocument& model) {
    Element* owner = find(model, kind);
    ASSERT_NE(owner, nullptr);
    for (const std::string_view slot : filled) {
      const SlotInfo* info = find_slot(kind, slot);
      ASSERT_NE(info, nullptr) << slot;
      static_cast<void>(SlotHandle(*owner, *info).add_member_element());
    }
    for (const std::string_view slot : emptied) {
      const SlotInfo* info = find_slot(kind, slot);
      ASSERT_NE(info, nullptr) << slot;
      SlotHandle(*owner, *info).remove_member_element();
    }
  };
}

TEST(SysmlRulesII, EmptiedActionSlots) {
  const std::string accept = "action a {\n    accept s : ScalarValues::Boolean via a;\n}";
  const std::string assign = "action a {\n    attribute x;\n    assign x := 1;\n}";
  const std::string for_loop = "action a {\n    for i in (1, 2) { }\n}";
  const std::string if_action = "action a {\n    if true { }\n}";
  const std::string while_loop = "action a {\n    while true { }\n}";
  const std::string for_message = "A for loop action must have two input parameters, missing: {}";
  const std::string while_message = "A while action must have at least two input parameters, missing: {}";
  const auto fill = [](std::string format, std::string_view names) {
    return format.replace(format.find("{}"), 2, names);
  };
  using T = Types;
  run_edit_rows({
      {"accept untouched", accept, empty_slots(T::AcceptActionUsage, {}), "accept-action-usage-parameters", ""},
      {"accept without payload, with receiver", accept, empty_slots(T::AcceptActionUsage, {"payload"}),
       "accept-action-usage-parameters", "An accept action must have a `payload` parameter"},
      {"assign without referent", assign, empty_slots(T::AssignmentActionUsage, {"referent"}),
       "assignment-action-usage-referent", "An assignment action must have a referent"},
      {"for without variable", for_loop, empty_slots(T::ForLoopActionUsage, {"loop_variable"}),
       "for-loop-action-usage-loop-variable", "A for loop action must have a loop variable"},
      {"for without anything: the variable", for_loop,
       empty_slots(T::ForLoopActionUsage, {"loop_variable", "seq", "body_action"}),
       "for-loop-action-usage-loop-variable", "A for loop action must have a loop variable"},
      {"for without anything: the parameters", for_loop,
       empty_slots(T::ForLoopActionUsage, {"loop_variable", "seq", "body_action"}),
       "for-loop-action-usage-parameters", fill(for_message, "sequence, body action")},
      {"for without body", for_loop, empty_slots(T::ForLoopActionUsage, {"body_action"}),
       "for-loop-action-usage-parameters", fill(for_message, "body action")},
      {"if without then", if_action, empty_slots(T::IfActionUsage, {"then_action"}), "if-action-usage-parameters",
       "An if action must have at least two input parameters, missing: then action"},
      {"if without both", if_action, empty_slots(T::IfActionUsage, {"if_argument", "then_action"}),
       "if-action-usage-parameters",
       "An if action must have at least two input parameters, missing: if argument, then action"},
      {"while without condition", while_loop, empty_slots(T::WhileLoopActionUsage, {"while_argument"}, false),
       "while-loop-action-usage-parameters", fill(while_message, "while argument")},
      {"while without condition, implied included", while_loop,
       empty_slots(T::WhileLoopActionUsage, {"while_argument"}, true), "while-loop-action-usage-parameters", ""},
      {"while without both, implied included", while_loop,
       empty_slots(T::WhileLoopActionUsage, {"while_argument", "body_action"}, true),
       "while-loop-action-usage-parameters", fill(while_message, "body action")},
      {"while without both", while_loop,
       empty_slots(T::WhileLoopActionUsage, {"while_argument", "body_action"}, false),
       "while-loop-action-usage-parameters", fill(while_message, "while argument, body action")},
  });
}

TEST(SysmlRulesII, TransitionParameters) {
  const std::string text =
      "state def S {\n    state A;\n    state B;\n    transition first A accept ScalarValues::Boolean then B;\n}";
  const std::string code = "transition-usage-parameters";
  using T = Types;
  run_edit_rows({
      {"complete", text, set_slots(T::TransitionUsage, {"transition_link_source", "payload"}, {}), code, ""},
      {"triggered, no payload", text, set_slots(T::TransitionUsage, {"transition_link_source"}, {"payload"}), code,
       "Transition usage with a trigger must have two input parameters, missing: payload"},
      {"triggered, neither", text, set_slots(T::TransitionUsage, {}, {"transition_link_source", "payload"}), code,
       "Transition usage with a trigger must have two input parameters, missing: transition link source, payload"},
      {"no trigger, no payload: not asked", text,
       set_slots(T::TransitionUsage, {"transition_link_source"}, {"trigger_action", "payload"}), code, ""},
      {"no trigger, no source", text,
       set_slots(T::TransitionUsage, {}, {"trigger_action", "payload", "transition_link_source"}), code,
       "Transition usage must have an input parameter, missing: transition link source"},
  });
}

/// Adds a `kind` feature to the first element of `owner_kind` through a
/// `membership_kind`, with `direction` when given.
std::function<void(SysMLDocument&)> add_member(Types owner_kind, Types element_kind, Types membership_kind,
                                               std::optional<FeatureDirectionKind> direction = std::nullopt,
                                               std::string_view owner_name = {}) {
  return [=](SysMLDocument& model) {
    Element* owner = find(model, owner_kind, owner_name);
    ASSERT_NE(owner, nullptr);
    Element* element =
        static_cast<Namespace&>(*owner).children().emplace_element(element_kind, membership_kind).element;
    ASSERT_NE(element, nullptr);
    if (direction.has_value()) static_cast<Feature&>(*element).set_direction(direction);
  };
}

TEST(SysmlRulesII, SendParameters) {
  // `to` alone leaves an empty sender parameter: text fills all three
  // slots.
  const std::string send = "attribute x;\npart y;\naction a {\n    send x to y;\n}";
  const std::string code = "send-action-parameters";
  const std::string one_more = "A send action must have at least 2 owned input parameters, expected 1 more";
  using T = Types;
  using D = FeatureDirectionKind;
  const auto without_sender = [](std::function<void(SysMLDocument&)> then) {
    return [then](SysMLDocument& model) {
      empty_slots(T::SendActionUsage, {"sender"})(model);
      then(model);
    };
  };
  const auto body = [&](Types element, Types membership, std::optional<D> direction = std::nullopt) {
    return without_sender(add_member(T::SendActionUsage, element, membership, direction));
  };
  run_edit_rows({
      {"text-built", send, empty_slots(T::SendActionUsage, {}), code, ""},
      {"the receiver does not count", send, empty_slots(T::SendActionUsage, {"sender"}), code, one_more},
      {"nothing at all", send, empty_slots(T::SendActionUsage, {"payload", "sender", "receiver"}), code,
       "A send action must have at least 2 owned input parameters, expected 2 more"},
      {"an in feature", send, body(T::ReferenceUsage, T::FeatureMembership, D::In), code, ""},
      {"an inout feature", send, body(T::ReferenceUsage, T::FeatureMembership, D::Inout), code, ""},
      {"an out feature", send, body(T::ReferenceUsage, T::FeatureMembership, D::Out), code, one_more},
      {"a feature without direction", send, body(T::ReferenceUsage, T::FeatureMembership), code, one_more},
      {"a parameter of any direction", send, body(T::ReferenceUsage, T::ParameterMembership, D::Out), code, ""},
      // Models from other formats: a feature membership holding no feature
      // counts for nothing.
      {"a feature membership of a package", send, body(T::Package, T::FeatureMembership), code, one_more},
  });
}

TEST(SysmlRulesII, MembershipsWhereTextCannotPutThem) {
  const std::string text = "package Q;\npart p;\nview def V;\nstate s;\ncase c;";
  using T = Types;
  const auto under_p = [](Types element, Types membership) {
    return add_member(T::PartUsage, element, membership, std::nullopt, "p");
  };
  run_edit_rows({
      {"control node", text, under_p(T::MergeNode, T::OwningMembership), "control-node-owning-type",
       "Control node must be owned by an action definition or action usage"},
      {"control node in a case", text, add_member(T::CaseUsage, T::ForkNode, T::FeatureMembership),
       "control-node-owning-type", ""},
      {"state subaction", text, under_p(T::ActionUsage, T::StateSubactionMembership),
       "state-subaction-membership-owning-type",
       "State subaction membership must be owned by a state definition or state usage"},
      {"transition feature in a state", text,
       add_member(T::StateUsage, T::AcceptActionUsage, T::TransitionFeatureMembership),
       "transition-feature-membership-owning-type",
       "Transition feature membership must be owned by a transition usage"},
      {"actor", text, under_p(T::PartUsage, T::ActorMembership), "actor-membership-owning-type",
       "Actor membership must be owned by a requirement or a case"},
      {"actor in a case", text, add_member(T::CaseUsage, T::PartUsage, T::ActorMembership),
       "actor-membership-owning-type", ""},
      {"requirement constraint", text, under_p(T::ConstraintUsage, T::RequirementConstraintMembership),
       "requirement-constraint-membership-owning-type",
       "Requirement constraint membership must be owned by a requirement"},
      {"framed concern in a case", text, add_member(T::CaseUsage, T::ConcernUsage, T::FramedConcernMembership),
       "requirement-constraint-membership-owning-type",
       "Requirement constraint membership must be owned by a requirement"},
      {"subject", text, under_p(T::ReferenceUsage, T::SubjectMembership), "subject-membership-owning-type",
       "Subject membership must be owned by a requirement or a case"},
      {"stakeholder", text, under_p(T::PartUsage, T::StakeholderMembership), "stakeholder-membership-owning-type",
       "Stakeholder membership must be owned by a requirement"},
      {"objective", text, under_p(T::RequirementUsage, T::ObjectiveMembership), "objective-membership-owning-type",
       "Objective membership must be owned by a case"},
      {"view rendering", text, under_p(T::RenderingUsage, T::ViewRenderingMembership),
       "view-rendering-membership-owning-type",
       "The owning type of a view rendering membership must be a view definition or a view usage"},
      {"view rendering in a view definition", text,
       add_member(T::ViewDefinition, T::RenderingUsage, T::ViewRenderingMembership),
       "view-rendering-membership-owning-type", ""},
      {"view rendering in a package", text, add_member(T::Package, T::RenderingUsage, T::ViewRenderingMembership),
       "view-rendering-membership-owning-type", ""},
      {"variant in a package", text, add_member(T::Package, T::PartUsage, T::VariantMembership),
       "variant-membership-owning-namespace", "A variant must be an owned member of a variation"},
      {"requirement verification in a case", text,
       add_member(T::CaseUsage, T::RequirementUsage, T::RequirementVerificationMembership),
       "requirement-verification-membership-owning-type",
       "A requirement verification must be owned by an objective requirement usage"},
      {"requirement verification in a case: the constraint rule too", text,
       add_member(T::CaseUsage, T::RequirementUsage, T::RequirementVerificationMembership),
       "requirement-constraint-membership-owning-type",
       "Requirement constraint membership must be owned by a requirement"},
      // A membership made by a program and never placed: only the
      // verification rule asks for a parent.
      {"requirement verification without parent", text,
       [](SysMLDocument& model) { static_cast<void>(model.create_element(T::RequirementVerificationMembership)); },
       "requirement-verification-membership-owning-type",
       "A requirement verification must be owned by an objective requirement usage"},
      {"requirement verification without parent: no owner to judge", text,
       [](SysMLDocument& model) { static_cast<void>(model.create_element(T::RequirementVerificationMembership)); },
       "requirement-constraint-membership-owning-type", ""},
      {"expose", text,
       [](SysMLDocument& model) {
         Element* p = find(model, T::PartUsage, "p");
         Element* q = find(model, T::Package, "Q");
         ASSERT_NE(p, nullptr);
         ASSERT_NE(q, nullptr);
         static_cast<void>(static_cast<Namespace&>(*p).children().emplace_relationship(
             detail::RelatedElements::EmplaceArgs{*q, T::NamespaceExpose}));
       },
       "expose-owning-namespace", "Expose must be owned by a view usage"},
  });
}

TEST(SysmlRulesII, CompositeMembers) {
  using T = Types;
  run_edit_rows({
      {"text-built requirement constraint", "requirement def R {\n    require constraint c;\n}",
       empty_slots(T::RequirementDefinition, {}), "requirement-constraint-membership-is-composite", ""},
      {"a referential constraint", "requirement def R;",
       add_member(T::RequirementDefinition, T::ReferenceUsage, T::RequirementConstraintMembership),
       "requirement-constraint-membership-is-composite", "A requirement constraint must be composite"},
      {"no feature: as missing", "requirement def R;",
       add_member(T::RequirementDefinition, T::Package, T::FramedConcernMembership),
       "requirement-constraint-membership-is-composite", "A requirement constraint must be composite"},
      {"text-built objective", "case def C {\n    objective o;\n}", empty_slots(T::CaseDefinition, {}),
       "objective-membership-is-composite", ""},
      {"an objective membership without member", "case def C {\n    objective o;\n}",
       [](SysMLDocument& model) {
         Element* membership = find(model, Types::ObjectiveMembership);
         ASSERT_NE(membership, nullptr);
         static_cast<Membership&>(*membership).reset_related_element(true);
       },
       "objective-membership-is-composite", "An objective must be composite"},
      {"a referential objective", "case def C;",
       add_member(T::CaseDefinition, T::ReferenceUsage, T::ObjectiveMembership), "objective-membership-is-composite",
       "An objective must be composite"},
      // A feature membership holding no feature is passed over.
      {"port definition with a package member", "port def P;",
       add_member(T::PortDefinition, T::Package, T::FeatureMembership), "port-definition-owned-usages-not-composite",
       ""},
  });
}

TEST(SysmlRulesII, NoFeatureWhereAFeatureBelongs) {
  using T = Types;
  run_edit_rows({
      // An inherited input is searched among feature members only.
      {"supertype with a package member", "part def S;\ncase def C :> S;",
       add_member(T::PartDefinition, T::Package, T::FeatureMembership),
       "case-definition-subject-parameter-position", ""},
      {"reference subsetting of a definition", "part def Q;\npart p {\n    event occurrence e;\n}",
       [](SysMLDocument& model) {
         Element* e = find(model, T::EventOccurrenceUsage);
         Element* q = find(model, T::PartDefinition, "Q");
         ASSERT_NE(e, nullptr);
         ASSERT_NE(q, nullptr);
         static_cast<void>(static_cast<Type&>(*e).heritage().emplace_relationship_at(
             0, detail::RelatedElements::EmplaceArgs{*q, T::ReferenceSubsetting}));
       },
       "event-occurrence-usage-reference", ""},
  });
}


TEST(SysmlRulesII, OnlyTheFirstReferenceCounts) {
  const std::string text = "action x;\nattribute y;\npart p {\n    perform x;\n}";
  const auto add_reference = [](std::size_t position) {
    return [position](SysMLDocument& model) {
      auto* perform = static_cast<Type*>(find(model, Types::PerformActionUsage));
      Element* y = find(model, Types::AttributeUsage, "y");
      ASSERT_NE(perform, nullptr);
      ASSERT_NE(y, nullptr);
      const std::size_t at = std::min(position, perform->heritage_list().size());
      static_cast<void>(perform->heritage().emplace_relationship_at(
          at, detail::RelatedElements::EmplaceArgs{*y, Types::ReferenceSubsetting}));
    };
  };
  run_edit_rows({
      {"a second one to an attribute", text, add_reference(100), "perform-action-usage-reference", ""},
      {"a first one to an attribute", text, add_reference(0), "perform-action-usage-reference",
       "A perform action must reference an action usage"},
  });
}

TEST(SysmlRulesII, NoInputAnywhere) {
  // Text gives every requirement its library supertype, a requirement that
  // ends the search; without it nothing is an input.
  const auto without_supertypes = [](Types kind) {
    return [kind](SysMLDocument& model) {
      Element* element = find(model, kind);
      ASSERT_NE(element, nullptr);
      sema::remove_implied_relationships(static_cast<Type&>(*element));
    };
  };
  const std::string missing = "Subject must be the first input parameter but is missing";
  run_edit_rows({
      {"a requirement definition", "requirement def R;", without_supertypes(Types::RequirementDefinition),
       "requirement-definition-subject-parameter-position", missing},
      {"a part definition above", "part def S;\ncase def C :> S;", without_supertypes(Types::CaseDefinition),
       "case-definition-subject-parameter-position", missing},
      {"with the library supertype", "requirement def R;", empty_slots(Types::RequirementDefinition, {}),
       "requirement-definition-subject-parameter-position", ""},
  });
}

// -- Registration and texts ---------------------------------------------------------------------

TEST(SysmlRulesII, RegisteredInOneBlock) {
  const std::span<const std::string_view> codes = rules_ii::codes();
  ASSERT_EQ(codes.size(), 42U);
  const std::span<const RuleRow> rows = sysml_rule_rows();
  const auto first = std::ranges::find_if(rows, [&](const RuleRow& row) { return row.code == codes[0]; });
  ASSERT_NE(first, rows.end());
  ASSERT_GE(static_cast<std::size_t>(rows.end() - first), codes.size());
  for (std::size_t i = 0; i < codes.size(); ++i) EXPECT_EQ(first[i].code, codes[i]);
  const auto registry = make_sysml_registry_st(nullptr);
  for (const std::string_view code : codes) {
    SCOPED_TRACE(code);
    const auto rule = registry->find(StringID(code));
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->code().view(), code);
    EXPECT_FALSE(rule->find_code(StringID(code)).documentation.empty());
  }
  // Each rule visits its own kinds: the three derived kinds of event
  // occurrence usage go to their own rules only.
  EXPECT_EQ(rules_ii::RuleObject<EventOccurrenceUsageReference>::kinds, KindSet{Types::EventOccurrenceUsage});
  EXPECT_EQ(rules_ii::RuleObject<PerformActionUsageReference>::kinds, KindSet{Types::PerformActionUsage});
  EXPECT_EQ(rules_ii::RuleObject<RequirementUsageOnlyOneSubject>::kinds.count(), 4U);
  EXPECT_EQ(rules_ii::RuleObject<CaseUsageSubjectParameterPosition>::kinds.count(), 5U);
  EXPECT_EQ(rules_ii::RuleObject<ExposeOwningNamespace>::kinds.count(), 2U);
  EXPECT_EQ(rules_ii::requirements_and_cases.count(), 16U);
  EXPECT_EQ(ControlNodeOwningType::owners.count(), 34U);
  EXPECT_EQ(PerformActionUsageReference::accepted.count(), 26U);
  EXPECT_EQ(EventOccurrenceUsageReference::accepted.count(), 43U);
}

/// The `sysml` blocks of a text's examples: each line with "// error: M"
/// gets one finding of the code with message M covering text on that line;
/// nothing else.
TEST(SysmlRulesII, TheTextsExamples) {
  const auto registry = make_sysml_registry_st(nullptr);
  for (const std::string_view code : rules_ii::codes()) {
    SCOPED_TRACE(code);
    const std::string_view text = registry->find(StringID(code))->find_code(StringID(code)).documentation;
    const std::size_t examples = text.find("## Example");
    ASSERT_NE(examples, std::string_view::npos);
    std::size_t at = examples;
    int blocks = 0;
    while ((at = text.find("```sysml\n", at)) != std::string_view::npos) {
      at += 9;
      const std::size_t end = text.find("```", at);
      ASSERT_NE(end, std::string_view::npos);
      const std::string block(text.substr(at, end - at));
      at = end + 3;
      ++blocks;
      SCOPED_TRACE(block);
      std::vector<std::pair<std::string, std::string>> expected;  // line, message
      std::size_t line_start = 0;
      while (line_start < block.size()) {
        std::size_t line_end = block.find('\n', line_start);
        if (line_end == std::string::npos) line_end = block.size();
        const std::string line = block.substr(line_start, line_end - line_start);
        if (const std::size_t mark = line.find("// error: "); mark != std::string::npos) {
          expected.emplace_back(line.substr(0, mark), line.substr(mark + 10));
        }
        line_start = line_end + 1;
      }
      const std::vector<Finding> findings = validate_snippet(block, Lang::SysML, {std::string(code)});
      ASSERT_EQ(findings.size(), expected.size());
      for (std::size_t i = 0; i < findings.size(); ++i) {
        EXPECT_EQ(findings[i].message, expected[i].second);
        const std::string first_line = findings[i].text.substr(0, findings[i].text.find('\n'));
        EXPECT_NE(expected[i].first.find(first_line), std::string::npos) << findings[i].text;
      }
    }
    // Analysis gives every text transition its link source: the rule has
    // no text example, only edited transitions.
    if (code != "transition-usage-parameters") EXPECT_GT(blocks, 0);
  }
}

TEST(SysmlRulesII, TheCorpusFindingsAreTheReviewedOnes) {
  expect_corpus_golden(group_codes(), "corpus-sysml-2.txt");
}

TEST(SysmlRulesII, TheLibraryPasses) {
  SnippetOptions options;
  options.codes = text_codes();
  EXPECT_EQ(validate_library(options), std::vector<Finding>{});
}

}  // namespace
}  // namespace vorlan::sysml::testing
