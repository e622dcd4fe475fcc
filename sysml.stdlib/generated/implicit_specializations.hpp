// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vorlan::sysml::stdlib {

/// The library types and features that semantic analysis adds as implicit
/// specialisations, in value order; the value indexes the cache's entries.
enum class ImplicitSupertype : std::uint8_t {
  LinksLink = 0,  // Links::Link
  LinksBinaryLink = 1,  // Links::BinaryLink
  ObjectsLinkObject = 2,  // Objects::LinkObject
  ObjectsBinaryLinkObject = 3,  // Objects::BinaryLinkObject
  PerformancesPerformance = 4,  // Performances::Performance
  LinksSelfLinks = 5,  // Links::selfLinks
  PerformancesBooleanEvaluations = 6,  // Performances::booleanEvaluations
  OccurrencesOccurrence = 7,  // Occurrences::Occurrence
  BaseAnything = 8,  // Base::Anything
  LinksLinks = 9,  // Links::links
  LinksBinaryLinks = 10,  // Links::binaryLinks
  ObjectsLinkObjects = 11,  // Objects::linkObjects
  ObjectsBinaryLinkObjects = 12,  // Objects::binaryLinkObjects
  PerformancesConstructorEvaluations = 13,  // Performances::constructorEvaluations
  BaseDataValue = 14,  // Base::DataValue
  PerformancesEvaluations = 15,  // Performances::evaluations
  PerformancesPerformanceEnclosedPerformances = 16,  // Performances::Performance::enclosedPerformances
  BaseThings = 17,  // Base::things
  BaseDataValues = 18,  // Base::dataValues
  OccurrencesOccurrences = 19,  // Occurrences::occurrences
  OccurrencesOccurrenceSuboccurrences = 20,  // Occurrences::Occurrence::suboccurrences
  OccurrencesOccurrencePortions = 21,  // Occurrences::Occurrence::portions
  ObjectsObjects = 22,  // Objects::objects
  ObjectsObjectSubobjects = 23,  // Objects::Object::subobjects
  LinksLinkParticipant = 24,  // Links::Link::participant
  FeatureReferencingPerformancesFeatureAccessPerformanceOnOccurrenceStartingAt = 25,  // FeatureReferencingPerformances::FeatureAccessPerformance::onOccurrence::startingAt
  FeatureReferencingPerformancesFeatureAccessPerformanceOnOccurrenceStartingAtAccessedFeature = 26,  // FeatureReferencingPerformances::FeatureAccessPerformance::onOccurrence::startingAt::accessedFeature
  ControlFunctionsDotSourceTarget = 27,  // ControlFunctions::.::source::target
  PerformancesEvaluation = 28,  // Performances::Evaluation
  PerformancesTrueEvaluations = 29,  // Performances::trueEvaluations
  PerformancesFalseEvaluations = 30,  // Performances::falseEvaluations
  TransfersTransferPayload = 31,  // Transfers::Transfer::payload
  TransfersTransfers = 32,  // Transfers::transfers
  TransfersFlowTransfers = 33,  // Transfers::flowTransfers
  PerformancesPerformanceSubperformances = 34,  // Performances::Performance::subperformances
  ObjectsObjectOwnedPerformances = 35,  // Objects::Object::ownedPerformances
  TransfersTransferSourceSourceOutput = 36,  // Transfers::Transfer::source::sourceOutput
  TransfersTransferTargetTargetInput = 37,  // Transfers::Transfer::target::targetInput
  PerformancesLiteralBooleanEvaluations = 38,  // Performances::literalBooleanEvaluations
  PerformancesLiteralEvaluations = 39,  // Performances::literalEvaluations
  PerformancesLiteralIntegerEvaluations = 40,  // Performances::literalIntegerEvaluations
  PerformancesLiteralRationalEvaluations = 41,  // Performances::literalRationalEvaluations
  PerformancesLiteralStringEvaluations = 42,  // Performances::literalStringEvaluations
  MetaobjectsMetaobject = 43,  // Metaobjects::Metaobject
  MetaobjectsMetaobjects = 44,  // Metaobjects::metaobjects
  MetaobjectsMetaobjectAnnotatedElement = 45,  // Metaobjects::Metaobject::annotatedElement
  MetaobjectsSemanticMetadataBaseType = 46,  // Metaobjects::SemanticMetadata::baseType
  PerformancesMetadataAccessEvaluations = 47,  // Performances::metadataAccessEvaluations
  BaseNaturals = 48,  // Base::naturals
  BaseExactlyOne = 49,  // Base::exactlyOne
  BaseZeroOrOne = 50,  // Base::zeroOrOne
  PerformancesNullEvaluations = 51,  // Performances::nullEvaluations
  PerformancesBooleanEvaluation = 52,  // Performances::BooleanEvaluation
  PerformancesPerformances = 53,  // Performances::performances
  OccurrencesOccurrenceIncomingTransfers = 54,  // Occurrences::Occurrence::incomingTransfers
  FeatureReferencingPerformancesFeatureWritePerformance = 55,  // FeatureReferencingPerformances::FeatureWritePerformance
  ObjectsObject = 56,  // Objects::Object
  OccurrencesHappensBeforeLinks = 57,  // Occurrences::happensBeforeLinks
  TransfersFlowTransfersBefore = 58,  // Transfers::flowTransfersBefore
  ActionsAcceptActions = 59,  // Actions::acceptActions
  ActionsActionAcceptSubactions = 60,  // Actions::Action::acceptSubactions
  ActionsAction = 61,  // Actions::Action
  ActionsActions = 62,  // Actions::actions
  ActionsActionSubactions = 63,  // Actions::Action::subactions
  PartsPartOwnedActions = 64,  // Parts::Part::ownedActions
  StatesStateActionEntryAction = 65,  // States::StateAction::entryAction
  StatesStateActionDoAction = 66,  // States::StateAction::doAction
  StatesStateActionExitAction = 67,  // States::StateAction::exitAction
  ActionsTransitionActionAccepter = 68,  // Actions::TransitionAction::accepter
  TransitionPerformancesTransitionPerformanceGuard = 69,  // TransitionPerformances::TransitionPerformance::guard
  ActionsTransitionActionEffect = 70,  // Actions::TransitionAction::effect
  AllocationsAllocation = 71,  // Allocations::Allocation
  AllocationsAllocations = 72,  // Allocations::allocations
  AnalysisCasesAnalysisCase = 73,  // AnalysisCases::AnalysisCase
  AnalysisCasesAnalysisCases = 74,  // AnalysisCases::analysisCases
  AnalysisCasesAnalysisCaseSubAnalysisCases = 75,  // AnalysisCases::AnalysisCase::subAnalysisCases
  ConstraintsAssertedConstraintChecks = 76,  // Constraints::assertedConstraintChecks
  ConstraintsNegatedConstraintChecks = 77,  // Constraints::negatedConstraintChecks
  ActionsAssignmentActions = 78,  // Actions::assignmentActions
  ActionsActionAssignments = 79,  // Actions::Action::assignments
  ActionsAssignmentAction = 80,  // Actions::AssignmentAction
  CalculationsCalculation = 81,  // Calculations::Calculation
  CalculationsCalculations = 82,  // Calculations::calculations
  CalculationsCalculationSubcalculations = 83,  // Calculations::Calculation::subcalculations
  CasesCase = 84,  // Cases::Case
  CasesCases = 85,  // Cases::cases
  CasesCaseSubcases = 86,  // Cases::Case::subcases
  RequirementsConcernCheck = 87,  // Requirements::ConcernCheck
  RequirementsConcernChecks = 88,  // Requirements::concernChecks
  RequirementsRequirementCheckConcerns = 89,  // Requirements::RequirementCheck::concerns
  ConnectionsConnection = 90,  // Connections::Connection
  ConnectionsBinaryConnection = 91,  // Connections::BinaryConnection
  ConnectionsConnections = 92,  // Connections::connections
  ConnectionsBinaryConnections = 93,  // Connections::binaryConnections
  ItemsItemSubparts = 94,  // Items::Item::subparts
  ConstraintsConstraintCheck = 95,  // Constraints::ConstraintCheck
  ConstraintsConstraintChecks = 96,  // Constraints::constraintChecks
  ItemsItemCheckedConstraints = 97,  // Items::Item::checkedConstraints
  RequirementsRequirementCheckAssumptions = 98,  // Requirements::RequirementCheck::assumptions
  RequirementsRequirementCheckConstraints = 99,  // Requirements::RequirementCheck::constraints
  ActionsActionDecisions = 100,  // Actions::Action::decisions
  OccurrencesOccurrenceTimeEnclosedOccurrences = 101,  // Occurrences::Occurrence::timeEnclosedOccurrences
  PartsPartExhibitedStates = 102,  // Parts::Part::exhibitedStates
  FlowsMessageAction = 103,  // Flows::MessageAction
  FlowsMessage = 104,  // Flows::Message
  FlowsFlows = 105,  // Flows::flows
  FlowsMessages = 106,  // Flows::messages
  OccurrencesOccurrenceTimeSlices = 107,  // Occurrences::Occurrence::timeSlices
  OccurrencesOccurrenceSnapshots = 108,  // Occurrences::Occurrence::snapshots
  ActionsForLoopActions = 109,  // Actions::forLoopActions
  ActionsActionForLoops = 110,  // Actions::Action::forLoops
  ActionsForLoopActionVar = 111,  // Actions::ForLoopAction::var
  ActionsActionForks = 112,  // Actions::Action::forks
  ActionsIfThenActions = 113,  // Actions::ifThenActions
  ActionsIfThenElseActions = 114,  // Actions::ifThenElseActions
  ActionsActionIfSubactions = 115,  // Actions::Action::ifSubactions
  UseCasesUseCaseIncludedUseCases = 116,  // UseCases::UseCase::includedUseCases
  PartsPartPerformedActions = 117,  // Parts::Part::performedActions
  InterfacesInterface = 118,  // Interfaces::Interface
  InterfacesBinaryInterface = 119,  // Interfaces::BinaryInterface
  InterfacesInterfaces = 120,  // Interfaces::interfaces
  InterfacesBinaryInterfaces = 121,  // Interfaces::binaryInterfaces
  ItemsItem = 122,  // Items::Item
  ItemsItems = 123,  // Items::items
  ItemsItemSubitems = 124,  // Items::Item::subitems
  ActionsActionJoins = 125,  // Actions::Action::joins
  MetadataMetadataItem = 126,  // Metadata::MetadataItem
  MetadataMetadataItems = 127,  // Metadata::metadataItems
  ActionsActionMerges = 128,  // Actions::Action::merges
  OccurrencesLife = 129,  // Occurrences::Life
  PartsPart = 130,  // Parts::Part
  PartsParts = 131,  // Parts::parts
  RequirementsRequirementCheckActors = 132,  // Requirements::RequirementCheck::actors
  RequirementsRequirementCheckStakeholders = 133,  // Requirements::RequirementCheck::stakeholders
  CasesCaseActors = 134,  // Cases::Case::actors
  PortsPort = 135,  // Ports::Port
  PortsPorts = 136,  // Ports::ports
  PartsPartOwnedPorts = 137,  // Parts::Part::ownedPorts
  PortsPortSubports = 138,  // Ports::Port::subports
  ViewsRendering = 139,  // Views::Rendering
  ViewsRenderings = 140,  // Views::renderings
  ViewsRenderingSubrenderings = 141,  // Views::Rendering::subrenderings
  ViewsViewViewRendering = 142,  // Views::View::viewRendering
  RequirementsRequirementCheck = 143,  // Requirements::RequirementCheck
  RequirementsRequirementChecks = 144,  // Requirements::requirementChecks
  RequirementsRequirementCheckSubrequirements = 145,  // Requirements::RequirementCheck::subrequirements
  VerificationCasesVerificationCaseObjRequirementVerifications = 146,  // VerificationCases::VerificationCase::obj::requirementVerifications
  RequirementsSatisfiedRequirementChecks = 147,  // Requirements::satisfiedRequirementChecks
  RequirementsNotSatisfiedRequirementChecks = 148,  // Requirements::notSatisfiedRequirementChecks
  ActionsSendActions = 149,  // Actions::sendActions
  ActionsActionSendSubactions = 150,  // Actions::Action::sendSubactions
  StatesStateAction = 151,  // States::StateAction
  StatesStateActions = 152,  // States::stateActions
  StatesStateActionSubstates = 153,  // States::StateAction::substates
  StatesStateActionExclusiveStates = 154,  // States::StateAction::exclusiveStates
  PartsPartOwnedStates = 155,  // Parts::Part::ownedStates
  ControlPerformancesDecisionPerformanceOutgoingHBLink = 156,  // ControlPerformances::DecisionPerformance::outgoingHBLink
  ControlPerformancesMergePerformanceIncomingHBLink = 157,  // ControlPerformances::MergePerformance::incomingHBLink
  FlowsSuccessionFlows = 158,  // Flows::successionFlows
  ActionsTerminateActions = 159,  // Actions::terminateActions
  ActionsActionTerminateSubactions = 160,  // Actions::Action::terminateSubactions
  ActionsTransitionActions = 161,  // Actions::transitionActions
  ActionsActionDecisionTransitions = 162,  // Actions::Action::decisionTransitions
  StatesStateActionStateTransitions = 163,  // States::StateAction::stateTransitions
  TriggersTriggerWhen = 164,  // Triggers::TriggerWhen
  TriggersTriggerAt = 165,  // Triggers::TriggerAt
  TriggersTriggerAfter = 166,  // Triggers::TriggerAfter
  UseCasesUseCase = 167,  // UseCases::UseCase
  UseCasesUseCases = 168,  // UseCases::useCases
  UseCasesUseCaseSubUseCases = 169,  // UseCases::UseCase::subUseCases
  VerificationCasesVerificationCase = 170,  // VerificationCases::VerificationCase
  VerificationCasesVerificationCases = 171,  // VerificationCases::verificationCases
  VerificationCasesVerificationCaseSubVerificationCases = 172,  // VerificationCases::VerificationCase::subVerificationCases
  ViewsView = 173,  // Views::View
  ViewsViews = 174,  // Views::views
  ViewsViewSubviews = 175,  // Views::View::subviews
  ViewsViewpointCheck = 176,  // Views::ViewpointCheck
  ViewsViewpointChecks = 177,  // Views::viewpointChecks
  ViewsViewViewpointSatisfactions = 178,  // Views::View::viewpointSatisfactions
  ActionsWhileLoopActions = 179,  // Actions::whileLoopActions
  ActionsActionWhileLoops = 180,  // Actions::Action::whileLoops
  TransitionPerformancesTransitionPerformanceTransitionLink = 181,  // TransitionPerformances::TransitionPerformance::transitionLink
  FlowsMessagePayload = 182,  // Flows::Message::payload
};
inline constexpr std::size_t implicit_supertype_count = 183;

