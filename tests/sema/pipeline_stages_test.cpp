// The KerML and SysML stage objects: a bundle per language from
// `make_pipeline`, the first factory of a language kept, and the cache
// stage's refresh (once per generation, not while another stage is at it,
// again after the cache lost entries).
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <shared_mutex>
#include <string>
#include <vector>

#include "sema/pipeline.hpp"

namespace vorlan::sysml {
namespace {

class CountingExecutor final : public ValidationExecutor {
 public:
  using ValidationExecutor::ValidationExecutor;
  void add_rule(std::shared_ptr<ValidationRule> rule) override { codes.emplace_back(rule->code().view()); }
  std::vector<std::string> codes;
};

class NoCheck final : public ValidationRule {
 public:
  using ValidationRule::ValidationRule;
  void do_validate(const BasicValidationContext&) const override {}
};

TEST(SysMLStages, EachLanguageHasItsOwnBundle) {
  PipelineOptions options;
  options.kerml_registry->add(std::make_shared<NoCheck>(ValidationRuleInfo{StringID("kerml-only")}));
  auto pipeline = make_pipeline(options);
  const StageFactoryMap& factories = pipeline->stage_factories();
  ASSERT_EQ(factories.size(), 2U);
  for (const bool kerml : {true, false}) {
    const LanguageStages stages = factories.at(kerml ? kerml_language_id() : sysml_language_id())();
    EXPECT_EQ(std::static_pointer_cast<Parser>(stages.get_parser())->is_kerml(), kerml);
    EXPECT_EQ(stages.get_dependency_scan(), nullptr);
    ASSERT_NE(stages.get_cache(), nullptr);
    for (const PipelineStage* stage : std::initializer_list<const PipelineStage*>{
             stages.parser.get(), stages.indexer.get(), stages.cache.get(), stages.sema.get(), stages.validation.get()}) {
      EXPECT_EQ(stage->model_type(), typeid(SysMLTraits));
    }
    CountingExecutor executor(ValidationTiming::OnType);
    stages.get_validation()->collect_rules(executor, {});
    EXPECT_EQ(executor.codes, kerml ? std::vector<std::string>{"kerml-only"} : std::vector<std::string>{});
    // The rules' data: the shared cache and index.
    const ErasedRef data = stages.get_validation()->validation_data();
    ASSERT_TRUE(data.holds<ValidationData>());
    EXPECT_EQ(data.get<ValidationData>().cache, &options.lib->unlocked());
    EXPECT_EQ(data.get<ValidationData>().index, options.static_index);
    // Rules run while the cache's lock is held shared.
    EXPECT_EQ(stages.get_validation()->validation_data_mutex().object(), &options.lib->mutex());
  }
  // Every call makes new stage objects.
  const StageFactoryMap::mapped_type& factory = factories.at(sysml_language_id());
  EXPECT_NE(factory().parser, factory().parser);
}

TEST(SysMLStages, ALanguageGivenTwiceKeepsItsFirstFactory) {
  int first = 0;
  int second = 0;
  StageFactoryMap factories =
      PipelineBuilder()
          .add_language<SysMLTraits>(StringID("kerml"), [&first] { ++first; return LanguageStages{}; })
          .add_language<SysMLTraits>(StringID("kerml"), [&second] { ++second; return LanguageStages{}; })
          .take();
  ASSERT_EQ(factories.size(), 1U);
  static_cast<void>(factories.begin()->second());
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
}

/// Runs one update and answers whether it ended within a minute; with the
/// cache's lock held shared by the caller, an update that wanted to write
/// would wait until the lock goes.
bool ends_at_once(CacheStage& cache, std::uint64_t generation) {
  auto done = std::async(std::launch::async, [&] { cache.update(generation, {}); });
  return done.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
}

TEST(SysMLStages, TheCacheIsRefreshedOncePerGeneration) {
  auto state = std::make_shared<detail::CacheState>();
  auto index = std::make_shared<SysMLStaticIndex>();
  auto lib = std::make_shared<stdlib::SharedCache>();
  Cache cache(state, index, lib);
  EXPECT_FALSE(state->complete.load());

  cache.update(7, {});  // refreshes (an empty index completes nothing)
  EXPECT_FALSE(state->complete.load());
  EXPECT_FALSE(state->busy.load());
  {
    const std::shared_lock reader(lib->mutex());
    // The generation it saw: nothing to do, no lock wanted.
    EXPECT_TRUE(ends_at_once(cache, 7));
    // Another stage at work: this one skips.
    state->busy = true;
    EXPECT_TRUE(ends_at_once(cache, 8));
    state->busy = false;
  }
  // A later generation refreshes again.
  EXPECT_TRUE(ends_at_once(cache, 8));
  EXPECT_FALSE(state->busy.load());
}

// Complete as last seen, but the cache lost entries since (a released
// library model): the next update refreshes it instead of trusting the flag.
TEST(SysMLStages, ACacheThatLostEntriesIsRefreshedAgain) {
  auto state = std::make_shared<detail::CacheState>();
  auto index = std::make_shared<SysMLStaticIndex>();
  auto lib = std::make_shared<stdlib::SharedCache>();
  Cache cache(state, index, lib);
  state->complete = true;  // as a complete refresh left it
  ASSERT_FALSE(lib->read()->all_complete());
  cache.update(1, {});
  EXPECT_FALSE(state->complete.load());
}

}  // namespace
}  // namespace vorlan::sysml
