// The serializer run: the walk, ids, the header and Element's groups, the
// composite lists, the options and the fail actions, over hand-built models
// and every file of the OMG library.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "../sysml.model/allocation_counter.hpp"
#include "../sysml.parser/build_support.hpp"
#include "basic_parser/diagnostic_reporter.hpp"
#include "serde_support.hpp"
#include "shared_model_files.hpp"
#include "sysml.model/paths.hpp"
#include "sysml.parser/build_model.hpp"

namespace vorlan::sysml::serde_test {
namespace {

using testing::Builder;

struct Message {
  const Element* element;
  int severity;
  std::string text;
};

struct Written {
  std::string result;
  std::string text;
  std::string partial;
  std::vector<Message> messages;
};

Written run(const Element& root, const SerializationOptions& options = {}, JsonStringOptions text_options = {}) {
  Written out;
  JsonStringWriter writer(text_options);
  out.result = serialize(root, writer, options,
                         [&](const Element& element, int severity, std::string_view format, fmt::format_args args) {
                           out.messages.push_back({&element, severity, fmt::vformat(format, args)});
                         });
  out.text = std::string(writer.result());
  out.partial = std::string(writer.partial_result());
  return out;
}

const boost::json::object* find_record(const boost::json::value& value, const Element& element) {
  const std::string id = fmt::format("{}", element.element_id());
  for (const auto& record : value.as_array()) {
    if (str(record.as_object().at("@id")) == id) return &record.as_object();
  }
  return nullptr;
}

// A namespace with two packages, the first with a part definition; a
// comment about the second.
struct Small {
  Builder model;
  Namespace* root;
  Package* p;
  Package* q;
  PartDefinition* a;

