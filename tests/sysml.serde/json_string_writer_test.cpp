// The JSON string writer driven directly: the text of the format byte for
// byte, escaping, numbers, references and "@uri", layout options, and the
// message texts.

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <boost/url/parse.hpp>
#include <gtest/gtest.h>

#include "basic_parser/diagnostic.hpp"
#include "core/json_escape.hpp"
#include "serde_support.hpp"

namespace vorlan::sysml::serde_test {
namespace {

using testing::Builder;

// The worked example: a root namespace owning a package P through an
// owning membership, ids ending in 1, 2, 3.
struct Example {
  Builder model;
  Namespace* root = nullptr;
  Element* membership = nullptr;
  Package* package = nullptr;

  Example() {
    root = &model.document->root_namespace();
    package = &model.member<Package>(*root, "P");
    membership = package->parent_element();
    root->set_element_id(example_id(1));
    membership->set_element_id(example_id(2));
    package->set_element_id(example_id(3));
  }
};

std::string write_example(JsonStringOptions options = {}) {
  Example example;
  SerializerState state;
  JsonStringWriter writer(options);
  const Element* children[1];
  writer.do_start(example.root->document_ptr(), LibraryVersion{});

  writer.do_begin_element("", *example.root, state);
  const PendingAttribute root_scalars[] = {PendingAttribute::identifier("elementId", example_id(1))};
  writer.do_write_list(root_scalars, state);
  children[0] = example.membership;
  writer.do_write_owned_references("ownedRelationship", children, state);

  writer.do_begin_element("ownedRelationship", *example.membership, state);
  const PendingAttribute membership_scalars[] = {
      PendingAttribute::identifier("elementId", example_id(2)),
      PendingAttribute::reference("owningRelatedElement", *example.root, false),
      PendingAttribute::reference("memberElement", *example.package, true),
  };
  writer.do_write_list(membership_scalars, state);
  children[0] = example.package;
  writer.do_write_owned_references("ownedRelatedElement", children, state);

  writer.do_begin_element("ownedElement", *example.package, state);
  const PendingAttribute package_scalars[] = {
      PendingAttribute::identifier("elementId", example_id(3)),
      PendingAttribute::string("declaredName", "P"),
      PendingAttribute::reference("owningRelationship", *example.membership, true),
  };
  writer.do_write_list(package_scalars, state);
  writer.do_end_element("ownedElement", *example.package);
  writer.do_end_element("ownedRelationship", *example.membership);
  writer.do_end_element("", *example.root);
  EXPECT_EQ(writer.result(), "") << "result is empty during a run";
  writer.do_finish(example.root->document_ptr());
  return std::string(writer.result());
}

constexpr std::string_view example_text = R"([
  {
    "@type": "Namespace",
    "@id": "6f0a1c2e-0000-4000-8000-000000000001",
    "elementId": "6f0a1c2e-0000-4000-8000-000000000001",
    "ownedRelationship": [
      { "@id": "6f0a1c2e-0000-4000-8000-000000000002" }
    ]
  },
  {
    "@type": "OwningMembership",
    "@id": "6f0a1c2e-0000-4000-8000-000000000002",
    "elementId": "6f0a1c2e-0000-4000-8000-000000000002",
    "owningRelatedElement": { "@id": "6f0a1c2e-0000-4000-8000-000000000001" },
    "memberElement": { "@id": "6f0a1c2e-0000-4000-8000-000000000003" },
    "ownedRelatedElement": [
      { "@id": "6f0a1c2e-0000-4000-8000-000000000003" }
    ]
  },
  {
    "@type": "Package",
    "@id": "6f0a1c2e-0000-4000-8000-000000000003",
    "elementId": "6f0a1c2e-0000-4000-8000-000000000003",
    "declaredName": "P",
    "owningRelationship": { "@id": "6f0a1c2e-0000-4000-8000-000000000002" }
  }
]
)";

TEST(SerdeText, TheWorkedExampleByteForByte) {
  const std::string text = write_example();
  EXPECT_EQ(text, example_text);
  (void)parse_json(text);
}

TEST(SerdeText, LayoutOptions) {
  // Tabs: one per level whatever indent says.
  JsonStringOptions tab_options;
  tab_options.use_spaces = false;
  tab_options.indent = 7;
  const std::string with_tabs = write_example(tab_options);
  EXPECT_NE(with_tabs.find("\n\t{\n\t\t\"@type\": \"Namespace\""), std::string::npos) << with_tabs;
  EXPECT_NE(with_tabs.find("\n\t\t\t{ \"@id\""), std::string::npos) << with_tabs;
  EXPECT_EQ(with_tabs.find(' ' + std::string("\"@type\"")), std::string::npos);

  JsonStringOptions flat;
  flat.indent = 0;
  const std::string without_indent = write_example(flat);
  EXPECT_TRUE(without_indent.starts_with("[\n{\n\"@type\": \"Namespace\",\n\"@id\"")) << without_indent;
  EXPECT_TRUE(without_indent.ends_with("\n}\n]\n"));

  JsonStringOptions no_final;
  no_final.final_new_line = false;
  const std::string no_line = write_example(no_final);
  EXPECT_EQ(no_line + "\n", example_text);
  for (const std::string& text : {with_tabs, without_indent, no_line}) (void)parse_json(text);
}

