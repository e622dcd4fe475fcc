// Eight threads make the process's first reflection lookups at once: the
// tables are filled once, every thread sees the same 175 tables, and the
// accessors run side by side on one model that nobody changes.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <barrier>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "sysml.interpreter/reflection.hpp"
#include "sysml.interpreter/value_format.hpp"
#include "sysml.model/document.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.parser/build_model.hpp"
#include "sysml.stdlib/cached.hpp"

namespace vorlan::sysml::vm::detail {
namespace {

TEST(ReflectionThreads, FirstLookupsFromEightThreadsShareOneFill) {
  SourceFileBuildOptions options;
  SharedModelDocument handle =
      build_model_from_text("package P { part def Car { part engine; part wheels[4]; } }", false, options);
  const auto& document = static_cast<const SysMLDocument&>(*handle.unsafe_get());
  const Element* car = nullptr;
  document.for_each_live(Types::PartDefinition, [&](Element& element) { car = &element; });
  ASSERT_NE(car, nullptr);

  // No library: metaclass values carry the element alone.
  const stdlib::Cached cache;
  constexpr std::size_t threads = 8;
  std::barrier start(threads);
  std::array<const PropertyTable* const*, threads> seen{};
  std::array<std::string, threads> names;
  std::array<std::string, threads> parts;
  std::vector<std::thread> workers;
  for (std::size_t t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      start.arrive_and_wait();
      const auto tables = property_tables();
      seen[t] = tables.data();
      const Context context{cache};
      const PropertyAccessor name = find_property_accessor(ReflectedProperty{Types::Element, StringID("name")});
      const PropertyAccessor owned = find_property_accessor(ReflectedProperty{Types::Definition, StringID("ownedPart")});
      if (name == nullptr || owned == nullptr) return;
      for (int i = 0; i < 200; ++i) {
        const auto n = name(*car, context);
        const auto p = owned(*car, context);
        if (n) names[t] = fmt::format("{}", *n);
        if (p) parts[t] = fmt::format("{}", p->size());
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  for (std::size_t t = 0; t < threads; ++t) {
    EXPECT_EQ(seen[t], seen[0]) << t;
    EXPECT_EQ(names[t], "\"Car\"") << t;
    EXPECT_EQ(parts[t], "2") << t;
  }
  const auto tables = property_tables();
  for (std::size_t k = 0; k < tables.size(); ++k) {
    ASSERT_NE(tables[k], nullptr);
    EXPECT_EQ(tables[k], &kind_property_table(static_cast<Types>(k)));
  }
}

}  // namespace
}  // namespace vorlan::sysml::vm::detail
