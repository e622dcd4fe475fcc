// The storage of a SysML/KerML model: `GeneratedDocument` keeps every element
// of a document in one pool per concrete kind (165 pools, in kind order), all
// on the document's memory resource. `Document<SysMLTraits>`
// (sysml.model/document.hpp) derives from it.
//
// Invariants:
// - Every slot a pool has handed out holds one constructed element of exactly
//   the pool's class, live or released; an element's address and position
//   never change while the document lives (blocks never move).
// - A pool's items per block and element size are constants of its kind
//   (4 for Dependency and Namespace, 16 for the others); every operation on a
//   pool runs in the branch of that kind (sysml.model/generated/document_*.cpp).
// - Construction takes the lowest free slot before a pool grows, and destroys
//   the released element standing there first; clearing the pools destroys
//   every element ever built. Each element object is destroyed exactly once.
// - Releasing keeps the object (reset, with its released bit) and frees its
//   slot; elements that carry the outside-reference bit are announced to the
//   release hooks first.
//
// Threads: constructing, releasing and reusing change pools on the document's
// unsynchronised resource and need the document exclusively; positions and
// reads of the pools may run side by side.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory_resource>
#include <optional>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "basic_parser/ast/document.hpp"
#include "core/arena.hpp"
#include "core/contract.hpp"
#include "core/function_ref.hpp"
#include "core/intrusive_refcount.hpp"
#include "sysml.model/element_ranges.hpp"
#include "sysml.model/generated/dispatch.hpp"
#include "sysml.model/traits.hpp"
#include "sysml.model/types/element.hpp"

namespace vorlan::sysml {

class Namespace;

/// Where an element lies in its document's pools. Means nothing in another
/// document.
struct ElementPosition {
  Types kind{};
  /// The block of the kind's pool, in allocation order.
  std::uint32_t block = 0;
  /// The element's number within its block (not the slot index).
  std::uint32_t item = 0;

  friend constexpr bool operator==(const ElementPosition&, const ElementPosition&) noexcept = default;
};

/// Told about an element that carries the outside-reference bit just before
/// its document releases it (or tears it down). Must not throw, and must not
/// change the document.
using ReleaseHook = void (*)(void* context, Element& element) noexcept;
/// Told about every element `create_element` and `try_create_element` made,
/// as each creation completes (so the elements an after-create step makes
/// come before their maker); for tests and build traces. Must not throw,
/// and must not change the document.
using CreationHook = void (*)(void* context, Element& element) noexcept;

class GeneratedDocument : public BasicDocument {
 public:
  /// Items per block of the pools of `Dependency` and `Namespace`.
  static constexpr std::uint32_t small_pool_block_items = 4;
  /// Items per block of every other pool.
  static constexpr std::uint32_t pool_block_items = 16;

  /// The document part, then the 165 empty pools on the document's
  /// resource. No element exists yet, not even the root.
  explicit GeneratedDocument(const DocumentOptions& options);
  /// Tears the links down, resets the live elements, then destroys every
  /// element ever built, pool by pool in kind order, and returns the blocks.
  ~GeneratedDocument() override;

  /// `typeid(SysMLTraits)`.
  [[nodiscard]] const std::type_info& model_type() const noexcept override;

  // -- Construction by kind --------------------------------------------------

  /// A new live element of a concrete kind in its pool; for an abstract kind
  /// the message "Cannot construct an abstract element of type {kind}", for
  /// a value that is no kind "Cannot construct an element of unknown type".
  /// A memory resource that fails throws; the pool stays consistent.
  [[nodiscard]] std::expected<Element*, std::string_view> emplace_by_kind(Types kind);
  /// As emplace_by_kind; the message is thrown as std::runtime_error.
  Element& create_element(Types kind);
  /// As emplace_by_kind; null instead of the message.
  [[nodiscard]] Element* try_create_element(Types kind);
  /// A new element of class T (a concrete metaclass).
  template <MetaclassType T>
  T& create_element() {
    static_assert(is_concrete_kind(type_enum_v<T>), "abstract kinds have no pool");
    return static_cast<T&>(create_element(type_enum_v<T>));
  }

  /// The root namespace, made in the Namespace pool on first use.
  Namespace& root_namespace();
  /// The root, if it exists.
  [[nodiscard]] Element* root_if_any() const noexcept { return static_cast<Element*>(root_node_ptr()); }

  // -- Release and reuse -------------------------------------------------------

  /// Releases the element and every element below it, without recursion:
  /// each is announced to the release hooks (when marked), reset in place
  /// (`release_for_reuse`) and its slot freed; parents before children.
  void release_tree(Element& element);
  /// Takes a released element of this document back into use in its slot
  /// (its slot leaves the free set; released bit and id cleared). An element
  /// of another document is a contract failure.
  void vreuse(Element& element);

  // -- Per-kind pool operations (one branch per concrete kind) ----------------

  /// Returns the element's slot to its pool; the element is neither reset
  /// nor destroyed. An element not in this document's pool of its kind
  /// ("Cannot release item not from this arena") or released twice ("Double
  /// release") is a contract failure.
  void release_slot(Element& element);
  /// The element's position; empty for an element of another document.
  [[nodiscard]] std::optional<ElementPosition> position_of(const Element& element) const noexcept;
  /// The element at a position (live or released); null when the position
  /// names no slot handed out.
  [[nodiscard]] Element* element_at(ElementPosition position) const noexcept;
  /// Claims the element's slot in the pool of `kind` (a slot in use stays)
  /// and revives the element. An abstract kind does nothing.
  void reuse_by_kind(Element& element, Types kind);
  /// Resets every live element in place (announcing marked ones to the
  /// release hooks); frees no slot.
  void release_elements();
  /// As release_elements, then frees every slot of every pool; blocks stay.
  void release_elements_and_slots();

