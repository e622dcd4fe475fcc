// The self round trip of linked models: the OMG library and the example
// corpus built and linked through the pipeline (one build per process),
// then every document written (A), read into fresh documents, linked among
// themselves through one id map and written again (B), under each option
// set. B equals A byte for byte, no read message, no pending reference
// left, with "@uri" on references into other documents (the link finds
// them) and without (it searches).
//
// Some corpus files share a top-level name (three pairs of packages, and
// the KerML class `Camera` with the SysML package `Camera`): their ids are
// equal by design, so the comparison is per file, and a reference without
// "@uri" gets the first document read that holds the id (the library
// first, then path order), whatever folder the files sit in.
//
// What B cannot have without analysis: the fresh documents are linked but
// not analysed, so a list that follows relationships analysis implies
// differs where those are not written (an association's "target" keeps the
// inherited ends that implied redefinitions hide; a variant's usages), and
// with every option on every derived value analysis computes (an
// expression's "function"). Those files are checked record by record (the
// same ids with the same types); every other file byte for byte. The sets
// with every option on write some 240 MB twice and run only under the label
// `large` (VORLAN_LARGE_TESTS set).

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <boost/json/parse.hpp>
#include <boost/json/value.hpp>
#include <gtest/gtest.h>

#include "basic_parser/documents/documents_gc.hpp"
#include "basic_parser/pipeline/executor.hpp"
#include "sema/pipeline.hpp"
#include "sysml.serde/round_trip.hpp"
#include "tests/sema/model_sources.hpp"

