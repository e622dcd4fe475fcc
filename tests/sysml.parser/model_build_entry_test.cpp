// The model-build entry: a held document built by its language, the two
// refusals, text with errors, empty text, repeated builds, and the
// document's own lock held across the release and the build.
#include <atomic>
#include <shared_mutex>
#include <stdexcept>
#include <thread>

#include "build_support.hpp"
#include "sysml.parser/build_model.hpp"

namespace vorlan::sysml::parser_test {
namespace {

SourceFileBuildOptions collecting(std::vector<Diagnostic>& sink) {
  SourceFileBuildOptions options;
  options.reporter = collecting_reporter(sink);
  options.attach_comments = true;
  return options;
}

std::vector<std::size_t> counts_per_kind(SysMLDocument& document) {
  std::vector<std::size_t> counts(kind_count, 0);
  for (std::size_t k = 0; k < kind_count; ++k) {
    if (!is_concrete_kind(static_cast<Types>(k))) continue;
    document.for_each_live(static_cast<Types>(k), [&](Element&) { ++counts[k]; });
  }
  return counts;
}

std::size_t live_count(SysMLDocument& document) {
  std::size_t total = 0;
  for (const std::size_t n : counts_per_kind(document)) total += n;
  return total;
}

SysMLDocument& model_of(const SharedModelDocument& handle) {
  return static_cast<SysMLDocument&>(*handle.unsafe_get());
}

// "classifier" is a keyword of KerML only: each builder reads the other
// language's text differently, so the kinds show which builder ran.
TEST(ModelBuildEntry, TheDocumentsLanguageChoosesTheBuilder) {
  for (const Language language : {Language::kerml, Language::sysml}) {
    const Ref<SysMLDocument> document =
        make_document(language == Language::kerml ? "classifier C;" : "part def P;", language);
    std::vector<Diagnostic> diagnostics;
    build_model(Ref<BasicDocument>(document), std::nullopt, collecting(diagnostics));
    EXPECT_TRUE(diagnostics.empty()) << language_label(language);
    EXPECT_EQ(document->build_state(), BuildState::Parsed);
    const Types kind = language == Language::kerml ? Types::Classifier : Types::PartDefinition;
    std::size_t built = 0;
    document->for_each_live(kind, [&](Element&) { ++built; });
    EXPECT_EQ(built, 1U) << language_label(language);
  }
  // The explicit language wins over the document's: SysML text under the
  // KerML builder is a syntax error.
  const Ref<SysMLDocument> document = make_document("part def P;", Language::sysml);
  std::vector<Diagnostic> diagnostics;
  build_model(Ref<BasicDocument>(document), sysml::Language::KerML, collecting(diagnostics));
  EXPECT_FALSE(diagnostics.empty());
}

TEST(ModelBuildEntry, RefusalsLeaveTheDocumentUnchanged) {
  struct Case {
    std::string_view name;
    std::function<Ref<SysMLDocument>()> make;
    std::string_view message;
  };
  const std::vector<Case> cases{
      {"other language",
       [] {
         Ref<SysMLDocument> document = make_document("part def P;", Language::sysml);
         DocumentOptions options = DocumentOptions::for_url(document->url());
         options.language = StringID("x");
         Ref<SysMLDocument> other = SysMLDocument::create(options);
         other->set_text_document(document->text_document());
         return other;
       },
       "Unknown language 'x'"},
      {"no text document",
       [] {
         const boost::urls::url url(*boost::urls::parse_uri("file:///no-text.sysml"));
         DocumentOptions options = DocumentOptions::for_url(url);
         options.language = sysml_language_id();
         return SysMLDocument::create(options);
       },
       "Cannot build model without a source text document!"},
  };
  for (const Case& c : cases) {
    const Ref<SysMLDocument> document = c.make();
    static_cast<void>(document->root_namespace().declared_name());
    const BuildState before = document->build_state();
    std::vector<Diagnostic> diagnostics;
    try {
      build_model(Ref<BasicDocument>(document), std::nullopt, collecting(diagnostics));
      ADD_FAILURE() << c.name << ": no exception";
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string_view(e.what()), c.message) << c.name;
    }
    EXPECT_EQ(document->build_state(), before) << c.name;
    EXPECT_EQ(document->parse_result(), nullptr) << c.name;
    EXPECT_EQ(live_count(*document), 1U) << c.name;  // the root alone
    EXPECT_TRUE(diagnostics.empty()) << c.name;
  }
}

TEST(ModelBuildEntry, AnExplicitLanguageWithoutTextIsRefusedToo) {
  // A document that never had text, under either builder.
  for (const bool kerml : {true, false}) {
    const boost::urls::url url(*boost::urls::parse_uri("file:///no-text.sysml"));
    Ref<SysMLDocument> document = SysMLDocument::create(DocumentOptions::for_url(url));
    static_cast<void>(document->root_namespace().declared_name());
    const BuildState before = document->build_state();
    std::vector<Diagnostic> diagnostics;
    try {
      build_model(Ref<BasicDocument>(document), kerml ? sysml::Language::KerML : sysml::Language::SysML,
                  collecting(diagnostics));
      ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string_view(e.what()), "Cannot build model without a source text document!");
    }
    EXPECT_EQ(document->build_state(), before);
    EXPECT_EQ(document->parse_result(), nullptr);
    EXPECT_EQ(live_count(*document), 1U);
    EXPECT_TRUE(diagnostics.empty());
  }
  // A built document whose text went away keeps its model: no rebuild from
  // the old tree over no text (names would come out empty).
  const Ref<SysMLDocument> document = make_document("part def P;", Language::sysml);
  std::vector<Diagnostic> diagnostics;
  build_model(Ref<BasicDocument>(document), sysml::Language::SysML, collecting(diagnostics));
  document->set_text_document(nullptr);
  EXPECT_THROW(build_model(Ref<BasicDocument>(document), sysml::Language::SysML, collecting(diagnostics)),
               std::invalid_argument);
  EXPECT_EQ(document->build_state(), BuildState::Parsed);
  std::vector<std::string> names;
  document->for_each_live(Types::PartDefinition, [&](Element& e) {
    names.emplace_back(e.declared_name() ? e.declared_name()->view() : "");
  });
  EXPECT_EQ(names, std::vector<std::string>{"P"});
  EXPECT_TRUE(diagnostics.empty());
}

