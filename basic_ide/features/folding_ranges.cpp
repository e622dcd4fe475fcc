#include "basic_ide/features/folding_ranges.hpp"

#include <cstdint>
#include <optional>

namespace vorlan::ide {

namespace {

using protocol::lsp::FoldingRange;
using protocol::lsp::FoldingRangeKind;

class Collector {
 public:
  explicit Collector(std::pmr::memory_resource* resource) : ranges_(resource) {}

  void visit(const tree_sitter::Node& node) {
    const std::uint64_t start = node.start_point().row;
    const std::uint64_t end = node.end_point().row;
    const bool comment = node.is_extra() && !node.is_error();
    if (start == end && comment) {
      if (!run_first_) run_first_ = end;
      run_last_ = end;
      return;
    }
    close_run();
    if (start == end) return;
    if (comment) {
      emit(start, end, FoldingRangeKind::Comment);
    } else if (!node.is_error() && end - start >= 2 && (ranges_.empty() || ranges_.back().startLine < start)) {
      emit(start, end - 1, FoldingRangeKind::Region);
    }
  }

  std::pmr::vector<FoldingRange> finish() {
    close_run();
    return std::move(ranges_);
  }

 private:
  void close_run() {
    if (run_first_ && *run_first_ < run_last_) emit(*run_first_, run_last_, FoldingRangeKind::Comment);
    run_first_.reset();
  }
  void emit(std::uint64_t first, std::uint64_t last, FoldingRangeKind kind) {
    FoldingRange range;
    range.startLine = first;
    range.endLine = last;
    range.kind = kind;
    ranges_.push_back(std::move(range));
  }

  std::pmr::vector<FoldingRange> ranges_;
  std::optional<std::uint64_t> run_first_;
  std::uint64_t run_last_ = 0;
};

}  // namespace

std::pmr::vector<FoldingRange> collect_folding_ranges(tree_sitter::Node root, std::pmr::memory_resource* resource) {
  Collector collector(resource);
  tree_sitter::TreeCursor cursor(root);
  if (!cursor.goto_first_child()) return collector.finish();
  // Pre-order over every node below the root; the cursor was created at the
  // root, so climbing stops there.
  for (;;) {
    collector.visit(cursor.current_node());
    if (cursor.goto_first_child()) continue;
    bool moved = false;
    do {
      if (cursor.goto_next_sibling()) {
        moved = true;
        break;
      }
    } while (cursor.goto_parent());
    if (!moved) break;
  }
  return collector.finish();
}

std::pmr::vector<FoldingRange> collect_folding_ranges(const tree_sitter::Tree& tree,
                                                      std::pmr::memory_resource* resource) {
  return collect_folding_ranges(tree.root_node(), resource);
}

}  // namespace vorlan::ide
