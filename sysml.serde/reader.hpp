// The reading side of the JSON model format: the state one deserialization
// shares between its reader and its decoders, and the handle
// (`DeserializationAccepter`) through which they reach it.
//
// A read has two passes over the array of element records. The first
// creates one element per record and registers its "@id"; the second walks
// the ownership tree depth first from the root, decodes every member of an
// element's object (data attributes are set at once, references are recorded
// as `detail::ChildEntry` in the element's child list) and, when the element
// is closed, hands the entries to the assembly, which places them in the
// model.
//
// Invariants:
// - Problems are messages, never exceptions: every decoder reports through
//   `report` and goes on; only a malformed record in the first pass fails the
//   whole read, and then every element the read created is released again.
// - An element is opened at most once per read (`ReadState`): an element
//   owned twice, or through a cycle, is reported at its reference and never
//   decoded again, so the walk ends on any input.
// - Child entries refer to pending references by index: the pending list is
//   only appended to during a read.
// - A message quotes at most `max_quoted_bytes` of any value from the input.
//
// Threads: a reading state serves one read at a time on one thread; the
// caller holds the target document exclusively for the whole read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <expected>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/fwd.hpp>
#include <boost/unordered/unordered_flat_map.hpp>
#include <boost/url/url.hpp>
#include <fmt/format.h>

#include "core/intrusive_refcount.hpp"
#include "core/stable_vector.hpp"
#include "core/string_id.hpp"
#include "core/uuid.hpp"
#include "sysml.model/document.hpp"
#include "sysml.model/generated/types.hpp"
#include "sysml.serde/attribute_map.hpp"
#include "sysml.serde/generated/reader_enums.hpp"

namespace vorlan::sysml {
class Element;
}

namespace vorlan::sysml::serde {

/// Messages quote at most this many bytes of a value or key from the input.
inline constexpr std::size_t max_quoted_bytes = 256;

/// `{:?}` of at most `max_quoted_bytes` of `text` (cut at a character
/// boundary), followed by "..." and the full length when it was cut.
[[nodiscard]] std::string quoted(std::string_view text);
/// At most `max_quoted_bytes` of `text` unquoted, "..." appended when cut.
[[nodiscard]] std::string clipped(std::string_view text);

/// Hash of the 16 bytes of an element id.
struct UUIDHash {
  [[nodiscard]] std::size_t operator()(const UUID& id) const noexcept {
    std::uint64_t a;
    std::uint64_t b;
    std::memcpy(&a, id.data, 8);
    std::memcpy(&b, id.data + 8, 8);
    std::uint64_t h = (a ^ (b * 0x9e3779b97f4a7c15u)) * 0xbf58476d1ce4e5b9u;
    return static_cast<std::size_t>(h ^ (h >> 31));
  }
};

/// Severity of a read message.
enum class Severity : std::uint8_t { Error = 1, Warning = 2 };

/// Where a message belongs: a plain text ("document", "linker"), a JSON
/// pointer into the input ("/3/ownedRelationship/1/@id"), or an element.
/// Borrowed views; rendered only when a message is reported.
struct Place {
  enum class Form : std::uint8_t { Text, Pointer, Element };
  Form form = Form::Text;
  std::string_view text;             // Text
  std::uint64_t index = 0;           // Pointer: the record's array index
  std::string_view key;              // Pointer: member key (empty: the record itself)
  std::optional<std::uint64_t> position;  // Pointer: position in an array value
  std::string_view member;           // Pointer: member of a reference object
  const Element* element = nullptr;  // Element

  [[nodiscard]] static Place plain(std::string_view text) noexcept { return {Form::Text, text}; }
  [[nodiscard]] static Place item(std::uint64_t index, std::string_view key = {}) noexcept {
    Place p{Form::Pointer};
    p.index = index;
    p.key = key;
    return p;
  }
  [[nodiscard]] static Place of(const Element& element) noexcept {
    Place p{Form::Element};
    p.element = &element;
    return p;
  }
  [[nodiscard]] Place with_member(std::string_view name) const noexcept {
    Place p = *this;
    p.member = name;
    return p;
  }
  /// The rendered text: the plain text, the JSON pointer (keys escaped as
  /// RFC 6901 asks, cut to `max_quoted_bytes`), or "Kind (id)".
  [[nodiscard]] std::string render() const;
};

/// One delivered message.
struct ReadMessage {
  std::string place;
  Severity severity;
  std::string text;
};

/// Receives every message of a read or a link. The default drops them.
struct ReportSink {
  void* user = nullptr;
  void (*deliver)(void* user, const ReadMessage& message) = nullptr;

