#include "basic_ide/features/semantic_tokens.hpp"

#include <algorithm>
#include <charconv>
#include <random>
#include <stdexcept>

#include "core/contract.hpp"

namespace vorlan::ide {

namespace {

std::uint64_t random_id() {
  thread_local std::mt19937_64 generator{[] {
    std::random_device device;
    return (std::uint64_t{device()} << 32) ^ device();
  }()};
  return generator();
}

using Flat = std::span<const std::uint64_t>;

Flat flat(std::span<const DeltaSemanticToken> tokens) noexcept {
  return {reinterpret_cast<const std::uint64_t*>(tokens.data()), tokens.size() * 5};
}

}  // namespace

std::string to_string(SemanticTokenModifiersSet set) {
  if (set.value() > 0xFFFF'FFFFULL) throw std::overflow_error("bitset overflow");
  return fmt::format("0b{:b}", static_cast<std::uint32_t>(set.value()));
}

std::optional<std::uint64_t> parse_result_id(std::string_view text) noexcept {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
  if (error != std::errc() || end == text.data()) return std::nullopt;
  return value;
}

std::pmr::string print_result_id(std::uint64_t value, std::pmr::memory_resource* resource) {
  std::array<char, 20> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  VORLAN_POSTCONDITION(error == std::errc());
  return std::pmr::string(buffer.data(), end, resource);
}

void SemanticTokensBuilder::Impl::delta_decode_to(std::span<AbsoluteSemanticToken> result,
                                                  std::span<const DeltaSemanticToken> delta_data) {
  VORLAN_PRECONDITION(result.size() == delta_data.size());
  std::uint64_t line = 0;
  std::uint64_t character = 0;
  for (std::size_t i = 0; i < delta_data.size(); ++i) {
    const DeltaSemanticToken& d = delta_data[i];
    line += d.delta_line;
    character = d.delta_line != 0 ? d.delta_character : character + d.delta_character;
    result[i] = {line, character, d.length, d.type, d.modifiers};
  }
}

void SemanticTokensBuilder::Impl::sort_and_delta_encode_to(std::span<DeltaSemanticToken> result,
                                                           std::span<const AbsoluteSemanticToken> tokens) {
  VORLAN_PRECONDITION(result.size() == tokens.size());
  order.resize(tokens.size());
  for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [tokens](std::uint32_t a, std::uint32_t b) {
    const AbsoluteSemanticToken& x = tokens[a];
    const AbsoluteSemanticToken& y = tokens[b];
    return x.line != y.line ? x.line < y.line : x.character < y.character;
  });
  std::uint64_t line = 0;
  std::uint64_t character = 0;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const AbsoluteSemanticToken& t = tokens[order[i]];
    result[i] = {t.line - line, t.line == line ? t.character - character : t.character, t.length, t.type,
                 t.modifiers};
    line = t.line;
    character = t.character;
  }
}

void SemanticTokensBuilder::Impl::encode() {
  if (delta_current) return;
  delta.resize(absolute.size());
  sort_and_delta_encode_to(delta, absolute);
  delta_current = true;
  // The last token of the sorted list is the one with the greatest start.
  last_line = 0;
  last_character = 0;
  for (const AbsoluteSemanticToken& t : absolute) {
    if (t.line > last_line || (t.line == last_line && t.character > last_character)) {
      last_line = t.line;
      last_character = t.character;
    }
  }
  absolute.clear();
}

void SemanticTokensBuilder::Impl::reset() noexcept {
  id = random_id();
  last_line = 0;
  last_character = 0;
  delta.clear();
  absolute.clear();
  node_stack.clear();
  delta_current = true;
}

SemanticTokensBuilder::SemanticTokensBuilder() : impl_(std::make_unique<Impl>()) { impl_->id = random_id(); }
SemanticTokensBuilder::~SemanticTokensBuilder() = default;
SemanticTokensBuilder::SemanticTokensBuilder(SemanticTokensBuilder&&) noexcept = default;
SemanticTokensBuilder& SemanticTokensBuilder::operator=(SemanticTokensBuilder&&) noexcept = default;