namespace vorlan::sysml::serde_test {
namespace {

using namespace serde;
namespace sfs = std::filesystem;

struct Linked {
  std::vector<basic_shared_document_t> documents;
  std::vector<Ref<SysMLDocument>> models;
  std::string error;
};

Linked* built = nullptr;

// Releases the linked documents through the collector once every test ran.
class ReleaseLinked : public ::testing::Environment {
 public:
  void TearDown() override {
    if (built == nullptr) return;
    built->models.clear();
    (void)collect_documents(std::move(built->documents));
    delete built;
    built = nullptr;
  }
};
[[maybe_unused]] const auto* const release_linked = ::testing::AddGlobalTestEnvironment(new ReleaseLinked);

const Linked& linked() {
  if (built != nullptr) return *built;
  built = new Linked();
  std::vector<testing::Source> files;
  testing::add_sources(sfs::path(VORLAN_SHARED_DIR) / "sysml.library", DocumentTier::StandardLibrary, files);
  testing::add_sources(sfs::path(VORLAN_SHARED_DIR) / "corpus", DocumentTier::Project, files);
  Executor executor(3);
  built->documents = testing::load(executor, files);
  PipelineOptions options;
  auto pipeline = make_pipeline(options);
  ScheduleDocuments request;
  request.documents = built->documents;
  auto schedule = pipeline->schedule(request, ScheduleOptions{});
  if (!schedule) {
    built->error = "the pipeline refused the schedule";
    return *built;
  }
  const ExecutionResult result = executor.run(std::move(*schedule)).get();
  if (result.exception) built->error = "the build threw";
  for (const basic_shared_document_t& document : built->documents) {
    built->models.emplace_back(static_cast<SysMLDocument&>(*document.unsafe_get()));
  }
  return *built;
}

struct OptionSet {
  std::string_view name;
  bool all = false;
  bool internal = false;
  bool uris = false;
};

// Files whose B differs from A for want of analysis with every option off
// (path fragments of their URLs).
const std::vector<std::string_view> differ_unanalysed = {
    "ProductSelection_N_ary.kerml",  "ProductSelection_OwnedEnds.kerml",
    "ProductSelection_UnownedEnds.kerml", "Simple%20Tests/Associations.kerml",
    "Model%20Library%20Example.sysml", "7a-Variant%20Configuration%20-%20General%20Concept.sysml",
    "7a1-Variant%20Configuration%20-%20General%20Concept-a.sysml", "7b-Variant%20Configurations.sysml",
    "14c-Language%20Extensions.sysml",
    // Connectors whose ends redefine their association's ends only through
    // implied redefinitions: unread, the connector's targets take in the
    // ends it inherits.
    "A-3-3-OneToOneConnectors.kerml", "A-3-4-OneToUnrestrictedConnectors.kerml", "A-3-5-TimingForStructures.kerml",
    "A-3-6-Sequences.kerml", "A-3-7-DecisionsAndMerges.kerml", "A-3-8-ChangingFeatureValues.kerml",
};

// "@id" to "@type" of every record of a written text.
std::map<std::string, std::string> record_types(std::string_view text) {
  std::map<std::string, std::string> out;
  boost::system::error_code ec;
  const boost::json::value value = boost::json::parse(text, ec);
  if (ec || !value.is_array()) return out;
  for (const boost::json::value& record : value.get_array()) {
    const auto& object = record.as_object();
    out.emplace(std::string(object.at("@id").as_string()), std::string(object.at("@type").as_string()));
  }
  return out;
}

const std::vector<OptionSet> option_sets = {
    {"AllOffSearch", false, false, false},
    {"AllOffFind", false, false, true},
    {"AllOnFind", true, false, true},
    {"AllOnInternalSearch", true, true, false},
};

class SerdeRoundTripLinked : public ::testing::TestWithParam<std::size_t> {};

TEST_P(SerdeRoundTripLinked, BEqualsAForEveryFile) {
  const OptionSet& set = option_sets[GetParam()];
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  // Under the sanitizers (ten to thirty times slower) one build and one
  // set, every option on: the other sets are checked in the normal build.
  if (set.name != "AllOffFind") GTEST_SKIP() << "sanitizer build";
#endif
  if (set.all && std::getenv("VORLAN_LARGE_TESTS") == nullptr) GTEST_SKIP() << "a large test (label large)";
  const Linked& models = linked();
  ASSERT_EQ(models.error, "");
  ASSERT_EQ(models.models.size(), 308U);
  RoundTripOptions options;
  auto& s = options.serialization;
  if (set.all) s.include_derived = s.include_redefined = s.include_default = s.include_optional = s.include_implied = true;
  s.use_standard_names = !set.internal;
  options.text.include_cross_ref_uris = set.uris;

  std::vector<RoundTripFile> out = round_trip(models.models, options);
  struct Release {
    std::vector<RoundTripFile>& files;
    ~Release() {
      std::vector<basic_shared_document_t> owned;
      for (RoundTripFile& file : files) {
        if (file.read) owned.push_back(make_shared_document(*file.read));
      }
      files.clear();
      (void)collect_documents(std::move(owned));
    }
  } release{out};
  ASSERT_EQ(out.size(), models.models.size());

  std::size_t identical = 0;
  std::size_t reported = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const RoundTripFile& file = out[i];
    const std::string url(models.models[i]->url().buffer());
    const std::string verdict = round_trip_verdict(file);
    // A reference into another document without "@uri" is a warning of
    // the read ("Could not find reference") until the link finds it.
    std::size_t messages = 0;
    std::string first_message;
    for (const ReadMessage& message : file.read_messages) {
      if (message.severity == Severity::Warning && message.text.starts_with("Could not find reference to")) continue;
      if (messages++ == 0) first_message = message.place + ": " + message.text;
    }
    const bool unanalysed = set.all || std::ranges::any_of(differ_unanalysed, [&](std::string_view fragment) {
      return url.find(fragment) != std::string::npos;
    });
    bool same = verdict == "identical";
    if (!same && unanalysed && file.write_error.empty() && file.read_error.empty() && file.rewrite_error.empty()) {
      const auto a = record_types(file.written);
      same = !a.empty() && a == record_types(file.rewritten);
    }
    const bool ok = same && file.pending_left == 0 && messages == 0;
    identical += ok ? 1 : 0;
    if (!ok && ++reported <= 10) {
      ADD_FAILURE() << url << ": " << verdict << "; pending left " << file.pending_left << "; read messages "
                    << messages << " " << first_message;
    }
  }
  EXPECT_EQ(identical, out.size()) << "files whose round trip holds";
}

INSTANTIATE_TEST_SUITE_P(Sets, SerdeRoundTripLinked, ::testing::Range<std::size_t>(0, option_sets.size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           return std::string(option_sets[info.param].name);
                         });

}  // namespace
}  // namespace vorlan::sysml::serde_test
