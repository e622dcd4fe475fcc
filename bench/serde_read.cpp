// Reading JSON models: the text parse alone, and parse, both passes and the
// assembly into a fresh document. Reported as input bytes per second.
// Also the OMG library's own JSON (each file written once with the default
// options): parsed alone, read and assembled, and read, assembled and
// linked across its documents through one id map, the full read.
//
// The input is a generated model in the writer's default form (standard
// names, every non-derived attribute, owner references on every record): a
// root namespace holding part definitions, each with four typed part usages,
// so records are memberships, definitions, usages and typings in the mix a
// structural model has.

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/json/monotonic_resource.hpp>
#include <fmt/format.h>

#include "basic_parser/diagnostic_reporter.hpp"
#include "basic_parser/documents/documents_gc.hpp"
#include "core_alloc_counter.hpp"
#include "library_texts.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.parser/build_model.hpp"
#include "sysml.serde/deserializer.hpp"
#include "sysml.serde/id_map.hpp"
#include "sysml.serde/json_reader.hpp"
#include "sysml.serde/serializer.hpp"

namespace {

namespace serde = vorlan::sysml::serde;
using vorlan::Ref;
using vorlan::sysml::SysMLDocument;

std::string uuid(std::uint64_t n) { return fmt::format("6b1e2c3d-0000-4000-8000-{:012x}", n); }
std::string ref(std::uint64_t n) { return fmt::format(R"({{"@id":"{}"}})", uuid(n)); }

/// A model of `definitions` part definitions with four typed usages each.
std::string model_text(std::uint64_t definitions) {
  std::string out = "[";
  std::uint64_t next = 1;
  std::string root_members;
  std::string records;
  auto element_header = [](std::string_view type, std::uint64_t id) {
    return fmt::format(R"({{"@type":"{}","@id":"{}","elementId":"{}","aliasIds":[],"declaredShortName":null,)"
                       R"("isImpliedIncluded":false,)",
                       type, uuid(id), uuid(id));
  };
  for (std::uint64_t d = 0; d < definitions; ++d) {
    const std::uint64_t membership = next++;
    const std::uint64_t definition = next++;
    if (!root_members.empty()) root_members += ',';
    root_members += ref(membership);
    std::string usages;
    std::string usage_records;
    for (int u = 0; u < 4; ++u) {
      const std::uint64_t feature_membership = next++;
      const std::uint64_t usage = next++;
      const std::uint64_t typing = next++;
      if (!usages.empty()) usages += ',';
      usages += ref(feature_membership);
      usage_records += fmt::format(
          R"(,{}"declaredName":null,"isImplied":false,"visibility":"public","ownedRelatedElement":[{}],)"
          R"("owningRelatedElement":{},"ownedRelationship":[],"source":[{}],"target":[{}]}})",
          element_header("FeatureMembership", feature_membership), ref(usage), ref(definition), ref(definition),
          ref(usage));
      usage_records += fmt::format(
          R"(,{}"declaredName":"p{}","direction":null,"isAbstract":false,"isComposite":true,"isConstant":false,)"
          R"("isDerived":false,"isEnd":false,"isOrdered":false,"isPortion":false,"isSufficient":false,)"
          R"("isUnique":true,"isVariable":false,"isVariation":false,"isIndividual":false,"portionKind":null,)"
          R"("owningRelationship":{},"ownedRelationship":[{}]}})",
          element_header("PartUsage", usage), u, ref(feature_membership), ref(typing));
      usage_records += fmt::format(
          R"(,{}"declaredName":null,"isImplied":false,"visibility":"public","ownedRelatedElement":[],)"
          R"("owningRelatedElement":{},"ownedRelationship":[],"type":{},"typedFeature":{},)"
          R"("source":[{}],"target":[{}]}})",
          element_header("FeatureTyping", typing), ref(usage), ref(definition), ref(usage), ref(usage),
          ref(definition));
    }
    records += fmt::format(
        R"(,{}"declaredName":null,"isImplied":false,"visibility":"public","ownedRelatedElement":[{}],)"
        R"("owningRelatedElement":{},"ownedRelationship":[],"source":[{}],"target":[{}]}})",
        element_header("OwningMembership", membership), ref(definition), ref(0), ref(0), ref(definition));
    records += fmt::format(
        R"(,{}"declaredName":"Def{}","isAbstract":false,"isSufficient":false,"isVariation":false,)"
        R"("isIndividual":false,"owningRelationship":{},"ownedRelationship":[{}]}})",
        element_header("PartDefinition", definition), d, ref(membership), usages);
    records += usage_records;
  }
  out += fmt::format(R"({}"declaredName":null,"owningRelationship":null,"ownedRelationship":[{}]}})",
                     element_header("Namespace", 0), root_members);
  out += records;
  out += "]";
  return out;
}

const std::string& input() {
  static const std::string text = model_text(20000);
  return text;
}

void bytes(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input().size()));
  state.counters["records"] = static_cast<double>(1 + 20000 * 14);
}