  Small() {
    root = &model.document->root_namespace();
    p = &model.member<Package>(*root, "P");
    q = &model.member<Package>(*root, "Q");
    a = &model.member<PartDefinition>(*p, "A");
  }
};

TEST(SerdeSerializer, ASmallModelInPreOrder) {
  Small small;
  const Written out = run(*small.root);
  EXPECT_EQ(out.result, "");
  EXPECT_TRUE(out.messages.empty());
  const boost::json::value value = parse_json(out.text);
  EXPECT_EQ(expect_structure(value), 7U);
  std::vector<std::string> types;
  for (const auto& record : value.as_array()) types.push_back(str(record.as_object().at("@type")));
  EXPECT_EQ(types, (std::vector<std::string>{"Namespace", "OwningMembership", "Package", "OwningMembership",
                                             "PartDefinition", "OwningMembership", "Package"}));
  // Default options: no derived, no nulls, no empty lists.
  EXPECT_EQ(out.text.find("null"), std::string::npos);
  EXPECT_EQ(out.text.find("[]"), std::string::npos);
  EXPECT_EQ(out.text.find("qualifiedName"), std::string::npos);
  // The package's record as the worked example has it.
  const std::string q_id = fmt::format("{}", small.q->element_id());
  const std::string m_id = fmt::format("{}", small.q->parent_element()->element_id());
  EXPECT_TRUE(out.text.ends_with("  {\n    \"@type\": \"Package\",\n    \"@id\": \"" + q_id +
                                 "\",\n    \"elementId\": \"" + q_id + "\",\n    \"declaredName\": \"Q\",\n"
                                 "    \"owningRelationship\": { \"@id\": \"" + m_id + "\" }\n  }\n]\n"))
      << out.text;
}

TEST(SerdeSerializer, InternalNames) {
  Small small;
  SerializationOptions options;
  options.use_standard_names = false;
  const Written out = run(*small.root, options);
  for (const char* key : {"\"element_id\"", "\"owned_relationships\"", "\"owned_related_elements\"",
                          "\"declared_name\"", "\"owning_relationship\""}) {
    EXPECT_NE(out.text.find(key), std::string::npos) << key;
  }
  EXPECT_EQ(out.text.find("elementId"), std::string::npos);
  EXPECT_NE(out.text.find("\"@type\": \"OwningMembership\""), std::string::npos);
}

TEST(SerdeSerializer, EveryOptionOn) {
  Small small;
  SerializationOptions options;
  options.include_derived = options.include_default = options.include_optional = options.include_implied =
      options.include_redefined = true;
  const Written out = run(*small.root, options);
  const boost::json::value value = parse_json(out.text);
  EXPECT_EQ(expect_structure(value), 7U);
  const auto* a = find_record(value, *small.a);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(str(a->at("qualifiedName")), "P::A");
  EXPECT_EQ(str(a->at("name")), "A");
  EXPECT_TRUE(a->at("shortName").is_null());
  EXPECT_FALSE(a->at("isImpliedIncluded").as_bool());
  EXPECT_FALSE(a->at("isLibraryElement").as_bool());
  EXPECT_EQ(str(a->at("owningNamespace").as_object().at("@id")), fmt::format("{}", small.p->element_id()));
  EXPECT_TRUE(a->at("aliasIds").as_array().empty());
  EXPECT_TRUE(a->at("ownedRelationship").as_array().empty());
  const auto* root = find_record(value, *small.root);
  EXPECT_TRUE(root->at("qualifiedName").is_null()) << "the root namespace has no qualified name";
  EXPECT_TRUE(root->at("owningRelationship").is_null());
}

TEST(SerdeSerializer, ImpliedChildrenOnlyWithIncludeImplied) {
  Small small;
  PartDefinition& b = small.model.member<PartDefinition>(*small.p, "B");
  Element& specialization = small.model.specialize(b, *small.a, Types::Subclassification, true);
  // An implied membership and everything below it.
  Package& hidden = small.model.member<Package>(*small.q, "H");
  Element& hidden_membership = *hidden.parent_element();
  hidden_membership.set_implied(true);
  PartDefinition& deep = small.model.member<PartDefinition>(hidden, "D");

  const boost::json::value off = parse_json(run(*small.root).text);
  expect_structure(off);
  for (const Element* e : std::initializer_list<const Element*>{&specialization, &hidden_membership, &hidden, &deep}) {
    EXPECT_EQ(find_record(off, *e), nullptr) << type_name(e->type_id());
  }
  SerializationOptions options;
  options.include_implied = true;
  const boost::json::value on = parse_json(run(*small.root, options).text);
  expect_structure(on);
  for (const Element* e : std::initializer_list<const Element*>{&specialization, &hidden_membership, &hidden, &deep}) {
    EXPECT_NE(find_record(on, *e), nullptr) << type_name(e->type_id());
  }
  // The ids do not depend on the option.
  EXPECT_EQ(str(find_record(on, b)->at("@id")), str(find_record(off, b)->at("@id")));
}

TEST(SerdeSerializer, ASubtreeRootComesFirstAndItsOwnerIsAPlainReference) {
  Small small;
  JsonStringOptions text_options;
  text_options.include_cross_ref_uris = true;
  const Written out = run(*small.p, {}, text_options);
  const boost::json::value value = parse_json(out.text);
  EXPECT_EQ(expect_structure(value), 3U);
  const auto& first = value.as_array()[0].as_object();
  EXPECT_EQ(str(first.at("@id")), fmt::format("{}", small.p->element_id()));
  const auto& owner = first.at("owningRelationship").as_object();
  EXPECT_EQ(str(owner.at("@id")), fmt::format("{}", small.p->parent_element()->element_id()));
  EXPECT_EQ(find_record(value, *small.p->parent_element()), nullptr);
}

// A relationship lists its annotations under "ownedRelationship" and every
// other child under "ownedRelatedElement"; a dependency's children too.
TEST(SerdeSerializer, CompositeListsHoldEveryScheduledChild) {
  const char* text = R"(package P {
    part def A;
    part def B;
    dependency d from A to B { doc /* why */ }
    comment about A /* c */
    part x : A;
  })";
  std::vector<Diagnostic> diagnostics;
  SourceFileBuildOptions build_options;
  build_options.reporter = collecting_reporter(diagnostics);
  const SharedModelDocument handle = build_model_from_text(text, false, build_options);
  const auto& document = static_cast<const SysMLDocument&>(*handle.unsafe_get());
  const Element& root = const_cast<SysMLDocument&>(document).root_namespace();
  for (const bool implied : {false, true}) {
    SerializationOptions options;
    options.include_implied = implied;
    const Written out = run(root, options);
    const boost::json::value value = parse_json(out.text);
    const std::size_t records = expect_structure(value);
    // Every element of the document has a record.
    std::size_t live = 0;
    for (const Types kind : kind_sets::concrete) {
      document.for_each_live(kind, [&](Element& element) {
        if (implied || !element.is_implied()) ++live;
      });
    }
    EXPECT_EQ(records, live);
  }
}

