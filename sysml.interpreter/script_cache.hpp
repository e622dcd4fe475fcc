// Compiled scripts per document, shared between threads: the natural
// backing of a machine's `Environment` (its `find` takes and returns what
// `Environment::find_script` does).
//
// The cache never compiles: scripts enter through `insert`, a miss is an
// empty result. A handed-out script stays valid after its entry is replaced
// or removed (shared ownership).
//
// An entry lives for one model. A script points at the elements of the
// model it was compiled from, and every edit releases that model and
// rebuilds it in the same document; so the cache subscribes to model
// releases and drops the document's entry before its elements go. `find`
// therefore never returns a script of a released model.
//
// Threads: every operation is atomic for one document's entry (the
// sharded map's locks); a script destroyed on replacement or removal dies
// after the lock is released, so its destruction (which may drop the last
// count on a document) never re-enters the cache's map under its lock.
#pragma once

#include <memory>
#include <optional>

#include "basic_parser/ast/model_release.hpp"
#include "core/sharded_map.hpp"
#include "sysml.interpreter/machine.hpp"
#include "sysml.interpreter/script.hpp"

namespace vorlan::sysml::vm {

class ScriptCache {
 public:
  ScriptCache();
  ScriptCache(const ScriptCache&) = delete;
  ScriptCache& operator=(const ScriptCache&) = delete;
  ~ScriptCache();

  /// Stores the script for the document, replacing (and releasing) one it
  /// had.
  void insert(const SysMLDocument* document, Script script);
  /// A new owner of the document's script; empty when it has none.
  [[nodiscard]] std::optional<std::shared_ptr<Script>> find(const SysMLDocument* document) const;
  /// Removes the entry and hands its script over.
  std::optional<std::shared_ptr<Script>> take(const SysMLDocument* document);
  /// True when an entry was removed.
  bool erase(const SysMLDocument* document);
  [[nodiscard]] std::size_t size() const { return scripts_.size(); }

 private:
  static void on_model_release(void* self, BasicDocument& document) noexcept;

  ShardedMap<const BasicDocument*, std::shared_ptr<Script>> scripts_;
  ModelReleaseSubscription subscription_;  // last: ends first
};

/// An environment that answers from a script cache (which must outlive it).
class ScriptCacheEnvironment final : public Environment {
 public:
  explicit ScriptCacheEnvironment(const ScriptCache& cache) : cache_(cache) {}
  [[nodiscard]] std::optional<std::shared_ptr<Script>> find_script(const SysMLDocument* document) const override {
    return cache_.find(document);
  }

 private:
  const ScriptCache& cache_;
};

}  // namespace vorlan::sysml::vm
