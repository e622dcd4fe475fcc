// Derived streams and the visit driver: heritage walks over a long chain
// and a lattice, inherited features through levels of supertypes (with the
// reference cache hiding what is met), member-name lookup, and the members
// imported from many packages. Items are entries, features or members
// yielded, so the per-item time reads directly.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/url/url.hpp>

#include "sysml.model/document.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/visit.hpp"

namespace {

using namespace vorlan::sysml;
using vorlan::Ref;
using Args = detail::RelatedElements::EmplaceArgs;

Ref<SysMLDocument> new_document() {
  return SysMLDocument::create(vorlan::DocumentOptions::for_url(boost::urls::url("memory://bench-streams.sysml")));
}

template <typename T>
T& make(SysMLDocument& document, const std::string& name = {}) {
  T& element = document.create_element<T>();
  if (!name.empty()) element.set_declared_name(vorlan::StringID(name));
  return element;
}

void specialize(Type& specific, Type& general) {
  (void)specific.heritage().emplace_relationship(Args{general, Types::Specialization});
}

std::size_t walk_all(const Type& type) {
  std::size_t n = 0;
  Type::HeritageStream stream(type, Type::HeritageStream::all_options);
  while (stream.next()) ++n;
  return n;
}

// A chain of 10,000 types, each specialising the one before.
void BM_HeritageChain(benchmark::State& state) {
  auto document = new_document();
  std::vector<Classifier*> chain{&make<Classifier>(*document)};
  for (int i = 1; i < 10000; ++i) {
    chain.push_back(&make<Classifier>(*document));
    specialize(*chain.back(), *chain[chain.size() - 2]);
  }
  std::size_t entries = 0;
  for (auto _ : state) {
    entries = walk_all(*chain.back());
    benchmark::DoNotOptimize(entries);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * entries));
}
BENCHMARK(BM_HeritageChain);

// A lattice of 10,000 types, each specialising the two before: every type
// is reached twice and walked once.
void BM_HeritageLattice(benchmark::State& state) {
  auto document = new_document();
  std::vector<Classifier*> types{&make<Classifier>(*document), &make<Classifier>(*document)};
  specialize(*types[1], *types[0]);
  for (int i = 2; i < 10000; ++i) {
    types.push_back(&make<Classifier>(*document));
    specialize(*types.back(), *types[types.size() - 2]);
    specialize(*types.back(), *types[types.size() - 3]);
  }
  std::size_t entries = 0;
  for (auto _ : state) {
    entries = walk_all(*types.back());
    benchmark::DoNotOptimize(entries);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * entries));
}
BENCHMARK(BM_HeritageLattice);

// `features()` of a type whose 10 levels of supertypes own 50 features each;
// every fifth feature redefines one of the level above, so the cache hides
// some.
void BM_InheritedFeatures(benchmark::State& state) {
  auto document = new_document();
  std::vector<Classifier*> levels;
  std::vector<Feature*> previous;
  for (int level = 0; level < 10; ++level) {
    levels.push_back(&make<Classifier>(*document, "T" + std::to_string(level)));
    if (level > 0) specialize(*levels.back(), *levels[levels.size() - 2]);
    std::vector<Feature*> owned;
    for (int i = 0; i < 50; ++i) {
      auto& f = make<Feature>(*document, "f" + std::to_string(level) + "_" + std::to_string(i));
      (void)levels.back()->children().emplace_relationship(Args{f, Types::FeatureMembership});
      if (level > 0 && i % 5 == 0) {
        (void)f.heritage().emplace_relationship(Args{*previous[static_cast<std::size_t>(i)], Types::Redefinition});
      }
      owned.push_back(&f);
    }
    previous = owned;
  }
  std::size_t features = 0;
  for (auto _ : state) {
    features = count(levels.back()->features());
    benchmark::DoNotOptimize(features);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * features));
  state.counters["features"] = static_cast<double>(features);
}
BENCHMARK(BM_InheritedFeatures);

// One member looked up by name in a namespace of 1,000.
void BM_NameLookup(benchmark::State& state) {
  auto document = new_document();
  auto& package = make<Package>(*document, "P");
  std::vector<vorlan::StringID> names;
  for (int i = 0; i < 1000; ++i) {
    names.emplace_back("member" + std::to_string(i));
    auto& member = document->create_element<Classifier>();
    member.set_declared_name(names.back());
    (void)package.children().emplace_relationship(Args{member, Types::OwningMembership});
  }
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(package.find_member(names[i]));
    i = (i + 7) % names.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NameLookup);

// The members a package imports from 100 packages of 100 members each.
void BM_ImportedMembers(benchmark::State& state) {
  auto document = new_document();
  auto& root = make<Package>(*document, "Root");
  auto& user = make<Package>(*document, "User");
  (void)root.children().emplace_relationship(Args{user, Types::OwningMembership});
  for (int p = 0; p < 100; ++p) {
    auto& package = make<Package>(*document, "P" + std::to_string(p));
    (void)root.children().emplace_relationship(Args{package, Types::OwningMembership});
    for (int m = 0; m < 100; ++m) {
      auto& member = make<Classifier>(*document, "m" + std::to_string(m));
      (void)package.children().emplace_relationship(Args{member, Types::OwningMembership});
    }
    (void)user.children().emplace_relationship(Args{package, Types::NamespaceImport});
  }
  std::size_t members = 0;
  for (auto _ : state) {
    members = count(user.imported_memberships());
    benchmark::DoNotOptimize(members);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * members));
  state.counters["members"] = static_cast<double>(members);
}
BENCHMARK(BM_ImportedMembers);

}  // namespace
