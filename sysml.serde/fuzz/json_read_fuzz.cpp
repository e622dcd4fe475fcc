#include "sysml.serde/fuzz/json_read_fuzz.hpp"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <vector>

#include <boost/json/parse.hpp>
#include <fmt/format.h>

#include "core/contract.hpp"
#include "sysml.model/document.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/kind_format.hpp"
#include "sysml.model/kinds.hpp"
#include "sysml.serde/attribute_map.hpp"
#include "sysml.serde/catalogue.hpp"
#include "sysml.serde/deserializer.hpp"
#include "sysml.serde/json_reader.hpp"
#include "sysml.serde/literals.hpp"
#include "sysml.serde/serializer.hpp"
#include "sysml.serde/writer.hpp"

namespace vorlan::sysml::serde::fuzz {
namespace {

[[noreturn]] void fail(std::string_view what) {
  std::fputs("JSON reader fuzz check failed: ", stderr);
  std::fwrite(what.data(), 1, what.size(), stderr);
  std::fputs("\n", stderr);
  std::abort();
}

void report_and_return(std::string_view condition, const vorlan::detail::ContractLocation& location,
                       fmt::string_view format, fmt::format_args args) {
  std::string message = fmt::format("{}:{}: {}: {}", location.file, location.line, location.function, condition);
  if (format.size() != 0) message += ": " + fmt::vformat(format, args);
  std::fputs(message.c_str(), stderr);
  std::fputs("\n", stderr);
  // Returning makes the caller terminate, which aborts.
}

Ref<SysMLDocument> fresh_document() {
  return SysMLDocument::create(DocumentOptions::for_url(boost::urls::url("memory://fuzz/model.sysml")));
}

bool has_error(const std::vector<ReadMessage>& messages) {
  for (const ReadMessage& m : messages) {
    if (m.severity == Severity::Error) return true;
  }
  return false;
}

struct Write {
  std::string text;
  bool error = false;
};

Write write(SysMLDocument& document) {
  SerializationOptions options;
  options.include_derived = options.include_redefined = options.include_default = options.include_optional =
      options.include_implied = true;
  options.fail_action = FailAction::Ignore;
  JsonStringOptions text_options;
  text_options.include_cross_ref_uris = true;
  JsonStringWriter writer(text_options);
  Write out;
  const std::string result =
      serialize(document.root_namespace(), writer, options,
                [&](const Element&, int severity, std::string_view, fmt::format_args) { out.error |= severity == 1; });
  out.error |= !result.empty();
  out.text.assign(writer.result());
  return out;
}

struct Read {
  Ref<SysMLDocument> document = fresh_document();
  std::vector<ReadMessage> messages;
  std::optional<DeserializedModel> model;
};

void read(Read& into, std::string_view text, const AttributeMap* map) {
  Deserializer deserializer(into.document);
  auto model = deserializer.accept_text(text, map, PendingList{}, ReportSink::into(into.messages));
  if (model) into.model.emplace(std::move(*model));
}

}  // namespace

void fuzz_json_read(std::string_view bytes) {
  const ReadLimits limits;
  const AttributeMap* hinted = nullptr;
  {
    boost::json::monotonic_resource resource;
    auto parsed = parse_json_text(bytes, limits, &resource);
    if (!parsed) return;
    hinted = attribute_hint(parsed->as_array());
  }
  // No hint (an empty array, a first item that is no object): the standard
  // map, as the text entry takes it.
  if (hinted == nullptr) hinted = &DESERIALIZE_STANDARD;
  const AttributeMap* other = hinted == &DESERIALIZE_STANDARD ? &DESERIALIZE_INTERNAL : &DESERIALIZE_STANDARD;

  Read first;
  read(first, bytes, hinted);
  {
    Read second;
    read(second, bytes, other);
  }
  if (!first.model) return;
  const bool read_error = has_error(first.messages);
  std::vector<ReadMessage> link_messages;
  (void)first.model->link([](std::string_view, const UUID&) -> Element* { return nullptr; },
                          ReportSink::into(link_messages));

  const Write a = write(*first.document);
  boost::system::error_code ec;
  (void)boost::json::parse(a.text, ec);
  if (ec) fail(fmt::format("the written text does not parse: {}", ec.message()));
  if (read_error || a.error) return;

  Read again;
  read(again, a.text, nullptr);
  if (!again.model) fail("the written text does not read back");
  (void)again.model->link([](std::string_view, const UUID&) -> Element* { return nullptr; });
  const Write b = write(*again.document);
  if (b.text != a.text) {
    std::size_t at = 0;
    while (at < a.text.size() && at < b.text.size() && a.text[at] == b.text[at]) ++at;
    fail(fmt::format("writing what was read gives another text from byte {}: '{}' then '{}'", at,
                     a.text.substr(at, 120), b.text.substr(at, 120)));
  }
}

void abort_on_contract_failure() noexcept { vorlan::detail::set_contract_handler(&report_and_return); }

std::string json_dictionary() {
  std::set<std::string, std::less<>> entries{"@id", "@type", "@uri"};
  for (const AttributeKey& key : attribute_keys()) {
    entries.emplace(key.key(true));
    entries.emplace(key.key(false));
  }
  for (std::size_t k = 0; k < kind_count; ++k) entries.emplace(type_name(static_cast<Types>(k)));
  auto add_texts = [&](std::span<const std::string_view> texts) {
    for (const std::string_view text : texts) entries.emplace(text);
  };
  add_texts(Literals<VisibilityKind>::texts);
  add_texts(Literals<Operator>::texts);
  add_texts(Literals<TriggerKind>::texts);
  add_texts(Literals<RequirementConstraintKind>::texts);
  add_texts(Literals<TransitionFeatureKind>::texts);
  add_texts(Literals<StateSubactionKind>::texts);
  add_texts(Literals<FeatureDirectionKind>::texts);
  add_texts(Literals<PortionKind>::texts);
  // Each entry as JSON text, quotes included: a key or a string value as
  // it stands in a record.
  std::string out;
  for (const std::string& text : entries) {
    if (text.empty()) continue;
    const std::string entry = '"' + text + '"';
    out += '"';
    for (const char c : entry) {
      const auto u = static_cast<unsigned char>(c);
      if (c == '"' || c == '\\' || u < 0x20 || u >= 0x7f) {
        out += fmt::format("\\x{:02X}", u);
      } else {
        out += c;
      }
    }
    out += "\"\n";
  }
  return out;
}

}  // namespace vorlan::sysml::serde::fuzz