void BM_ParseOnly(benchmark::State& state) {
  const std::string& text = input();
  serde::JsonArena arena;
  for (auto _ : state) {
    auto value = serde::parse_json_text(text, serde::ReadLimits{}, arena.prepare(text.size()));
    benchmark::DoNotOptimize(value);
  }
  bytes(state);
  // The DOM's memory per byte of text (the arena grows to the largest parse).
  state.counters["arena_per_text_byte"] = static_cast<double>(arena.capacity()) / static_cast<double>(text.size());
}
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMillisecond);

void BM_ParseAndRead(benchmark::State& state) {
  const std::string& text = input();
  // One deserializer for every read, as a reading service keeps one: its
  // stacks, maps and text arena stay warm.
  serde::Deserializer deserializer(SysMLDocument::create());
  for (auto _ : state) {
    state.PauseTiming();
    auto document = SysMLDocument::create(vorlan::DocumentOptions::for_url(boost::urls::url("memory://bench.sysml")));
    deserializer.reset(document);
    state.ResumeTiming();
    std::vector<serde::ReadMessage> messages;
    auto model = deserializer.accept_text(text, &serde::DESERIALIZE_STANDARD, serde::PendingList{},
                                          serde::ReportSink::into(messages));
    state.counters["messages"] = static_cast<double>(messages.size());
    if (!messages.empty()) state.SetLabel(messages.front().text);
    if (!model) state.SkipWithError(model.error().c_str());
    state.PauseTiming();
    model = std::unexpected(std::string());
    deserializer.reset(SysMLDocument::create());
    document = Ref<SysMLDocument>();
    state.ResumeTiming();
  }
  bytes(state);
}
BENCHMARK(BM_ParseAndRead)->Unit(benchmark::kMillisecond);

void BM_ReadParsed(benchmark::State& state) {
  // Both passes and the seam alone, over a text parsed once.
  const std::string& text = input();
  serde::JsonArena arena;
  auto parsed = serde::parse_json_text(text, serde::ReadLimits{}, arena.prepare(text.size()));
  std::vector<serde::detail::ReaderFrame> frames;
  serde::Deserializer deserializer(SysMLDocument::create());
  for (auto _ : state) {
    state.PauseTiming();
    deserializer.reset(SysMLDocument::create(vorlan::DocumentOptions::for_url(boost::urls::url("memory://bench.sysml"))));
    serde::JsonReader reader(frames, parsed->get_array());
    state.ResumeTiming();
    auto model = deserializer.accept(reader, serde::DESERIALIZE_STANDARD);
    benchmark::DoNotOptimize(model);
    state.PauseTiming();
    model = std::unexpected(std::string());
    state.ResumeTiming();
  }
  bytes(state);
}
BENCHMARK(BM_ReadParsed)->Unit(benchmark::kMillisecond);

// -- The library's JSON ------------------------------------------------------------

struct LibraryJson {
  std::vector<std::string> texts;  // one per library file, default options
  std::vector<std::string> urls;   // the files' own names, so ids mean the same
  std::size_t bytes = 0;
};

const LibraryJson& library_json() {
  static const LibraryJson built = [] {
    LibraryJson out;
    serde::Serializer serializer;
    serde::JsonStringWriter writer;
    for (const vorlan::bench::LibraryText& entry : vorlan::bench::library_texts()) {
      vorlan::SourceFileBuildOptions options;
      const auto handle = vorlan::sysml::build_model_from_text(entry.text, !entry.is_sysml(), options);
      auto& document = static_cast<SysMLDocument&>(*handle.unsafe_get());
      (void)serializer.accept(document.root_namespace(), writer, serde::SerializationOptions{});
      out.texts.emplace_back(writer.result());
      out.urls.push_back("memory://library/" + entry.path.filename().string());
      out.bytes += out.texts.back().size();
    }
    return out;
  }();
  return built;
}

void library_bytes(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * library_json().bytes));
  state.counters["bytes"] = static_cast<double>(library_json().bytes);
  state.counters["documents"] = static_cast<double>(library_json().texts.size());
}

void BM_LibraryParse(benchmark::State& state) {
  const LibraryJson& lib = library_json();
  serde::JsonArena arena;
  for (auto _ : state) {
    for (const std::string& text : lib.texts) {
      auto value = serde::parse_json_text(text, serde::ReadLimits{}, arena.prepare(text.size()));
      benchmark::DoNotOptimize(value);
    }
  }
  library_bytes(state);
}
BENCHMARK(BM_LibraryParse)->Unit(benchmark::kMillisecond);

