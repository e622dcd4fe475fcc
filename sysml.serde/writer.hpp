// The writer side of the JSON model format: the interface a serialization
// run talks to, the null writer that only lets errors be diagnosed, and the
// JSON string writer that builds the text of the format in memory.
//
// A run never produces text itself: the serializer (serializer.hpp) calls one
// operation per event (run started, element begun, attribute of a value
// kind, element ended, run finished). Keys arrive already chosen from the
// standard or the internal vocabulary. Identifiers of elements are looked up
// through the run's state (`element_entry`), so a derived id is the same in
// "@id", "elementId" and every reference within one run.
//
// Text of the JSON string writer, byte for byte:
// - indentation level k is k * indent spaces, or k tabs without use_spaces;
//   record braces stand at level 1, keys at 2, list items at 3;
// - every attribute line is ",\n", level 2, the key in quotes, ": ", value;
// - a record is closed by the next record's begin or by the finish;
// - strings are escaped in the printable mode of core/json_escape.hpp; keys,
//   type names and ids are written raw (printable ASCII without quote or
//   backslash by construction);
// - reals are fmt's shortest round-trip text; NaN and infinities, which JSON
//   cannot hold, are written null, so `result` is JSON whoever calls it;
// - a reference is `{ "@id": "<id>" }` on one line, with `, "@uri": "<uri>"`
//   before the closing brace only when include_cross_ref_uris is on, a run is
//   in progress, the operation is not an owned one, the element's document
//   is not the root's and its URL text is not empty. The URI is relative
//   when `relative_uri` finds a form, else the document's whole URL; either
//   way it is escaped (document URLs can come from Python).
//
// Threads: a writer serves one run at a time and takes no locks. The shared
// `NullWriter` has no state and may serve any number of runs at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include <boost/url/url_view_base.hpp>
#include <fmt/format.h>

#include "core/string_id.hpp"
#include "core/uuid.hpp"

namespace vorlan {
class BasicDocument;
struct DocumentSegment;
}

namespace vorlan::sysml {
class Element;
}

namespace vorlan::sysml::serde {

class SerializerState;

/// The library version a run announces to its writer.
struct LibraryVersion {
  std::uint64_t major = 0;
  std::uint64_t minor = 9;
  std::uint64_t patch = 0;
};

/// One queued single-valued attribute of the element being written: its key
/// (a view into the catalogue), a 16-byte value and the value's kind.
struct PendingAttribute {
  enum class Kind : std::uint8_t {
    Null = 0,
    Boolean = 1,
    String = 2,
    Integer = 3,
    Real = 4,
    OwnedReference = 5,  // never carries "@uri"
    Reference = 6,       // may carry "@uri"
    Identifier = 7,
  };
  struct Text {
    const char* data;
    std::size_t size;
  };
  union Value {
    bool boolean;
    Text string;
    std::uint64_t integer;
    double real;
    const Element* element;
    UUID id;
  };

  std::string_view key;
  Value value;
  Kind kind;

  [[nodiscard]] static PendingAttribute null(std::string_view key) noexcept {
    PendingAttribute a{key, {}, Kind::Null};
    a.value.integer = 0;
    return a;
  }
  [[nodiscard]] static PendingAttribute boolean(std::string_view key, bool v) noexcept {
    PendingAttribute a{key, {}, Kind::Boolean};
    a.value.boolean = v;
    return a;
  }
  [[nodiscard]] static PendingAttribute string(std::string_view key, std::string_view v) noexcept {
    PendingAttribute a{key, {}, Kind::String};
    a.value.string = {v.data(), v.size()};
    return a;
  }
  [[nodiscard]] static PendingAttribute integer(std::string_view key, std::uint64_t v) noexcept {
    PendingAttribute a{key, {}, Kind::Integer};
    a.value.integer = v;
    return a;
  }
  [[nodiscard]] static PendingAttribute real(std::string_view key, double v) noexcept {
    PendingAttribute a{key, {}, Kind::Real};
    a.value.real = v;
    return a;
  }
  [[nodiscard]] static PendingAttribute reference(std::string_view key, const Element& element, bool owned) noexcept {
    PendingAttribute a{key, {}, owned ? Kind::OwnedReference : Kind::Reference};
    a.value.element = &element;
    return a;
  }
  [[nodiscard]] static PendingAttribute identifier(std::string_view key, const UUID& id) noexcept {
    PendingAttribute a{key, {}, Kind::Identifier};
    a.value.id = id;
    return a;
  }
  [[nodiscard]] std::string_view text() const noexcept { return {value.string.data, value.string.size}; }
};
static_assert(sizeof(PendingAttribute::Value) == 16);

/// The abstract writer: one operation per event of a run.
class Writer {
 public:
  Writer() = default;
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;
  virtual ~Writer();

