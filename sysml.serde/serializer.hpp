// One serialization run over a model subtree: the pre-order walk, the
// identifiers, the element header and Element's groups, the options and what
// an error does.
//
// A run (`Accepter::serialize`):
// 1. walks the subtree once with the path walker and records every
//    element's id in the state's id map (its stored id, else the one derived
//    from its path, which is not stored on the element). Implied children
//    are skipped by the walk without include_implied but still counted, so
//    ids never depend on the options;
// 2. writes the elements in pre-order from an explicit stack (no recursion:
//    any depth): an element's record, then the whole subtree of its first
//    child, then of its second, ... An implied child (and everything below
//    it) is not scheduled without include_implied;
// 3. per element: the header, Element's scalars, one flush of the queue to
//    the writer, Element's lists and the composite list of a relationship.
//
// The composite lists hold exactly the children the walk schedules: a
// relationship lists its `Annotation` children under "ownedRelationship" and
// every other child under "ownedRelatedElement"; any other element lists
// every child under "ownedRelationship". So every record but the root is
// listed exactly once by its owner, and the reader meets every record.
//
// Errors go through `report_error`: the sink hears of every one first; then
// `Fail` throws `SerializationError` (the run ends at once, no finish),
// `Diagnose` switches the run to the shared null writer at the first error
// and goes on diagnosing, `Ignore` writes on. Runs with errors answer
// "There were serialization errors!".
//
// Memory: every per-run container of the state allocates from the state's
// pool and keeps its capacity; the id map, the stack, the queue and the
// scratch lists are emptied on every exit (exceptions included), so a warm
// run allocates only for output growth.
//
// Threads: a `Serializer` serves one run at a time; the model must not change
// during a run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <memory_resource>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <boost/unordered/unordered_flat_map.hpp>
#include <fmt/format.h>

#include "core/function_ref.hpp"
#include "core/uuid.hpp"
#include "sysml.model/path_walker.hpp"
#include "sysml.serde/catalogue.hpp"
#include "sysml.serde/writer.hpp"

namespace vorlan::sysml::serde {

/// What an error does to a run.
enum class FailAction : std::uint8_t {
  Fail = 0,      // "Stop serialization on the first error."
  Diagnose = 1,  // "Continue diagnosing errors but stop serialization."
  Ignore = 2,    // "Ignore errors and continue serialization."
};

/// Evaluates the filter conditions of filtered imports when derived
/// membership lists are written: (element, its filter expressions) -> kept.
using MembershipFilter = std::function<bool(const Element&, std::span<const Element* const>)>;

/// The options of a run, in descending precedence of the include options:
/// an attribute left out by an earlier one is never brought back by a later.
struct SerializationOptions {
  bool use_standard_names = true;  // keys in the standard vocabulary, else the internal one
  bool include_derived = false;    // write derived attributes
  bool include_redefined = false;  // write attributes the metamodel redefines
  bool include_default = false;    // write attributes whose value is their default
  bool include_optional = false;   // write absent optional values as null, empty lists as []
  bool include_implied = false;    // write implied relationships and what they reach
  FailAction fail_action = FailAction::Ignore;
  MembershipFilter filter;  // empty: filter expressions are not evaluated
};

/// The error of a run under `FailAction::Fail`: the located message.
class SerializationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The answer of a run with errors under `Diagnose` and `Ignore`.
inline constexpr std::string_view serialization_errors_text = "There were serialization errors!";

/// Receives every report of a run: (context element, severity, message
/// format, its arguments).
using DiagnosticSink =
    FunctionRef<void(const Element& element, int severity, std::string_view format, fmt::format_args args)>;

namespace detail {

/// The identifier record of one element of a run.
struct Id {
  UUID id{};
  bool names_only = false;   // the walk found a path without position steps
  bool precomputed = false;  // recorded by the walk (not on first reference)
};

/// The mx3 mix of the pointer bits; the map uses it without further mixing.
struct AddressMix {
  using is_avalanching = std::true_type;
  [[nodiscard]] std::size_t operator()(const Element* element) const noexcept {
    auto x = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(element));
    x ^= x >> 32;
    x *= 0xbea225f9eb34556dULL;
    x ^= x >> 29;
    x *= 0xbea225f9eb34556dULL;
    x ^= x >> 32;
    x *= 0xbea225f9eb34556dULL;
    x ^= x >> 29;
    return static_cast<std::size_t>(x);
  }
};

}  // namespace detail

/// One entry of the traversal stack.
struct TraversalEntry {
  std::string_view role;  // the key the element is nested under; empty for the root
  const Element* element = nullptr;
  bool begun = false;
};

/// The state a `Serializer` keeps between runs: only empty containers with
/// their reserved memory outside a run.
class SerializerState {
 public:
  SerializerState();
  SerializerState(const SerializerState&) = delete;
  SerializerState& operator=(const SerializerState&) = delete;
  ~SerializerState();

  /// The identifier record of any element, also one outside the subtree
  /// (recorded now with `Element::element_id`, which stores it on the
  /// element if it had none).
  const detail::Id& element_entry(const Element& element);

  /// The element of the top traversal entry (the one being written); null
  /// outside a run.
  [[nodiscard]] const Element* current() const noexcept {
    return stack.empty() ? nullptr : stack.back().element;
  }