void SemanticTokensBuilder::append(const AbsoluteSemanticToken& token) {
  Impl& s = *impl_;
  if (s.delta_current &&
      (token.line < s.last_line || (token.line == s.last_line && token.character < s.last_character))) {
    s.delta_current = false;
    s.absolute.resize(s.delta.size());
    Impl::delta_decode_to(s.absolute, s.delta);
  }
  if (s.delta_current) {
    DeltaSemanticToken d{0, 0, token.length, token.type, token.modifiers};
    if (s.delta.empty()) {
      d.delta_line = token.line;
      d.delta_character = token.character;
    } else if (token.line == s.last_line) {
      d.delta_character = token.character - s.last_character;
    } else {
      d.delta_line = token.line - s.last_line;
      d.delta_character = token.character;
    }
    s.delta.push_back(d);
  } else {
    s.absolute.push_back(token);
  }
  s.last_line = token.line;
  s.last_character = token.character;
}

std::span<const AbsoluteSemanticToken> SemanticTokensBuilder::absolute_tokens() {
  Impl& s = *impl_;
  if (s.delta_current) {
    s.absolute.resize(s.delta.size());
    Impl::delta_decode_to(s.absolute, s.delta);
  }
  return s.absolute;
}

std::span<const DeltaSemanticToken> SemanticTokensBuilder::delta_tokens() {
  impl_->encode();
  return impl_->delta;
}

void SemanticTokensBuilder::previous_result(std::uint64_t id) {
  Impl& s = *impl_;
  if (id == s.id) {
    s.encode();
    s.previous.assign(s.delta.begin(), s.delta.end());
    s.can_build_edits = true;
  } else {
    // The client's base is not ours: only full tokens can bring it back.
    s.can_build_edits = false;
  }
  s.reset();
}

void SemanticTokensBuilder::previous_result(std::string_view id) {
  const std::optional<std::uint64_t> value = parse_result_id(id);
  if (value) {
    previous_result(*value);
    return;
  }
  impl_->can_build_edits = false;
  impl_->reset();
}

protocol::lsp::SemanticTokens SemanticTokensBuilder::build(std::pmr::memory_resource* resource) {
  Impl& s = *impl_;
  s.encode();
  s.can_build_edits = false;
  protocol::lsp::SemanticTokens result;
  result.resultId = print_result_id(s.id, resource);
  const Flat data = flat(s.delta);
  result.data = std::pmr::vector<unsigned long long>(data.begin(), data.end(), resource);
  return result;
}

SemanticTokensResult SemanticTokensBuilder::build_edits(std::pmr::memory_resource* resource) {
  Impl& s = *impl_;
  if (!s.can_build_edits) return build(resource);
  s.encode();
  protocol::lsp::SemanticTokensDelta result;
  result.resultId = print_result_id(s.id, resource);
  result.edits = std::pmr::vector<protocol::lsp::SemanticTokensEdit>(resource);
  Flat before = flat(s.previous);
  Flat after = flat(s.delta);
  const std::size_t prefix =
      static_cast<std::size_t>(std::ranges::mismatch(before, after).in1 - before.begin());
  before = before.subspan(prefix);
  after = after.subspan(prefix);
  if (!before.empty() && !after.empty()) {
    std::size_t suffix = 0;
    const std::size_t limit = std::min(before.size(), after.size());
    while (suffix < limit && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) ++suffix;
    before = before.first(before.size() - suffix);
    after = after.first(after.size() - suffix);
  }
  if (before.empty() && after.empty()) return result;
  protocol::lsp::SemanticTokensEdit edit;
  edit.start = prefix;
  edit.deleteCount = before.size();
  if (!after.empty()) edit.data = std::pmr::vector<unsigned long long>(after.begin(), after.end(), resource);
  result.edits.push_back(std::move(edit));
  return result;
}

}  // namespace vorlan::ide
