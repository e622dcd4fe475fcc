// Member slots and declared ends: replacing the member of a slot whose
// membership is reused (the new member takes a freed pool slot, the old one
// is released), reading a slot, emplacing a connector end, and creating
// and releasing one element of each concrete kind (a port definition makes
// its conjugate too).

#include <benchmark/benchmark.h>
#include <boost/url/url.hpp>

#include "sysml.model/document.hpp"
#include "sysml.model/generated/classes.hpp"

namespace {

using vorlan::Ref;
using vorlan::sysml::Element;
using vorlan::sysml::SysMLDocument;
using vorlan::sysml::Types;
namespace sysml = vorlan::sysml;

Ref<SysMLDocument> new_document() {
  auto options = vorlan::DocumentOptions::for_url(boost::urls::url("memory://bench.sysml"));
  return Ref<SysMLDocument>::adopt(new SysMLDocument(options));
}

// The condition of an if action replaced by a new literal: the membership
// stays, the literal's pool slot is the one the previous literal freed.
void BM_ReplaceTheMemberOfAReusedMembership(benchmark::State& state) {
  auto document = new_document();
  auto& choice = document->create_element<sysml::IfActionUsage>();
  const auto slot = choice.if_argument_member();
  (void)slot.set_member_element(Types::LiteralBoolean);
  for (auto _ : state) {
    const sysml::MemberPair pair = slot.set_member_element(Types::LiteralBoolean);
    benchmark::DoNotOptimize(pair.element);
  }
}
BENCHMARK(BM_ReplaceTheMemberOfAReusedMembership);

// A typed read of a filled slot: the membership's member and its kind test.
void BM_ReadASlot(benchmark::State& state) {
  auto document = new_document();
  auto& choice = document->create_element<sysml::IfActionUsage>();
  (void)choice.then_action_member().add_member_element();
  const sysml::IfActionUsage& read = choice;
  for (auto _ : state) {
    benchmark::DoNotOptimize(read.then_action());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ReadASlot);

// An end of the connection usage's default kind, appended; the list is
// emptied (untimed) every 1024 ends.
void BM_EmplaceAConnectorEnd(benchmark::State& state) {
  auto document = new_document();
  auto& connection = document->create_element<sysml::ConnectionUsage>();
  const auto ends = connection.declared_ends();
  std::size_t n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ends.emplace_back());
    if (++n % 1024 == 0) {
      state.PauseTiming();
      ends.clear();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_EmplaceAConnectorEnd);

// One element of the kind made and released; the slots are reused, so
// warm rounds go to no memory resource.
void BM_CreateAndReleaseEachKind(benchmark::State& state) {
  const auto kind = static_cast<Types>(state.range(0));
  auto document = new_document();
  for (auto _ : state) {
    Element& element = document->create_element(kind);
    document->release_tree(element);
  }
  state.SetLabel(std::string(sysml::type_name(kind)));
}
void every_concrete_kind(benchmark::internal::Benchmark* bench) {
  for (const Types kind : sysml::kind_sets::concrete) bench->Arg(static_cast<int>(kind));
}
BENCHMARK(BM_CreateAndReleaseEachKind)->Apply(every_concrete_kind);

}  // namespace
