// What the parts of the source-file builder share and nobody else needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <string_view>

#include "basic_parser/source_file_builder.hpp"

namespace vorlan {

/// Room for a few pooled cursors, taken from the builder's memory resource
/// and kept until the builder goes: cursors never move, so borrowed ones
/// stay valid while the pool grows.
struct SourceFileBuilder::CursorBlock {
  std::uint32_t count = 0;
  alignas(PoolCursor) std::byte storage[cursors_per_block][sizeof(PoolCursor)];

  [[nodiscard]] PoolCursor& at(std::size_t i) noexcept {
    return *std::launder(reinterpret_cast<PoolCursor*>(storage[i]));
  }
};

namespace detail {

/// The source name every builder diagnostic carries ("vorlan").
[[nodiscard]] const StringID& diagnostic_source_name();

/// A diagnostic of the builder at a node or segment: code, severity and
/// source set, nothing else.
[[nodiscard]] DiagnosticArgs builder_diagnostic(const CstNode& node, std::string_view code,
                                                DiagnosticSeverity severity);
[[nodiscard]] DiagnosticArgs builder_diagnostic(const DocumentSegment& segment, std::string_view code,
                                                DiagnosticSeverity severity);

/// Symbol 1 of both grammars: the identifier token `NAME`.
inline constexpr tree_sitter::Symbol name_symbol{1};

}  // namespace detail

}  // namespace vorlan