  void operator()(const ReadMessage& message) const {
    if (deliver != nullptr) deliver(user, message);
  }
  /// A sink that appends to `messages`.
  [[nodiscard]] static ReportSink into(std::vector<ReadMessage>& messages) noexcept {
    return {&messages, [](void* user, const ReadMessage& m) { static_cast<std::vector<ReadMessage>*>(user)->push_back(m); }};
  }
};

/// An element of the read and the index of its record.
struct RootElement {
  Element* element = nullptr;
  std::uint64_t index = 0;
};

/// A reference not resolved by the read: linked afterwards (`DeserializedModel::link`).
struct PendingReference {
  StringID uri;  // the target's document, resolved against the read's document; empty: search all
  UUID id{};
  Element* referent = nullptr;  // the relationship that holds the reference
  std::optional<std::uint32_t> position;  // set by the assembly for one place of a list of ends
  ChildSlot slot{};
};
using PendingList = std::pmr::vector<PendingReference>;

namespace detail {

/// Flags of a `ChildEntry` and of an `OpenElement`.
inline constexpr std::uint8_t slot_given_flag = 0x01;
inline constexpr std::uint8_t pending_flag = 0x02;
inline constexpr std::uint8_t owned_flag = 0x04;
inline constexpr std::uint8_t assembled_flag = 0x08;
inline constexpr std::uint8_t no_kind = 0xff;

/// One reference met in an element's object: an element of the read, a
/// pending reference, or an explicit null of a section.
struct ChildEntry {
  Element* element = nullptr;
  Element* related = nullptr;  // filled from the assembly of an owned child
  std::uint8_t kind = no_kind;
  std::uint8_t related_kind = no_kind;
  std::uint8_t flags = 0;
  ChildSlot slot{};
  std::uint32_t pending = 0;  // index in the pending list when `pending_flag`
  std::uint64_t index = 0;    // the element's record index
};

/// The child references of one element, in the order met, and the first
/// entry of each referenced element.
struct ChildrenRef {
  std::vector<ChildEntry> entries;
  boost::unordered_flat_map<const Element*, std::uint32_t> first;

  void clear() noexcept {
    entries.clear();
    first.clear();
  }
};

/// One entry of the element stack.
struct OpenElement {
  Element* element = nullptr;
  Element* related = nullptr;
  std::uint8_t kind = no_kind;
  std::uint8_t related_kind = no_kind;
  std::uint8_t flags = 0;
  ChildSlot slot = ChildSlot::Prefixes;  // 1 when opened without a slot
  std::uint32_t pending = 0;
  ChildrenRef* children = nullptr;
};

/// The reader's position in one open element's child entries.
struct ReaderFrame {
  ChildrenRef* children = nullptr;
  std::uint64_t next = 0;
  std::uint64_t index = 0;  // the open element's record index
};

/// What the second pass has done with a record.
enum class RecordState : std::uint8_t { Unread = 0, Open = 1, Read = 2 };

}  // namespace detail

/// The limits a read of untrusted input keeps.
struct ReadLimits {
  /// Strings longer than this are refused at their place (text entry and
  /// the member decoders alike).
  std::size_t max_string_bytes = std::size_t{64} << 20;
  /// Nesting of arrays and objects in the text entry.
  std::size_t max_depth = 32;
};

/// Everything one deserialization keeps between its reader and decoders.
/// Owned by a `Deserializer`; cleared before each read, its storage kept.
struct ReadingState {
  explicit ReadingState(Ref<SysMLDocument> target);

  Ref<SysMLDocument> document;
  std::vector<detail::OpenElement> open;
  PendingList pending;
  StableVector<detail::ChildrenRef, 16> children;
  ReportSink sink;
  boost::unordered_flat_map<UUID, RootElement, UUIDHash> ids;
  std::vector<Element*> cached;
  std::vector<detail::RecordState> records;
  boost::urls::url scratch_url;
  ReadLimits limits;

  /// Empties everything but keeps the storage.
  void clear() noexcept;
};

/// The handle a reader and every decoder of one read get.
class DeserializationAccepter {
 public:
  DeserializationAccepter(ReadingState& state, const AttributeMap& map) noexcept : state_(&state), map_(&map) {}

  [[nodiscard]] ReadingState& state() const noexcept { return *state_; }
  [[nodiscard]] const AttributeMap& map() const noexcept { return *map_; }
  [[nodiscard]] SysMLDocument& document() const noexcept { return *state_->document; }

  // -- Messages ---------------------------------------------------------------

  void report(const Place& place, Severity severity, std::string text) const;
  template <typename... Args>
  void report(const Place& place, Severity severity, fmt::format_string<Args...> format, Args&&... args) const {
    report(place, severity, fmt::format(format, std::forward<Args>(args)...));
  }

  // -- Elements -----------------------------------------------------------------

