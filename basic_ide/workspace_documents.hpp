// The source files of the editor's workspace folders: scanned once the
// client has announced its folders, then asked whether a URL belongs to the
// workspace (which decides whether a file created on disk becomes a
// document).
//
// `contains` compares paths by whole components: the folder file:///ws
// holds file:///ws/a.sysml but not file:///ws2/a.sysml. Both paths are
// compared percent-decoded and normalised, so "%20" and " " agree.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include <boost/url/url.hpp>
#include <boost/url/url_view_base.hpp>

#include "basic_ide/search_options.hpp"
#include "basic_parser/ast/document.hpp"
#include "basic_parser/io/io_scheduler.hpp"
#include "protocol.lsp/generated/records.hpp"

namespace vorlan::ide {

using protocol::lsp::WorkspaceFolder;

class WorkspaceDocuments {
 public:
  virtual ~WorkspaceDocuments() = default;
  /// Hands every source file below the folders to `scheduler`; folders
  /// accumulate over calls. Throws the file-system errors of a resource
  /// scan (a missing folder adds nothing and does not fail).
  virtual void scan(IOScheduler& scheduler, std::span<const WorkspaceFolder> folders) = 0;
  /// Whether the URL lies in a scanned folder and is not excluded.
  [[nodiscard]] virtual bool contains(const boost::urls::url_view_base& url) const = 0;
};

class FilesystemWorkspaceDocuments : public WorkspaceDocuments {
 public:
  FilesystemWorkspaceDocuments(std::shared_ptr<const FilesystemSearchOptions> options, DocumentTier tier);

  void scan(IOScheduler& scheduler, std::span<const WorkspaceFolder> folders) override;
  [[nodiscard]] bool contains(const boost::urls::url_view_base& url) const override;

  [[nodiscard]] const std::vector<boost::urls::url>& folder_urls() const noexcept { return folder_urls_; }

 private:
  std::shared_ptr<const FilesystemSearchOptions> options_;
  DocumentTier tier_;
  std::vector<boost::urls::url> folder_urls_;
  /// Per folder: its decoded, normalised path without a trailing "/".
  std::vector<std::string> folder_paths_;
};

/// Scans nothing and contains nothing.
class NullInitializer : public WorkspaceDocuments {
 public:
  void scan(IOScheduler&, std::span<const WorkspaceFolder>) override {}
  [[nodiscard]] bool contains(const boost::urls::url_view_base&) const override { return false; }
};

/// Fails the contract when `options` is null.
[[nodiscard]] std::unique_ptr<WorkspaceDocuments> make_filesystem_documents(
    std::shared_ptr<const FilesystemSearchOptions> options, DocumentTier tier);
[[nodiscard]] std::unique_ptr<WorkspaceDocuments> make_null_documents();

/// The decoded, normalised path text of a URL (left encoded when it holds
/// an invalid escape), without a trailing "/" unless it is a root.
[[nodiscard]] std::string comparable_url_path(const boost::urls::url_view_base& url);

}  // namespace vorlan::ide