TEST(SerdeSerializer, TwoRunsGiveOneTextAndTheSecondAllocatesNothing) {
  Small small;
  Serializer serializer;
  JsonStringWriter writer;
  SerializationOptions options;
  ASSERT_EQ(serializer.accept(*small.root, writer, options), "");
  const std::string first(writer.result());
  std::string second_result;
  const std::size_t allocations = testing::allocations_during([&] {
    second_result = serializer.accept(*small.root, writer, options);
  });
  EXPECT_EQ(second_result, "");
  EXPECT_EQ(writer.result(), first);
  EXPECT_EQ(allocations, 0U);
  EXPECT_TRUE(serializer.state().ids.empty());
  EXPECT_TRUE(serializer.state().stack.empty());
}

// Under the sanitizers (ten to thirty times slower, and with larger frames,
// so a recursion would overflow sooner) a fifth of the depth suffices.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr std::size_t deep_nesting = 20000;
#else
constexpr std::size_t deep_nesting = 100000;
#endif

TEST(SerdeSerializer, DeeplyNestedPackagesUseNoCallStack) {
  Builder model;
  Namespace& root = model.document->root_namespace();
  Namespace* owner = &root;
  constexpr std::size_t depth = deep_nesting;
  for (std::size_t i = 0; i < depth; ++i) owner = &model.member<Package>(*owner, "p");
  Serializer serializer;
  JsonStringWriter writer(JsonStringOptions{0, true, true, false});
  ASSERT_EQ(serializer.accept(root, writer), "");
  const std::string_view text = writer.result();
  std::size_t records = 0;
  for (std::size_t at = text.find("\"@type\""); at != std::string_view::npos; at = text.find("\"@type\"", at + 1)) {
    ++records;
  }
  EXPECT_EQ(records, 2 * depth + 1);
}

// A writer that raises an error from inside one element's flush, as a
// per-kind writer does for a missing required value.
class FailingWriter final : public Writer {
 public:
  FailingWriter(JsonStringWriter& inner, const Element& target) : inner_(inner), target_(target) {}
  Accepter* accepter = nullptr;
  std::size_t finishes = 0;
  std::size_t begins = 0;