TEST(SerdeText, AnEmptyRunAndClear) {
  for (const bool final_new_line : {true, false}) {
    JsonStringOptions options;
    options.final_new_line = final_new_line;
    JsonStringWriter writer(options);
    writer.do_start(nullptr, LibraryVersion{});
    EXPECT_EQ(writer.result(), "");
    EXPECT_EQ(writer.partial_result(), "[");
    writer.do_finish(nullptr);
    EXPECT_EQ(writer.result(), final_new_line ? "[]\n" : "[]");
    writer.clear();
    EXPECT_EQ(writer.result(), "");
    EXPECT_EQ(writer.partial_result(), "");
    EXPECT_EQ(writer.options(), options);
  }
}

// The value text of one string attribute.
std::string written_string(std::string_view value) {
  Example example;
  SerializerState state;
  JsonStringWriter writer;
  writer.do_start(nullptr, LibraryVersion{});
  writer.do_begin_element("", *example.root, state);
  writer.clear();
  writer.do_write_string("k", value);
  const std::string text(writer.partial_result());
  const std::string prefix = ",\n    \"k\": ";
  EXPECT_TRUE(text.starts_with(prefix)) << text;
  return text.substr(prefix.size());
}

TEST(SerdeText, StringEscaping) {
  struct Case {
    std::string_view value;
    std::string_view written;
  };
  const Case cases[] = {
      {"a\"b\\c\td\x01", R"("a\"b\\c\td\u0001")"},
      {"\b\f\n\r", R"("\b\f\n\r")"},
      {"\x7f", R"("\u007f")"},
      {"'caf\xc3\xa9'", "\"'caf\xc3\xa9'\""},              // U+00E9 kept
      {"\xf0\x9f\x98\x80", "\"\xf0\x9f\x98\x80\""},          // U+1F600 kept
      {"a\xe2\x80\x8b" "b", R"("a\u200bb")"},                // U+200B, a format character
      {"\xc2\xa0", R"("\u00a0")"},                           // U+00A0, a space separator
      {"\xc2\x85", R"("\u0085")"},                           // U+0085, a control
      {"\xe2\x80\xa8", R"("\u2028")"},                       // U+2028, the line separator
      {"\xee\x80\x80", R"("\ue000")"},                       // private use
      {"\xf4\x8f\xbf\xbf", R"("\udbff\udfff")"},             // U+10FFFF, unassigned: a surrogate pair
      {"a b", R"("a b")"},                                   // the space is printable
      {"x\xffy", "\"x\xef\xbf\xbdy\""},                      // ill-formed: U+FFFD
  };
  for (const Case& c : cases) {
    EXPECT_EQ(written_string(c.value), c.written) << c.value;
    const boost::json::value parsed = parse_json(std::string(written_string(c.value)));
    EXPECT_TRUE(parsed.is_string());
  }
  // The wire mode keeps its bytes: only controls, C1 and ill-formed input.
  std::string wire;
  const std::size_t ill_formed = escape_json_text(
      "\xe2\x80\x8b\xc2\xa0\xc2\x85\xff", [&](const char* f, const char* l) { wire.append(f, l); }, JsonEscape::Wire);
  EXPECT_EQ(wire, "\xe2\x80\x8b\xc2\xa0\\u0085\\ufffd");
  EXPECT_EQ(ill_formed, 1U);
}

TEST(SerdeText, Numbers) {
  struct Case {
    double value;
    std::string_view written;
  };
  const Case cases[] = {
      {2.0, "2"},
      {0.5, "0.5"},
      {1e16, "1e+16"},
      {1e15, "1000000000000000"},
      {1.5e-5, "1.5e-05"},
      {1e-4, "0.0001"},
      {-3.25, "-3.25"},
      {std::numeric_limits<double>::quiet_NaN(), "null"},
      {std::numeric_limits<double>::infinity(), "null"},
      {-std::numeric_limits<double>::infinity(), "null"},
  };
  for (const Case& c : cases) {
    JsonStringWriter writer;
    writer.do_write_real("r", c.value);
    EXPECT_EQ(writer.partial_result(), ",\n    \"r\": " + std::string(c.written)) << c.value;
  }
  JsonStringWriter writer;
  writer.do_write_integer("i", 18446744073709551615ULL);
  writer.do_write_bool("b", false);
  writer.do_write_null("n");
  EXPECT_EQ(writer.partial_result(), ",\n    \"i\": 18446744073709551615,\n    \"b\": false,\n    \"n\": null");
}

