#include "sysml.printer/action_body.hpp"

#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/types/transition_usage.hpp"

namespace vorlan::sysml {

namespace {

// The element a member stands for: an owning membership's owned member
// when it has one.
const Element& member_element(const Element& member) {
  if (class_kinds::OwningMembership.contains(member.type_id())) {
    if (const Element* owned = static_cast<const OwningMembership&>(member).owned_member_element()) return *owned;
  }
  return member;
}

}  // namespace

ActionBodyJoiner::ActionBodyJoiner(std::span<const Element* const> preceding) {
  for (const Element* member : preceding) {
    if (member != nullptr) skip(*member);
  }
}

void ActionBodyJoiner::skip(const Element& member) { (void)push(nullptr, member, std::nullopt, std::nullopt); }

pprinter::CommandRef<> ActionBodyJoiner::join(pprinter::Doc& doc, const Element& member,
                                              pprinter::CommandRef<> printed, pprinter::CommandRef<> separator) {
  return push(&doc, member, printed, separator).value_or(doc.empty_text());
}

std::optional<pprinter::CommandRef<>> ActionBodyJoiner::take_pending(pprinter::Doc& doc,
                                                                     pprinter::CommandRef<> separator) {
  if (!pending_) return std::nullopt;
  const pprinter::CommandRef<> pending = *pending_;
  pending_.reset();
  return count_ > 1 ? doc.concat({separator, pending}) : pending;
}

void ActionBodyJoiner::pop_started() {
  if (!open_.empty() && open_.back().branches_started) open_.pop_back();
}

std::optional<pprinter::CommandRef<>> ActionBodyJoiner::push(pprinter::Doc* doc, const Element& member,
                                                             std::optional<pprinter::CommandRef<>> printed,
                                                             std::optional<pprinter::CommandRef<>> separator) {
  // Without a document there is nothing to build: only the state moves.
  if (doc == nullptr) printed.reset();
  std::uint64_t k = count_++;
  const Element& element = member_element(member);
  if (pending_) {
    // The member the shorthand leads to: "then" and the member on one line
    // while they fit, else the member on the next line, one level deeper.
    if (printed) {
      printed = doc->concat({*pending_, doc->group(doc->indent(doc->line())), *printed});
    }
    pending_.reset();
    --k;
  } else if (element.type_id() == Types::TransitionUsage) {
    const auto& transition = static_cast<const TransitionUsage&>(element);
    const Element* source = transition.transition_source_accessor().membership();
    if (source != nullptr && !source->is_implied()) {
      open_.clear();
    } else if (transition.succession_member().membership() != nullptr && !open_.empty() &&
               open_.back().kind == Types::DecisionNode) {
      open_.back().branches_started = true;
    } else {
      pop_started();
    }
  } else if (const std::optional<SuccessionForm> form = succession_form_of(member, previous_)) {
    if (*form == SuccessionForm::binary) {
      open_.clear();
    } else {
      pop_started();
      if (*form == SuccessionForm::empty && printed) {
        // Held back for the next member. A shorthand seen without its
        // command (priming, skipping) holds nothing back: the next member
        // is joined as any other.
        pending_ = printed;
        previous_ = &member;
        return std::nullopt;
      }
    }
  } else {
    open_.clear();
  }
  if (k != 0 && printed && separator) {
    printed = doc->concat({*separator, *printed});
    for (std::size_t i = 0; i < open_.size(); ++i) printed = doc->indent(*printed);
  }
  if (element.type_id() == Types::ForkNode || element.type_id() == Types::DecisionNode) {
    open_.push_back({element.type_id(), false});
  }
  previous_ = &member;
  return printed;
}

}  // namespace vorlan::sysml