  void do_start(const BasicDocument* d, LibraryVersion v) override { inner_.do_start(d, v); }
  void do_finish(const BasicDocument* d) override {
    ++finishes;
    inner_.do_finish(d);
  }
  void do_begin_element(std::string_view role, const Element& e, SerializerState& s) override {
    ++begins;
    current_ = &e;
    inner_.do_begin_element(role, e, s);
  }
  void do_end_element(std::string_view role, const Element& e) override { inner_.do_end_element(role, e); }
  void do_write_references(std::string_view k, std::span<const Element* const> e, SerializerState& s) override {
    inner_.do_write_references(k, e, s);
  }
  void do_write_reference(std::string_view k, const Element& e, SerializerState& s) override {
    inner_.do_write_reference(k, e, s);
  }
  void do_write_owned_references(std::string_view k, std::span<const Element* const> e, SerializerState& s) override {
    inner_.do_write_owned_references(k, e, s);
  }
  void do_write_owned_reference(std::string_view k, const Element& e, SerializerState& s) override {
    inner_.do_write_owned_reference(k, e, s);
  }
  void do_write_strings(std::string_view k, std::span<const std::string_view> t) override { inner_.do_write_strings(k, t); }
  void do_write_names(std::string_view k, std::span<const StringID> n) override { inner_.do_write_names(k, n); }
  void do_write_null(std::string_view k) override { inner_.do_write_null(k); }
  void do_write_id(std::string_view k, const UUID& id) override { inner_.do_write_id(k, id); }
  void do_write_real(std::string_view k, double v) override { inner_.do_write_real(k, v); }
  void do_write_integer(std::string_view k, std::uint64_t v) override { inner_.do_write_integer(k, v); }
  void do_write_string(std::string_view k, std::string_view v) override { inner_.do_write_string(k, v); }
  void do_write_bool(std::string_view k, bool v) override { inner_.do_write_bool(k, v); }
  void do_write_list(std::span<const PendingAttribute> a, SerializerState& s) override {
    inner_.do_write_list(a, s);
    if (current_ == &target_) {
      const std::string_view kind = type_name(target_.type_id());
      const std::string_view key = "general";
      accepter->report_error(target_, "Attribute '{}::{}' cannot be null or empty", fmt::make_format_args(kind, key));
    }
  }

 private:
  JsonStringWriter& inner_;
  const Element& target_;
  const Element* current_ = nullptr;
};

struct FailRun {
  std::string result;
  std::string text;
  std::string partial;
  std::vector<Message> messages;
  std::size_t finishes;
  std::size_t begins;
};

FailRun run_failing(const Element& root, const Element& target, FailAction action, SerializerState& state) {
  FailRun out;
  JsonStringWriter inner;
  FailingWriter writer(inner, target);
  SerializationOptions options;
  options.fail_action = action;
  auto sink = [&](const Element& element, int severity, std::string_view format, fmt::format_args args) {
    out.messages.push_back({&element, severity, fmt::vformat(format, args)});
  };
  Accepter accepter(state, writer, options, sink);
  writer.accepter = &accepter;
  out.result = accepter.serialize(root);
  out.text = std::string(inner.result());
  out.partial = std::string(inner.partial_result());
  out.finishes = writer.finishes;
  out.begins = writer.begins;
  return out;
}

TEST(SerdeSerializer, FailActions) {
  Small small;
  SerializerState state;
  const std::string a_id = fmt::format("{}", small.a->element_id());
  const std::string message = "Attribute 'PartDefinition::general' cannot be null or empty";

  const FailRun fail = run_failing(*small.root, *small.a, FailAction::Fail, state);
  ASSERT_EQ(fail.messages.size(), 1U);
  EXPECT_EQ(fail.messages[0].text, message);
  EXPECT_EQ(fail.messages[0].severity, 1);
  EXPECT_EQ(fail.result, element_location(*small.a).path + ":0:0: serialization error for PartDefinition:" + a_id +
                             ": " + message);
  EXPECT_EQ(fail.finishes, 0U);
  EXPECT_EQ(fail.text, "");
  // The partial text ends inside A's record: no record begins after it.
  const std::size_t a_at = fail.partial.rfind("\"@id\": \"" + a_id + "\"");
  ASSERT_NE(a_at, std::string::npos) << fail.partial;
  EXPECT_EQ(fail.partial.find("\"@type\"", a_at), std::string::npos) << fail.partial;
  EXPECT_TRUE(state.ids.empty());
  EXPECT_TRUE(state.stack.empty());
  EXPECT_TRUE(state.scratch.empty());

  const FailRun diagnose = run_failing(*small.root, *small.a, FailAction::Diagnose, state);
  EXPECT_EQ(diagnose.messages.size(), 1U);
  EXPECT_EQ(diagnose.result, serialization_errors_text);
  EXPECT_EQ(diagnose.finishes, 0U) << "the real writer sees nothing after the first error";
  EXPECT_EQ(diagnose.begins, 5U);
  EXPECT_EQ(diagnose.text, "");
  EXPECT_EQ(diagnose.partial, fail.partial);

  const FailRun ignore = run_failing(*small.root, *small.a, FailAction::Ignore, state);
  EXPECT_EQ(ignore.messages.size(), 1U);
  EXPECT_EQ(ignore.result, serialization_errors_text);
  EXPECT_EQ(ignore.finishes, 1U);
  EXPECT_EQ(ignore.text, run(*small.root).text);
  EXPECT_TRUE(state.ids.empty());
}