// Argument 0: parse, both passes and assembly of every file into a fresh
// document; 1: the same, then every document's pending references linked
// through one id map of all of them (references into other files have no
// "@uri" under the default options, so the link searches). Making and
// releasing the documents is outside the timing.
void BM_LibraryRead(benchmark::State& state) {
  const LibraryJson& lib = library_json();
  const bool link = state.range(0) != 0;
  serde::Deserializer deserializer(SysMLDocument::create());
  std::size_t messages_seen = 0;
  std::size_t pending_left = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<Ref<SysMLDocument>> documents;
    for (const std::string& url : lib.urls) {
      documents.push_back(SysMLDocument::create(vorlan::DocumentOptions::for_url(boost::urls::url(url))));
    }
    std::vector<std::optional<serde::DeserializedModel>> models(documents.size());
    std::vector<serde::ReadMessage> messages;
    state.ResumeTiming();
    serde::IdMap map;
    for (std::size_t i = 0; i < documents.size(); ++i) {
      deserializer.reset(documents[i]);
      auto model = deserializer.accept_text(lib.texts[i], &serde::DESERIALIZE_STANDARD, serde::PendingList{},
                                            serde::ReportSink::into(messages));
      if (!model) {
        state.SkipWithError(model.error().c_str());
        return;
      }
      models[i].emplace(std::move(*model));
      if (link) (void)map.insert_or_assign(documents[i]);
    }
    if (link) {
      for (auto& model : models) {
        (void)model->link(map, serde::ReportSink::into(messages));
        pending_left += model->pending_references().size();
      }
    }
    state.PauseTiming();
    messages_seen = messages.size();
    models.clear();
    map.clear();
    deserializer.reset(SysMLDocument::create());
    std::vector<vorlan::basic_shared_document_t> owned;
    for (auto& document : documents) owned.push_back(vorlan::make_shared_document(*document));
    documents.clear();
    (void)vorlan::collect_documents(std::move(owned));
    state.ResumeTiming();
  }
  library_bytes(state);
  state.counters["messages"] = static_cast<double>(messages_seen);
  state.counters["pending_left"] = static_cast<double>(pending_left) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LibraryRead)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The heap a full read of the library's JSON takes beyond the model it
// leaves: a fresh deserializer (its arena cold), every file read, assembled
// and linked through one id map, the peak of the thread's live bytes taken
// against what is live once the read is done and the deserializer gone (the
// documents and their elements). Reported as multiples of the JSON's size.
void BM_LibraryReadPeakMemory(benchmark::State& state) {
  const LibraryJson& lib = library_json();
  for (auto _ : state) {
    std::vector<Ref<SysMLDocument>> documents;
    for (const std::string& url : lib.urls) {
      documents.push_back(SysMLDocument::create(vorlan::DocumentOptions::for_url(boost::urls::url(url))));
    }
    std::vector<serde::ReadMessage> messages;
    const std::int64_t before = vorlan::bench::thread_live_bytes();
    vorlan::bench::reset_thread_peak_bytes();
    std::int64_t peak = 0;
    std::int64_t after = 0;
    {
      serde::Deserializer deserializer(SysMLDocument::create());
      std::vector<std::optional<serde::DeserializedModel>> models(documents.size());
      serde::IdMap map;
      for (std::size_t i = 0; i < documents.size(); ++i) {
        deserializer.reset(documents[i]);
        auto model = deserializer.accept_text(lib.texts[i], &serde::DESERIALIZE_STANDARD, serde::PendingList{},
                                              serde::ReportSink::into(messages));
        if (!model) {
          state.SkipWithError(model.error().c_str());
          return;
        }
        models[i].emplace(std::move(*model));
        (void)map.insert_or_assign(documents[i]);
      }
      for (auto& model : models) (void)model->link(map, serde::ReportSink::into(messages));
      peak = vorlan::bench::thread_peak_bytes();
      models.clear();
      map.clear();
    }
    // The deserializer (its arena included) is gone: what stays is the model.
    after = vorlan::bench::thread_live_bytes();
    const double bytes = static_cast<double>(lib.bytes);
    state.counters["model_per_json_byte"] = static_cast<double>(after - before) / bytes;
    state.counters["peak_above_model_per_json_byte"] = static_cast<double>(peak - after) / bytes;
    state.counters["peak_per_json_byte"] = static_cast<double>(peak - before) / bytes;
    std::vector<vorlan::basic_shared_document_t> owned;
    for (auto& document : documents) owned.push_back(vorlan::make_shared_document(*document));
    documents.clear();
    (void)vorlan::collect_documents(std::move(owned));
  }
  state.counters["bytes"] = static_cast<double>(library_json().bytes);
}
BENCHMARK(BM_LibraryReadPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
