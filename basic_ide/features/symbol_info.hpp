// The symbol record that the AST-symbol and document-symbol accepters fill,
// and the address of an element inside its document's pools.
#pragma once

#include <cstdint>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <fmt/format.h>

#include "basic_ide/resolve_data.hpp"
#include "basic_parser/position.hpp"
#include "core/string_id.hpp"

namespace vorlan::ide {

/// An element's slot in the pool of its kind: `block` in the low half of
/// the 64-bit form.
struct BlockPosition {
  std::uint32_t block = 0;
  std::uint32_t index = 0;

  [[nodiscard]] constexpr std::uint64_t raw() const noexcept { return std::uint64_t{index} << 32 | block; }
  [[nodiscard]] static constexpr BlockPosition from_raw(std::uint64_t raw) noexcept {
    return {static_cast<std::uint32_t>(raw), static_cast<std::uint32_t>(raw >> 32)};
  }
  friend constexpr bool operator==(BlockPosition, BlockPosition) noexcept = default;
};

/// A language-independent element address: the kind byte and the slot.
struct NodePosition {
  std::uint8_t kind = 0;
  BlockPosition position;
  friend constexpr bool operator==(NodePosition, NodePosition) noexcept = default;
};

struct SymbolInfo {
  /// Interned or owned label; the shared empty name for an unnamed node.
  std::variant<StringID, std::pmr::string> name;
  std::optional<std::pmr::string> detail;
  /// Enclosing symbols (document symbols); 0 for AST symbols.
  std::uint32_t depth = 0;
  /// The node's kind byte (AST symbols); 0 for document symbols.
  std::uint8_t type = 0;
  /// The protocol's symbol kind, 1 to 26.
  std::uint8_t kind = 0;
  bool deprecated = false;
  /// The node's address (AST symbols); 0 for document symbols.
  BlockPosition position;
  RangeUtf8 range;
  std::optional<RangeUtf8> selection_range;

  [[nodiscard]] std::string_view name_view() const noexcept {
    if (const auto* id = std::get_if<StringID>(&name)) return id->view();
    return std::get<std::pmr::string>(name);
  }

  friend bool operator==(const SymbolInfo&, const SymbolInfo&) = default;
};

/// Builder over an accepted record: the optional fields.
class SymbolBuilder {
 public:
  SymbolBuilder(SymbolInfo& record, std::pmr::memory_resource* resource) noexcept
      : record_(&record), resource_(resource) {}
  SymbolBuilder& detail(std::string_view text) {
    record_->detail.emplace(text, resource_);
    return *this;
  }
  SymbolBuilder& deprecated(bool value) noexcept {
    record_->deprecated = value;
    return *this;
  }
  SymbolBuilder& range(const RangeUtf8& range) noexcept {
    record_->range = range;
    return *this;
  }
  SymbolBuilder& selection_range(const RangeUtf8& range) noexcept {
    record_->selection_range = range;
    return *this;
  }
  [[nodiscard]] SymbolInfo& record() const noexcept { return *record_; }

 private:
  SymbolInfo* record_;
  std::pmr::memory_resource* resource_;
};

}  // namespace vorlan::ide

/// Debug form: the fields in record order.
template <>
struct fmt::formatter<vorlan::ide::SymbolInfo> : fmt::formatter<std::string_view> {
  auto format(const vorlan::ide::SymbolInfo& s, fmt::format_context& ctx) const -> decltype(ctx.out()) {
    auto out = fmt::format_to(ctx.out(), "{{name: \"{}\"", s.name_view());
    if (s.detail) out = fmt::format_to(out, ", detail: \"{}\"", std::string_view(*s.detail));
    out = fmt::format_to(out, ", depth: {}, type: {}, kind: {}, deprecated: {}, position: {}", s.depth, s.type,
                         vorlan::ide::detail::symbol_kind_name(static_cast<vorlan::protocol::lsp::SymbolKind>(s.kind)),
                         s.deprecated, s.position.raw());
    out = fmt::format_to(out, ", range: {}:{}-{}:{}", s.range.start.line, s.range.start.character, s.range.end.line,
                         s.range.end.character);
    if (s.selection_range) {
      out = fmt::format_to(out, ", selection_range: {}:{}-{}:{}", s.selection_range->start.line,
                           s.selection_range->start.character, s.selection_range->end.line,
                           s.selection_range->end.character);
    }
    return fmt::format_to(out, "}}");
  }
};
