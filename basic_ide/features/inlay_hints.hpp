// Inlay hints: the range walk over a document's syntax tree, the hint under
// construction (`HintBuilder`) with its label parts, and the sink the
// language rules hand finished hints to.
//
// A builder hands its hint to the collector exactly once: by `commit`, or
// when it goes out of scope. The destructor never throws: a hint whose
// hand-over fails there (allocation) is dropped.
//
// Positions are UTF-8 (syntax-tree rows and byte columns); the provider
// converts them.
//
// Threads: one walk at a time per object; the caller holds the document's
// reader lock.
#pragma once

#include <cstdint>
#include <memory_resource>
#include <optional>
#include <stop_token>
#include <string_view>

#include <boost/json/storage_ptr.hpp>
#include <boost/json/value.hpp>

#include "basic_parser/ast/document.hpp"
#include "basic_parser/position.hpp"
#include "basic_parser/tree_sitter.hpp"

namespace vorlan::ide::inlay_hints {

struct Tooltip {
  std::uint8_t markup = 0;  ///< 0 plain text, 1 Markdown
  std::pmr::string text;
};

struct Location {
  const BasicAstNode* element = nullptr;
  const BasicDocument* document = nullptr;
  RangeUtf8 range;
};

struct LabelPart {
  std::pmr::string value;
  std::optional<Tooltip> tooltip;
  std::optional<Location> location;
};

struct TextEditUtf8 {
  RangeUtf8 range;
  std::pmr::string new_text;
};

class HintBuilder;

/// Receives finished hints; owns the memory resource of their labels and
/// edits and the JSON storage of their data.
class BasicCollector {
 public:
  BasicCollector(std::pmr::memory_resource* resource, boost::json::storage_ptr storage)
      : resource_(resource), storage_(std::move(storage)) {}
  virtual ~BasicCollector() = default;
  /// The hint stays owned by its builder.
  virtual void add(HintBuilder& hint) = 0;

  [[nodiscard]] std::pmr::memory_resource* resource() const noexcept { return resource_; }
  [[nodiscard]] const boost::json::storage_ptr& storage() const noexcept { return storage_; }

 private:
  std::pmr::memory_resource* resource_;
  boost::json::storage_ptr storage_;
};

class HintBuilder {
 public:
  HintBuilder(BasicCollector& collector, PositionUtf8 position);
  /// At the node's start.
  HintBuilder(BasicCollector& collector, const tree_sitter::Node& node);
  /// At the node's end.
  [[nodiscard]] static HintBuilder at_end(BasicCollector& collector, const tree_sitter::Node& node);
  HintBuilder(const HintBuilder&) = delete;
  HintBuilder& operator=(const HintBuilder&) = delete;
  HintBuilder(HintBuilder&& other) noexcept;
  HintBuilder& operator=(HintBuilder&&) = delete;
  /// Hands the hint over unless it was; a failure drops the hint.
  ~HintBuilder();

  /// Appends a part.
  LabelPart& label(std::string_view text);
  HintBuilder& kind(std::uint8_t kind) {
    kind_ = kind;
    return *this;
  }
  HintBuilder& padding_left(bool on = true) {
    padding_left_ = on;
    return *this;
  }
  HintBuilder& padding_right(bool on = true) {
    padding_right_ = on;
    return *this;
  }
  HintBuilder& data(boost::json::value value) {
    data_ = std::move(value);
    return *this;
  }
  /// An edit inserting the label's text at the position (with a space on
  /// each padded side).
  HintBuilder& insert_label_edit();
  /// Hands the hint over now (marked handed even when `add` throws).
  void commit();

  [[nodiscard]] PositionUtf8 position() const noexcept { return position_; }
  [[nodiscard]] const std::pmr::vector<LabelPart>& parts() const noexcept { return label_; }
  [[nodiscard]] std::pmr::vector<LabelPart>& parts() noexcept { return label_; }
  [[nodiscard]] std::optional<std::uint8_t> kind() const noexcept { return kind_; }
  [[nodiscard]] bool pads_left() const noexcept { return padding_left_; }
  [[nodiscard]] bool pads_right() const noexcept { return padding_right_; }
  [[nodiscard]] const std::pmr::vector<TextEditUtf8>& text_edits() const noexcept { return edits_; }
  [[nodiscard]] const std::optional<boost::json::value>& data() const noexcept { return data_; }
  /// The label parts' values joined.
  [[nodiscard]] std::string label_text() const;

 private:
  BasicCollector* collector_;
  PositionUtf8 position_;
  std::pmr::vector<LabelPart> label_;
  std::optional<std::uint8_t> kind_;
  std::pmr::vector<TextEditUtf8> edits_;
  bool padding_left_ = false;
  bool padding_right_ = false;
  std::optional<boost::json::value> data_;
  bool handed_ = false;
};

/// The index of the label part a resolve fills: "label" when it is a
/// non-negative integer (or a float with such an exact value), else 0.
[[nodiscard]] std::uint64_t resolve_part_index(const boost::json::value& data) noexcept;

}  // namespace vorlan::ide::inlay_hints

namespace vorlan::ide {

class BasicInlayHints {
 public:
  virtual ~BasicInlayHints() = default;

  /// Visits every element whose syntax node the walk meets from the range
  /// start to the range end (hints of a visited subtree outside the range
  /// included). Nothing without a syntax tree; a start line or column of
  /// 2^32 or more throws `gsl::narrowing_error`.
  void collect(const BasicDocument& document, RangeUtf8 range, inlay_hints::BasicCollector& collector,
               std::stop_token stop);

  /// The hints of one element's subtree.
  virtual void visit(const BasicAstNode& node, inlay_hints::BasicCollector& collector, std::stop_token stop) = 0;

 private:
  std::optional<tree_sitter::TreeCursor> cursor_;
};

}  // namespace vorlan::ide
