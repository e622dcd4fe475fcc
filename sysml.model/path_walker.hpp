// The subtree path walk: visits every element below a start element in
// pre-order with its `Path`, the path's text and its id, at constant work
// per element on average instead of one walk to the root per element.
// `precompute_element_ids` stores the id of every element of a subtree that
// has none; writers run the same walk to learn ids without storing them.
//
// Every element's path and text equal `build_path` and its text form
// (paths.hpp), and every id equals what `Element::element_id` computes
// lazily: the walk keeps, per element on its stack, whether every naming
// step from it up is named and the text its descendants' paths continue
// (its "base": its names, or the names above its highest unnamed step
// followed by the positions below it). Bases are written into one buffer on
// demand; each base also keeps the hash state of the id namespace and its
// text, so an id hashes only the few characters after its base.
//
// Indices count every child the parent's visit yields (paths.hpp), so with
// `include_implicit` false the implied children are skipped but still
// counted and the other elements keep their paths.
//
// Threads: one walk at a time per walker; the model is read only (ids are
// stored under each element's id lock, so concurrent lazy ids are fine).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <optional>
#include <string_view>

#include "core/function_ref.hpp"
#include "core/uuid.hpp"
#include "sysml.model/paths.hpp"

namespace vorlan::sysml {

class Element;
class GeneratedDocument;
class PathWalker;

/// What ids are derived from during one walk.
struct ElementIdContext {
  /// The element being visited.
  const Element* element = nullptr;
  /// The document's top-level namespace (element_ids.hpp), or null.
  const Element* top_level_namespace = nullptr;
  /// The namespace the other elements' path texts are hashed in, computed
  /// on first use.
  UUID id_namespace{};
  bool has_id_namespace = false;

  /// The current element's id from its path text: the top-level namespace's
  /// own id for it, UUIDv5(id namespace, text) for every other element.
  [[nodiscard]] UUID derive(std::string_view path_text);
  /// Sets `id_namespace` from the current element on first use.
  const UUID& ensure_id_namespace();
};

/// What a visitor receives with each element; valid during the call only.
class PathVisit {
 public:
  const Path& path;
  /// The path's text form.
  std::string_view text;
  ElementIdContext* context;
  /// Every segment of `path` is a name (no position): known from the walk's
  /// marks, so asking costs nothing however deep the element lies.
  bool names_only;

  /// The element's id as `ElementIdContext::derive` gives it for `text`.
  [[nodiscard]] UUID element_id() const;

 private:
  friend class PathWalker;
  PathVisit(const Path& path, std::string_view text, ElementIdContext* context, bool names_only,
            PathWalker* walker) noexcept
      : path(path), text(text), context(context), names_only(names_only), walker_(walker) {}
  PathWalker* walker_;
};

class PathWalker {
 public:
  /// Answers whether to walk the element's children.
  using Visitor = FunctionRef<bool(const Element& element, const PathVisit& visit)>;

  /// Marks and per-walk pools come from `resource`.
  explicit PathWalker(std::pmr::memory_resource* resource = std::pmr::get_default_resource());
  PathWalker(const PathWalker&) = delete;
  PathWalker& operator=(const PathWalker&) = delete;
  ~PathWalker();

  /// Visits `start` and, as the visitor asks, everything below it, parents
  /// before children, children in source order. Implied children (and their
  /// subtrees) are visited only with `include_implicit`; `start` always is.
  /// A walk started from a visitor of the same walker is a contract failure.
  void walk(const Element& start, Visitor visitor, bool include_implicit = true);

  /// The path of the last visited element (kept until the next walk).
  [[nodiscard]] const Path& path() const noexcept { return path_; }

 private:
  friend class PathVisit;
  struct Mark;
  struct WalkState;

  void push_mark(const Element& node, std::uint32_t position);
  void pop_mark() noexcept;
  [[nodiscard]] std::int32_t owner_mark(const Element* owner) const noexcept;
  // Writes the base of mark `index` (-1: the empty text) into the buffer.
  void materialize(std::int32_t index);
  void append_base(std::int32_t index);
  void append_name(const NameSegment& name);
  void append_index(std::uint32_t index);
  void cut(std::size_t text_length, std::size_t segments);
  [[nodiscard]] bool enter(const Element& node, bool is_start);
  [[nodiscard]] UUID current_id();

  std::pmr::memory_resource* resource_;
  std::pmr::vector<Mark> marks_;
  // Marks whose bases are in the buffer, each continuing the one before.
  std::pmr::vector<std::int32_t> written_;
  std::pmr::vector<std::int32_t> scratch_;
  Path path_;
  // The state of the walk in progress (null between walks).
  WalkState* state_ = nullptr;
};

/// Stores the id it derives on an element that has none; answers true.
bool assign_missing_element_id(const Element& element, const PathVisit& visit);

/// Ids for every element of the subtree (of the document from its root
/// namespace; nothing for a document without one) that has none.
void precompute_element_ids(const Element& start);
void precompute_element_ids(const GeneratedDocument& document);
/// The same on a walker the caller keeps for several walks.
void precompute_element_ids(PathWalker& walker, const Element& start);
void precompute_element_ids(PathWalker& walker, const GeneratedDocument& document);

}  // namespace vorlan::sysml
