// Eight threads find, run and replace the script of one document at once:
// every script a reader holds is whole until it lets go, whichever writer
// replaced the entry meanwhile.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <barrier>
#include <thread>
#include <vector>

#include "sysml.interpreter/byte_codegen.hpp"
#include "sysml.interpreter/compiler.hpp"
#include "sysml.interpreter/machine.hpp"
#include "sysml.interpreter/script_cache.hpp"
#include "sysml.model/document.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.parser/build_model.hpp"

namespace vorlan::sysml::vm {
namespace {

TEST(ScriptCacheThreads, FindAndInsertOnOneDocumentNeverSeeADestroyedScript) {
  SourceFileBuildOptions options;
  SharedModelDocument handle =
      build_model_from_text<std::shared_mutex>("package P { attribute x = 7; }", false, options);
  const auto& document = static_cast<const SysMLDocument&>(*handle.unsafe_get());
  const Feature* x = nullptr;
  document.for_each_live(Types::AttributeUsage, [&](Element& element) { x = static_cast<const Feature*>(&element); });
  ASSERT_NE(x, nullptr);

  // The template every writer copies: `x`'s function, one constant.
  Script compiled;
  ByteCodegen codegen(compiled);
  Compiler compiler;
  ASSERT_FALSE(compiler.compile(codegen, *x, {}, std::pmr::get_default_resource()).fatal);
  const auto copy = [&](std::int64_t marker) {
    Script script(std::pmr::get_default_resource(), &document);
    script.code_.code_.assign(compiled.code().begin(), compiled.code().end());
    script.constants_.assign(compiled.constants().begin(), compiled.constants().end());
    script.constants_.front() = Value(marker);
    script.functions_ = compiled.functions_;
    return script;
  };

  ScriptCache cache;
  cache.insert(&document, copy(0));
  constexpr std::size_t threads = 8;
  constexpr int rounds = 400;
  std::barrier start(threads);
  std::array<int, threads> faults{};
  std::atomic<std::int64_t> next_marker{1};
  std::vector<std::thread> workers;
  for (std::size_t t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      Machine machine;
      start.arrive_and_wait();
      for (int round = 0; round < rounds; ++round) {
        if (t % 2 == 0) {
          cache.insert(&document, copy(next_marker.fetch_add(1)));
          continue;
        }
        const auto found = cache.find(&document);
        if (!found || !*found) {
          ++faults[t];
          continue;
        }
        // A replaced script stays whole while held: its code and constant
        // are read after other threads have replaced the entry.
        std::this_thread::yield();
        const auto result = machine.execute(**found, NodeRef<const Element>(*x));
        if (!result || !result->is_integer() || (*found)->document() != &document) ++faults[t];
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  for (std::size_t t = 0; t < threads; ++t) EXPECT_EQ(faults[t], 0) << "thread " << t;
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_TRUE(cache.erase(&document));
}

}  // namespace
}  // namespace vorlan::sysml::vm
