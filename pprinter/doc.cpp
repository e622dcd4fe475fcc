// The document's store: creation support, validity, recycling, clearing, the
// predefined table and the child numbering shared by every walk.
#include "pprinter/doc.hpp"

#include <algorithm>
#include <bit>
#include <string_view>
#include <utility>

#include "core/text.hpp"

namespace vorlan::pprinter {

namespace {

template <std::size_t... I>
std::array<detail::FreeList, sizeof...(I)> make_free_lists(std::pmr::memory_resource* resource,
                                                           std::index_sequence<I...>) {
  return {{(static_cast<void>(I), detail::FreeList(resource))...}};
}

// The 255 one-byte texts: bytes 0x80 to 0xFF, then 0x00 to 0x7E, so that the
// byte c read as signed sits at c + 128. 0x7F would be entry 255, which the
// named texts start at.
constexpr std::array<char, 255> one_byte_characters = [] {
  std::array<char, 255> bytes{};
  for (int i = 0; i < 255; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<char>(i - 128);
  return bytes;
}();

constexpr std::array<std::string_view, 34> named_texts = {
    "(", ")", "[",  "]",  "{",   "}",  "<",  ">",  "true", "false", "null", ".",   ",",  ":",   ";",   "~", "::",
    "",  " ", "\t", "\n", "\r\n", "  ", "   ", "/", "//",  "///",   "/*",   "/**", " *", "*/", "//*", "//**", "  *"};

}  // namespace

std::array<Command, predefined_count> detail::build_predefined_table() {
  std::array<Command, predefined_count> table;
  std::uint32_t entry = 0;
  for (const char& c : one_byte_characters) table[entry++].emplace<StaticAsciiText>(std::string_view(&c, 1));
  for (const std::string_view text : named_texts) table[entry++].emplace<StaticAsciiText>(text);
  table[entry++].emplace<FlushDeferred>();
  table[entry++].emplace<ForceBreak>();
  table[entry++].emplace<Trim>();
  table[entry++].emplace<Line>(LineKind::Hard, false, false);
  table[entry++].emplace<Line>(LineKind::Raw, false, false);
  table[entry++].emplace<Line>(LineKind::Line, false, false);
  table[entry++].emplace<Line>(LineKind::Soft, false, false);
  table[entry++].emplace<Line>(LineKind::Hard, true, false);
  table[entry++].emplace<Line>(LineKind::Raw, true, false);
  table[entry++].emplace<Line>(LineKind::Line, false, true);
  table[entry++].emplace<Marker>();
  table[entry++].emplace<SmallSpan>();
  VORLAN_POSTCONDITION(entry == predefined_count);
  return table;
}

namespace {

template <typename... F>
struct Overloaded : F... {
  using F::operator()...;
};

}  // namespace

std::string_view text_of(const Command& command) {
  return std::visit(Overloaded{[](const Text& t) -> std::string_view { return t.text; },
                               [](const StaticAsciiText& t) -> std::string_view { return t.text; },
                               [](const auto&) -> std::string_view { return {}; }},
                    command);
}

std::uint64_t Text::measured_width() const noexcept {
  std::int64_t cached = width.load(std::memory_order_acquire);
  if (cached != unmeasured) return static_cast<std::uint64_t>(cached);
  const auto measured = static_cast<std::int64_t>(display_width(text));
  // The first stored value wins; a concurrent reader that lost the race
  // returns the winner's value, which is the same number.
  if (width.compare_exchange_strong(cached, measured, std::memory_order_acq_rel)) return static_cast<std::uint64_t>(measured);
  return static_cast<std::uint64_t>(cached);
}

namespace detail {

std::size_t child_count(const Command& command, bool states) { return children_of(command, states).count; }

std::optional<CommandHandle> child_handle(const Command& command, std::size_t i, bool states) {
  const Children children = children_of(command, states);
  if (i >= children.count) return std::nullopt;
  return children[i];
}

DocData::DocData()
    : commands(&resource),
      free_lists(make_free_lists(&resource, std::make_index_sequence<alternative_count>{})),
      visited_groups(&resource),
      group_stack(&resource),
      walk_stack(&resource) {}

DocData::~DocData() = default;

void DocData::check_room(std::size_t size) const {
  VORLAN_POSTCONDITION_FMT(size < command_limit, "A print document holds at most {} commands", command_limit);
}

void DocData::reserve_for_printing(FreeList& list) {
  // Room for everything already listed plus every command appended during
  // this run, so that the end of the run files them without allocating.
  const std::size_t needed = list.handles.size() + list.printing_count + 1;
  if (list.handles.capacity() < needed) list.handles.reserve(std::bit_ceil(needed));
}

void DocData::reserve_recycling(std::size_t k, std::size_t extra) {
  auto& handles = free_lists[k].handles;
  const std::size_t needed = handles.size() + extra;
  if (handles.capacity() < needed) handles.reserve(std::max(needed, 2 * handles.capacity()));
}

void DocData::recycle(CommandHandle handle) {
  if (!is_valid(handle)) return;
  const Command& command = get_for_write(handle);
  free_lists[command.index()].handles.push_back(handle);
}

void DocData::clear() {
  visited_groups.clear();
  group_stack.clear();
  walk_stack.clear();
  commands.clear();
  for (FreeList& list : free_lists) {
    list.handles.clear();
    list.printing_count = 0;
  }
  delete_character = {};
}

}  // namespace detail

Doc::Doc() : data_(Ref<Data>::adopt(new Data)) {}

void Doc::assert_command_ref(std::span<const CommandRef<>> commands) const {
  VORLAN_POSTCONDITION_MSG(
      std::ranges::all_of(commands, [this](auto const& command) { return command.ctx_.data_ == this->data_; }),
      "Logic error: cannot use references from other contexts!");
}

void Doc::assert_command_ref(std::span<const CommandHandle> commands) const {
  VORLAN_POSTCONDITION_MSG(std::ranges::all_of(commands, [this](auto handle) { return this->is_valid(handle); }),
                           "An invalid handle was passed!");
}

void Doc::clear() {
  VORLAN_POSTCONDITION_MSG(!data_->printing.load(std::memory_order_relaxed), "Cannot clear Doc while it is being printed");
  data_->clear();
}

void Doc::mark_broken_groups(const CommandRef<>& root) {
  assert_command_ref(root);
  data_->mark_broken_groups(root.handle());
}

void detail::DocData::mark_broken_groups(const CommandRef<>& root) { mark_broken_groups(root.handle()); }

}  // namespace vorlan::pprinter
