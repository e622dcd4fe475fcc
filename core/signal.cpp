#include "core/signal.hpp"

#include <algorithm>

namespace vorlan::detail {

bool BasicSlotState::disconnect() {
  if (auto signal = signal_.lock()) return signal->disconnect(*this);
  return false;
}

BasicSignalState::~BasicSignalState() {
  std::lock_guard lock(mutex_);
  for (const auto& slot : list_->slots) slot->connected_.store(0, std::memory_order_release);
}

BasicSignalState::SlotVec& BasicSignalState::writable_list() {
  if (list_->use_count() == 1) return *list_;
  // A snapshot still walks the current list: give the signal a copy and
  // leave the old list to the snapshots.
  auto copy = make_ref<SlotVec>();
  copy->slots = list_->slots;
  list_ = std::move(copy);
  return *list_;
}

void BasicSignalState::connect(Ref<BasicSlotState> slot) {
  {
    std::lock_guard lock(mutex_);
    BasicSlotState& added = *slot;
    writable_list().slots.push_back(std::move(slot));
    added.connected_.store(1, std::memory_order_release);
  }
  connected_count_.fetch_add(1, std::memory_order_relaxed);
}

bool BasicSignalState::disconnect(BasicSlotState& slot) {
  if (slot.connected_.exchange(0, std::memory_order_acq_rel) == 0) return false;
  bool found = false;
  OptionalRef<BasicSlotState> removed;  // released after unlocking: its callable's destructor may call back
  {
    std::lock_guard lock(mutex_);
    auto& slots = writable_list().slots;
    const auto it = std::find_if(slots.begin(), slots.end(), [&](const auto& s) { return s.get() == &slot; });
    if (it != slots.end()) {
      removed = std::move(*it);
      slots.erase(it);
      found = true;
    }
  }
  if (found) connected_count_.fetch_sub(1, std::memory_order_relaxed);
  return found;
}

void BasicSignalState::disconnect_all() {
  connected_count_.store(0, std::memory_order_relaxed);
  Ref<SlotVec> released = make_ref<SlotVec>();
  {
    std::lock_guard lock(mutex_);
    for (const auto& slot : list_->slots) slot->connected_.store(0, std::memory_order_release);
    // The old list goes to whoever still holds it (snapshots); the slots'
    // own destructors run outside the lock when it is released below.
    std::swap(list_, released);
  }
}

BasicSignalState::SlotIter BasicSignalState::slots() const {
  std::unique_lock lock(mutex_);
  Ref<SlotVec> snapshot = list_;
  lock.unlock();
  return SlotIter(std::move(snapshot));
}

}  // namespace vorlan::detail