/// The role in which an implicit supertype is asked for.
enum class ImplicitSpecializationKind : std::uint8_t {
  AccessedFeature = 0,
  ActionTransition = 1,
  After = 2,
  AnnotatedElement = 3,
  Assumption = 4,
  At = 5,
  Base = 6,
  BaseType = 7,
  Binary = 8,
  BinaryObject = 9,
  CaseActor = 10,
  CheckedConstraint = 11,
  Classifier = 12,
  Concern = 13,
  DataValue = 14,
  Decision = 15,
  Do = 16,
  Effect = 17,
  EnclosedPerformance = 18,
  Entry = 19,
  ExclusiveState = 20,
  Exit = 21,
  Feature = 22,
  FeatureWrite = 23,
  Flow = 24,
  Guard = 25,
  IfThenElse = 26,
  IncomingTransfer = 27,
  Life = 28,
  LoopVariable = 29,
  Merge = 30,
  Message = 31,
  Negated = 32,
  Object = 33,
  Occurrence = 34,
  OwnedAction = 35,
  OwnedPerformance = 36,
  OwnedPort = 37,
  Participant = 38,
  Payload = 39,
  PerformedAction = 40,
  Portion = 41,
  Requirement = 42,
  RequirementActor = 43,
  RequirementStakeholder = 44,
  Satisfied = 45,
  Snapshot = 46,
  SourceOutput = 47,
  StartingAt = 48,
  StateTransition = 49,
  SubAnalysisCase = 50,
  SubUseCase = 51,
  SubVerificationCase = 52,
  Subaction = 53,
  Subcalculation = 54,
  Subcase = 55,
  Subitem = 56,
  Subobject = 57,
  Suboccurrence = 58,
  Subpart = 59,
  Subperformance = 60,
  Subport = 61,
  Subrendering = 62,
  Subrequirement = 63,
  Substate = 64,
  Subview = 65,
  Target = 66,
  TargetInput = 67,
  Timeslice = 68,
  TransitionLink = 69,
  Trigger = 70,
  Verification = 71,
  ViewRendering = 72,
  When = 73,
};
inline constexpr std::size_t implicit_specialization_kind_count = 74;

