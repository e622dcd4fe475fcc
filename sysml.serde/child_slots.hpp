// The reader's sections (`ChildSlot`) and the kinds each applies to.
//
// A reference key of the reader names the section of the current element it
// fills ("target", "client", ...). A section applies only to the kinds of its
// rule (a kind stands for itself and every kind derived from it); for any
// other kind the reader refuses the reference with the rule's message.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "sysml.model/generated/types.hpp"
#include "sysml.model/kind_set.hpp"
#include "sysml.serde/generated/reader_enums.hpp"

namespace vorlan::sysml::serde {

inline constexpr std::size_t child_slot_count = child_slot_texts.size();

/// The kinds a section applies to, and the refusal for every other kind.
struct ChildSlotRule {
  ChildSlot slot;
  KindSet kinds;
  std::string_view refusal;
};

/// The rules of all sections, in value order.
[[nodiscard]] std::span<const ChildSlotRule> child_slot_rules() noexcept;

/// Empty when `slot` applies to `kind`, else the refusal ("only applicable
/// to Features", ...). A value that is no section is refused as such.
[[nodiscard]] std::optional<std::string_view> check_slot(Types kind, ChildSlot slot) noexcept;

}  // namespace vorlan::sysml::serde
