// The algorithms of the per-kind pool operations, as templates over the
// kind's class T and items per block N. The generated branches
// (sysml.model/generated/document_*.cpp) call them once per concrete kind,
// so that element size and block size are constants of each branch.
// Internal: included by the generated document sources only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/arena.hpp"
#include "core/function_ref.hpp"
#include "sysml.model/generated_document.hpp"
#include "sysml.model/element_pool.hpp"

namespace vorlan::sysml::detail {

template <typename T, std::uint32_t N>
struct PoolOps {
  using Pool = ElementPool<T, N>;

  static Element* emplace(GeneratedDocument& document, GenericArenaStorage& storage, Types kind) {
    return Pool(storage).emplace(document, kind);
  }

  static void release_slot(GenericArenaStorage& storage, const Element& element) { Pool(storage).release(&element); }

  static std::optional<ElementPosition> position_of(const GenericArenaStorage& storage, const Element& element,
                                                    Types kind) noexcept {
    const auto pos = Pool(const_cast<GenericArenaStorage&>(storage)).position_of(&element);
    if (!pos) return std::nullopt;
    return ElementPosition{kind, pos->block, pos->item};
  }

  static Element* element_at(const GenericArenaStorage& storage, ElementPosition position) noexcept {
    return Pool(const_cast<GenericArenaStorage&>(storage)).at({position.block, position.item});
  }

  static void reuse(GenericArenaStorage& storage, Element& element) {
    Pool(storage).claim(&element);
    element.revive();
  }

  /// Kinds with an after-create step (the table's `after_create` column):
  /// the step runs on the new element once it is constructed. A step that
  /// throws has attached whatever it made, so releasing the element's tree
  /// leaves nothing behind; the exception then leaves.
  template <auto Step>
  static Element* emplace_completed(GeneratedDocument& document, GenericArenaStorage& storage, Types kind) {
    T* element = Pool(storage).emplace(document, kind);
    complete<Step>(document, *element);
    return element;
  }

  /// Revival runs the step again: a reset emptied what it made.
  template <auto Step>
  static void reuse_completed(GeneratedDocument& document, GenericArenaStorage& storage, Element& element) {
    const bool was_released = element.is_released();
    reuse(storage, element);
    if (was_released) complete<Step>(document, static_cast<T&>(element));
  }

  template <auto Step>
  static void complete(GeneratedDocument& document, T& element) {
    try {
      Step(element);
    } catch (...) {
      document.release_tree(element);
      throw;
    }
  }

  /// Resets every live element that is not released yet; then, when asked,
  /// frees every slot.
  static void release_live(GeneratedDocument& document, GenericArenaStorage& storage, bool free_slots) {
    Pool pool(storage);
    pool.for_each_live([&](T& element) {
      if (!element.is_released()) GeneratedDocument::PoolAccess::release_node(document, element);
    });
    if (free_slots) pool.release_all();
  }

  static void for_each_live(const GenericArenaStorage& storage, FunctionRef<void(Element&)> f) {
    Pool(const_cast<GenericArenaStorage&>(storage)).for_each_live([&](T& element) { f(element); });
  }

  /// Destroys every element the pool built and the pool's bookkeeping.
  static void destroy(GenericArenaStorage& storage) noexcept {
    Pool(storage).destroy_all();
    std::destroy_at(&storage);
  }
};

}  // namespace vorlan::sysml::detail
