#include "sysml.interpreter/script_cache.hpp"

namespace vorlan::sysml::vm {

ScriptCache::ScriptCache() : subscription_(this, &ScriptCache::on_model_release) {}

ScriptCache::~ScriptCache() = default;

void ScriptCache::insert(const SysMLDocument* document, Script script) {
  auto shared = std::make_shared<Script>(std::move(script));
  scripts_.insert_or_assign(static_cast<const BasicDocument*>(document), std::move(shared));
}

std::optional<std::shared_ptr<Script>> ScriptCache::find(const SysMLDocument* document) const {
  std::optional<std::shared_ptr<Script>> out;
  scripts_.cvisit(static_cast<const BasicDocument*>(document),
                  [&](const auto& entry) { out.emplace(entry.second); });
  return out;
}

std::optional<std::shared_ptr<Script>> ScriptCache::take(const SysMLDocument* document) {
  std::optional<std::shared_ptr<Script>> out;
  scripts_.erase_if(static_cast<const BasicDocument*>(document), [&](auto& entry) {
    out.emplace(std::move(entry.second));
    return true;
  });
  return out;
}

bool ScriptCache::erase(const SysMLDocument* document) { return take(document).has_value(); }

void ScriptCache::on_model_release(void* self, BasicDocument& document) noexcept {
  // Removed under the shard's lock, destroyed after it: the script's count
  // on the document may be the one that keeps it alive.
  static_cast<ScriptCache*>(self)->scripts_.erase(static_cast<const BasicDocument*>(&document));
}

}  // namespace vorlan::sysml::vm