// A writer whose own exception leaves the run: the state is emptied anyway.
TEST(SerdeSerializer, AWritersExceptionLeavesTheStateEmpty) {
  Small small;
  class ThrowOnBegin final : public Writer {
   public:
    void do_start(const BasicDocument*, LibraryVersion) override {}
    void do_finish(const BasicDocument*) override {}
    void do_begin_element(std::string_view, const Element& e, SerializerState&) override {
      if (++count == 3) throw std::runtime_error("disk full");
      (void)e;
    }
    void do_end_element(std::string_view, const Element&) override {}
    void do_write_references(std::string_view, std::span<const Element* const>, SerializerState&) override {}
    void do_write_reference(std::string_view, const Element&, SerializerState&) override {}
    void do_write_owned_references(std::string_view, std::span<const Element* const>, SerializerState&) override {}
    void do_write_owned_reference(std::string_view, const Element&, SerializerState&) override {}
    void do_write_strings(std::string_view, std::span<const std::string_view>) override {}
    void do_write_names(std::string_view, std::span<const StringID>) override {}
    void do_write_null(std::string_view) override {}
    void do_write_id(std::string_view, const UUID&) override {}
    void do_write_real(std::string_view, double) override {}
    void do_write_integer(std::string_view, std::uint64_t) override {}
    void do_write_string(std::string_view, std::string_view) override {}
    void do_write_bool(std::string_view, bool) override {}
    int count = 0;
  } writer;
  Serializer serializer;
  EXPECT_THROW((void)serializer.accept(*small.root, writer), std::runtime_error);
  EXPECT_TRUE(serializer.state().ids.empty());
  EXPECT_TRUE(serializer.state().stack.empty());
  EXPECT_TRUE(serializer.state().queue.empty());
  JsonStringWriter text;
  EXPECT_EQ(serializer.accept(*small.root, text), "");
  EXPECT_EQ(text.result(), run(*small.root).text);
}

TEST(SerdeSerializer, IllFormedNamesAreWarnedAndWrittenAsReplacement) {
  Builder model;
  Namespace& root = model.document->root_namespace();
  model.member<Package>(root, std::string_view("a\xff" "b"));
  const Written out = run(root);
  ASSERT_EQ(out.messages.size(), 1U);
  EXPECT_EQ(out.messages[0].severity, 2);
  EXPECT_EQ(out.messages[0].text,
            "Attribute 'Package::declaredName' holds ill-formed UTF-8, written with U+FFFD in its place");
  EXPECT_EQ(out.result, "") << "a warning is no error";
  EXPECT_NE(out.text.find("\"declaredName\": \"a\xef\xbf\xbd" "b\""), std::string::npos);
  (void)parse_json(out.text);
}

// -- The OMG library, a case per file -----------------------------------------

class SerdeSerializerLibrary : public ::testing::TestWithParam<std::string> {};

TEST_P(SerdeSerializerLibrary, WritesTheWholeFile) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  // Under the sanitizers (ten to thirty times slower) every third file: the
  // round-trip tests write every file there too, with each option set in
  // turn.
  static const std::vector<std::string> files = shared_model_files();
  if ((std::ranges::find(files, GetParam()) - files.begin()) % 3 != 0) GTEST_SKIP() << "sanitizer build";
