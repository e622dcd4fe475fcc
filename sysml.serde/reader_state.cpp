// The reading state and the accepter's element operations: element creation
// by type name, the id map, the element stack.
#include <boost/uuid/string_generator.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/utf8.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/kind_format.hpp"
#include "sysml.model/kinds.hpp"
#include "sysml.serde/reader.hpp"

namespace vorlan::sysml::serde {
namespace {

/// The longest prefix of `text` of at most `limit` bytes that does not end
/// inside a UTF-8 sequence.
std::string_view cut(std::string_view text, std::size_t limit) noexcept {
  if (text.size() <= limit) return text;
  std::size_t n = limit;
  // Back off over continuation bytes so a multi-byte character stays whole.
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xc0) == 0x80) --n;
  return text.substr(0, n);
}

void append_pointer_token(std::string& out, std::string_view token) {
  out.push_back('/');
  const std::string_view shown = cut(token, max_quoted_bytes);
  for (const char c : shown) {
    if (c == '~') {
      out += "~0";
    } else if (c == '/') {
      out += "~1";
    } else {
      out.push_back(c);
    }
  }
  if (shown.size() < token.size()) out += "...";
}

}  // namespace

std::string quoted(std::string_view text) {
  const std::string_view shown = cut(text, max_quoted_bytes);
  if (shown.size() == text.size()) return fmt::format("{:?}", text);
  return fmt::format("{:?}... ({} bytes)", shown, text.size());
}

std::string clipped(std::string_view text) {
  const std::string_view shown = cut(text, max_quoted_bytes);
  std::string out(shown);
  if (shown.size() < text.size()) out += "...";
  return out;
}

std::string Place::render() const {
  switch (form) {
    case Form::Text:
      return std::string(text);
    case Form::Element:
      if (element == nullptr) return "<no element>";
      return fmt::format("{} ({})", element->type_id(), element->element_id());
    case Form::Pointer:
      break;
  }
  std::string out = fmt::format("/{}", index);
  if (!key.empty()) append_pointer_token(out, key);
  if (position) fmt::format_to(std::back_inserter(out), "/{}", *position);
  if (!member.empty()) append_pointer_token(out, member);
  return out;
}

ReadingState::ReadingState(Ref<SysMLDocument> target)
    : document(std::move(target)), pending(std::pmr::get_default_resource()) {}

void ReadingState::clear() noexcept {
  open.clear();
  pending.clear();
  for (auto& c : children) c.clear();
  ids.clear();
  cached.clear();
  records.clear();
}

void DeserializationAccepter::report(const Place& place, Severity severity, std::string text) const {
  state_->sink(ReadMessage{place.render(), severity, std::move(text)});
}

Element* DeserializationAccepter::make_element(std::string_view type_name, const Place& place) const {
  const std::optional<Types> kind = type_from_name(type_name);
  if (!kind) {
    report(place, Severity::Error, "Invalid element type {}", quoted(type_name));
    return nullptr;
  }
  // Refused before creation: creating an abstract kind throws.
  if (!is_concrete_kind(*kind)) {
    report(place, Severity::Error, "Invalid element type \"{}\" - is abstract", *kind);
    return nullptr;
  }
  Element& element = document().create_element(*kind);
  // A usage is made composite, as the textual notation declares it without
  // "ref"; in the format an absent "isComposite" means false, so the flag
  // starts clear and the key sets it.
  if (element.is<Feature>()) element.cast<Feature>()->set_is_composite(false);
  return &element;
}

