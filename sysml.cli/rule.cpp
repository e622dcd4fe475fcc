#include "sysml.cli/rule.hpp"

#include <algorithm>
#include <string>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/serialize.hpp>
#include <boost/unordered/unordered_flat_set.hpp>
#include <fmt/format.h>

#include "validation/registration.hpp"

namespace vorlan::sysml::cli {

namespace {

struct Registries {
  std::shared_ptr<ValidationRegistry> kerml = make_kerml_registry_st(nullptr);
  std::shared_ptr<ValidationRegistry> sysml = make_sysml_registry_st(nullptr);
};

std::string_view documentation_of(const ValidationRegistry& registry, const StringID& code) {
  const std::shared_ptr<ValidationRule> rule = registry.find(code);
  return rule ? rule->find_code(code).documentation : std::string_view();
}

void sort_entries(std::vector<RuleEntry>& entries) {
  std::ranges::sort(entries, [](const RuleEntry& a, const RuleEntry& b) { return a.code < b.code; });
}

std::vector<RuleEntry> merged(const Registries& registries) {
  std::vector<RuleEntry> entries;
  for (const auto& entry : registries.kerml->codes()) {
    entries.push_back({std::string(entry.code.view()), std::string(entry.rule->find_code(entry.code).documentation),
                       true,
                       registries.sysml->find(entry.code) != nullptr});
  }
  for (const auto& entry : registries.sysml->codes()) {
    if (registries.kerml->find(entry.code) != nullptr) continue;
    entries.push_back(
        {std::string(entry.code.view()), std::string(entry.rule->find_code(entry.code).documentation), false, true});
  }
  sort_entries(entries);
  return entries;
}

std::string_view trim_end(std::string_view text) {
  const std::size_t end = text.find_last_not_of(" \f\n\r\t\v");
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

std::string_view availability(const RuleEntry& entry) {
  if (entry.kerml && entry.sysml) return "KerML, SysML";
  return entry.kerml ? "KerML" : "SysML";
}

}  // namespace

std::vector<RuleEntry> list_rules(bool kerml, bool sysml) {
  const Registries registries;
  if (kerml != sysml) {
    const ValidationRegistry& registry = kerml ? *registries.kerml : *registries.sysml;
    std::vector<RuleEntry> entries;
    for (const auto& entry : registry.codes()) {
      entries.push_back(
          {std::string(entry.code.view()), std::string(entry.rule->find_code(entry.code).documentation), kerml, sysml});
    }
    sort_entries(entries);
    return entries;
  }
  return merged(registries);
}

int rule_list(const RuleList& options) {
  const std::vector<RuleEntry> entries = list_rules(options.kerml, options.sysml);
  std::size_t width = 0;
  for (const RuleEntry& entry : entries) width = std::max(width, entry.code.size());
  fmt::memory_buffer out;
  const std::string indent(width + 2, ' ');
  for (const RuleEntry& entry : entries) {
    std::string_view summary = std::string_view(entry.documentation).substr(0, entry.documentation.find("\n\n"));
    summary = trim_end(summary);
    fmt::format_to(fmt::appender(out), "{:<{}}  ", entry.code, width);
    // Further lines of the summary continue under its first.
    for (std::size_t at = 0;;) {
      const std::size_t end = summary.find('\n', at);
      out.append(summary.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
      if (end == std::string_view::npos) break;
      out.push_back('\n');
      out.append(indent);
      at = end + 1;
    }
    out.push_back('\n');
  }
  vorlan::detail::print_to(options.env->out, "{}", std::string_view(out.data(), out.size()));
  return 0;
}

int explain_rules(const Rule& options) {
  const Registries registries;
  std::vector<RuleEntry> entries;
  if (const auto* names = std::get_if<std::vector<std::string>>(&options.selection)) {
    boost::unordered_flat_set<StringID, boost::hash<StringID>> seen;
    for (const std::string& name : *names) {
      const StringID code(name);
      if (!seen.insert(code).second) continue;
      const bool in_sysml = registries.sysml->find(code) != nullptr;
      const bool in_kerml = registries.kerml->find(code) != nullptr;
      if (!in_sysml && !in_kerml) {
        vorlan::detail::println_to(options.env->err,
                                   "error: unrecognized rule '{}', try `vorlan rule list` for available rules", name);
        return 2;
      }
      const std::string_view documentation =
          in_sysml ? documentation_of(*registries.sysml, code) : documentation_of(*registries.kerml, code);
      entries.push_back({std::string(code.view()), std::string(documentation), in_kerml, in_sysml});
    }
    sort_entries(entries);
  } else {
    entries = merged(registries);
  }

  if (options.format == OutputFormat::json) {
    boost::json::array array;
    array.reserve(entries.size());
    for (const RuleEntry& entry : entries) {
      boost::json::object object;
      object["code"] = entry.code;
      object["kerml"] = entry.kerml;
      object["sysml"] = entry.sysml;
      object["explanation"] = trim_end(entry.documentation);
      array.push_back(std::move(object));
    }
    vorlan::detail::println_to(options.env->out, "{}", boost::json::serialize(array));
    return 0;
  }
  fmt::memory_buffer out;
  for (const RuleEntry& entry : entries) {
    fmt::format_to(fmt::appender(out), "# {}\n\nAvailable in: {}\n\n{}\n\n", entry.code, availability(entry),
                   trim_end(entry.documentation));
  }
  vorlan::detail::print_to(options.env->out, "{}", std::string_view(out.data(), out.size()));
  return 0;
}

}  // namespace vorlan::sysml::cli