  /// Calls `body(pool)` with the typed pool (`detail::ElementPool<T, N>`) of
  /// a concrete kind and answers true; false, calling nothing, for an
  /// abstract kind. Instantiating it needs sysml.model/generated/classes.hpp.
  template <typename F>
  bool with_pool(Types kind, F&& body);

  /// The untyped storage of a concrete kind's pool (tests, benchmarks and
  /// iteration); an abstract kind is a contract failure.
  [[nodiscard]] const detail::GenericArenaStorage& pool_storage(Types kind) const noexcept;
  /// Slots the kind's pool has handed out (live and released).
  [[nodiscard]] std::uint32_t slot_count(Types kind) const noexcept;
  /// Calls `f` with every live element of the kind's own pool (not of its
  /// subkinds), in slot order. An abstract kind has none.
  void for_each_live(Types kind, FunctionRef<void(Element&)> f) const;

  // -- Element ranges (sysml.model/element_ranges.hpp) ---------------------------

  /// The live elements of exactly `kind` (its own pool, not its subkinds'),
  /// in slot order; empty for an abstract kind or a value that is no kind.
  [[nodiscard]] PoolRange pool_range(Types kind) noexcept;
  [[nodiscard]] ConstPoolRange pool_range(Types kind) const noexcept;
  [[nodiscard]] ConstPoolRange pool_range_const(Types kind) const noexcept { return pool_range(kind); }
  /// The live elements of `kind` and of every kind whose class derives from
  /// its class, kind by kind in ascending order; the view holds a count on
  /// this document. Empty for a value that is no kind.
  [[nodiscard]] AllNodesView all_nodes(Types kind);
  [[nodiscard]] ConstAllNodesView all_nodes(Types kind) const;
  /// The live elements of the kinds of a set, in ascending kind order.
  [[nodiscard]] AllNodesView all_nodes(const KindSet& kinds);
  [[nodiscard]] ConstAllNodesView all_nodes(const KindSet& kinds) const;

  // -- Release hooks ------------------------------------------------------------

  /// Registers a hook; answers its handle for `remove_release_hook`.
  std::uint32_t add_release_hook(ReleaseHook hook, void* context);
  void remove_release_hook(std::uint32_t handle) noexcept;
  /// Whether `hook` with `context` is registered (holders that register
  /// once per document ask before adding theirs).
  [[nodiscard]] bool has_release_hook(ReleaseHook hook, const void* context) const noexcept;
  /// Installs the one creation hook (null removes it).
  void set_creation_hook(CreationHook hook, void* context) noexcept {
    creation_hook_ = hook;
    creation_context_ = context;
  }

  /// The generated pool branches' way to the release step of one element
  /// (internal).
  struct PoolAccess {
    static void release_node(GeneratedDocument& document, Element& element) {
      document.release_node(element);
    }
  };

 protected:
  /// Releases every element and frees every slot, then revives the root.
  void do_release_model() override;

 private:
  struct HookEntry {
    std::uint32_t handle;
    ReleaseHook hook;
    void* context;
  };

  // The per-kind branches (generated/document_*.cpp).
  void destroy_pools() noexcept;
  // The live-element walks of release_elements[_and_slots].
  void release_live_elements(bool free_slots);

  // One step of release_tree: announce, push the children, reset in place,
  // free the slot.
  void release_element(Element& element, std::vector<Element*>& stack);
  // Announces a marked element to the release hooks; resets nothing.
  void announce_release(Element& element) noexcept;
  // Announce, then `release_for_reuse`; the slot is the caller's business.
  void release_node(Element& element);

  [[nodiscard]] detail::GenericArenaStorage& pool(Types kind) const noexcept;

  detail::GenericArenaStorage* pools_ = nullptr;
  std::pmr::vector<HookEntry> release_hooks_;
  CreationHook creation_hook_ = nullptr;
  void* creation_context_ = nullptr;
  std::uint32_t next_hook_handle_ = 1;
};

}  // namespace vorlan::sysml

namespace vorlan::sysml {

template <typename F>
bool GeneratedDocument::with_pool(Types kind, F&& body) {
  return dispatch_concrete_kind(kind, [&](auto tag) {
    constexpr Types k = decltype(tag)::value;
    constexpr const KindTraits& traits = detail::kind_traits_table[std::to_underlying(k)];
    std::forward<F>(body)(detail::ElementPool<kind_class_t<k>, traits.block_items>(pools_[*traits.pool_index]));
  });
}

}  // namespace vorlan::sysml

/// "Namespace[0, 3]".
template <>
struct fmt::formatter<vorlan::sysml::ElementPosition> : fmt::formatter<fmt::string_view> {
  template <typename FormatContext>
  auto format(const vorlan::sysml::ElementPosition& p, FormatContext& ctx) const {
    return fmt::format_to(ctx.out(), "{}[{}, {}]", vorlan::sysml::type_name(p.kind), p.block, p.item);
  }
};