TEST(SerdeText, ListsOfStringsAndNames) {
  JsonStringWriter writer;
  const std::string_view texts[] = {"a", "b\"c"};
  writer.do_write_strings("texts", texts);
  writer.do_write_names("aliasIds", std::span<const StringID>());
  const StringID names[] = {StringID("x")};
  writer.do_write_names("names", names);
  EXPECT_EQ(writer.partial_result(),
            ",\n    \"texts\": [\n      \"a\",\n      \"b\\\"c\"\n    ],\n    \"aliasIds\": [],"
            "\n    \"names\": [\n      \"x\"\n    ]");
}

boost::urls::url url(std::string_view text) { return boost::urls::url(*boost::urls::parse_uri_reference(text)); }

TEST(SerdeText, RelativeUris) {
  struct Case {
    std::string_view base;
    std::string_view target;
    std::optional<std::string_view> relative;
  };
  const Case cases[] = {
      {"file:///w/p/a.sysml", "file:///w/p/lib/b.sysml", "lib/b.sysml"},
      {"file:///w/p/sub/a.sysml", "file:///w/p/b.sysml", "../b.sysml"},
      {"file:///w/p/x/y/a.sysml", "file:///w/p/b.sysml", "../../b.sysml"},
      {"file:///a.sysml", "file:///b.sysml", std::nullopt},
      {"file:///w/p/a.sysml", "file:///w/p/lib/b.sysml?v=1#frag", "lib/b.sysml?v=1#frag"},
      {"file:///w/p/a.sysml", "memory:///w/p/b.sysml", std::nullopt},
      {"file:///w/p/a.sysml", "file://host/w/p/b.sysml", std::nullopt},
      {"file://host/w/p/a.sysml", "file://host/w/p/c/b.sysml", "c/b.sysml"},
      {"file:///w/p/a.sysml", "file:", std::nullopt},
  };
  for (const Case& c : cases) {
    const boost::urls::url base = url(c.base);
    const boost::urls::url target = url(c.target);
    const auto relative = relative_uri(base, target);
    if (!c.relative) {
      EXPECT_FALSE(relative.has_value()) << c.base << " -> " << c.target;
      continue;
    }
    ASSERT_TRUE(relative.has_value()) << c.base << " -> " << c.target;
    std::string text;
    for (std::size_t i = 0; i < relative->up; ++i) text += "../";
    text += relative->rest;
    EXPECT_EQ(text, *c.relative) << c.base << " -> " << c.target;
  }
}

// "@uri" only for a non-owned reference during a run into another
// document with a URL, and only with the option.
TEST(SerdeText, UriOnlyUnderItsFourConditions) {
  Builder here;
  here.document->set_url(url("file:///w/p/a.sysml"));
  Builder there;
  there.document->set_url(url("file:///w/p/lib/b.sysml"));
  Package& local = here.named<Package>("L");
  Package& remote = there.named<Package>("R");
  SerializerState state;
  const std::string remote_id = fmt::format("{}", state.element_entry(remote).id);

  auto write = [&](bool option, bool in_run, const Element& target, bool owned) {
    JsonStringOptions options;
    options.include_cross_ref_uris = option;
    JsonStringWriter writer(options);
    if (in_run) writer.do_start(here.document.get(), LibraryVersion{});
    writer.clear();
    if (owned) {
      writer.do_write_owned_reference("k", target, state);
    } else {
      const PendingAttribute records[] = {PendingAttribute::reference("k", target, false)};
      writer.do_write_list(records, state);
    }
    return std::string(writer.partial_result());
  };
  EXPECT_EQ(write(true, true, remote, false),
            ",\n    \"k\": { \"@id\": \"" + remote_id + "\", \"@uri\": \"lib/b.sysml\" }");
  EXPECT_EQ(write(false, true, remote, false).find("@uri"), std::string::npos);
  EXPECT_EQ(write(true, false, remote, false).find("@uri"), std::string::npos);
  EXPECT_EQ(write(true, true, remote, true).find("@uri"), std::string::npos);
  EXPECT_EQ(write(true, true, local, false).find("@uri"), std::string::npos);

  // Another scheme: the whole URL, escaped.
  there.document->set_url(url("memory://host/b%22q.sysml"));
  EXPECT_EQ(write(true, true, remote, false),
            ",\n    \"k\": { \"@id\": \"" + remote_id + "\", \"@uri\": \"memory://host/b%22q.sysml\" }");
  // An empty URL: none.
  there.document->set_url(boost::urls::url());
  EXPECT_EQ(write(true, true, remote, false).find("@uri"), std::string::npos);

  // Lists: the owned one never, the other with the option.
  JsonStringOptions options;
  options.include_cross_ref_uris = true;
  there.document->set_url(url("file:///w/p/lib/b.sysml"));
  JsonStringWriter writer(options);
  writer.do_start(here.document.get(), LibraryVersion{});
  writer.clear();
  const Element* both[] = {&local, &remote};
  writer.do_write_references("r", both, state);
  writer.do_write_owned_references("o", both, state);
  const std::string text(writer.partial_result());
  EXPECT_EQ(text.find("@uri"), text.rfind("@uri"));
  EXPECT_LT(text.find("@uri"), text.find("\"o\""));
}

