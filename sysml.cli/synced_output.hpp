// Where the per-document output of `check` and `format` goes, one
// document's batch at a time.
#pragma once

#include <mutex>

#include "core/process.hpp"

namespace vorlan::sysml::cli {

/// The lock is real only when several workers may print to a target that
/// is not a C stream (a C stream serialises each single write itself, and
/// a batch is one write).
class SyncedOutput {
 public:
  SyncedOutput(vorlan::detail::PrintTarget target, bool locked) : target_(target), locked_(locked) {}

  template <typename F>
  void with(F&& print) {
    if (!locked_) {
      print(target_);
      return;
    }
    const std::lock_guard lock(mutex_);
    print(target_);
  }

 private:
  vorlan::detail::PrintTarget target_;
  bool locked_;
  std::mutex mutex_;
};

}  // namespace vorlan::sysml::cli
