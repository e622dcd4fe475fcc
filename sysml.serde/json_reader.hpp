// The JSON reader: one parsed array of element records into a document, and
// the text entry that parses untrusted bytes within limits first.
//
// Invariants:
// - Nothing recurses over the input: both passes keep explicit stacks, so a
//   100,000-deep ownership chain in a flat array reads without stack growth;
//   the text parser refuses nesting deeper than `ReadLimits::max_depth`.
// - Parse errors (not JSON, a top level that is no array, trailing data,
//   nesting too deep) fail before anything is created, naming line, column
//   and byte offset.
// - The first pass fails the read on a malformed record and then releases
//   every element it created, the document's root namespace excepted.
#pragma once

#include <expected>
#include <memory>
#include <optional>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/array.hpp>
#include <boost/json/monotonic_resource.hpp>
#include <boost/json/value.hpp>

#include "sysml.serde/reader.hpp"

namespace vorlan::sysml::serde {

/// Reads one parsed JSON array. The array and the frame stack are borrowed
/// and must outlive `read`.
class JsonReader final : public Reader {
 public:
  JsonReader(std::vector<detail::ReaderFrame>& frames, const boost::json::array& items) noexcept
      : frames_(&frames), items_(&items) {}

  std::expected<RootElement, std::string> read(DeserializationAccepter& accepter) override;

 private:
  std::vector<detail::ReaderFrame>* frames_;
  const boost::json::array* items_;
};

/// The first pass alone (shape checks, element creation, ids, root).
[[nodiscard]] std::expected<RootElement, std::string> cache_json_elements(DeserializationAccepter& accepter,
                                                                        const boost::json::array& items);

/// Parses JSON text within the limits: no comments, no trailing commas,
/// valid UTF-8, at most `limits.max_depth` levels. The value lives in
/// `resource`. Errors: "JSON parse error at line {}, column {} (byte {}): {}",
/// "Invalid JSON - the top level is not an array".
[[nodiscard]] std::expected<boost::json::value, std::string> parse_json_text(std::string_view text,
                                                                           const ReadLimits& limits,
                                                                           boost::json::storage_ptr resource);

/// The memory parsed texts live in: one block kept from parse to parse and
/// grown to fit the largest text (a parsed model takes about as many bytes
/// as its text), so repeated reads touch warm pages and never free. Beyond
/// the block the arena takes more from the heap for that parse only.
class JsonArena {
 public:
  /// A fresh arena for a text of `text_bytes`; whatever the previous one
  /// held is gone (values in it must be destroyed first).
  [[nodiscard]] boost::json::storage_ptr prepare(std::size_t text_bytes);
  [[nodiscard]] std::size_t capacity() const noexcept { return capacity_; }

 private:
  std::unique_ptr<unsigned char[]> block_;
  std::size_t capacity_ = 0;
  std::optional<boost::json::monotonic_resource> resource_;
};

}  // namespace vorlan::sysml::serde
