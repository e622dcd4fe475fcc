#include "sysml.serde/round_trip.hpp"

#include <utility>

#include <fmt/format.h>

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/kinds.hpp"
#include "sysml.serde/id_map.hpp"

namespace vorlan::sysml::serde {
namespace {

std::string_view line_at(std::string_view text, std::size_t start) noexcept {
  if (start >= text.size()) return {};
  const std::size_t end = text.find('\n', start);
  return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

// An element the writer leaves out without include_implied: implied itself
// or below an implied element. Owner chains are finite (the ownership tree
// has no cycles), and this walks them without recursion.
bool in_implied_subtree(const Element& element) noexcept {
  for (const Element* e = &element; e != nullptr; e = e->parent_element()) {
    if (e->is_implied()) return true;
  }
  return false;
}

// Fresh documents with the originals' identity, then read; what failed stays
// in the file's result.
struct Written {
  JsonStringWriter writer;
  Serializer serializer;
};

std::string write(Written& out, SysMLDocument& document, const RoundTripOptions& options,
                  std::vector<std::string>& messages, std::string_view which, std::string& text) {
  out.writer.set_options(options.text);
  const std::string error = out.serializer.accept(
      document.root_namespace(), out.writer, options.serialization,
      [&](const Element& element, int severity, std::string_view format, fmt::format_args args) {
        messages.push_back(fmt::format("{}: {} {} ({}): {}", which, severity == 1 ? "error" : "warning",
                                       type_name(element.type_id()), element.element_id(),
                                       fmt::vformat(format, args)));
      });
  text.assign(out.writer.result());
  return error;
}

}  // namespace

std::optional<TextDifference> first_difference(std::string_view first, std::string_view second) noexcept {
  std::size_t i = 0;
  const std::size_t common = std::min(first.size(), second.size());
  while (i < common && first[i] == second[i]) ++i;
  if (i == common && first.size() == second.size()) return std::nullopt;
  // The line holding the first differing byte (or the end of the shorter).
  const std::size_t start = i == 0 ? 0 : first.rfind('\n', i - 1) + 1;  // npos + 1 == 0
  std::size_t line = 1;
  for (std::size_t k = 0; k < start; ++k) line += first[k] == '\n' ? 1 : 0;
  return TextDifference{line, line_at(first, start), line_at(second, start)};
}

KindCounts count_kinds(const SysMLDocument& document, bool include_implied) {
  KindCounts counts{};
  for (const Types kind : kind_sets::concrete) {
    document.for_each_live(kind, [&](Element& element) {
      if (include_implied || !in_implied_subtree(element)) ++counts[static_cast<std::size_t>(kind)];
    });
  }
  return counts;
}

std::vector<RoundTripFile> round_trip(std::span<const Ref<SysMLDocument>> documents, const RoundTripOptions& options) {
  std::vector<RoundTripFile> files(documents.size());
  Written out;
  for (std::size_t i = 0; i < documents.size(); ++i) {
    files[i].write_error = write(out, *documents[i], options, files[i].write_messages, "A", files[i].written);
  }

  // Every text into a fresh document of the same identity; the pending
  // lists live until all are read, then link through one map.
  std::vector<std::optional<DeserializedModel>> models(documents.size());
  IdMap fresh;
  fresh.reserve(documents.size());
  std::optional<Deserializer> deserializer;
  for (std::size_t i = 0; i < documents.size(); ++i) {
    RoundTripFile& file = files[i];
    const SysMLDocument& original = *documents[i];
    DocumentOptions identity = DocumentOptions::for_url(original.url());
    identity.language = original.language();
    identity.tier = original.document_tier();
    file.read = SysMLDocument::create(std::move(identity));
    if (!deserializer) {
      deserializer.emplace(file.read);
    } else {
      deserializer->reset(file.read);
    }
    auto model = deserializer->accept_text(file.written, nullptr, PendingList{}, ReportSink::into(file.read_messages));
    if (!model) {
      file.read_error = std::move(model.error());
      continue;
    }
    models[i].emplace(std::move(*model));
    (void)fresh.insert_or_assign(file.read);
  }
  for (std::size_t i = 0; i < documents.size(); ++i) {
    if (!models[i]) continue;
    (void)models[i]->link(fresh, ReportSink::into(files[i].read_messages));
    files[i].pending_left = models[i]->pending_references().size();
  }
  models.clear();
  fresh.clear();

  std::vector<Ref<SysMLDocument>> read;
  for (const RoundTripFile& file : files) {
    if (file.read_error.empty()) read.push_back(file.read);
  }
  if (options.prepare) options.prepare(read);
  for (RoundTripFile& file : files) {
    if (!file.read_error.empty()) continue;
    file.rewrite_error = write(out, *file.read, options, file.write_messages, "B", file.rewritten);
  }
  return files;
}

std::string round_trip_verdict(const RoundTripFile& file) {
  if (!file.write_error.empty()) return fmt::format("write failed: {}", file.write_error);
  if (!file.read_error.empty()) return fmt::format("read failed: {}", file.read_error);
  if (!file.rewrite_error.empty()) return fmt::format("rewrite failed: {}", file.rewrite_error);
  const auto difference = first_difference(file.written, file.rewritten);
  if (!difference) return "identical";
  return fmt::format("line {}: -{} +{}", difference->line, difference->first, difference->second);
}

}  // namespace vorlan::sysml::serde
