// The search options of KerML and SysML sources, and the factories that
// bind them to the workspace's resources and folder documents.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include <spdlog/logger.h>

#include "basic_ide/search_options.hpp"
#include "basic_ide/workspace_documents.hpp"
#include "basic_ide/workspace_resource.hpp"
#include "fs/glob.hpp"

namespace vorlan::sysml::ide {

using vorlan::ide::FilesystemSearchOptions;

/// The one process-wide default: "kerml" and "sysml" to their languages, no
/// exclusions, hidden names skipped. Every call shares the same object.
[[nodiscard]] std::shared_ptr<const FilesystemSearchOptions> default_search_options();

/// The default extensions with the given exclusions (none: the default's).
[[nodiscard]] std::shared_ptr<const FilesystemSearchOptions> search_options_with_exclusions(
    std::span<const fs::PathOrGlob> exclusions);
[[nodiscard]] std::shared_ptr<const FilesystemSearchOptions> search_options_with_exclusions(
    const std::vector<fs::PathOrGlob>& exclusions);

/// The standard library's directory: the root as given, scanned from its
/// absolute form, default options, tier `StandardLibrary`. Throws
/// `std::filesystem::filesystem_error` ("absolute") when the path cannot be
/// made absolute.
[[nodiscard]] std::unique_ptr<vorlan::ide::WorkspaceResource> make_filesystem_resource(std::filesystem::path root);
/// The package manager's directory, tier `External`.
[[nodiscard]] std::unique_ptr<vorlan::ide::WorkspaceResource> make_tarmel_resource(
    std::filesystem::path root, std::shared_ptr<spdlog::logger> logger);

/// The workspace folders' documents, tier `Project`.
[[nodiscard]] std::unique_ptr<vorlan::ide::WorkspaceDocuments> make_workspace_documents(
    std::span<const fs::PathOrGlob> exclusions);
/// The same with given options; null fails the contract.
[[nodiscard]] std::unique_ptr<vorlan::ide::WorkspaceDocuments> make_workspace_documents(
    const std::shared_ptr<const FilesystemSearchOptions>& options);

}  // namespace vorlan::sysml::ide