// A reference list writes its lines from one laid-out line: items that
// carry "@uri" between plain ones, both indentations, byte for byte.
TEST(SerdeText, ReferenceListsMixPlainAndUriItems) {
  Builder here;
  here.document->set_url(url("file:///w/p/a.sysml"));
  Builder there;
  there.document->set_url(url("file:///w/p/lib/b.sysml"));
  Package& first = here.named<Package>("F");
  Package& remote = there.named<Package>("R");
  Package& last = here.named<Package>("L");
  SerializerState state;
  const std::string f = fmt::format("{}", state.element_entry(first).id);
  const std::string r = fmt::format("{}", state.element_entry(remote).id);
  const std::string l = fmt::format("{}", state.element_entry(last).id);
  const Element* items[] = {&first, &remote, &last, &first};
  for (const bool spaces : {true, false}) {
    JsonStringOptions options;
    options.include_cross_ref_uris = true;
    options.use_spaces = spaces;
    JsonStringWriter writer(options);
    writer.do_start(here.document.get(), LibraryVersion{});
    writer.clear();
    writer.do_write_references("r", items, state);
    const std::string in2 = spaces ? "    " : "\t\t";
    const std::string in3 = spaces ? "      " : "\t\t\t";
    const auto line = [&](const std::string& id) { return "\n" + in3 + "{ \"@id\": \"" + id + "\" }"; };
    const std::string expected = ",\n" + in2 + "\"r\": [" + line(f) + "," + "\n" + in3 + "{ \"@id\": \"" + r +
                                 "\", \"@uri\": \"lib/b.sysml\" }," + line(l) + "," + line(f) + "\n" + in2 + "]";
    EXPECT_EQ(std::string(writer.partial_result()), expected) << spaces;
  }
}

TEST(SerdeText, SeverityTexts) {
  const std::pair<int, std::string_view> cases[] = {{0, "unknown"}, {1, "error"},        {2, "warning"},
                                                    {3, "information"}, {4, "hint"}, {5, "unknown"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(severity_text(value), text);
  EXPECT_EQ(fmt::format("[{:>8}]", SeverityText{2}), "[ warning]");
  EXPECT_EQ(fmt::format("[{:<5}]", SeverityText{0}), "[unknown]");
}

TEST(SerdeText, SerializationMessageOfAnElementWithoutSyntax) {
  Builder model;
  model.document->set_url(boost::urls::url());
  Package& package = model.named<Package>("P");
  const std::string id = fmt::format("{}", package.element_id());
  EXPECT_EQ(serialization_message(package, 1, "it broke"), "<source>:0:0: serialization error for Package:" + id +
                                                               ": it broke");
  model.document->set_url(url("file:///w/p/a%20b.sysml"));
  EXPECT_EQ(serialization_message(package, 2, "x"), "/w/p/a b.sysml:0:0: serialization warning for Package:" + id +
                                                        ": x");
}

TEST(SerdeText, DeserializationPrefixes) {
  Builder model;
  Package& package = model.named<Package>("P");
  const std::string id = fmt::format("{}", package.element_id());
  DocumentSegment segment;
  segment.range.start = {4, 2};
  EXPECT_EQ(deserialization_message(segment_context(segment), 1, "m"), "5:3: deserialization error: m");
  EXPECT_EQ(deserialization_message(std::string_view("items[3]"), 2, "m"), "items[3]: deserialization warning: m");
  const int index = 7;
  EXPECT_EQ(deserialization_message(LazyText{"item {}", fmt::make_format_args(index)}, 0, "m"),
            "item 7: deserialization unknown: m");
  EXPECT_EQ(deserialization_message(static_cast<const Element*>(&package), 4, "m"),
            "Package (" + id + "): deserialization hint: m");
}

}  // namespace
}  // namespace vorlan::sysml::serde_test
