// The joiner of an action body's members: a "then" shorthand is held back
// and put before the member it leads to (on the same line while it fits),
// every member after the first starts after the body's separator, and the
// members that follow a fork or decision node are indented under it.
//
// The joiner only sees members in order; it owns no commands and never
// reads a printed one. Range formatting primes it with the members before
// the range (constructor), so the first formatted member gets the same
// indentation and separator as in a print of the whole body.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include <boost/container/small_vector.hpp>

#include "pprinter/doc.hpp"
#include "sysml.model/generated/classes.hpp"

namespace vorlan::sysml {

/// The textual form of a succession as usage, from its ends and the member
/// before it: "then b;", the bare "then" leading into the next member,
/// "first a then b;", or "then s1;" after a state's entry action.
enum class SuccessionForm : std::uint8_t { target, empty, binary, entry_target };

/// The form of a succession as usage (or of the one an owning membership
/// owns) printed after `previous`; none for other members.
[[nodiscard]] std::optional<SuccessionForm> succession_form_of(const Element& member, const Element* previous);

class ActionBodyJoiner {
 public:
  /// An open fork or decision node whose branches may still follow.
  struct State {
    Types kind;
    /// A transition has followed the decision node.
    bool branches_started = false;
  };

  ActionBodyJoiner() = default;
  /// A joiner that has seen `preceding` (members not printed).
  explicit ActionBodyJoiner(std::span<const Element* const> preceding);

  /// Sees a member that is not printed; its kind still counts.
  void skip(const Element& member);
  /// Sees a member with its command: the command to emit, preceded by
  /// `separator` (and indented) unless it is the first member; the empty
  /// text when the member is a shorthand held back for the next one.
  [[nodiscard]] pprinter::CommandRef<> join(pprinter::Doc& doc, const Element& member,
                                            pprinter::CommandRef<> printed, pprinter::CommandRef<> separator);
  /// The step behind both.
  std::optional<pprinter::CommandRef<>> push(pprinter::Doc* doc, const Element& member,
                                             std::optional<pprinter::CommandRef<>> printed,
                                             std::optional<pprinter::CommandRef<>> separator);

  /// The shorthand still held back when the body ends without the member
  /// it leads to (only a damaged model has one), preceded by `separator`.
  [[nodiscard]] std::optional<pprinter::CommandRef<>> take_pending(pprinter::Doc& doc,
                                                                   pprinter::CommandRef<> separator);

  [[nodiscard]] std::size_t open_nodes() const noexcept { return open_.size(); }
  [[nodiscard]] std::uint64_t count() const noexcept { return count_; }
  /// A shorthand is waiting for the next member.
  [[nodiscard]] bool holds_shorthand() const noexcept { return pending_.has_value(); }

 private:
  void pop_started();

  boost::container::small_vector<State, 16> open_;
  std::optional<pprinter::CommandRef<>> pending_;
  const Element* previous_ = nullptr;
  std::uint64_t count_ = 0;
};

}  // namespace vorlan::sysml