TEST(ModelBuildEntry, TextWithErrorsStillGivesADocument) {
  std::vector<Diagnostic> diagnostics;
  const SharedModelDocument handle =
      build_model_from_text("package P { part def A; part def B :> ; part def C; }", false, collecting(diagnostics));
  SysMLDocument& document = model_of(handle);
  EXPECT_FALSE(diagnostics.empty());
  EXPECT_EQ(document.build_state(), BuildState::Parsed);
  std::size_t definitions = 0;
  document.for_each_live(Types::PartDefinition, [&](Element&) { ++definitions; });
  EXPECT_EQ(definitions, 3U);
}

TEST(ModelBuildEntry, EmptyTextGivesTheRootAlone) {
  for (const bool kerml : {true, false}) {
    std::vector<Diagnostic> diagnostics;
    const SharedModelDocument handle = build_model_from_text("", kerml, collecting(diagnostics));
    SysMLDocument& document = model_of(handle);
    EXPECT_TRUE(diagnostics.empty());
    EXPECT_EQ(document.build_state(), BuildState::Parsed);
    EXPECT_EQ(live_count(document), 1U);
    EXPECT_NE(document.root_if_any(), nullptr);
    EXPECT_EQ(document.language(), kerml ? kerml_language_id() : sysml_language_id());
    EXPECT_TRUE(document.url().empty());
    EXPECT_EQ(document.text_document()->unsafe_get().version(), 0U);
  }
}

TEST(ModelBuildEntry, TheTwoFormsCarryTheirLocks) {
  std::vector<Diagnostic> diagnostics;
  const SharedModelDocument local = build_model_from_text<noop_mutex>("part p;", false, collecting(diagnostics));
  const SharedModelDocument shared =
      build_model_from_text<std::shared_mutex>("part p;", false, collecting(diagnostics));
  EXPECT_EQ(local.mutex().mutex_type(), typeid(noop_mutex));
  EXPECT_EQ(shared.mutex().mutex_type(), typeid(std::shared_mutex));
  EXPECT_EQ(shared.mutex(), shared.unsafe_get()->mutex());
  EXPECT_TRUE(diagnostics.empty());
}