  std::pmr::unsynchronized_pool_resource pool;
  bool error = false;
  std::pmr::vector<TraversalEntry> stack{&pool};
  std::pmr::vector<const Element*> scratch{&pool};
  // Texts of one string list: views into the model's own texts, which the
  // model keeps unchanged during a run.
  std::pmr::vector<std::string_view> scratch_texts{&pool};
  std::pmr::vector<PendingAttribute> queue{&pool};
  fmt::basic_memory_buffer<char, 500> name_buffer;
  boost::unordered_flat_map<const Element*, detail::Id, detail::AddressMix, std::equal_to<>,
                            std::pmr::polymorphic_allocator<std::pair<const Element* const, detail::Id>>>
      ids{&pool};
  PathWalker walker{&pool};
  // The children the walk schedules for the element being written, in
  // source order (implied ones already left out without include_implied).
  std::pmr::vector<const Element*> children{&pool};

  /// Empties every per-run container, keeping its memory.
  void reset_run() noexcept;
};

/// The context of one run: the state, the current writer (replaced by the
/// null writer under Diagnose), the options and the diagnostics sink.
class Accepter {
 public:
  Accepter(SerializerState& state, Writer& writer, const SerializationOptions& options, DiagnosticSink sink) noexcept
      : state_(state), writer_(&writer), options_(options), sink_(sink) {}

  /// Runs one serialization of `root`: empty on success, else the error
  /// text (the located message under Fail, "There were serialization
  /// errors!" otherwise). Exceptions other than `SerializationError` (from
  /// the writer, from the sink, from allocation) pass through; the state is
  /// emptied on every exit.
  [[nodiscard]] std::string serialize(const Element& root);

  /// The identifier record of any element.
  const detail::Id& element_entry(const Element& element) { return state_.element_entry(element); }

  /// Reports an error about `element`: the sink first, then the fail action.
  void report_error(const Element& element, std::string_view format, fmt::format_args args);
  /// Sends a warning to the sink; never changes the run.
  void report_warning(const Element& element, std::string_view format, fmt::format_args args);

  // -- The shared writers ---------------------------------------------------

  /// The key text of the run's vocabulary.
  [[nodiscard]] std::string_view key_text(const AttributeKey& key) const noexcept {
    return key.key(options_.use_standard_names);
  }
  /// The generic inclusion test: derived keys need include_derived, then a
  /// redefined attribute needs include_redefined.
  [[nodiscard]] bool should_write(const AttributeKey& key, bool redefined) const noexcept;

  void write_boolean(const AttributeKey& key, bool value);
  /// Queues an owned reference (composite key, or the target's parent is the
  /// element being written) or a plain one.
  void write_reference(const AttributeKey& key, const Element& target);
  void write_optional_reference(const Element& element, const AttributeKey& key, const Element* target);
  /// Queues the text; absent: the absent-value rule. Ill-formed UTF-8 is a
  /// warning to the sink (the writer puts U+FFFD in its place).
  void write_optional_string(const Element& element, const AttributeKey& key, std::optional<StringID> text);
  /// Queues the related element's identifier; nothing when absent.
  void write_identifier(const AttributeKey& key, const Element* related);
  /// Whether an absent value or an empty list of `key` is an error: the key
  /// is required and not derived. Derived values come from analysis (result
  /// parameters, imported elements, implied typings), so a model that has
  /// not been linked lacks them without being wrong; it writes them absent
  /// (null or [] under include_optional) and reads back the same.
  [[nodiscard]] static constexpr bool absence_is_error(const AttributeKey& key) noexcept {
    return !key.optional && !key.derived;
  }
  /// The absent-value rule: an error for a required key that is not
  /// derived, then null only with include_optional.
  void write_absent(const Element& element, const AttributeKey& key);
  /// Hands the queue to the writer in one call.
  void flush_attributes();
  /// Writes one list attribute: an empty list is an error for a required
  /// key and written only with include_optional; a composite key through
  /// the owned operation.
  void write_reference_list(const Element& element, const AttributeKey& key, std::span<const Element* const> elements);

  /// The header: begins the record and queues "elementId", "qualifiedName",
  /// "isImpliedIncluded" and the names.
  void write_header(TraversalEntry& entry);
  /// The per-kind writer of the element's kind (generated from the table:
  /// sysml.serde/generated/writers_*.cpp). An abstract kind or a value that
  /// is no kind is a contract failure.
  void write_attributes(const Element& element);

  [[nodiscard]] const SerializationOptions& options() const noexcept { return options_; }
  [[nodiscard]] Writer& writer() const noexcept { return *writer_; }
  [[nodiscard]] SerializerState& state() const noexcept { return state_; }

 private:
  // Fills `state_.children` from the element's child visit.
  void collect_children(const Element& element);
  // Pushes the collected children, the first on top.
  void schedule_children();

  SerializerState& state_;
  Writer* writer_;
  const SerializationOptions& options_;
  DiagnosticSink sink_;
};

/// Keeps the state between runs so that repeated runs reuse memory.
class Serializer {
 public:
  Serializer();
  Serializer(const Serializer&) = delete;
  Serializer& operator=(const Serializer&) = delete;
  ~Serializer();

  /// One run of `root` into `writer`; the messages go to `sink` (may be
  /// empty). Empty on success, else the error text.
  std::string accept(const Element& root, Writer& writer, const SerializationOptions& options = {},
                     DiagnosticSink sink = nullptr);

  [[nodiscard]] SerializerState& state() noexcept { return *state_; }

 private:
  std::unique_ptr<SerializerState> state_;
};

/// One run with a temporary state.
std::string serialize(const Element& root, Writer& writer, const SerializationOptions& options = {},
                      DiagnosticSink sink = nullptr);

}  // namespace vorlan::sysml::serde
