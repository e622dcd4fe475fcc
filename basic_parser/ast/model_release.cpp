#include "basic_parser/ast/model_release.hpp"

#include <cstddef>
#include <mutex>
#include <shared_mutex>
#include <vector>

#include "core/contract.hpp"

namespace vorlan {
namespace {

struct Subscriber {
  std::uint64_t id;
  void* context;
  ModelReleaseSubscription::Callback callback;
};

struct Registry {
  std::shared_mutex mutex;
  std::vector<Subscriber> subscribers;
  std::uint64_t next_id = 1;
};

// Never destroyed: subscriptions of static objects may end after the
// static destructors of this file have run.
Registry& registry() {
  static Registry* const instance = new Registry;
  return *instance;
}

// Notifications running on this thread.
thread_local unsigned notification_depth = 0;

}  // namespace

ModelReleaseSubscription::ModelReleaseSubscription(void* context, Callback callback) {
  VORLAN_PRECONDITION(callback != nullptr);
  VORLAN_PRECONDITION_MSG(notification_depth == 0, "subscribing to model releases inside a notification");
  Registry& r = registry();
  const std::unique_lock lock(r.mutex);
  id_ = r.next_id++;
  r.subscribers.push_back({id_, context, callback});
}

ModelReleaseSubscription::~ModelReleaseSubscription() {
  VORLAN_PRECONDITION_MSG(notification_depth == 0, "unsubscribing from model releases inside a notification");
  Registry& r = registry();
  const std::unique_lock lock(r.mutex);
  std::erase_if(r.subscribers, [&](const Subscriber& s) { return s.id == id_; });
}

void detail::notify_model_release(BasicDocument& document) noexcept {
  Registry& r = registry();
  std::shared_lock<std::shared_mutex> lock;
  if (notification_depth == 0) lock = std::shared_lock(r.mutex);
  ++notification_depth;
  // Subscribers cannot change while the lock is held (nested calls run
  // under the outer call's lock), so the vector is walked in place.
  for (const Subscriber& s : r.subscribers) s.callback(s.context, document);
  --notification_depth;
}

std::size_t detail::model_release_subscriber_count() {
  Registry& r = registry();
  const std::shared_lock lock(r.mutex);
  return r.subscribers.size();
}

}  // namespace vorlan
