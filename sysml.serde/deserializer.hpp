// Deserialization: one serialised model into one document, and the linking
// of the references the read left pending.
//
// Documents may refer to each other in cycles, so a read cannot always
// finish alone: references into other documents (and ids the read did not
// find) stay pending in the `DeserializedModel`, and the caller links them
// once every document involved is read, usually against an `IdMap`.
//
// Locks: the caller holds the target document exclusively for `accept` and
// for `link`. Linking writes ends only through `apply_reference_to`, which
// keeps the documents' reference counts.
//
// Reading into a document whose root namespace already has members destroys
// them: a model whose first record is a root "Namespace" is read into that
// namespace, and placing the records' members there replaces what it had.
// Read into fresh documents.
#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/function_ref.hpp"
#include "sysml.serde/reader.hpp"

namespace vorlan::sysml::serde {

class JsonArena;

/// Finds the element of (document uri, id); uri is empty for a reference
/// without one. Null when there is none.
using Resolver = FunctionRef<Element*(std::string_view uri, const UUID& id)>;

/// The result of a read: the root and what is still to be linked.
class DeserializedModel {
 public:
  DeserializedModel(Ref<SysMLDocument> document, RootElement root, PendingList pending)
      : document_(std::move(document)), root_(root), pending_(std::move(pending)) {}

  [[nodiscard]] SysMLDocument& document() const noexcept { return *document_; }
  [[nodiscard]] const Ref<SysMLDocument>& document_ref() const noexcept { return document_; }
  [[nodiscard]] RootElement root() const noexcept { return root_; }
  [[nodiscard]] const PendingList& pending_references() const noexcept { return pending_; }
  [[nodiscard]] PendingList& pending_references() noexcept { return pending_; }

  /// Resolves every pending reference in order; the applied ones leave the
  /// list, the others stay in order (with "Failed to resolve reference to
  /// {}#{}" or the refusal of the end). True when none is left.
  bool link(Resolver resolver, const ReportSink& sink = {});

 private:
  Ref<SysMLDocument> document_;
  RootElement root_;
  PendingList pending_;
};

/// Puts `target` at the end of the pending reference's relationship; false
/// after the error "Could not apply reference {} ({}) to {} ({}): {}".
bool apply_pending_reference(const PendingReference& reference, Element& target, const ReportSink& sink);

/// Runs readers against a document. Keeps its state (stacks, maps, the
/// text arena) from read to read; every read starts clean.
class Deserializer {
 public:
  explicit Deserializer(Ref<SysMLDocument> document);
  ~Deserializer();
  Deserializer(Deserializer&&) noexcept;
  Deserializer& operator=(Deserializer&&) noexcept;

  [[nodiscard]] SysMLDocument& document() const noexcept { return *state_->document; }
  /// Binds another document and clears the state.
  void reset(Ref<SysMLDocument> document);

  /// Reads through `reader` with `map`; `pending` (empty, on the caller's
  /// resource) becomes the model's pending list.
  std::expected<DeserializedModel, std::string> accept(Reader& reader, const AttributeMap& map,
                                                       PendingList pending = PendingList{},
                                                       const ReportSink& sink = {});
  std::expected<DeserializedModel, std::string> accept(Ref<SysMLDocument> document, Reader& reader,
                                                       const AttributeMap& map, PendingList pending = PendingList{},
                                                       const ReportSink& sink = {});

  /// Parses `text` (within `limits()`), takes `map` or the one
  /// `attribute_hint` picks, and reads. A text that is no JSON array fails
  /// before anything is created.
  std::expected<DeserializedModel, std::string> accept_text(std::string_view text,
                                                            const AttributeMap* map = nullptr,
                                                            PendingList pending = PendingList{},
                                                            const ReportSink& sink = {});

  [[nodiscard]] ReadLimits& limits() noexcept { return state_->limits; }
  /// The element created for a record of the last read, and their count.
  [[nodiscard]] Element* cached_element(std::size_t index) const noexcept {
    return index < state_->cached.size() ? state_->cached[index] : nullptr;
  }
  [[nodiscard]] std::size_t cached_count() const noexcept { return state_->cached.size(); }
  [[nodiscard]] const PendingList& pending_references() const noexcept { return state_->pending; }

 private:
  std::unique_ptr<ReadingState> state_;
  std::vector<detail::ReaderFrame> frames_;
  std::unique_ptr<JsonArena> arena_;
};

/// `accept` on a deserializer made for the call.
std::expected<DeserializedModel, std::string> deserialize(Ref<SysMLDocument> document, Reader& reader,
                                                          const AttributeMap& map, PendingList pending = PendingList{},
                                                          const ReportSink& sink = {});

}  // namespace vorlan::sysml::serde
