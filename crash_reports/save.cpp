// The private compressed copy of a report and its upload.
#include <algorithm>
#include <chrono>
#include <ctime>

#include <unistd.h>

#include <boost/url/parse.hpp>
#include <spdlog/logger.h>
#include <zstd.h>

#include "crash_reports/detail.hpp"
#include "fs/file.hpp"
#include "fs/user_dirs.hpp"
#include "http/client.hpp"

namespace vorlan::crash_reports {
namespace {

namespace stdfs = std::filesystem;

constexpr std::string_view report_prefix = "vorlan-crash-";
constexpr std::string_view report_suffix = ".txt.zst";

class ZstdCategory final : public std::error_category {
 public:
  [[nodiscard]] const char* name() const noexcept override { return "zstd"; }
  [[nodiscard]] std::string message(int value) const override {
    return ZSTD_getErrorName(static_cast<std::size_t>(static_cast<std::ptrdiff_t>(value)));
  }
};

/// A message about the copy: to the logger, or to standard error without
/// one (nobody would see it otherwise).
void tell(const std::shared_ptr<spdlog::logger>& l, spdlog::level::level_enum level, std::string_view text) {
  if (l) {
    l->log(spdlog::source_loc{}, level, spdlog::string_view_t(text.data(), text.size()));
    return;
  }
  const auto line = fmt::format("{}\n", text);
  std::string_view rest = line;
  while (!rest.empty()) {
    const auto n = ::write(STDERR_FILENO, rest.data(), rest.size());
    if (n <= 0) {
      if (n < 0 && errno == EINTR) continue;
      return;
    }
    rest.remove_prefix(static_cast<std::size_t>(n));
  }
}

bool is_report_name(std::string_view name) {
  return name.size() > report_prefix.size() + report_suffix.size() && name.starts_with(report_prefix) &&
         name.ends_with(report_suffix);
}

std::error_code upload_report(std::span<const std::byte> data, const ReportOptions& options,
                              const FilenameParts& parts) {
  const auto url_text = fmt::format("{}/{}", *options.upload_url, format_report_filename(parts, false));
  const auto url = boost::urls::parse_uri(url_text).value();
  const http::Header headers[] = {{"Content-Type", "application/zstd"}};
  http::Request request;
  request.url = url;
  request.method = "PUT";
  request.headers = headers;
  request.timeout = options.timeout;
  request.deadline = options.deadline;
  request.max_redirects = 15;
  request.logger = options.logger;
  std::optional<std::chrono::steady_clock::time_point> last;
  auto on_progress = [&options, last](http::Progress progress) mutable {
    if (!options.logger || progress.total == 0) return;
    const auto now = std::chrono::steady_clock::now();
    if (last && now - *last < options.progress_interval) return;
    options.logger->info("-- Crash report uploaded: {}%",
                         static_cast<double>(progress.transferred) * 100.0 / static_cast<double>(progress.total));
    last = now;
  };
  const auto result = http::upload(std::move(request), data, on_progress);
  if (options.logger && !result.error) {
    options.logger->info("Crash report fully uploaded {} bytes", result.transferred);
  }
  return result.error;
}

}  // namespace

const std::error_category& zstd_category() noexcept {
  static const ZstdCategory category;
  return category;
}

std::error_code zstd_error_code(std::size_t code) {
  return {static_cast<int>(static_cast<std::uint32_t>(code & 0xFFFFFFFFU)), zstd_category()};
}

std::string format_report_filename(const FilenameParts& parts, bool local) {
  std::string out(parts.application);
  if (!parts.version.empty()) fmt::format_to(std::back_inserter(out), "-{}", parts.version);
  if (!local) out += "-linux-x86_64";
  const auto time = static_cast<std::time_t>(parts.time);
  std::tm calendar{};
  if (::gmtime_r(&time, &calendar) == nullptr) throw fmt::format_error("time_t value out of range");
  fmt::format_to(std::back_inserter(out), "-{}{:02d}{:02d}-{:02d}{:02d}{:02d}", calendar.tm_year + 1900,
                 calendar.tm_mon + 1, calendar.tm_mday, calendar.tm_hour, calendar.tm_min, calendar.tm_sec);
  if (local) {
    // Two crashes within one second must not share a copy.
    fmt::format_to(std::back_inserter(out), "-{}", parts.pid);
  } else {
    fmt::format_to(std::back_inserter(out), "-{:019d}", parts.signature);
  }
  if (!parts.extension.empty()) {
    if (parts.extension.front() != '.') out += '.';
    out += parts.extension;
  }
  return out;
}

std::string assemble_document(std::string_view report, std::uint64_t max_size) {
  std::string document;
  document.reserve(report.size() + 64);
  document.append(report);
  document.append("\n---\n\nBacktrace:\n\n");
  for_each_recent_line([&](std::string_view line) {
    if (document.size() < max_size) document.append(line);
  });
  if (document.size() > max_size) document.resize(max_size);
  return document;
}

std::error_code compress(std::string_view text, std::vector<std::byte>& out) {
  out.resize(ZSTD_compressBound(text.size()));
  const auto result = ZSTD_compress(out.data(), out.size(), text.data(), text.size(), 5);
  if (ZSTD_isError(result)) {
    out.clear();
    return zstd_error_code(result);
  }
  out.resize(result);
  return {};
}

std::uint64_t prune_old_reports(const stdfs::path& directory, std::uint64_t keep, std::error_code& error) {
  error.clear();
  struct Entry {
    stdfs::path path;
    stdfs::file_time_type time;
  };
  std::vector<Entry> entries;
  stdfs::directory_iterator it(directory, error);
  if (error) return 0;
  for (; it != stdfs::directory_iterator(); it.increment(error)) {
    if (error) return 0;
    const auto& entry = *it;
    if (!is_report_name(entry.path().filename().native())) continue;
    std::error_code status_error;
    if (!entry.is_regular_file(status_error) || entry.is_symlink(status_error)) continue;
    std::error_code time_error;
    auto time = entry.last_write_time(time_error);
    if (time_error) time = stdfs::file_time_type::min();
    entries.push_back({entry.path(), time});
  }
  if (error || entries.size() <= keep) return 0;
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.time > b.time; });
  std::uint64_t removed = 0;
  for (std::size_t i = keep; i < entries.size(); ++i) {
    std::error_code remove_error;
    if (stdfs::remove(entries[i].path, remove_error)) ++removed;
  }
  return removed;
}

