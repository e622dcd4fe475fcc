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
/// grown to fit the largest parse, so repeated reads touch warm pages and
/// never free. A parse that outgrows the block takes more from the heap for
/// that parse only, and the next `prepare` grows the block by what it took:
/// a reading service's steady state faults no fresh pages for the DOM (a
/// model's DOM takes about twice its text; fresh pages cost more than the
/// parse itself).
class JsonArena {
 public:
  JsonArena() = default;
  JsonArena(const JsonArena&) = delete;
  JsonArena& operator=(const JsonArena&) = delete;

  /// A fresh arena for a text of `text_bytes`; whatever the previous one
  /// held is gone (values in it must be destroyed first).
  [[nodiscard]] boost::json::storage_ptr prepare(std::size_t text_bytes);
  [[nodiscard]] std::size_t capacity() const noexcept { return capacity_; }

 private:
  /// The heap beyond the block, counting what the last parse took.
  class Overflow final : public boost::json::memory_resource {
   public:
    std::size_t taken = 0;

   private:
    void* do_allocate(std::size_t bytes, std::size_t align) override;
    void do_deallocate(void* p, std::size_t bytes, std::size_t align) override;
    [[nodiscard]] bool do_is_equal(const boost::json::memory_resource& other) const noexcept override {
      return this == &other;
    }
  };

  std::unique_ptr<unsigned char[]> block_;
  std::size_t capacity_ = 0;
  Overflow overflow_;
  std::optional<boost::json::monotonic_resource> resource_;  // last: released before the overflow goes
};

}  // namespace vorlan::sysml::serde
