// What shorthand successions and transitions leave out: the neighbouring
// features a body implies (`then b` after `a` starts at `a`), the ends a
// succession needs, and the members of a transition written as text (the
// transition link source parameter, the transition link, the source taken
// from the feature before it).
//
// Invariants:
// - Everything added is implied: the new memberships and end relationships
//   carry the implied mark (the reset finds them there, not on their member
//   elements alone), reference subsettings and redefinitions of ends are
//   implied relationships in the end's heritage.
// - Each step first looks for what is there (a filled slot, two ends, an
//   existing reference subsetting), so a second run adds nothing.
// - No step reports: a missing owner, slot, end or neighbour stops it.
//
// Threads: the worker's thread, under the slice's document locks.
#pragma once

#include "sema/implicit_supertypes.hpp"

namespace vorlan::sysml {

class Feature;
class Type;
class TransitionUsage;

namespace sema {

/// The last feature declared before `usage` in its owner that may start a
/// succession: no connector, no transition, no parameter of a behavioural
/// owning type, no flow declared by its ends. Null when there is none.
[[nodiscard]] Feature* find_previous_feature(const Feature& usage);
/// The feature declared right after `usage` among its owning type's
/// features; null when it is the last or has no owning type.
[[nodiscard]] Feature* find_next_feature(const Feature& usage);
/// Where a succession without a written source starts: the source of the
/// transition whose succession it is, else the previous feature.
[[nodiscard]] Feature* implicit_succession_source(const Feature& usage);

/// The transition link source parameter, the transition link and the
/// source a transition's text leaves out.
void complete_transition_members(Type& transition);
/// The implied redefinitions of a transition's trigger, effect and link,
/// and its payload parameter's subsetting of the trigger's payload.
void transition_implicit_supertypes(Type& transition, const RuleContext& context);
/// The payload parameter of a transition with a trigger subsets the chain
/// (trigger, trigger payload) and takes the trigger payload's declared
/// name; the trigger payload is analysed first.
void transition_payload(TransitionUsage& transition, const RuleContext& context);
/// A succession (as usage) with fewer than two ends gets implied ends in
/// front: one before a lone target, two for none.
void complete_succession_ends(Type& succession);
/// Ends that reference nothing reference the implicit source (first end)
/// and the next feature (second end).
void succession_end_references(Type& succession);

/// A succession from a decision node specialises the chain
/// `node.outgoingHBLink`, one into a merge node `node.incomingHBLink` (the
/// library features of the succession's kind): an implied Specialization
/// owning an implied chain feature, ignored by validation. Nothing without
/// the library. Run with the succession's rules, once its ends resolved.
void add_control_node_links(Type& succession, const RuleContext& context);

/// The ends of a flow (`flow a.x to b.y`): the flow features written in
/// the ends flow out of the first end and into the others, and redefine
/// the library's source output and target input. An end that subsets nothing subsets the owning feature of
/// what its flow feature redefines.
void flow_end_step(Type& flow, const RuleContext& context);

/// A for loop's variable: protected in the loop, redefining the library
/// loop's variable, subsetting the loop's sequence parameter.
void for_loop_variable_step(Type& loop, const RuleContext& context);
void prepare_for_loop(Type& loop, const RuleContext& context);

/// The preparation of a transition and of a succession as usage, in order
/// (the per-kind feature step).
void prepare_transition(Type& transition, const RuleContext& context);
void prepare_succession(Type& succession, const RuleContext& context);

/// The reset's part: implied memberships in a transition's slots and
/// implied rows of a connector's ends list go; flow features lose the
/// direction `flow_end_step` gave them (the notation writes none there).
void remove_implied_members(Type& type);

}  // namespace sema
}  // namespace vorlan::sysml
