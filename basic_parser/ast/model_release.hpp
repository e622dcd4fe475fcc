// Subscriptions to model releases. Caches outside a document that keep raw
// pointers into its model (the symbol index, the standard-library cache)
// keep the document alive but not its model: `release_model` resets and
// reuses the elements. So every model release first tells the subscribers,
// before anything of the model (its export table included) is torn down;
// each drops what it holds of that document.
//
// Threads and locks
// - The release runs under the document's exclusive lock, so a subscriber
//   changes its state there, never from reader threads.
// - The subscribers are process-wide and few (one index and one cache per
//   pipeline). A notification holds the registry's shared lock while it
//   calls them; (un)subscribing takes it exclusively, so once a
//   subscription is gone no call into its subscriber runs or will run.
// - A subscriber must not (un)subscribe from inside a notification on the
//   same thread (a contract failure). A release that happens inside a
//   notification on the same thread (a subscriber dropping the last count
//   on a document whose destruction releases another model) is notified
//   without taking the lock again.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vorlan {

class BasicDocument;

/// One subscriber's registration: made by the subscriber as its last
/// member, so that it is removed first, before anything it calls dies.
class ModelReleaseSubscription {
 public:
  /// Called with the document whose model is about to be released. Must not
  /// throw.
  using Callback = void (*)(void* context, BasicDocument& document) noexcept;

  ModelReleaseSubscription(void* context, Callback callback);
  /// Waits for running notifications to end.
  ~ModelReleaseSubscription();
  ModelReleaseSubscription(const ModelReleaseSubscription&) = delete;
  ModelReleaseSubscription& operator=(const ModelReleaseSubscription&) = delete;

 private:
  std::uint64_t id_;
};

namespace detail {
/// Tells every subscriber that `document`'s model is about to be released
/// (called by `BasicDocument::release_all_links`).
void notify_model_release(BasicDocument& document) noexcept;
/// The number of live subscriptions (for tests).
[[nodiscard]] std::size_t model_release_subscriber_count();
}  // namespace detail

}  // namespace vorlan
