#include "basic_ide/workspace_documents.hpp"

#include "basic_ide/workspace_resource.hpp"
#include "core/contract.hpp"
#include "fs/file_url.hpp"
#include "fs/path_text.hpp"

namespace vorlan::ide {
namespace {

// A root keeps its separator: "/" and "C:/".
bool is_root_text(std::string_view text) noexcept {
  return text == "/" || (text.size() == 3 && fs::has_drive_letter(text) && text[2] == '/');
}

// `path` lies in `folder` (both comparable texts): equal, or continuing
// with a separator right after the folder.
bool lies_in(std::string_view path, std::string_view folder) noexcept {
  if (!path.starts_with(folder)) return false;
  if (path.size() == folder.size()) return true;
  return folder.ends_with('/') || path[folder.size()] == '/';
}

}  // namespace

std::string comparable_url_path(const boost::urls::url_view_base& url) {
  std::string text;
  if (auto decoded = fs::decode_file_url_path(url)) {
    text = std::move(*decoded);
  } else {
    text = fs::url_to_path(url);
  }
  fs::normalize_path_text(text);
  while (text.size() > 1 && text.back() == '/' && !is_root_text(text)) text.pop_back();
  return text;
}

FilesystemWorkspaceDocuments::FilesystemWorkspaceDocuments(std::shared_ptr<const FilesystemSearchOptions> options,
                                                           DocumentTier tier)
    : options_(std::move(options)), tier_(tier) {
  VORLAN_PRECONDITION_MSG(options_ != nullptr, "workspace documents need search options");
}

void FilesystemWorkspaceDocuments::scan(IOScheduler& scheduler, std::span<const WorkspaceFolder> folders) {
  detail::ResourceWalk walk(scheduler, *options_, tier_);
  folder_urls_.reserve(folder_urls_.size() + folders.size());
  folder_paths_.reserve(folder_paths_.size() + folders.size());
  for (const auto& folder : folders) {
    folder_urls_.push_back(folder.uri);
    folder_paths_.push_back(comparable_url_path(folder.uri));
    walk.add(IncludeEntry(fs::path_from_utf8(folder_paths_.back())));
  }
}

bool FilesystemWorkspaceDocuments::contains(const boost::urls::url_view_base& url) const {
  if (folder_urls_.empty()) return false;
  const std::string path = comparable_url_path(url);
  for (std::size_t i = 0; i < folder_urls_.size(); ++i) {
    if (folder_urls_[i].scheme() != url.scheme()) continue;
    if (!lies_in(path, folder_paths_[i])) continue;
    return !(options_->exclusions && options_->exclusions->matches(url));
  }
  return false;
}

std::unique_ptr<WorkspaceDocuments> make_filesystem_documents(std::shared_ptr<const FilesystemSearchOptions> options,
                                                              DocumentTier tier) {
  return std::make_unique<FilesystemWorkspaceDocuments>(std::move(options), tier);
}

std::unique_ptr<WorkspaceDocuments> make_null_documents() { return std::make_unique<NullInitializer>(); }

}  // namespace vorlan::ide