std::error_code save_and_upload_report(const ReportOptions& options) {
  if ((!options.local_directory || options.local_directory->empty()) && options.upload_url) {
    return std::make_error_code(std::errc::invalid_argument);
  }
  FilenameParts parts{options.application, options.version, options.time, options.signature, ".txt.zst",
                      options.pid != 0 ? options.pid : static_cast<std::int64_t>(::getpid())};
  std::optional<stdfs::path> local_file;
  if (options.local_directory && !options.local_directory->empty()) {
    stdfs::path state = options.state_directory;
    if (state.empty()) {
      const auto found = fs::local_appdata_directory();
      if (found) {
        state = *found;
      } else {
        tell(options.logger, spdlog::level::err,
             fmt::format("Crash report not saved: no state directory ({})", found.error().message()));
      }
    }
    if (!state.empty()) {
      const auto directory = state / stdfs::path(std::string(*options.local_directory));
      std::error_code error;
      stdfs::create_directories(directory, error);
      if (!error && !stdfs::is_directory(directory, error)) error = std::make_error_code(std::errc::not_a_directory);
      if (!error) stdfs::permissions(directory, stdfs::perms::owner_all, stdfs::perm_options::replace, error);
      if (error) {
        tell(options.logger, spdlog::level::err,
             fmt::format("Failed to create local crash report directory at {}: {}", directory.native(),
                         error.message()));
      } else {
        local_file = directory / format_report_filename(parts, true);
        std::error_code prune_error;
        (void)prune_old_reports(directory, options.keep_reports, prune_error);
        if (prune_error) {
          tell(options.logger, spdlog::level::err,
               fmt::format("Failed to prune old crash reports in {}: {}", directory.native(), prune_error.message()));
        }
      }
    }
  }
  std::vector<std::byte> compressed;
  {
    const auto document = assemble_document(options.report, options.max_report_size);
    if (const auto error = compress(document, compressed)) return error;
  }
  if (local_file) {
    const std::string_view bytes(reinterpret_cast<const char*>(compressed.data()), compressed.size());
    const auto written = fs::write_file_atomically(local_file->native(), bytes, 0600);
    if (written) {
      tell(options.logger, spdlog::level::info,
           fmt::format("Local copy of crash report can be found at {}", local_file->native()));
    } else {
      tell(options.logger, spdlog::level::err,
           fmt::format("Failed to save crash report at {}: {}", local_file->native(), written.error().message()));
    }
  }
  if (options.upload_url) return upload_report(compressed, options, parts);
  return {};
}

}  // namespace vorlan::crash_reports
