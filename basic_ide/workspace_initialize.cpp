// Workspace initialisation: resources and workspace folders loaded through
// an eager I/O schedule into documents, then the first build of everything
// the registry holds.
#include <chrono>
#include <utility>

#include <spdlog/spdlog.h>

#include "basic_ide/workspace_manager.hpp"
#include "basic_ide/workspace_manager_internal.hpp"
#include "basic_parser/io/eager_io_scheduler.hpp"

namespace vorlan::ide {

namespace {

std::string_view tier_text(DocumentTier tier) {
  switch (tier) {
    case DocumentTier::StandardLibrary: return "StandardLibrary";
    case DocumentTier::External: return "External";
    case DocumentTier::Project: return "Project";
  }
  return "unknown";
}

}  // namespace

coro::result<void> WorkspaceManager::initialize(std::stop_token stop) { return internal_->initialize(std::move(stop)); }

coro::result<void> WorkspaceManagerInternal::initialize(std::stop_token stop) {
  std::shared_ptr<WorkspaceManagerInternal> self = shared_from_this();
  std::shared_ptr<spdlog::logger> logger;
  {
    std::lock_guard lock(write_mutex);
    logger = write_data.logger;
  }
  // Runs on the workers, one call per loaded file; a language the registry
  // lacks throws, which the scheduler reports as that file's failure.
  auto found = [self, logger](const shared_text_document_t& text, IOScheduler::CallbackData data) {
    boost::urls::url url;
    StringID language;
    {
      auto guard = text->lock_shared();
      url = guard->url();
      language = guard->language_id();
    }
    DocumentOptions options = DocumentOptions::for_url(url);
    options.language = language;
    options.tier = data.tier;
    options.reference_tracking = ReferenceTracking::Off;
    auto [document, created] = self->features.documents->find_or_create(options);
    auto guard = document.lock();
    guard->set_text_document(text);
    if (!created) {
      guard->set_language(language);
      guard->change_document_tier(data.tier);
    }
    if (logger) {
      logger->debug("Found: {} ({}) at {}", url.buffer(), tier_text(data.tier), fmt::ptr(document.unsafe_get().get()));
    }
  };
  EagerIOScheduler scheduler(*features.executor, features.text_documents, std::move(found));
  for (const auto& resource : features.resources) {
    if (resource) resource->load(scheduler);
  }
  const auto scan_start = std::chrono::steady_clock::now();
  if (features.workspace_documents) features.workspace_documents->scan(scheduler, folders);
  const std::chrono::duration<double, std::milli> scan = std::chrono::steady_clock::now() - scan_start;
  if (logger) logger->info("Workspace scan completed in {:.2f} ms", scan.count());
  scheduler.wait();
  if (logger) logger->debug("Workspace IO completed");

  std::uint32_t version = 0;
  {
    std::lock_guard lock(write_mutex);
    WriteData& data = write_data;
    data.to_build.reserve(scheduler.size() + data.to_build.size());
    features.documents->visit([&](const boost::urls::url_view_base&, basic_shared_document_t document) {
      data.to_build.push_back(std::move(document));
    });
    version = write_version.fetch_add(1) + 1;
    handled_version.store(version);
    data.debounce.cancel();
    // The first build runs with the caller's token: writes meanwhile are
    // built after it, never cancel it.
    std::stop_source previous = std::exchange(data.stop, std::stop_source());
    const std::stop_token build_token = stop;
    try {
      ScheduleOptions options = build_schedule_options(data);
      ScheduleDocuments documents;
      documents.documents = data.to_build;
      documents.graph = features.document_graph;
      auto schedule = features.pipeline->schedule(documents, std::move(options));
      if (!schedule) throw std::runtime_error(schedule.error().message);
      static_cast<void>(features.executor->run(std::move(*schedule), build_token));
      data.building = true;
    } catch (const std::exception& error) {
      fail_build_locked(data, error.what());
    }
    data.stop = std::move(previous);
    data.to_build.clear();
  }
  co_await self->wait_for_version(version);
}

}  // namespace vorlan::ide