  /// A run begins; `document` is the root element's (may be null).
  virtual void do_start(const BasicDocument* document, LibraryVersion version) = 0;
  /// The run ends.
  virtual void do_finish(const BasicDocument* document) = 0;
  /// A record begins; `role` is "ownedRelationship" for a relationship child,
  /// "ownedElement" for another child (or their internal names), empty for
  /// the root.
  virtual void do_begin_element(std::string_view role, const Element& element, SerializerState& state) = 0;
  /// The element and everything below it are done.
  virtual void do_end_element(std::string_view role, const Element& element) = 0;
  /// A list whose references may carry "@uri".
  virtual void do_write_references(std::string_view key, std::span<const Element* const> elements,
                                   SerializerState& state) = 0;
  /// A single reference that may carry "@uri".
  virtual void do_write_reference(std::string_view key, const Element& element, SerializerState& state) = 0;
  /// A composite list: its references never carry "@uri".
  virtual void do_write_owned_references(std::string_view key, std::span<const Element* const> elements,
                                         SerializerState& state) = 0;
  /// A single reference that never carries "@uri".
  virtual void do_write_owned_reference(std::string_view key, const Element& element, SerializerState& state) = 0;
  virtual void do_write_strings(std::string_view key, std::span<const std::string_view> texts) = 0;
  virtual void do_write_names(std::string_view key, std::span<const StringID> names) = 0;
  virtual void do_write_null(std::string_view key) = 0;
  virtual void do_write_id(std::string_view key, const UUID& id) = 0;
  virtual void do_write_real(std::string_view key, double value) = 0;
  virtual void do_write_integer(std::string_view key, std::uint64_t value) = 0;
  virtual void do_write_string(std::string_view key, std::string_view value) = 0;
  virtual void do_write_bool(std::string_view key, bool value) = 0;
  /// The queued attributes of one element, in queue order: each record goes
  /// to the operation of its kind.
  virtual void do_write_list(std::span<const PendingAttribute> attributes, SerializerState& state);
};

/// Ignores everything: the writer of runs that only diagnose.
class NullWriter final : public Writer {
 public:
  void do_start(const BasicDocument*, LibraryVersion) override {}
  void do_finish(const BasicDocument*) override {}
  void do_begin_element(std::string_view, const Element&, SerializerState&) override {}
  void do_end_element(std::string_view, const Element&) override {}
  void do_write_references(std::string_view, std::span<const Element* const>, SerializerState&) override {}
  void do_write_reference(std::string_view, const Element&, SerializerState&) override {}
  void do_write_owned_references(std::string_view, std::span<const Element* const>, SerializerState&) override {}
  void do_write_owned_reference(std::string_view, const Element&, SerializerState&) override {}
  void do_write_strings(std::string_view, std::span<const std::string_view>) override {}
  void do_write_names(std::string_view, std::span<const StringID>) override {}
  void do_write_null(std::string_view) override {}
  void do_write_id(std::string_view, const UUID&) override {}
  void do_write_real(std::string_view, double) override {}
  void do_write_integer(std::string_view, std::uint64_t) override {}
  void do_write_string(std::string_view, std::string_view) override {}
  void do_write_bool(std::string_view, bool) override {}
  void do_write_list(std::span<const PendingAttribute>, SerializerState&) override {}
};

/// The one process-wide null writer (stateless; any thread).
[[nodiscard]] NullWriter& shared_null_writer() noexcept;

/// The options of the JSON string writer (four bytes).
struct JsonStringOptions {
  std::uint8_t indent = 2;       // spaces per level with use_spaces; 0: no indentation
  bool use_spaces = true;        // else one tab per level whatever indent says
  bool final_new_line = true;    // end the text with a line feed
  bool include_cross_ref_uris = false;  // references into other documents get "@uri"

  friend bool operator==(const JsonStringOptions&, const JsonStringOptions&) = default;
};
static_assert(sizeof(JsonStringOptions) == 4);

/// Builds the JSON model text in memory; reused across runs (a run's start
/// discards the previous text).
class JsonStringWriter final : public Writer {
 public:
  explicit JsonStringWriter(JsonStringOptions options = {}) noexcept : options_(options) {}

  /// The text of the last run once it finished; empty during a run, after
  /// `clear()` and after a run that stopped early.
  [[nodiscard]] std::string_view result() const noexcept {
    return finished_ ? std::string_view(text_.data(), text_.size()) : std::string_view();
  }
  /// The text as written so far (may be incomplete JSON).
  [[nodiscard]] std::string_view partial_result() const noexcept { return {text_.data(), text_.size()}; }
  /// Empties the text; nothing else changes.
  void clear() noexcept { text_.clear(); }
  [[nodiscard]] const JsonStringOptions& options() const noexcept { return options_; }
  /// Affects what is written from then on.
  void set_options(const JsonStringOptions& options) noexcept { options_ = options; }