  /// A new element of the named kind, not opened; none after the error
  /// "Invalid element type {:?}" or "Invalid element type \"{}\" - is abstract".
  [[nodiscard]] Element* make_element(std::string_view type_name, const Place& place) const;
  /// Parses the id and enters the element in the id map (a duplicate id is
  /// reported, naming both records, and then taken by the later element).
  void register_id(Element& element, std::string_view id, std::uint64_t index, const Place& place) const;
  /// The UUID of an id text; none after the error "Invalid UUID {:?}: {}".
  [[nodiscard]] std::optional<UUID> parse_uuid(std::string_view text, const Place& place) const;
  /// The element of the read with the id; none after the warning
  /// "Could not find reference to \"{}\"".
  [[nodiscard]] std::optional<RootElement> find_reference(const UUID& id, const Place& place) const;

  /// Pushes an element onto the element stack.
  void begin_element(std::optional<ChildSlot> slot, Element& element) const;
  /// Assembles and closes the top element.
  void end_element() const;

  [[nodiscard]] detail::OpenElement& current() const noexcept { return state_->open.back(); }
  [[nodiscard]] Types current_kind() const noexcept { return static_cast<Types>(current().kind); }

  // -- Member decoders (reader_data.cpp, reader_references.cpp) -------------------

  void accept_null(std::string_view key, const Place& place) const;
  void accept_bool(std::string_view key, bool value, const Place& place) const;
  void accept_int(std::string_view key, std::int64_t value, const Place& place) const;
  void accept_uint(std::string_view key, std::uint64_t value, const Place& place) const;
  void accept_double(std::string_view key, double value, const Place& place) const;
  void accept_string(std::string_view key, std::string_view value, const Place& place) const;
  /// An array value: a list of references for the reference keys, skipped
  /// otherwise.
  void accept_array(std::string_view key, const boost::json::array& items, std::uint64_t index) const;
  /// An object value: one reference.
  void accept_object(std::string_view key, const boost::json::object& object, std::uint64_t index) const;

  // -- References (reader_references.cpp) ----------------------------------------

  /// One reference object at `place` (a member, or an item of an array
  /// value); without a descriptor the key is resolved again.
  void parse_reference(const Place& place, const boost::json::object& object,
                       std::optional<NodeAttribute> attribute) const;
  /// Every item of an array of references.
  void parse_reference_list(const Place& place, const boost::json::array& items, NodeAttribute attribute) const;
  /// Records an element of the read; the refusal reason otherwise.
  std::expected<void, std::string> add_element_reference(NodeAttribute attribute, Element& element,
                                                         std::uint64_t index, const Place& place) const;
  /// Records a pending reference to (uri, id); the refusal reason otherwise.
  std::expected<void, std::string> add_pending_reference(NodeAttribute attribute, const boost::urls::url_view& uri,
                                                         const UUID& id) const;
  /// An explicit null of a section.
  void apply_null_reference(NodeAttribute attribute, const Place& place) const;

  /// The key's entry; none after the warning "Unknown attribute {:?}".
  [[nodiscard]] std::optional<InternalAttribute> find_attribute(std::string_view key, const Place& place) const;
  /// The reference descriptor of a key for the current element; none when
  /// the key records nothing here (after an error where one is due).
  [[nodiscard]] std::optional<NodeAttribute> to_node_attribute(InternalAttribute attribute, std::string_view key,
                                                               const Place& place) const;

 private:
  ReadingState* state_;
  const AttributeMap* map_;
};

/// Whether an owned list applies to an element of `kind`: its kind bound
/// holds, and it is not "ownedRelatedElement" of a type. An association or
/// a connector is a relationship and a type at once; the writers list its
/// end features under "ownedRelatedElement", but it owns them through its
/// feature memberships ("ownedRelationship"), so that list is a view of
/// what those memberships own and records nothing (reading it would place
/// every end a second time).
[[nodiscard]] bool owned_list_applies(InternalAttribute attribute, Types kind) noexcept;

/// A reader of one serialised model.
class Reader {
 public:
  virtual ~Reader() = default;
  /// Reads the model into the accepter's document; the root, or the message
  /// that failed the read (the elements it created are released then).
  virtual std::expected<RootElement, std::string> read(DeserializationAccepter& accepter) = 0;
};

/// The assembly: runs when an element of the second pass is closed, with
/// its child entries still in place, and places them into the model
/// (reader_assembly.cpp); what cannot be placed is reported.
void assemble_element(DeserializationAccepter& accepter, detail::OpenElement& element);

namespace detail {
/// Told about every element the second pass closes, before the assembly,
/// with its child entries (tests and traces). Must not throw. Null removes it.
using CloseHook = void (*)(void* context, const OpenElement& element) noexcept;
void set_close_hook(CloseHook hook, void* context) noexcept;
}  // namespace detail

}  // namespace vorlan::sysml::serde