namespace detail {

/// The text name of every role, by value.
inline constexpr std::array<std::string_view, 74> implicit_specialization_kind_names{
    "accessed_feature",
    "action_transition",
    "after",
    "annotated_element",
    "assumption",
    "at",
    "base",
    "base_type",
    "binary",
    "binary_object",
    "case_actor",
    "checked_constraint",
    "classifier",
    "concern",
    "data_value",
    "decision",
    "do",
    "effect",
    "enclosed_performance",
    "entry",
    "exclusive_state",
    "exit",
    "feature",
    "feature_write",
    "flow",
    "guard",
    "if_then_else",
    "incoming_transfer",
    "life",
    "loop_variable",
    "merge",
    "message",
    "negated",
    "object",
    "occurrence",
    "owned_action",
    "owned_performance",
    "owned_port",
    "participant",
    "payload",
    "performed_action",
    "portion",
    "requirement",
    "requirement_actor",
    "requirement_stakeholder",
    "satisfied",
    "snapshot",
    "source_output",
    "starting_at",
    "state_transition",
    "sub_analysis_case",
    "sub_use_case",
    "sub_verification_case",
    "subaction",
    "subcalculation",
    "subcase",
    "subitem",
    "subobject",
    "suboccurrence",
    "subpart",
    "subperformance",
    "subport",
    "subrendering",
    "subrequirement",
    "substate",
    "subview",
    "target",
    "target_input",
    "timeslice",
    "transition_link",
    "trigger",
    "verification",
    "view_rendering",
    "when",
};

/// The qualified-name segments of every implicit supertype, one after the
/// other; supertype v has the segments [offsets[v], offsets[v + 1]).
inline constexpr std::array<std::string_view, 446> implicit_supertype_segments{
    "Links", "Link",
    "Links", "BinaryLink",
    "Objects", "LinkObject",
    "Objects", "BinaryLinkObject",
    "Performances", "Performance",
    "Links", "selfLinks",
    "Performances", "booleanEvaluations",
    "Occurrences", "Occurrence",
    "Base", "Anything",
    "Links", "links",
    "Links", "binaryLinks",
    "Objects", "linkObjects",
    "Objects", "binaryLinkObjects",
    "Performances", "constructorEvaluations",
    "Base", "DataValue",
    "Performances", "evaluations",
    "Performances", "Performance", "enclosedPerformances",
    "Base", "things",
    "Base", "dataValues",
    "Occurrences", "occurrences",
    "Occurrences", "Occurrence", "suboccurrences",
    "Occurrences", "Occurrence", "portions",
    "Objects", "objects",
    "Objects", "Object", "subobjects",
    "Links", "Link", "participant",
    "FeatureReferencingPerformances", "FeatureAccessPerformance", "onOccurrence", "startingAt",
    "FeatureReferencingPerformances", "FeatureAccessPerformance", "onOccurrence", "startingAt", "accessedFeature",
    "ControlFunctions", ".", "source", "target",
    "Performances", "Evaluation",
    "Performances", "trueEvaluations",
    "Performances", "falseEvaluations",
    "Transfers", "Transfer", "payload",
    "Transfers", "transfers",
    "Transfers", "flowTransfers",
    "Performances", "Performance", "subperformances",
    "Objects", "Object", "ownedPerformances",
    "Transfers", "Transfer", "source", "sourceOutput",
    "Transfers", "Transfer", "target", "targetInput",
    "Performances", "literalBooleanEvaluations",
    "Performances", "literalEvaluations",
    "Performances", "literalIntegerEvaluations",
    "Performances", "literalRationalEvaluations",
    "Performances", "literalStringEvaluations",
    "Metaobjects", "Metaobject",
    "Metaobjects", "metaobjects",
    "Metaobjects", "Metaobject", "annotatedElement",
    "Metaobjects", "SemanticMetadata", "baseType",
    "Performances", "metadataAccessEvaluations",
    "Base", "naturals",
    "Base", "exactlyOne",
    "Base", "zeroOrOne",
    "Performances", "nullEvaluations",
    "Performances", "BooleanEvaluation",
    "Performances", "performances",
    "Occurrences", "Occurrence", "incomingTransfers",
    "FeatureReferencingPerformances", "FeatureWritePerformance",
    "Objects", "Object",
    "Occurrences", "happensBeforeLinks",
    "Transfers", "flowTransfersBefore",
    "Actions", "acceptActions",
    "Actions", "Action", "acceptSubactions",
    "Actions", "Action",
    "Actions", "actions",
    "Actions", "Action", "subactions",
    "Parts", "Part", "ownedActions",
    "States", "StateAction", "entryAction",
    "States", "StateAction", "doAction",
    "States", "StateAction", "exitAction",
    "Actions", "TransitionAction", "accepter",
    "TransitionPerformances", "TransitionPerformance", "guard",
    "Actions", "TransitionAction", "effect",
    "Allocations", "Allocation",
    "Allocations", "allocations",
    "AnalysisCases", "AnalysisCase",
    "AnalysisCases", "analysisCases",
    "AnalysisCases", "AnalysisCase", "subAnalysisCases",
    "Constraints", "assertedConstraintChecks",
    "Constraints", "negatedConstraintChecks",
    "Actions", "assignmentActions",
    "Actions", "Action", "assignments",
    "Actions", "AssignmentAction",
    "Calculations", "Calculation",
    "Calculations", "calculations",
    "Calculations", "Calculation", "subcalculations",
    "Cases", "Case",
    "Cases", "cases",
    "Cases", "Case", "subcases",
    "Requirements", "ConcernCheck",
    "Requirements", "concernChecks",
    "Requirements", "RequirementCheck", "concerns",
    "Connections", "Connection",
    "Connections", "BinaryConnection",
    "Connections", "connections",
    "Connections", "binaryConnections",
    "Items", "Item", "subparts",
    "Constraints", "ConstraintCheck",
    "Constraints", "constraintChecks",
    "Items", "Item", "checkedConstraints",
    "Requirements", "RequirementCheck", "assumptions",
    "Requirements", "RequirementCheck", "constraints",
    "Actions", "Action", "decisions",
    "Occurrences", "Occurrence", "timeEnclosedOccurrences",
    "Parts", "Part", "exhibitedStates",
    "Flows", "MessageAction",
    "Flows", "Message",
    "Flows", "flows",
    "Flows", "messages",
    "Occurrences", "Occurrence", "timeSlices",
    "Occurrences", "Occurrence", "snapshots",
    "Actions", "forLoopActions",
    "Actions", "Action", "forLoops",
    "Actions", "ForLoopAction", "var",
    "Actions", "Action", "forks",
    "Actions", "ifThenActions",
    "Actions", "ifThenElseActions",
    "Actions", "Action", "ifSubactions",
    "UseCases", "UseCase", "includedUseCases",
    "Parts", "Part", "performedActions",
    "Interfaces", "Interface",
    "Interfaces", "BinaryInterface",
    "Interfaces", "interfaces",
    "Interfaces", "binaryInterfaces",
    "Items", "Item",
    "Items", "items",
    "Items", "Item", "subitems",
    "Actions", "Action", "joins",
    "Metadata", "MetadataItem",
    "Metadata", "metadataItems",
    "Actions", "Action", "merges",
    "Occurrences", "Life",
    "Parts", "Part",
    "Parts", "parts",
    "Requirements", "RequirementCheck", "actors",
    "Requirements", "RequirementCheck", "stakeholders",
    "Cases", "Case", "actors",
    "Ports", "Port",
    "Ports", "ports",
    "Parts", "Part", "ownedPorts",
    "Ports", "Port", "subports",
    "Views", "Rendering",
    "Views", "renderings",
    "Views", "Rendering", "subrenderings",
    "Views", "View", "viewRendering",
    "Requirements", "RequirementCheck",
    "Requirements", "requirementChecks",
    "Requirements", "RequirementCheck", "subrequirements",
    "VerificationCases", "VerificationCase", "obj", "requirementVerifications",
    "Requirements", "satisfiedRequirementChecks",
    "Requirements", "notSatisfiedRequirementChecks",
    "Actions", "sendActions",
    "Actions", "Action", "sendSubactions",
    "States", "StateAction",
    "States", "stateActions",
    "States", "StateAction", "substates",
    "States", "StateAction", "exclusiveStates",
    "Parts", "Part", "ownedStates",
    "ControlPerformances", "DecisionPerformance", "outgoingHBLink",
    "ControlPerformances", "MergePerformance", "incomingHBLink",
    "Flows", "successionFlows",
    "Actions", "terminateActions",
    "Actions", "Action", "terminateSubactions",
    "Actions", "transitionActions",
    "Actions", "Action", "decisionTransitions",
    "States", "StateAction", "stateTransitions",
    "Triggers", "TriggerWhen",
    "Triggers", "TriggerAt",
    "Triggers", "TriggerAfter",
    "UseCases", "UseCase",
    "UseCases", "useCases",
    "UseCases", "UseCase", "subUseCases",
    "VerificationCases", "VerificationCase",
    "VerificationCases", "verificationCases",
    "VerificationCases", "VerificationCase", "subVerificationCases",
    "Views", "View",
    "Views", "views",
    "Views", "View", "subviews",
    "Views", "ViewpointCheck",
    "Views", "viewpointChecks",
    "Views", "View", "viewpointSatisfactions",
    "Actions", "whileLoopActions",
    "Actions", "Action", "whileLoops",
    "TransitionPerformances", "TransitionPerformance", "transitionLink",
    "Flows", "Message", "payload",
};
inline constexpr std::array<std::uint16_t, 184> implicit_supertype_offsets{
    0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30,
    32, 35, 37, 39, 41, 44, 47, 49, 52, 55, 59, 64, 68, 70, 72, 74,
    77, 79, 81, 84, 87, 91, 95, 97, 99, 101, 103, 105, 107, 109, 112, 115,
    117, 119, 121, 123, 125, 127, 129, 132, 134, 136, 138, 140, 142, 145, 147, 149,
    152, 155, 158, 161, 164, 167, 170, 173, 175, 177, 179, 181, 184, 186, 188, 190,
    193, 195, 197, 199, 202, 204, 206, 209, 211, 213, 216, 218, 220, 222, 224, 227,
    229, 231, 234, 237, 240, 243, 246, 249, 251, 253, 255, 257, 260, 263, 265, 268,
    271, 274, 276, 278, 281, 284, 287, 289, 291, 293, 295, 297, 299, 302, 305, 307,
    309, 312, 314, 316, 318, 321, 324, 327, 329, 331, 334, 337, 339, 341, 344, 347,
    349, 351, 354, 358, 360, 362, 364, 367, 369, 371, 374, 377, 380, 383, 386, 388,
    390, 393, 395, 398, 401, 403, 405, 407, 409, 411, 414, 416, 418, 421, 423, 425,
    428, 430, 432, 435, 437, 440, 443, 446,
};

/// The cell of a (kind, role) without a supertype.
inline constexpr std::uint8_t no_implicit_supertype = 255;
/// Cells that hold a supertype.
inline constexpr std::size_t implicit_supertype_cell_count = 1522;
/// The table: one row per kind, one cell per role, each an ImplicitSupertype
/// value or `no_implicit_supertype`. Only Type kinds have set cells.
using ImplicitSupertypeRow = std::array<std::uint8_t, 74>;
extern const std::array<ImplicitSupertypeRow, 175> implicit_supertype_table;

}  // namespace detail
}  // namespace vorlan::sysml::stdlib
