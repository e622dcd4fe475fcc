#include "basic_ide/workspace_resource.hpp"

#include <cerrno>
#include <system_error>
#include <utility>

#include "conf/tarmel_env.hpp"
#include "core/contract.hpp"
#include "fs/walk.hpp"

namespace vorlan::ide {
namespace {

// Workspace scans match whole, anchored texts.
constexpr fs::MatchFlags scan_match_flags = fs::match_anchored | fs::match_whole;

// A target that does not exist (or whose name cannot exist) is still taken
// as a single file: the scheduler reports it when the read fails.
bool is_missing(const std::error_code& ec) noexcept {
  return ec.value() == ENOENT || ec.value() == ENOTDIR || ec.value() == ENAMETOOLONG;
}

}  // namespace

namespace detail {

void ResourceWalk::set_root(const std::filesystem::path& root) {
  root_ = root.is_relative() ? std::filesystem::weakly_canonical(root) : root;
  const auto text = fs::to_utf8(root_);
  root_text_.assign(text.data(), text.size());
  root_text_.push_back('/');
  fs::normalize_path_text(root_text_);
  root_set_ = true;
}

void ResourceWalk::ensure_root() {
  if (!root_set_) set_root(std::filesystem::current_path());
}

void ResourceWalk::add(const IncludeEntry& entry) {
  if (const auto* path = std::get_if<std::filesystem::path>(&entry)) {
    glob_ = nullptr;
    if (path->is_absolute()) {
      target_ = *path;
    } else {
      ensure_root();
      target_ = root_ / *path;
    }
  } else {
    // A glob's match texts are made relative to the root.
    ensure_root();
    glob_ = &std::get<fs::GlobPattern>(entry);
    const auto& base = glob_->base_path();
    target_ = !base ? root_ : (base->is_absolute() ? *base : root_ / *base);
  }
  target_ = target_.lexically_normal();
  scan_target();
}

void ResourceWalk::scan_target() {
  std::error_code ec;
  const auto status = std::filesystem::status(target_, ec);
  if (ec && !is_missing(ec)) throw std::filesystem::filesystem_error("status", target_, ec);
  if (status.type() != std::filesystem::file_type::directory) {
    add_single_file(status.type() == std::filesystem::file_type::not_found);
    return;
  }
  auto enter = [this](const fs::DirEntry& entry) { return enter_directory(entry); };
  auto take = [this](const fs::DirEntry& entry) { take_file(entry); };
  fs::walk_directory(target_, enter, take);
}

void ResourceWalk::add_single_file(bool missing) {
  const StringID* language = options_.language_of_name(target_.native());
  if (language == nullptr) {
    // A typed path that names nothing is a failed load (a typo must not
    // pass as a clean check of no files), whatever its suffix: it is read
    // as the first language's file and fails as missing. Globs match what
    // exists, and a file that exists with another suffix is not a source.
    if (!missing || !missing_paths_fail_ || glob_ != nullptr || options_.extensions.empty()) return;
    language = &options_.extensions.begin()->second;
  }
  scheduler_.schedule_file(target_, IOScheduler::Options{*language, tier_});
}

bool ResourceWalk::skip_hidden(std::string_view name) const noexcept {
  return !name.empty() && name.front() == '.' && glob_ == nullptr && !options_.include_hidden;
}

std::string_view ResourceWalk::match_text(const fs::DirEntry& entry) {
  const std::string_view name = entry.leafname;
  // A name that starts with a non-ASCII byte could join the separator in
  // one cluster, and a backslash is a separator of path texts: normalise
  // those texts whole.
  if (name.empty() || static_cast<unsigned char>(name.front()) >= 0x80 || name.find('\\') != std::string_view::npos) {
    match_.clear();
    match_.append(entry.directory_path.data(), entry.directory_path.data() + entry.directory_path.size());
    match_.push_back('/');
    match_.append(name.data(), name.data() + name.size());
    fs::normalize_path_text(match_);
    directory_.reset();  // the buffer no longer starts with its text
    return strip_root(fs::view_of(match_));
  }
  // Every entry of a directory shares its normalised text: build it once per
  // directory, then only the name changes.
  if (!directory_ || entry.directory != directory_) {
    directory_ = entry.directory;
    match_.clear();
    match_.append(entry.directory_path.data(), entry.directory_path.data() + entry.directory_path.size());
    match_.push_back('/');
    fs::normalize_path_text(match_);
    if (match_.size() == 0 || match_[match_.size() - 1] != '/') match_.push_back('/');
    directory_length_ = match_.size();
  }
  match_.resize(directory_length_);
  match_.append(name.data(), name.data() + name.size());
  return strip_root(fs::view_of(match_));
}

std::string_view ResourceWalk::strip_root(std::string_view text) const noexcept {
  if (glob_ != nullptr && !glob_->base_is_absolute() && text.starts_with(root_text_)) {
    text.remove_prefix(root_text_.size());
  }
  return text;
}

bool ResourceWalk::enter_directory(const fs::DirEntry& entry) {
  if (skip_hidden(entry.leafname)) return false;
  const std::string_view text = match_text(entry);
  if (glob_ != nullptr && !glob_->may_contain_matches(text, scan_match_flags)) return false;
  return !(options_.exclusions && options_.exclusions->matches(text));
}

void ResourceWalk::take_file(const fs::DirEntry& entry) {
  if (skip_hidden(entry.leafname)) return;
  const StringID* language = options_.language_of_name(entry.leafname);
  if (language == nullptr) return;
  if (glob_ != nullptr || options_.exclusions) {
    const std::string_view text = match_text(entry);
    if (glob_ != nullptr && !glob_->matches(text, scan_match_flags)) return;
    if (options_.exclusions && options_.exclusions->matches(text)) return;
  }
  scheduler_.schedule_file(entry.directory, std::filesystem::path(entry.leafname),
                           IOScheduler::Options{*language, tier_}, fs::PathView(entry.directory_path));
}

}  // namespace detail

// ---------------------------------------------------------------------------

DirectoryResource::DirectoryResource(ResourceParams&& params) : params_(std::move(params)) {
  VORLAN_PRECONDITION_MSG(params_.options != nullptr, "a workspace resource needs search options");
}

void FilesystemWorkspaceResource::load(IOScheduler& scheduler) {
  detail::ResourceWalk walk(scheduler, *params_.options, params_.tier, params_.missing_paths_fail);
  walk.set_root(params_.root);
  for (const auto& entry : params_.includes) walk.add(entry);
}

std::unique_ptr<FilesystemWorkspaceResource> make_filesystem_resource(ResourceParams&& params) {
  return std::make_unique<FilesystemWorkspaceResource>(std::move(params));
}

// ---------------------------------------------------------------------------

void TarmelResource::load(IOScheduler& scheduler) {
  const std::filesystem::path env_path = params_.root / "env.toml";
  auto env = sysml::conf::load_tarmel_env(fs::DirHandle(), env_path);
  if (env) {
    params_.includes.clear();
    for (std::size_t i = 0; i < env->size(); ++i) {
      const auto project = (*env)[i];
      if (project.workspace() || project.path() == ".") continue;
      const std::filesystem::path path(project.path());
      // An editable project lies beside the package manager's directory,
      // in the project; the others inside it.
      params_.includes.emplace_back(project.editable() ? std::filesystem::path("..") / path : path);
    }
  } else {
    const auto& error = env.error();
    const auto* code = std::get_if<std::error_code>(&error);
    const bool missing = code != nullptr && *code == std::errc::no_such_file_or_directory;
    if (logger_ && !missing) {
      logger_->warn("Unable to parse Tarmel `env.toml` at {}:\n{}", params_.root.native(),
                    sysml::conf::to_string(error));
    }
  }
  FilesystemWorkspaceResource scan{ResourceParams(params_)};
  scan.load(scheduler);
}

std::unique_ptr<TarmelResource> make_tarmel_resource(ResourceParams&& params, std::shared_ptr<spdlog::logger> logger) {
  return std::make_unique<TarmelResource>(std::move(params), std::move(logger));
}

}  // namespace vorlan::ide
