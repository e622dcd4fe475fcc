#include "sysml.ide/search_options.hpp"

#include <system_error>
#include <utility>

#include "core/contract.hpp"
#include "sysml.model/traits.hpp"

namespace vorlan::sysml::ide {
namespace {

using vorlan::ide::IncludeEntry;
using vorlan::ide::ResourceParams;

ResourceParams resource_params(std::filesystem::path root, DocumentTier tier) {
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(root, ec);
  if (ec) throw std::filesystem::filesystem_error("absolute", root, ec);
  std::vector<IncludeEntry> includes;
  includes.emplace_back(std::move(absolute));
  return ResourceParams{std::move(root), std::move(includes), default_search_options(), tier};
}

}  // namespace

std::shared_ptr<const FilesystemSearchOptions> default_search_options() {
  static const std::shared_ptr<const FilesystemSearchOptions> options = [] {
    FilesystemSearchOptions o;
    o.extensions.emplace("sysml", sysml_language_id());
    o.extensions.emplace("kerml", kerml_language_id());
    return std::make_shared<const FilesystemSearchOptions>(std::move(o));
  }();
  return options;
}

std::shared_ptr<const FilesystemSearchOptions> search_options_with_exclusions(
    std::span<const fs::PathOrGlob> exclusions) {
  const auto& defaults = *default_search_options();
  FilesystemSearchOptions o;
  o.extensions = defaults.extensions;
  o.exclusions = exclusions.empty() ? defaults.exclusions : std::make_shared<fs::ExclusionMatcher>(exclusions);
  o.include_hidden = defaults.include_hidden;
  return std::make_shared<const FilesystemSearchOptions>(std::move(o));
}

std::shared_ptr<const FilesystemSearchOptions> search_options_with_exclusions(
    const std::vector<fs::PathOrGlob>& exclusions) {
  return search_options_with_exclusions(std::span<const fs::PathOrGlob>(exclusions));
}

std::unique_ptr<vorlan::ide::WorkspaceResource> make_filesystem_resource(std::filesystem::path root) {
  return vorlan::ide::make_filesystem_resource(resource_params(std::move(root), DocumentTier::StandardLibrary));
}

std::unique_ptr<vorlan::ide::WorkspaceResource> make_tarmel_resource(std::filesystem::path root,
                                                                     std::shared_ptr<spdlog::logger> logger) {
  return vorlan::ide::make_tarmel_resource(resource_params(std::move(root), DocumentTier::External),
                                           std::move(logger));
}

std::unique_ptr<vorlan::ide::WorkspaceDocuments> make_workspace_documents(
    std::span<const fs::PathOrGlob> exclusions) {
  return vorlan::ide::make_filesystem_documents(search_options_with_exclusions(exclusions), DocumentTier::Project);
}

std::unique_ptr<vorlan::ide::WorkspaceDocuments> make_workspace_documents(
    const std::shared_ptr<const FilesystemSearchOptions>& options) {
  VORLAN_PRECONDITION_MSG(options != nullptr, "workspace documents need search options");
  return vorlan::ide::make_filesystem_documents(options, DocumentTier::Project);
}

}  // namespace vorlan::sysml::ide