  void do_start(const BasicDocument* document, LibraryVersion version) override;
  void do_finish(const BasicDocument* document) override;
  void do_begin_element(std::string_view role, const Element& element, SerializerState& state) override;
  void do_end_element(std::string_view role, const Element& element) override;
  void do_write_references(std::string_view key, std::span<const Element* const> elements,
                           SerializerState& state) override;
  void do_write_reference(std::string_view key, const Element& element, SerializerState& state) override;
  void do_write_owned_references(std::string_view key, std::span<const Element* const> elements,
                                 SerializerState& state) override;
  void do_write_owned_reference(std::string_view key, const Element& element, SerializerState& state) override;
  void do_write_strings(std::string_view key, std::span<const std::string_view> texts) override;
  void do_write_names(std::string_view key, std::span<const StringID> names) override;
  void do_write_null(std::string_view key) override;
  void do_write_id(std::string_view key, const UUID& id) override;
  void do_write_real(std::string_view key, double value) override;
  void do_write_integer(std::string_view key, std::uint64_t value) override;
  void do_write_string(std::string_view key, std::string_view value) override;
  void do_write_bool(std::string_view key, bool value) override;
  void do_write_list(std::span<const PendingAttribute> attributes, SerializerState& state) override;

 private:
  void indent(int level);
  void key_line(std::string_view key);
  void append(std::string_view text) { text_.append(text.data(), text.data() + text.size()); }
  void append_string(std::string_view text);
  void append_reference(const Element& element, SerializerState& state, bool may_carry_uri);
  void append_references(std::string_view key, std::span<const Element* const> elements, SerializerState& state,
                         bool may_carry_uri);

  JsonStringOptions options_;
  fmt::basic_memory_buffer<char, 500> text_;
  bool finished_ = false;
  const BasicDocument* document_ = nullptr;
};

/// The relative form of `target` seen from `base`: the number of "../" steps
/// and the rest of the target's text (its path after the common directory,
/// its query and fragment). None unless both have the same scheme and
/// authority (byte for byte as written) and absolute non-empty paths, and
/// the common directory is below the root.
struct RelativeUri {
  std::size_t up = 0;
  std::string_view rest;
};
[[nodiscard]] std::optional<RelativeUri> relative_uri(const boost::urls::url_view_base& base,
                                                      const boost::urls::url_view_base& target) noexcept;

/// The text of a severity: 1 "error", 2 "warning", 3 "information", 4
/// "hint", anything else "unknown". Formatted with fmt, a width or other
/// string specification applies to the text.
struct SeverityText {
  int value;
};
[[nodiscard]] std::string_view severity_text(int severity) noexcept;

/// The location of an element in messages: the path of its document's URL
/// ("<source>" when empty or without document) and the one-based line and
/// column of the start of its nearest syntax node (its own, else its
/// parent's, ...); line 0, column 0 when no node up the tree has one (an
/// element read from JSON).
struct ElementLocation {
  std::string path;
  std::uint64_t line = 0;
  std::uint64_t column = 0;
};
[[nodiscard]] ElementLocation element_location(const Element& element);

/// "{path}:{line}:{column}: serialization {severity} for {Kind}:{id}: {message}",
/// appended to `out`. The id is the element's own (`Element::element_id`)
/// unless `id` is given.
void append_serialization_message(fmt::memory_buffer& out, const Element& element, int severity,
                                  std::string_view message, const UUID* id = nullptr);
[[nodiscard]] std::string serialization_message(const Element& element, int severity, std::string_view message,
                                                const UUID* id = nullptr);

/// The context of a deserialization message: where in the text, a text,
/// a text still to be formatted, or an element.
struct LazyText {
  std::string_view format;
  fmt::format_args args;
};
struct SegmentContext {
  std::uint64_t line = 0;       // zero-based, as a segment's start holds it
  std::uint64_t character = 0;  // zero-based
};
using DeserializationContext = std::variant<SegmentContext, std::string_view, LazyText, const Element*>;
[[nodiscard]] SegmentContext segment_context(const DocumentSegment& segment) noexcept;

/// The deserialization message: a prefix by the context ("{line}:{column}:
/// deserialization {severity}: " one-based; "{text}: deserialization
/// {severity}: "; the same with the lazy text formatted first; "{Kind}
/// ({id}): deserialization {severity}: ") followed by the message.
void append_deserialization_message(fmt::memory_buffer& out, const DeserializationContext& context, int severity,
                                    std::string_view message);
[[nodiscard]] std::string deserialization_message(const DeserializationContext& context, int severity,
                                                  std::string_view message);

}  // namespace vorlan::sysml::serde

template <>
struct fmt::formatter<vorlan::sysml::serde::SeverityText> : fmt::formatter<fmt::string_view> {
  template <typename FormatContext>
  auto format(const vorlan::sysml::serde::SeverityText& severity, FormatContext& ctx) const -> decltype(ctx.out()) {
    const std::string_view text = vorlan::sysml::serde::severity_text(severity.value);
    return fmt::formatter<fmt::string_view>::format(fmt::string_view(text.data(), text.size()), ctx);
  }
};
