#include "basic_ide/features/inlay_hints.hpp"

#include <cmath>

#include <gsl/narrow>

#include "basic_ide/features/syntax.hpp"

namespace vorlan::ide::inlay_hints {

namespace {

PositionUtf8 start_of(const tree_sitter::Node& node) noexcept {
  return {node.start_point().row, node.start_point().column};
}

}  // namespace

HintBuilder::HintBuilder(BasicCollector& collector, PositionUtf8 position)
    : collector_(&collector), position_(position), label_(collector.resource()), edits_(collector.resource()) {}

HintBuilder::HintBuilder(BasicCollector& collector, const tree_sitter::Node& node)
    : HintBuilder(collector, start_of(node)) {}

HintBuilder HintBuilder::at_end(BasicCollector& collector, const tree_sitter::Node& node) {
  return HintBuilder(collector, PositionUtf8{node.end_point().row, node.end_point().column});
}

HintBuilder::HintBuilder(HintBuilder&& other) noexcept
    : collector_(other.collector_),
      position_(other.position_),
      label_(std::move(other.label_)),
      kind_(other.kind_),
      edits_(std::move(other.edits_)),
      padding_left_(other.padding_left_),
      padding_right_(other.padding_right_),
      data_(std::move(other.data_)),
      handed_(std::exchange(other.handed_, true)) {}

HintBuilder::~HintBuilder() {
  if (handed_) return;
  handed_ = true;
  // Unwinding may already be under way: a failed hand-over drops this hint
  // rather than ending the process.
  try {
    collector_->add(*this);
  } catch (...) {
  }
}

LabelPart& HintBuilder::label(std::string_view text) {
  LabelPart& part = label_.emplace_back();
  part.value = std::pmr::string(text, collector_->resource());
  return part;
}

std::string HintBuilder::label_text() const {
  std::string text;
  for (const LabelPart& part : label_) text += part.value;
  return text;
}

HintBuilder& HintBuilder::insert_label_edit() {
  std::pmr::string text(collector_->resource());
  if (padding_left_) text += ' ';
  for (const LabelPart& part : label_) text += part.value;
  if (padding_right_) text += ' ';
  edits_.push_back(TextEditUtf8{RangeUtf8{position_, position_}, std::move(text)});
  return *this;
}

void HintBuilder::commit() {
  if (handed_) return;
  handed_ = true;
  collector_->add(*this);
}

std::uint64_t resolve_part_index(const boost::json::value& data) noexcept {
  const auto* object = data.if_object();
  if (object == nullptr) return 0;
  const boost::json::value* label = object->if_contains("label");
  if (label == nullptr) return 0;
  if (const auto* i = label->if_int64()) return *i >= 0 ? static_cast<std::uint64_t>(*i) : 0;
  if (const auto* u = label->if_uint64()) return *u;
  if (const auto* d = label->if_double()) {
    if (*d >= 0 && *d < 18446744073709551616.0 && std::trunc(*d) == *d) return static_cast<std::uint64_t>(*d);
  }
  return 0;
}

}  // namespace vorlan::ide::inlay_hints

namespace vorlan::ide {

void BasicInlayHints::collect(const BasicDocument& document, RangeUtf8 range, inlay_hints::BasicCollector& collector,
                              std::stop_token stop) {
  const std::optional<tree_sitter::Node> root = syntax_root(document);
  if (!root) return;
  const tree_sitter::Point start{gsl::narrow<std::uint32_t>(range.start.line),
                                 gsl::narrow<std::uint32_t>(range.start.character)};
  const auto before_end = [&](tree_sitter::Point p) {
    return p.row < range.end.line || (p.row == range.end.line && p.column < range.end.character);
  };
  if (cursor_) cursor_->reset(*root); else cursor_.emplace(*root);
  tree_sitter::TreeCursor& cursor = *cursor_;
  // Down to the smallest node on the path to the start that ends at or
  // before the range end.
  if (start > root->start_point() || before_end(root->end_point())) {
    while (cursor.goto_first_child_for_point(start) >= 0) {
      const tree_sitter::Point end = cursor.current_node().end_point();
      if (end.row < range.end.line || (end.row == range.end.line && end.column <= range.end.character)) break;
    }
  }
  // A token or wrapper met on the way belongs to the element around it:
  // climb to the nearest node that built one.
  const auto built = [&](const tree_sitter::Node& node) {
    const std::optional<NodeMapValue> value = document.find_syntax_node(node.id());
    return value && value->tag() == 0 && value->node() != nullptr;
  };
  while (!built(cursor.current_node()) && cursor.goto_parent()) {
  }
  // Scan the siblings from there; nodes that built nothing (wrappers, error
  // nodes) are scanned through their children.
  std::uint32_t depth = 0;
  for (;;) {
    if (stop.stop_requested()) return;
    const tree_sitter::Node node = cursor.current_node();
    if (!before_end(node.start_point()) && !(node == *root)) return;
    const std::optional<NodeMapValue> value = document.find_syntax_node(node.id());
    if (value && value->tag() == 0 && value->node() != nullptr) {
      visit(*value->node(), collector, stop);
    } else if (cursor.goto_first_child()) {
      ++depth;
      continue;
    }
    while (!cursor.goto_next_sibling()) {
      if (depth == 0 || !cursor.goto_parent()) return;
      --depth;
    }
  }
}

}  // namespace vorlan::ide