#endif
  const std::filesystem::path path = std::filesystem::path(VORLAN_SHARED_DIR) / GetParam();
  std::vector<Diagnostic> diagnostics;
  SourceFileBuildOptions build_options;
  build_options.reporter = collecting_reporter(diagnostics);
  const SharedModelDocument handle = build_model_from_text(read_text(path), path.extension() == ".kerml", build_options);
  auto& document = static_cast<SysMLDocument&>(*handle.unsafe_get());
  const Element& root = document.root_namespace();

  SerializationOptions all;
  all.include_derived = all.include_default = all.include_optional = all.include_implied = all.include_redefined =
      true;
  Written minimal = run(root);
  const Written full = run(root, all);
  // Without derived attributes nothing is missing; with them, what semantic
  // analysis would compute (unlinked models) may be, and is only reported.
  // A dependency's ends are made by the linker: an unlinked model has none.
  const std::size_t dependency_ends = std::erase_if(minimal.messages, [](const Message& m) {
    return m.element->type_id() == Types::Dependency && m.text.starts_with("Attribute 'Dependency::");
  });
  if (dependency_ends == 0) EXPECT_EQ(minimal.result, "");
  EXPECT_TRUE(minimal.messages.empty()) << type_name(minimal.messages.front().element->type_id()) << ": "
                                        << minimal.messages.front().text;
  const boost::json::value minimal_value = parse_json(minimal.text);
  const boost::json::value value = parse_json(full.text);
  const std::size_t records = expect_structure(value);
  for (const boost::json::value* written : {&minimal_value, &value}) {
    for (const auto& record : written->as_array()) expect_writer_order(record.as_object());
  }
  EXPECT_EQ(expect_structure(minimal_value), records) << "unlinked models hold no implied relationships";

  // elementId and qualifiedName are the model's.
  std::map<std::string, const boost::json::object*> by_id;
  for (const auto& record : value.as_array()) by_id.emplace(str(record.as_object().at("@id")), &record.as_object());
  std::size_t live = 0;
  for (const Types kind : kind_sets::concrete) {
    document.for_each_live(kind, [&](Element& element) {
      ++live;
      const auto it = by_id.find(fmt::format("{}", element.element_id()));
      if (it == by_id.end()) {
        ADD_FAILURE() << type_name(kind) << " has no record";
        return;
      }
      EXPECT_EQ(str(it->second->at("@type")), type_name(kind));
      const auto name = element.qualified_name();
      const auto& written = it->second->at("qualifiedName");
      if (name) {
        EXPECT_EQ(str(written), fmt::format("{}", *name));
      } else {
        EXPECT_TRUE(written.is_null()) << str(written);
      }
    });
  }
  EXPECT_EQ(live, records);
}

INSTANTIATE_TEST_SUITE_P(Files, SerdeSerializerLibrary, ::testing::ValuesIn(shared_model_files()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return file_test_name(info.param); });

TEST(SerdeSerializer, PythonReadsTheText) {
  const auto files = parser_test::shared_files("sysml.library");
  ASSERT_FALSE(files.empty());
  const std::filesystem::path path = files.front();
  std::vector<Diagnostic> diagnostics;
  SourceFileBuildOptions build_options;
  build_options.reporter = collecting_reporter(diagnostics);
  const SharedModelDocument handle = build_model_from_text(read_text(path), path.extension() == ".kerml", build_options);
  auto& document = static_cast<SysMLDocument&>(*handle.unsafe_get());
  SerializationOptions all;
  all.include_derived = all.include_optional = true;
  const Written out = run(document.root_namespace(), all);
  const auto file = std::filesystem::temp_directory_path() / ("vorlan-serde-" + std::to_string(::getpid()) + ".json");
  {
    std::ofstream stream(file, std::ios::binary);
    stream << out.text;
  }
  const std::string command = "python3 -c 'import json,sys; d=json.load(open(sys.argv[1], encoding=\"utf-8\")); "
                              "assert isinstance(d, list) and len(d) > 0' '" + file.string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0);
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace vorlan::sysml::serde_test
