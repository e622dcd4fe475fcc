// The self round trip: every file of the OMG library and corpus written (A),
// read into a fresh document, linked, written again (B); B equals A byte for
// byte and the read model has the written one's counts per kind. Also the
// first-difference rule the round-trip tool prints.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <boost/json/parse.hpp>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "shared_model_files.hpp"
#include "basic_parser/diagnostic_reporter.hpp"
#include "basic_parser/documents/documents_gc.hpp"
#include "sysml.model/kind_format.hpp"
#include "sysml.parser/build_model.hpp"
#include "fs/file_url.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.serde/round_trip.hpp"

namespace vorlan::sysml::serde {
namespace {

using serde_test::file_test_name;
using serde_test::read_text;
using serde_test::shared_model_files;

TEST(SerdeRoundTripTool, FirstDifference) {
  struct Case {
    std::string_view a, b;
    std::size_t line;  // 0: none
    std::string_view first, second;
  };
  const Case cases[] = {
      {"", "", 0, "", ""},
      {"[\n  1\n]\n", "[\n  1\n]\n", 0, "", ""},
      {"[\n  1\n]\n", "[\n  2\n]\n", 2, "  1", "  2"},
      {"a\nb", "a\nbc", 2, "b", "bc"},        // one text a prefix of the other
      {"a\n", "a\nb\n", 2, "", "b"},          // past the shorter text's end
      {"x", "y", 1, "x", "y"},
      {"a\nb\nc\n", "a\nb\nd\n", 3, "c", "d"},
  };
  for (const Case& c : cases) {
    const auto difference = first_difference(c.a, c.b);
    if (c.line == 0) {
      EXPECT_FALSE(difference) << c.a;
      continue;
    }
    ASSERT_TRUE(difference) << c.a;
    EXPECT_EQ(difference->line, c.line) << c.a;
    EXPECT_EQ(difference->first, c.first) << c.a;
    EXPECT_EQ(difference->second, c.second) << c.a;
  }
  RoundTripFile file;
  file.written = "[\n  1\n]\n";
  file.rewritten = file.written;
  EXPECT_EQ(round_trip_verdict(file), "identical");
  file.rewritten = "[\n  2\n]\n";
  EXPECT_EQ(round_trip_verdict(file), "line 2: -  1 +  2");
  file.read_error = "Invalid JSON - the top level is not an array";
  EXPECT_EQ(round_trip_verdict(file), "read failed: Invalid JSON - the top level is not an array");
}

// A document built from text under a URL of its own.
SharedModelDocument built(std::string_view text, std::string_view url) {
  std::vector<Diagnostic> diagnostics;
  SourceFileBuildOptions build_options;
  build_options.reporter = collecting_reporter(diagnostics);
  SharedModelDocument handle = build_model_from_text(text, false, build_options);
  handle.unsafe_get()->set_url(boost::urls::url(url));
  return handle;
}

Ref<SysMLDocument> model_of(const SharedModelDocument& handle) {
  return Ref<SysMLDocument>(static_cast<SysMLDocument&>(*handle.unsafe_get()));
}

TEST(SerdeRoundTripTool, DocumentsTakenTogetherKeepTheirIdentity) {
  const SharedModelDocument a = built("package P { part def A; part def B; }", "memory://models/a.sysml");
  const SharedModelDocument b = built("package Q { package R; }", "memory://models/b.sysml");
  const std::vector<Ref<SysMLDocument>> documents{model_of(a), model_of(b)};
  std::vector<std::size_t> prepared;
  RoundTripOptions options;
  options.prepare = [&](std::span<const Ref<SysMLDocument>> fresh) {
    for (const auto& document : fresh) prepared.push_back(count_kinds(*document, true)[0] + 1);
  };
  std::vector<RoundTripFile> out = round_trip(documents, options);
  ASSERT_EQ(out.size(), 2U);
  EXPECT_EQ(prepared.size(), 2U) << "the preparation sees every fresh document once";
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(round_trip_verdict(out[i]), "identical");
    EXPECT_TRUE(out[i].read_messages.empty()) << out[i].read_messages.front().text;
    EXPECT_NE(out[i].read.get(), documents[i].get());
    EXPECT_EQ(out[i].read->url().buffer(), documents[i]->url().buffer());
    EXPECT_EQ(count_kinds(*out[i].read, true), count_kinds(*documents[i], true));
  }
  EXPECT_NE(out[0].written, out[1].written);
}

TEST(SerdeRoundTripTool, ATextThatDoesNotReadIsAVerdictNotACrash) {
  RoundTripFile file;
  file.written = "[]";
  file.write_error = "There were serialization errors!";
  EXPECT_EQ(round_trip_verdict(file), "write failed: There were serialization errors!");
  file.write_error.clear();
  file.rewrite_error = "There were serialization errors!";
  EXPECT_EQ(round_trip_verdict(file), "rewrite failed: There were serialization errors!");
}

// -- The library and corpus, one case per file ---------------------------------

struct OptionSet {
  std::string_view name;
  RoundTripOptions options;
};

std::vector<OptionSet> option_sets() {
  std::vector<OptionSet> sets(3);
  sets[0].name = "all off";
  for (std::size_t i = 1; i < 3; ++i) {
    auto& s = sets[i].options.serialization;
    s.include_derived = s.include_redefined = s.include_default = s.include_optional = s.include_implied = true;
    sets[i].options.text.include_cross_ref_uris = true;
  }
  sets[1].name = "all on";
  sets[2].name = "all on, internal keys";
  sets[2].options.serialization.use_standard_names = false;
  return sets;
}

// Under the sanitizers (ten to thirty times slower) each file takes one
// option set in turn: every file and every set is still checked, not every
// pair.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool every_pair = false;
#else
constexpr bool every_pair = true;
#endif

// Whether this build's writers write relationship ends: until the per-kind
// writers come, the spine writes the header, Element's rows and the
// composite lists only, so read relationships lack their ends, the assembly
// reports each of them ("- missing related element") and leaves it unplaced,
// and B lists fewer children than A. The round trip is then checked as far
// as the spine goes; with the ends written it is checked whole.
bool writers_write_ends() {
  static const bool answer = [] {
    std::vector<Diagnostic> diagnostics;
    SourceFileBuildOptions build_options;
    build_options.reporter = collecting_reporter(diagnostics);
    const SharedModelDocument handle = build_model_from_text("part def A; part a : A;", false, build_options);
    auto& document = static_cast<SysMLDocument&>(*handle.unsafe_get());
    JsonStringWriter writer;
    (void)serialize(document.root_namespace(), writer);
    return writer.result().find("\"FeatureTyping\"") != std::string_view::npos &&
           writer.result().find("\"type\"") != std::string_view::npos;
  }();
  return answer;
}

// A message the read of a spine-only text gives: a relationship without the
// ends the spine leaves out, and what follows from it (an end feature's
// crossing feature is told by "isEnd", which the spine leaves out too).
bool expected_without_ends(const ReadMessage& message) {
  return message.text.ends_with("- missing related element") ||
         message.text.find("Invalid crossing_feature entry") != std::string::npos;
}

// A write report that an unlinked model cannot avoid: a dependency's
// clients and suppliers are references the linker adds (the builder keeps
// no placeholder rows for them), so before linking a dependency naming
// its ends has none, and the required list is reported empty, in A and in
// B alike.
bool unlinked_dependency_end(std::string_view message) {
  if (message.find("error Dependency (") == std::string_view::npos) return false;
  for (const std::string_view key : {"'Dependency::client'", "'Dependency::supplier'", "'Dependency::clients'",
                                     "'Dependency::suppliers'"}) {
    if (message.find(key) != std::string_view::npos) return message.ends_with("cannot be null or empty");
  }
  return false;
}

// "@id" to "@type" of every record of a written text.
std::map<std::string, std::string> record_types(std::string_view text) {
  std::map<std::string, std::string> out;
  boost::system::error_code ec;
  const boost::json::value value = boost::json::parse(text, ec);
  if (ec || !value.is_array()) {
    ADD_FAILURE() << "not a JSON array: " << ec.message();
    return out;
  }
  for (const boost::json::value& record : value.get_array()) {
    const auto& object = record.as_object();
    out.emplace(std::string(object.at("@id").as_string()), std::string(object.at("@type").as_string()));
  }
  return out;
}

class SerdeRoundTrip : public ::testing::TestWithParam<std::string> {};

TEST_P(SerdeRoundTrip, BEqualsAAndTheCountsPerKindAgree) {
  static const std::vector<std::string> files = shared_model_files();
  const std::size_t position = static_cast<std::size_t>(std::ranges::find(files, GetParam()) - files.begin());
  const std::filesystem::path path = std::filesystem::path(VORLAN_SHARED_DIR) / GetParam();
  std::vector<Diagnostic> diagnostics;
  SourceFileBuildOptions build_options;
  build_options.reporter = collecting_reporter(diagnostics);
  const SharedModelDocument handle =
      build_model_from_text(read_text(path), path.extension() == ".kerml", build_options);
  const Ref<SysMLDocument> document(static_cast<SysMLDocument&>(*handle.unsafe_get()));
  // The file's own URL, as a workspace reads it (relative "@uri" texts
  // resolve against it).
  document->set_url(fs::path_to_url(path.string()));
  const bool whole = writers_write_ends();

  const std::vector<OptionSet> sets = option_sets();
  for (std::size_t s = 0; s < sets.size(); ++s) {
    if (!every_pair && s != position % sets.size()) continue;
    const OptionSet& set = sets[s];
    SCOPED_TRACE(set.name);
    const std::vector<Ref<SysMLDocument>> documents{document};
    std::vector<RoundTripFile> out = round_trip(documents, set.options);
    // The fresh documents go through the collector at the end, as any set
    // of read documents that may link to each other.
    struct Release {
      std::vector<RoundTripFile>& files;
      ~Release() {
        std::vector<basic_shared_document_t> owned;
        for (RoundTripFile& file : files) owned.push_back(make_shared_document(*file.read));
        files.clear();
        (void)collect_documents(std::move(owned));
      }
    } release{out};
    ASSERT_EQ(out.size(), 1U);
    const RoundTripFile& file = out.front();
    ASSERT_EQ(file.read_error, "");
    std::size_t tolerated = 0;
    for (const std::string& message : file.write_messages) {
      if (unlinked_dependency_end(message)) {
        ++tolerated;
      } else {
        ADD_FAILURE() << message;
      }
    }
    // Errors the unlinked state makes unavoidable still fail the run (A is
    // written whole under Ignore); any other error has been reported above.
    const std::string expected_error = tolerated == 0 ? "" : std::string(serialization_errors_text);
    EXPECT_EQ(file.write_error, expected_error);
    EXPECT_EQ(file.rewrite_error, expected_error);
    EXPECT_EQ(file.pending_left, 0U);
    EXPECT_EQ(file.read->url().buffer(), document->url().buffer());
    EXPECT_EQ(file.read->language(), document->language());
    EXPECT_EQ(file.read->document_tier(), document->document_tier());
    std::size_t reported = 0;
    for (const ReadMessage& message : file.read_messages) {
      if (!whole && expected_without_ends(message)) continue;
      if (++reported <= 5) ADD_FAILURE() << message.place << ": " << message.text;
    }
    EXPECT_EQ(reported, 0U);
    if (whole) {
      RoundTripFile compared;
      compared.written = file.written;
      compared.rewritten = file.rewritten;
      EXPECT_EQ(round_trip_verdict(compared), "identical");
    } else {
      // Every record of B is one of A's with the same type (relationships
      // left unplaced for want of their ends drop out of B with what they
      // own, and lists may differ where they were).
      const std::map<std::string, std::string> a = record_types(file.written);
      const std::map<std::string, std::string> b = record_types(file.rewritten);
      EXPECT_FALSE(b.empty());
      for (const auto& [id, type] : b) {
        const auto it = a.find(id);
        EXPECT_TRUE(it != a.end() && it->second == type) << type << " " << id << " is not A's";
      }
    }
    const KindCounts written = count_kinds(*document, set.options.serialization.include_implied);
    const KindCounts read = count_kinds(*file.read, true);
    for (std::size_t k = 0; k < kind_count; ++k) {
      // Without ends a conjugated port definition's own conjugation stays
      // unplaced, and placing the conjugate makes another.
      if (!whole && static_cast<Types>(k) == Types::PortConjugation) continue;
      EXPECT_EQ(read[k], written[k]) << type_name(static_cast<Types>(k));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Files, SerdeRoundTrip, ::testing::ValuesIn(shared_model_files()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return file_test_name(info.param); });

}  // namespace
}  // namespace vorlan::sysml::serde
