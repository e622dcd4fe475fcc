// The JSON writers: the whole OMG library written with a warm serializer
// and writer under the default options and with every option on, reported
// per record and in bytes per second; the model-format string
// escaper on ASCII text (bytes per second); the text of one UUID; and the
// id precomputation of a run on 10^5 and 10^6 elements (linear: the time
// per element stays the same).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "basic_parser/diagnostic_reporter.hpp"
#include "core/json_escape.hpp"
#include "core/uuid.hpp"
#include "library_texts.hpp"
#include "sysml.model/document.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/related_elements.hpp"
#include "sysml.parser/build_model.hpp"
#include "sysml.serde/serializer.hpp"

namespace {

namespace serde = vorlan::sysml::serde;
using vorlan::sysml::Element;

struct Library {
  std::vector<vorlan::sysml::SharedModelDocument> documents;
  std::vector<const Element*> roots;
};

const Library& library() {
  static const Library built = [] {
    Library out;
    for (const vorlan::bench::LibraryText& entry : vorlan::bench::library_texts()) {
      vorlan::SourceFileBuildOptions options;
      out.documents.push_back(vorlan::sysml::build_model_from_text(entry.text, !entry.is_sysml(), options));
      auto& document = static_cast<vorlan::sysml::SysMLDocument&>(*out.documents.back().unsafe_get());
      out.roots.push_back(&document.root_namespace());
    }
    return out;
  }();
  return built;
}

std::size_t count_records(std::string_view text) {
  std::size_t records = 0;
  for (std::size_t at = text.find("\"@type\""); at != std::string_view::npos; at = text.find("\"@type\"", at + 1)) {
    ++records;
  }
  return records;
}

// Every library file once per iteration through the generated writers, on
// one warm serializer and writer: argument 0 the default options, 1 every
// option on (the collectors dominate there). Errors are ignored (unlinked
// models lack what semantic analysis computes).
void BM_LibraryWrite(benchmark::State& state) {
  const Library& lib = library();
  serde::Serializer serializer;
  serde::JsonStringWriter writer;
  serde::SerializationOptions options;
  if (state.range(0) != 0) {
    options.include_derived = options.include_redefined = options.include_default = options.include_optional =
        options.include_implied = true;
  }
  std::size_t records = 0;
  std::size_t bytes = 0;
  for (const Element* root : lib.roots) {
    (void)serializer.accept(*root, writer, options);
    records += count_records(writer.result());
    bytes += writer.result().size();
  }
  for (auto _ : state) {
    for (const Element* root : lib.roots) {
      benchmark::DoNotOptimize(serializer.accept(*root, writer, options));
    }
  }
  state.counters["records"] = static_cast<double>(records);
  state.counters["bytes"] = static_cast<double>(bytes);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["records_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations() * records), benchmark::Counter::kIsRate);
  state.counters["per_record"] = benchmark::Counter(static_cast<double>(state.iterations() * records),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LibraryWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_EscapeAscii(benchmark::State& state) {
  std::string text;
  while (text.size() < 1 << 20) text += "The quick brown fox jumps over the lazy dog; ScalarValues::Real. ";
  std::string out;
  out.reserve(text.size() * 2);
  for (auto _ : state) {
    out.clear();
    (void)vorlan::escape_json_text(
        text, [&](const char* first, const char* last) { out.append(first, last); }, vorlan::JsonEscape::Printable);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_EscapeAscii);

void BM_UuidText(benchmark::State& state) {
  vorlan::UUID id = vorlan::name_uuid(vorlan::url_namespace_uuid, "bench");
  for (auto _ : state) {
    const auto chars = vorlan::uuid_chars(id);
    benchmark::DoNotOptimize(chars);
    id.data[15] = static_cast<std::uint8_t>(id.data[15] + 1);
  }
}
BENCHMARK(BM_UuidText);

// A flat model: packages of 1,000 part definitions, each owned through a
// membership (three elements per package entry, two per member).
struct Flat {
  vorlan::Ref<vorlan::sysml::SysMLDocument> document;
  const Element* root = nullptr;
  std::size_t elements = 0;
};

Flat make_flat(std::size_t target_elements) {
  using namespace vorlan::sysml;
  using Args = detail::RelatedElements::EmplaceArgs;
  Flat flat;
  vorlan::DocumentOptions options = vorlan::DocumentOptions::for_url(boost::urls::url("memory://bench.sysml"));
  options.language = sysml_language_id();
  flat.document = SysMLDocument::create(options);
  Namespace& root = flat.document->root_namespace();
  flat.root = &root;
  flat.elements = 1;
  std::size_t index = 0;
  while (flat.elements < target_elements) {
    Package& package = flat.document->create_element<Package>();
    package.set_declared_name(vorlan::StringID("p" + std::to_string(index++)));
    (void)root.children().emplace_relationship(Args{package, Types::OwningMembership});
    flat.elements += 2;
    for (int i = 0; i < 1000 && flat.elements < target_elements; ++i) {
      PartDefinition& part = flat.document->create_element<PartDefinition>();
      part.set_declared_name(vorlan::StringID("a" + std::to_string(i)));
      (void)package.children().emplace_relationship(Args{part, Types::OwningMembership});
      flat.elements += 2;
    }
  }
  return flat;
}

// The id precomputation of a run alone: a writer that ignores everything
// leaves the walk, the header and the per-record work of the run; compared
// against the whole structure write it shows the ids' share.
void BM_IdPrecomputation(benchmark::State& state) {
  const Flat flat = make_flat(static_cast<std::size_t>(state.range(0)));
  vorlan::sysml::PathWalker walker;
  std::size_t visited = 0;
  for (auto _ : state) {
    visited = 0;
    walker.walk(*flat.root, [&](const Element&, const vorlan::sysml::PathVisit& visit) {
      benchmark::DoNotOptimize(visit.element_id());
      ++visited;
      return true;
    });
  }
  state.counters["elements"] = static_cast<double>(visited);
  state.counters["per_element"] = benchmark::Counter(static_cast<double>(state.iterations() * visited),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_IdPrecomputation)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// A whole run into the null writer on the same models: walk, ids, headers.
void BM_NullWriterRun(benchmark::State& state) {
  const Flat flat = make_flat(static_cast<std::size_t>(state.range(0)));
  serde::Serializer serializer;
  (void)serializer.accept(*flat.root, serde::shared_null_writer());
  for (auto _ : state) benchmark::DoNotOptimize(serializer.accept(*flat.root, serde::shared_null_writer()));
  state.counters["per_element"] = benchmark::Counter(static_cast<double>(state.iterations() * flat.elements),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_NullWriterRun)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