TEST(ModelBuildEntry, RebuildingGivesTheSameCounts) {
  const std::string text =
      "package P { part def A { attribute x : Real; } part a : A [2] { :>> x = 1; } }\n"
      "// a note\n"
      "package Q { import P::*; }\n";
  const Ref<SysMLDocument> document = make_document(text, Language::sysml);
  std::vector<Diagnostic> first_diagnostics;
  build_model(Ref<BasicDocument>(document), std::nullopt, collecting(first_diagnostics));
  const std::vector<std::size_t> first = counts_per_kind(*document);
  const std::size_t references = document->parse_result()->references.size();
  std::vector<Diagnostic> second_diagnostics;
  build_model(Ref<BasicDocument>(document), std::nullopt, collecting(second_diagnostics));
  EXPECT_EQ(counts_per_kind(*document), first);
  EXPECT_EQ(document->parse_result()->references.size(), references);
  EXPECT_EQ(first_diagnostics.size(), second_diagnostics.size());
}

// Every file load is version 0: a new text document at the old version
// is new text all the same, parsed again, never read through the old tree.
// The same text document at its version keeps its tree.
TEST(ModelBuildEntry, ANewTextDocumentAtTheSameVersionIsParsedAgain) {
  const Ref<SysMLDocument> document = make_document("part def Alpha;", Language::sysml);
  std::vector<Diagnostic> diagnostics;
  build_model(Ref<BasicDocument>(document), std::nullopt, collecting(diagnostics));
  const std::uint64_t version = document->text_document()->unsafe_get().version();
  const auto names = [&] {
    std::vector<std::string> out;
    document->for_each_live(Types::PartDefinition, [&](Element& e) {
      out.emplace_back(e.declared_name() ? e.declared_name()->view() : "");
    });
    return out;
  };
  const TSTree* first_tree = raw_tree(document->parse_result()->tree);
  build_model(Ref<BasicDocument>(document), std::nullopt, collecting(diagnostics));
  EXPECT_EQ(raw_tree(document->parse_result()->tree), first_tree);  // the tree stays

  document->set_text_document(TextDocument::create_st(TextDocumentData{
      document->url(), sysml_language_id(), version, std::pmr::string("part def B; part def C;"), nullptr}));
  build_model(Ref<BasicDocument>(document), std::nullopt, collecting(diagnostics));
  EXPECT_EQ(names(), (std::vector<std::string>{"B", "C"}));
  EXPECT_TRUE(diagnostics.empty()) << diagnostics.front().message;
}

// Another thread must not read a shared document while it is rebuilt: the
// reporter runs in the middle of the build and looks at the lock from a
// second thread.
TEST(ModelBuildEntry, TheDocumentIsLockedForTheBuild) {
  const boost::urls::url url(*boost::urls::parse_uri("file:///locked.sysml"));
  DocumentOptions options = DocumentOptions::for_url(url);
  options.language = sysml_language_id();
  auto document = Ref<SharedDocument>::adopt(new SharedDocument(options));
  static_cast<void>(document->root_namespace());
  document->set_text_document(TextDocument::create_mt(
      TextDocumentData{url, options.language, 1, std::pmr::string("part def A :> ;"), nullptr}));

  struct Probe {
    SharedMutexRef mutex;
    std::atomic<int> calls{0};
    std::atomic<int> readable{0};
  } probe{document->mutex()};
  SourceFileBuildOptions build_options;
  build_options.reporter = DiagnosticReporter{
      &probe, [](void* user, const DiagnosticSource&, DiagnosticArgs&&, fmt::string_view, fmt::format_args) {
        auto& p = *static_cast<Probe*>(user);
        ++p.calls;
        std::thread reader([&] {
          if (p.mutex.try_lock_shared()) {
            ++p.readable;
            p.mutex.unlock_shared();
          }
        });
        reader.join();
      }};
  build_model(Ref<BasicDocument>(document), std::nullopt, build_options);
  EXPECT_GT(probe.calls.load(), 0);
  EXPECT_EQ(probe.readable.load(), 0);
  // Released afterwards, also when the reporter throws.
  EXPECT_TRUE(probe.mutex.try_lock());
  probe.mutex.unlock();
  build_options.reporter = DiagnosticReporter{
      nullptr, [](void*, const DiagnosticSource&, DiagnosticArgs&&, fmt::string_view, fmt::format_args) {
        throw std::runtime_error("reporter");
      }};
  EXPECT_THROW(build_model(Ref<BasicDocument>(document), std::nullopt, build_options), std::runtime_error);
  EXPECT_TRUE(probe.mutex.try_lock());
  probe.mutex.unlock();
}

}  // namespace
}  // namespace vorlan::sysml::parser_test