namespace {

int hex_digit(char c) noexcept {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

/// The 36-character hyphenated form every writer uses, without the general
/// parser's exception machinery; none for any other text.
std::optional<UUID> parse_canonical_uuid(std::string_view text) noexcept {
  if (text.size() != 36 || text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-') return std::nullopt;
  UUID out{};
  std::size_t at = 0;
  for (std::size_t byte = 0; byte < 16; ++byte) {
    if (at == 8 || at == 13 || at == 18 || at == 23) ++at;
    const int hi = hex_digit(text[at]);
    const int lo = hex_digit(text[at + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out.data[byte] = static_cast<std::uint8_t>((hi << 4) | lo);
    at += 2;
  }
  return out;
}

}  // namespace

std::optional<UUID> DeserializationAccepter::parse_uuid(std::string_view text, const Place& place) const {
  if (auto fast = parse_canonical_uuid(text)) return fast;
  try {
    return boost::uuids::string_generator{}(text.begin(), text.end());
  } catch (const std::exception& e) {
    report(place, Severity::Error, "Invalid UUID {}: {}", quoted(text), e.what());
    return std::nullopt;
  }
}

void DeserializationAccepter::register_id(Element& element, std::string_view id, std::uint64_t index,
                                          const Place& place) const {
  const std::optional<UUID> uuid = parse_uuid(id, place);
  if (!uuid) return;
  // The record's id is the element's until "elementId" says otherwise: an
  // id map filled from the document then finds the element by the id other
  // documents refer to it with, and messages name it by that id.
  element.set_element_id(*uuid);
  const auto [it, inserted] = state_->ids.try_emplace(*uuid, RootElement{&element, index});
  if (!inserted) {
    // The earlier record's element stays but can no longer be referenced.
    report(place, Severity::Warning, "Duplicate id {} of /{} and /{}: references go to /{}", *uuid,
           it->second.index, index, index);
    it->second = RootElement{&element, index};
  }
}

std::optional<RootElement> DeserializationAccepter::find_reference(const UUID& id, const Place& place) const {
  if (const auto it = state_->ids.find(id); it != state_->ids.end()) return it->second;
  report(place, Severity::Warning, "Could not find reference to \"{}\"", id);
  return std::nullopt;
}

void DeserializationAccepter::begin_element(std::optional<ChildSlot> slot, Element& element) const {
  const std::size_t depth = state_->open.size();
  detail::ChildrenRef& children =
      depth < state_->children.size() ? state_->children[depth] : state_->children.emplace_back();
  children.clear();
  detail::OpenElement entry;
  entry.element = &element;
  entry.kind = static_cast<std::uint8_t>(element.type_id());
  entry.flags = slot ? detail::slot_given_flag : 0;
  entry.slot = slot.value_or(ChildSlot::Prefixes);
  entry.children = &children;
  state_->open.push_back(entry);
}

void DeserializationAccepter::end_element() const {
  if (state_->open.empty()) return;
  assemble_element(const_cast<DeserializationAccepter&>(*this), state_->open.back());
  const detail::OpenElement closed = state_->open.back();
  closed.children->clear();
  state_->open.pop_back();
  const bool carries = closed.related != nullptr || (closed.flags & detail::pending_flag) != 0;
  if (!carries || state_->open.empty()) return;
  detail::ChildrenRef& parent = *state_->open.back().children;
  const auto it = parent.first.find(closed.element);
  if (it == parent.first.end()) return;
  detail::ChildEntry& entry = parent.entries[it->second];
  entry.related = closed.related;
  entry.related_kind = closed.related_kind;
  constexpr std::uint8_t carried = detail::pending_flag | detail::assembled_flag;
  entry.flags = static_cast<std::uint8_t>((entry.flags & ~carried) | (closed.flags & carried));
  entry.pending = (closed.flags & detail::pending_flag) != 0 ? closed.pending : 0;
}

namespace {
// Process-wide, like the document's creation hook: set by tests before a
// read, never while one runs.
detail::CloseHook close_hook = nullptr;
void* close_context = nullptr;
}  // namespace

void detail::set_close_hook(CloseHook hook, void* context) noexcept {
  close_hook = hook;
  close_context = context;
}

void run_assembly(DeserializationAccepter& accepter, detail::OpenElement& element);

void assemble_element(DeserializationAccepter& accepter, detail::OpenElement& element) {
  if (close_hook != nullptr) close_hook(close_context, element);
  run_assembly(accepter, element);
}

}  // namespace vorlan::sysml::serde
