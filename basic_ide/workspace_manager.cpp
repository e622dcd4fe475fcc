// The workspace manager: construction, requests, changes, debounced writes,
// builds and their completion.
#include "basic_ide/workspace_manager.hpp"

#include <algorithm>
#include <exception>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fmt/format.h>
#include <gsl/narrow>
#include <spdlog/spdlog.h>

#include "basic_ide/workspace_manager_internal.hpp"
#include "core/contract.hpp"
#include "core/exceptions.hpp"
#include "core/process.hpp"

namespace vorlan::ide {

namespace {

constexpr std::size_t level_index(RequestLevel level) noexcept { return static_cast<std::size_t>(level); }

/// The levels a document in `state` has reached: 0 none, 1 Syntax, 2 up to
/// Semantic, 3 all three.
std::size_t reached_levels(BuildState state) noexcept {
  const auto level = satisfied_request_level(state);
  return level ? level_index(*level) + 1 : 0;
}

/// Takes the waiters of `list` wanting at most version `v`, gives them
/// `result` and marks the list done at `v`; nothing when it is done at `v`
/// or later already.
void release_list(WaitList& list, std::uint32_t v, std::uint8_t result, std::vector<ReleasedWaiter>& out) {
  if (list.done && list.version >= v) return;
  while (!list.waiters.empty() && list.waiters.front().version <= v) {
    out.push_back({std::move(list.waiters.front().promise), result});
    list.waiters.pop_front();
  }
  list.version = v;
  list.done = true;
}

std::uint32_t narrow_position(std::uint64_t value) { return gsl::narrow<std::uint32_t>(value); }

/// A change's edits in a batch of their own: every edit is checked before
/// anything is recorded.
struct PreparedChange {
  std::string text;
  std::vector<SingleWrite> writes;
};

template <typename Tag>
PreparedChange prepare_change(std::span<const TextDocumentEdit<Tag>> edits, std::uint64_t version,
                              std::uint8_t encoding) {
  PreparedChange batch;
  std::size_t total = 0;
  for (const auto& edit : edits) total += edit.text.size();
  batch.text.reserve(total);
  batch.writes.reserve(edits.size());
  for (const auto& edit : edits) {
    SingleWrite write;
    if (edit.range) {
      write.range = std::array<std::uint32_t, 4>{
          narrow_position(edit.range->start.line), narrow_position(edit.range->start.character),
          narrow_position(edit.range->end.line), narrow_position(edit.range->end.character)};
    }
    write.begin = batch.text.size();
    batch.text.append(edit.text);
    write.end = batch.text.size();
    write.encoding = encoding;
    write.version = version;
    batch.writes.push_back(write);
  }
  return batch;
}

/// Merges the writes of `incoming` (one change of version `version`, or
/// none) into `batch`: they keep their order and land before the writes of
/// later versions.
void merge_batch(WriteBatch& batch, const PreparedChange& incoming, std::optional<std::uint64_t> version) {
  const std::size_t shift = batch.text.size();
  batch.text.append(incoming.text);
  std::size_t later = 0;
  if (version) {
    batch.version = batch.version ? std::max(*batch.version, *version) : *version;
    later = static_cast<std::size_t>(std::ranges::count_if(
        batch.writes, [&](const SingleWrite& write) { return write.version > *version; }));
  }
  const auto at = static_cast<std::ptrdiff_t>(batch.writes.size() - later);
  batch.writes.insert(batch.writes.begin() + at, incoming.writes.begin(), incoming.writes.end());
  for (std::size_t i = 0; i < incoming.writes.size(); ++i) {
    batch.writes[static_cast<std::size_t>(at) + i].begin += shift;
    batch.writes[static_cast<std::size_t>(at) + i].end += shift;
  }
}

/// One recorded write applied to a text document.
template <typename Tag>
void apply_one(TextDocument& text, const SingleWrite& write, std::string_view batch_text,
               std::optional<std::uint64_t> version) {
  TextDocumentEdit<Tag> edit;
  const std::size_t begin = std::min(write.begin, batch_text.size());
  edit.text = batch_text.substr(begin, std::min(write.end - write.begin, batch_text.size() - begin));
  if (write.range) {
    const auto& r = *write.range;
    edit.range = Range<Tag>{{r[0], r[1]}, {r[2], r[3]}};
  }
  text.update(std::span<const TextDocumentEdit<Tag>>(&edit, 1), version);
}

struct TakenWrites {
  basic_shared_document_t document;
  std::string text;
  std::vector<SingleWrite> writes;
  std::optional<std::uint64_t> version;
};

}  // namespace

// ---------------------------------------------------------------------------
// Construction and destruction.

WorkspaceManagerInternal::WorkspaceManagerInternal(Private, WorkspaceFeatures&& moved, const WorkspaceOptions& options)
    : features(std::move(moved)), build_options(options.build_options), write_data(*this) {
  if (!features.text_documents || !features.documents || !features.executor || !features.pipeline ||
      !features.lifecycle || !features.coro_executor) {
    throw std::invalid_argument("WorkspaceManager: text documents, registry, executor, pipeline, lifecycle and "
                                "coroutine executor are required");
  }
  open_close_delay_ms = options.open_close_delay.value_or(default_open_close_delay).count();
  write_delay_ms = options.write_delay.value_or(default_write_delay).count();
  VORLAN_PRECONDITION_MSG(
      dynamic_cast<coro::inline_executor*>(&*features.coro_executor) == nullptr,
      "Inline coroutine executor is not supported, it may lead to deadlocks when resuming coroutines while "
      "holding locks");
  if (!features.document_graph) features.document_graph = std::make_shared<DocumentGraph>();
  if (!features.timer_queue) {
    coro::thread_callbacks callbacks;
    callbacks.started = [](std::string_view /*name*/) { vorlan::detail::set_thread_name("vorlan-timers"); };
    features.timer_queue =
        std::make_shared<coro::timer_queue>(std::chrono::milliseconds(2000), std::move(callbacks), "vorlan-timers");
  }
  write_data.logger = features.logger;
}

std::shared_ptr<WorkspaceManagerInternal> WorkspaceManagerInternal::create(WorkspaceFeatures&& features,
                                                                           const WorkspaceOptions& options) {
  auto manager = std::make_shared<WorkspaceManagerInternal>(Private{}, std::move(features), options);
  std::weak_ptr<WorkspaceManagerInternal> weak = manager;
  Pipeline& pipeline = *manager->features.pipeline;
  auto resume = [weak](RequestLevel level) {
    return [weak, level](const auto& document, std::span<const Diagnostic> /*diagnostics*/) {
      if (auto self = weak.lock()) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(document)>, BasicDocument>) {
          self->resume_document(document, level);
        } else {
          self->resume_document(*document, level);
        }
      }
    };
  };
  manager->connections.push_back(pipeline.parser_diagnostics()->connect(resume(RequestLevel::Syntax)));
  manager->connections.push_back(pipeline.sema_diagnostics()->connect(resume(RequestLevel::Semantic)));
  manager->connections.push_back(pipeline.validation_diagnostics()->connect(resume(RequestLevel::Validation)));
  manager->connections.push_back(
      pipeline.sema_completed()->connect([weak](std::span<const basic_shared_document_t> batch) {
        auto self = weak.lock();
        if (!self) return;
        std::lock_guard lock(self->write_mutex);
        self->write_data.completions.push_back(
            self->features.lifecycle->on_build(*self->features.executor, batch, std::stop_token{}));
      }));
  return manager;
}

WorkspaceManagerInternal::~WorkspaceManagerInternal() {
  for (Connection& connection : connections) connection->disconnect();
  // Cancels the armed debounce timer before anything it could reach goes.
  write_data.debounce.cancel();
}

WorkspaceManager::WorkspaceManager(WorkspaceFeatures&& features, const WorkspaceOptions& options)
    : internal_(WorkspaceManagerInternal::create(std::move(features), options)) {
  if (internal_->features.reporter) internal_->features.reporter->initialize(*this);
}

WorkspaceManager::~WorkspaceManager() {
  // Builds in flight keep the internal state alive and finish after this
  // object is gone; reports run under the write mutex, so once it is taken
  // here none is running and none starts.
  std::lock_guard lock(internal_->write_mutex);
  internal_->write_data.reporter_detached = true;
}

// ---------------------------------------------------------------------------
// Accessors.

WorkspaceFeatures& WorkspaceManager::features() const noexcept { return internal_->features; }
std::span<const WorkspaceFolder> WorkspaceManager::folders() const noexcept { return internal_->folders; }
void WorkspaceManager::add_folders(std::span<const WorkspaceFolder> folders) {
  std::lock_guard lock(internal_->write_mutex);
  internal_->folders.insert(internal_->folders.end(), folders.begin(), folders.end());
}
WorkspaceBuildOptions WorkspaceManager::build_options() const { return internal_->build_options.load(); }
void WorkspaceManager::set_build_options(WorkspaceBuildOptions options) { internal_->build_options.store(options); }
void WorkspaceManager::set_logger(std::shared_ptr<spdlog::logger> logger) {
  {
    std::lock_guard lock(internal_->write_mutex);
    internal_->write_data.logger = logger;
  }
  internal_->features.logger = std::move(logger);
}
std::shared_ptr<WorkspaceManager::ChangeSignal> WorkspaceManager::on_opened() const noexcept {
  return internal_->on_opened;
}
std::shared_ptr<WorkspaceManager::MoveSignal> WorkspaceManager::on_moved() const noexcept {
  return internal_->on_moved;
}
std::shared_ptr<WorkspaceManager::ChangeSignal> WorkspaceManager::on_closed() const noexcept {
  return internal_->on_closed;
}
std::shared_ptr<WorkspaceManager::ChangeSignal> WorkspaceManager::on_removed() const noexcept {
  return internal_->on_removed;
}
std::chrono::milliseconds WorkspaceManager::open_close_delay() const noexcept {
  return std::chrono::milliseconds(internal_->open_close_delay_ms.load());
}
void WorkspaceManager::set_open_close_delay(std::optional<std::chrono::milliseconds> delay) noexcept {
  internal_->open_close_delay_ms = delay.value_or(default_open_close_delay).count();
}
std::chrono::milliseconds WorkspaceManager::write_delay() const noexcept {
  return std::chrono::milliseconds(internal_->write_delay_ms.load());
}
void WorkspaceManager::set_write_delay(std::optional<std::chrono::milliseconds> delay) noexcept {
  internal_->write_delay_ms = delay.value_or(default_write_delay).count();
}
std::uint32_t WorkspaceManager::write_version() const noexcept { return internal_->write_version.load(); }
std::uint32_t WorkspaceManager::handled_version() const { return internal_->handled_version.load(); }
std::uint32_t WorkspaceManager::completed_version() const { return internal_->completed_version.load(); }
bool WorkspaceManager::building() const {
  std::lock_guard lock(internal_->write_mutex);
  return internal_->write_data.building;
}
bool WorkspaceManager::debounce_armed() const {
  std::lock_guard lock(internal_->write_mutex);
  return static_cast<bool>(internal_->write_data.debounce);
}
std::optional<PendingWriteInfo> WorkspaceManager::pending_write(const BasicDocument& document) const {
  return internal_->pending_write_info(document);
}
std::size_t WorkspaceManager::pending_write_count() const { return internal_->pending_writes.size(); }

coro::result<std::optional<basic_shared_document_t>> WorkspaceManager::request(boost::urls::url_view url,
                                                                             RequestLevel level) const {
  return internal_->request(url, level);
}
void WorkspaceManager::change(const boost::urls::url_view_base& url, std::span<const TextDocumentEditUtf8> edits,
                              std::optional<std::uint64_t> version) {
  internal_->change(url, edits, version, 0);
}
void WorkspaceManager::change(const boost::urls::url_view_base& url, std::span<const TextDocumentEditUtf16> edits,
                              std::optional<std::uint64_t> version) {
  internal_->change(url, edits, version, 1);
}
void WorkspaceManager::change(const boost::urls::url_view_base& url, std::span<const TextDocumentEditUtf32> edits,
                              std::optional<std::uint64_t> version) {
  internal_->change(url, edits, version, 2);
}
void WorkspaceManager::save(const boost::urls::url_view_base& url) const { internal_->features.text_documents->save(url); }
coro::result<void> WorkspaceManager::wait_version() const { return internal_->wait_version(); }
void WorkspaceManager::flush() const { internal_->handle_pending_writes(); }

BuildState WorkspaceManagerInternal::target_for(const BasicDocument& document) const noexcept {
  return document.tier_mirror() < build_options.load().validation_tier ? BuildState::Built : BuildState::Validated;
}

std::optional<PendingWriteInfo> WorkspaceManagerInternal::pending_write_info(const BasicDocument& document) const {
  std::optional<PendingWriteInfo> info;
  pending_writes.cvisit(WeakDocumentHandle(&document), [&](const auto& entry) {
    const PendingWrite& pending = entry.second;
    PendingWriteInfo& out = info.emplace();
    out.requested = pending.requested;
    out.target = pending.target;
    if (const WriteBatch* batch = pending.batch.get()) {
      out.has_batch = true;
      out.batch_version = batch->version;
      out.applied_write_version = batch->applied_write_version;
      for (const SingleWrite& write : batch->writes) {
        out.writes.push_back({batch->text.substr(write.begin, write.end - write.begin), write.range, write.encoding,
                              write.version, write.begin, write.end});
      }
      for (std::size_t i = 0; i < 3; ++i) out.waiters[i] = batch->lists[i].waiters.size();
    }
  });
  return info;
}

// ---------------------------------------------------------------------------
// Requests.

coro::result<std::optional<basic_shared_document_t>> WorkspaceManagerInternal::request(boost::urls::url_view url,
                                                                                       RequestLevel level) {
  std::optional<basic_shared_document_t> document = features.documents->get(url);
  if (!document || level == RequestLevel::Any) co_return document;
  std::shared_ptr<WorkspaceManagerInternal> self = shared_from_this();
  const std::uint32_t version = write_version.load();
  std::optional<coro::result<std::uint8_t>> wait;
  bool first_request = false;
  pending_writes.visit(WeakDocumentHandle(document->unsafe_get().get()), [&](auto& entry) {
    PendingWrite& pending = entry.second;
    if (!pending.batch) pending.batch = std::make_unique<WriteBatch>();
    WaitList& list = pending.batch->lists[level_index(level)];
    if (list.done && list.version >= version) return;
    DocumentWaiter waiter;
    waiter.version = version;
    wait = waiter.promise.get_result();
    list.waiters.push_back(std::move(waiter));
    first_request = !std::exchange(pending.requested, true);
  });
  if (!wait) co_return document;
  if (first_request) {
    // A delayed open of the document is published now.
    std::optional<OpenClosePayload> payload;
    pending_opens.visit(WeakDocumentHandle(document->unsafe_get().get()), [&](auto& entry) {
      OpenClose& record = entry.second;
      if (!record.closing && record.timer) {
        record.timer.cancel();
        payload.emplace(OpenClosePayload{record.text_document, record.document, record.closing, record.stamp});
      }
    });
    if (payload) self->publish_open(*payload);
  }
  // A waiting request does not wait for the debounce.
  self->handle_pending_writes();
  static_cast<void>(co_await std::move(*wait));
  co_return document;
}

coro::result<void> WorkspaceManagerInternal::wait_version() { return wait_for_version(write_version.load()); }

coro::result<void> WorkspaceManagerInternal::wait_for_version(std::uint32_t version) {
  if (completed_version.load() >= version) co_return;
  std::optional<coro::result<void>> wait;
  {
    std::lock_guard lock(write_mutex);
    if (completed_version.load() >= version) co_return;
    VersionWaiter waiter;
    waiter.version = version;
    wait = waiter.promise.get_result();
    write_data.version_waiters.push_back(std::move(waiter));
  }
  co_await std::move(*wait);
}

void WorkspaceManagerInternal::post_released(std::vector<ReleasedWaiter>& released) const {
  for (ReleasedWaiter& waiter : released) {
    try {
      features.coro_executor->post(
          [promise = std::move(waiter.promise), result = waiter.result]() mutable { promise.set_result(result); });
    } catch (...) {
      // The executor is shut down: the dropped task abandons the promise,
      // which ends the waiting request with an error instead of a hang.
    }
  }
  released.clear();
}

// ---------------------------------------------------------------------------
// Changes.

template <typename Tag>
void WorkspaceManagerInternal::change(const boost::urls::url_view_base& url,
                                      std::span<const TextDocumentEdit<Tag>> edits,
                                      std::optional<std::uint64_t> version, std::uint8_t encoding) {
  std::optional<basic_shared_document_t> document = features.documents->get(url);
  if (!document) throw_bad_optional_access_with_source("No document at {}", url.buffer());
  // Everything that can fail happens here, before anything is recorded.
  const PreparedChange incoming = prepare_change(edits, version.value_or(0), encoding);
  BasicDocument& target_document = *document->unsafe_get();
  target_document.set_build_state(BuildState::Changed);
  const BuildState target = target_for(target_document);

  PendingWrite fresh(*document);
  fresh.requested = true;
  fresh.target = target;
  fresh.batch = std::make_unique<WriteBatch>();
  // The fresh entry is only used when the document has none; its batch is
  // filled by the same merge as an existing one's.
  auto merge = [&](auto& entry) {
    PendingWrite& pending = entry.second;
    if (!pending.batch) pending.batch = std::make_unique<WriteBatch>();
    merge_batch(*pending.batch, incoming, version);
  };
  merge_batch(*fresh.batch, incoming, version);
  pending_writes.emplace_or_visit(WeakDocumentHandle(&target_document), std::move(fresh), merge);
  std::lock_guard lock(write_mutex);
  debounce_write(write_data);
}

template void WorkspaceManagerInternal::change(const boost::urls::url_view_base&,
                                               std::span<const TextDocumentEdit<Utf8Tag>>,
                                               std::optional<std::uint64_t>, std::uint8_t);
template void WorkspaceManagerInternal::change(const boost::urls::url_view_base&,
                                               std::span<const TextDocumentEdit<Utf16Tag>>,
                                               std::optional<std::uint64_t>, std::uint8_t);
template void WorkspaceManagerInternal::change(const boost::urls::url_view_base&,
                                               std::span<const TextDocumentEdit<Utf32Tag>>,
                                               std::optional<std::uint64_t>, std::uint8_t);

void WorkspaceManagerInternal::debounce_write(WriteData& data) {
  write_version.fetch_add(1);
  arm_debounce(data);
}

void WorkspaceManagerInternal::arm_debounce(WriteData& data) {
  data.debounce.cancel();
  std::weak_ptr<WorkspaceManagerInternal> weak = weak_from_this();
  data.debounce = features.timer_queue->make_one_shot_timer(
      std::chrono::milliseconds(write_delay_ms.load()), features.coro_executor, [weak] {
        if (auto self = weak.lock()) self->handle_pending_writes();
      });
}

void WorkspaceManagerInternal::handle_pending_writes() {
  if (handled_version.load() >= write_version.load()) return;
  std::lock_guard lock(write_mutex);
  start_build(write_data);
}

void WorkspaceManagerInternal::drop_pending_write(const BasicDocument& document) {
  std::vector<ReleasedWaiter> released;
  std::unique_ptr<WriteBatch> batch;
  pending_writes.erase_if(WeakDocumentHandle(&document), [&](auto& entry) {
    batch = std::move(entry.second.batch);
    if (batch) {
      const std::uint32_t v = std::max(batch->applied_write_version, write_version.load());
      for (WaitList& list : batch->lists) release_list(list, v, 0, released);
    }
    return true;
  });
  post_released(released);
}

// ---------------------------------------------------------------------------
// Builds.

std::string WorkspaceManagerInternal::build_label(const WriteData& data) const {
  const std::uint64_t chain = data.context.chain_length;
  if (chain <= 1) return fmt::format("{}", handled_version.load());
  return fmt::format("{}#{}/{}", handled_version.load(), chain - data.context.queue.size(), chain);
}

void WorkspaceManagerInternal::wait_completion(MaybeFuture<void>& completion) const {
  if (!completion.has_future()) return;
  std::future<void>& future = completion.future();
  if (features.executor->runs_current_task()) {
    // A worker must not block on lifecycle work that may be queued behind
    // it: it waits through a latch, which lets it run other tasks meanwhile.
    while (future.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      auto latch = std::make_shared<TaskLatch>(1);
      features.executor->post([latch] { latch->count_down(); });
      latch->wait();
    }
  }
  completion.get();
}

void WorkspaceManagerInternal::apply_writes(WriteData& data) {
  std::vector<TakenWrites> taken;
  const std::uint32_t v = write_version.load();
  // The writes are taken out under the shard locks and applied after them:
  // no document or text lock is taken under a shard lock.
  pending_writes.visit_all([&](auto& entry) {
    PendingWrite& pending = entry.second;
    data.to_build.push_back(pending.document);
    pending.taken = true;
    WriteBatch* batch = pending.batch.get();
    if (batch == nullptr || batch->writes.empty()) return;
    taken.push_back({pending.document, std::move(batch->text), std::move(batch->writes), batch->version});
    batch->text.clear();
    batch->writes.clear();
    batch->version.reset();
    batch->applied_write_version = v;
  });
  for (TakenWrites& writes : taken) {
    shared_text_document_t text;
    {
      auto guard = writes.document.lock_shared();
      text = guard->text_document();
      if (text) {
        auto text_guard = text->lock();
        TextDocument& target = *text_guard;
        for (const SingleWrite& write : writes.writes) {
          switch (write.encoding) {
            case 0: apply_one<Utf8Tag>(target, write, writes.text, writes.version); break;
            case 1: apply_one<Utf16Tag>(target, write, writes.text, writes.version); break;
            case 2: apply_one<Utf32Tag>(target, write, writes.text, writes.version); break;
            default: break;
          }
        }
      }
    }
    if (!text) continue;
    writes.document.unsafe_get()->set_build_state(BuildState::Changed);
    data.written.emplace_back(writes.document.unsafe_get());
  }
}

void WorkspaceManagerInternal::start_build(WriteData& data) {
  if (write_version.load() <= handled_version.load()) return;
  const auto& logger = data.logger;
  if (data.building) {
    if (data.rebuild_requested) return;
    data.rebuild_requested = true;
    if (logger) logger->debug("Cancelling write version {}", handled_version.load());
    data.stop.request_stop();
    data.stop = std::stop_source();
    return;
  }
  data.debounce.cancel();
  handled_version.store(write_version.load());
  if (logger) logger->debug("Building workspace version {}", handled_version.load());
  apply_deferred_updates(data);
  for (MaybeFuture<void>& completion : data.completions) {
    try {
      wait_completion(completion);
    } catch (const std::exception& error) {
      if (logger) logger->warn("Lifecycle build threw exception: {}", error.what());
    }
  }
  data.completions.clear();
  if (logger) logger->trace("Completed previous lifecycle");

  apply_writes(data);
  WorkspaceCtx& context = data.context;
  context.reset_plan();
  try {
    MaybeFuture<void> planned = features.lifecycle->on_write(
        context, WriteDocuments{data.written, data.closed}, data.stop.get_token());
    wait_completion(planned);
  } catch (const std::exception& error) {
    if (logger) logger->warn("Lifecycle build threw exception: {}", error.what());
  }
  std::ranges::reverse(context.queue);
  {
    std::lock_guard lock(context.created_mutex);
    data.to_build.insert(data.to_build.end(), context.created.begin(), context.created.end());
    context.created.clear();
  }
  {
    std::lock_guard lock(context.removal_mutex);
    for (Ref<BasicDocument>& document : context.removals) {
      basic_shared_document_t handle = make_shared_document(*document);
      data.removed.push_back(handle);
      boost::urls::url url;
      {
        auto guard = handle.lock_shared();
        url = guard->url();
      }
      if (features.documents->remove(url)) features.text_documents->close(url);
    }
    context.removals.clear();
  }
  schedule_build(data);
  data.to_build.clear();
  data.removed.clear();
  data.written.clear();
  data.closed.clear();
}

ScheduleOptions WorkspaceManagerInternal::build_schedule_options(const WriteData& data) {
  const WorkspaceBuildOptions build = build_options.load();
  ScheduleOptions options;
  options.validation_timing = build.validation_timing;
  options.cutoff = BuildState::Validated;
  options.force_revalidation = build.force_revalidation;
  options.attach_comments = build.attach_comments;
  options.validation_tier = build.validation_tier;
  options.logger = data.logger;
  std::weak_ptr<WorkspaceManagerInternal> weak = weak_from_this();
  options.on_complete = [weak](ExecutionResult& result, bool cancelled) {
    if (auto self = weak.lock()) self->on_build_finished(result, cancelled);
  };
  return options;
}

void WorkspaceManagerInternal::schedule_build(WriteData& data) {
  WorkspaceCtx& context = data.context;
  if (!context.queue.empty()) {
    DocumentSetPair& pair = context.queue.back();
    for (const DocumentHandle& document : pair.invalidated) data.invalidated.push_back(make_shared_document(*document));
    for (const DocumentHandle& document : pair.revalidated) data.revalidated.push_back(make_shared_document(*document));
    pair.clear();
    context.pool.push_back(std::move(pair));
    context.queue.pop_back();
  }
  const auto& logger = data.logger;
  if (logger) logger->trace("Scheduling build");
  try {
    ScheduleOptions options = build_schedule_options(data);
    ScheduleDocuments documents;
    documents.documents = data.to_build;
    documents.invalidated = data.invalidated;
    documents.revalidated = data.revalidated;
    documents.deleted = data.removed;
    documents.graph = features.document_graph;
    std::expected<Schedule, ScheduleError> schedule =
        data.retained ? features.pipeline->schedule(*std::exchange(data.retained, std::nullopt), documents,
                                                    std::move(options))
                      : features.pipeline->schedule(documents, std::move(options));
    if (!schedule) {
      // The schedule handed in comes back with the error: keep it for the
      // next build.
      if (schedule.error().input) data.retained = std::move(schedule.error().input);
      throw std::runtime_error(schedule.error().message);
    }
    static_cast<void>(features.executor->run(std::move(*schedule), data.stop.get_token()));
    data.building = true;
    if (logger) logger->trace("Build scheduled");
  } catch (const std::exception& error) {
    fail_build(data, error.what());
  }
  data.invalidated.clear();
  data.revalidated.clear();
}

void WorkspaceManagerInternal::fail_build(WriteData& data, const std::string& what) {
  if (data.logger) {
    data.logger->log(spdlog::source_loc{__FILE__, __LINE__, SPDLOG_FUNCTION}, spdlog::level::err,
                     "Workspace version {} failed with: {}", build_label(data), what);
  }
  data.building = false;
  data.context.reset_plan();
  // A write that came while the failed build was planned still gets its
  // build: the debounce is armed again (without a new version).
  if (std::exchange(data.rebuild_requested, false) && write_version.load() > handled_version.load()) {
    arm_debounce(data);
  }
  completed_version.store(handled_version.load());
  std::vector<ReleasedWaiter> released;
  const std::uint32_t v = handled_version.load();
  pending_writes.visit_all([&](auto& entry) {
    if (WriteBatch* batch = entry.second.batch.get()) {
      for (WaitList& list : batch->lists) release_list(list, v, 1, released);
    }
  });
  post_released(released);
  release_version_waiters(data, v);
}

void WorkspaceManagerInternal::release_version_waiters(WriteData& data, std::uint32_t version) {
  while (!data.version_waiters.empty() && data.version_waiters.front().version <= version) {
    VersionWaiter waiter = std::move(data.version_waiters.front());
    data.version_waiters.pop_front();
    try {
      features.coro_executor->post([promise = std::move(waiter.promise)]() mutable { promise.set_result(); });
    } catch (...) {
      // An executor that no longer takes work is shutting down: its waiters
      // end with it.
    }
  }
}

void WorkspaceManagerInternal::release_all(WriteData& data, bool cancelled) {
  completed_version.store(handled_version.load());
  const std::uint32_t v = handled_version.load();
  std::vector<ReleasedWaiter> released;
  pending_writes.erase_if([&](auto& entry) {
    PendingWrite& pending = entry.second;
    // An entry no build took (recorded while this one ended, e.g. an open
    // that waits for the write mutex) is judged by its document's state:
    // taking it as built would drop a write that was never built.
    const BuildState state = cancelled || !pending.taken ? pending.document.unsafe_get()->build_state()
                                                         : BuildState::Validated;
    const std::size_t reached = reached_levels(state);
    WriteBatch* batch = pending.batch.get();
    if (batch != nullptr) {
      for (std::size_t level = 0; level < 3; ++level) {
        release_list(batch->lists[level], v, reached > level ? 0 : 1, released);
      }
    }
    const bool keep = pending.target > state || (batch != nullptr && (!batch->writes.empty() || batch->has_waiters()));
    return !keep;
  });
  post_released(released);
  release_version_waiters(data, v);
}

void WorkspaceManagerInternal::on_build_finished(ExecutionResult& result, bool cancelled) {
  std::lock_guard lock(write_mutex);
  WriteData& data = write_data;
  const auto& logger = data.logger;
  const std::string label = build_label(data);
  if (logger && logger->should_log(spdlog::level::info)) {
    const auto ms = [](std::chrono::microseconds us) { return static_cast<double>(us.count()) * 0.001; };
    logger->info(
        "Workspace version {} completed in {:.3f} ms:\n    AST:        {:.3f} ms\n    Sema:       {:.3f} ms\n"
        "    Validation: {:.3f} ms",
        label, ms(result.total_times.total), ms(result.total_times.ast), ms(result.total_times.sema),
        ms(result.total_times.validate));
  }
  data.retained = std::move(result.schedule);
  result.schedule.reset();
  data.building = false;
  if (cancelled) {
    try {
      data.completions.push_back(features.lifecycle->on_build(*features.executor, result.documents, std::stop_token{}));
    } catch (const std::exception& error) {
      if (logger) logger->warn("Lifecycle build threw exception: {}", error.what());
    }
  }
  if (result.exception && logger) {
    try {
      std::rethrow_exception(result.exception);
    } catch (const std::system_error& error) {
      if (error.code() != std::errc::operation_canceled) {
        logger->log(spdlog::source_loc{__FILE__, __LINE__, SPDLOG_FUNCTION}, spdlog::level::err,
                    "Workspace version {} failed with: {}", label, error.what());
      }
    } catch (const std::exception& error) {
      logger->log(spdlog::source_loc{__FILE__, __LINE__, SPDLOG_FUNCTION}, spdlog::level::err,
                  "Workspace version {} failed with: {}", label, error.what());
    } catch (...) {
      logger->log(spdlog::source_loc{__FILE__, __LINE__, SPDLOG_FUNCTION}, spdlog::level::err,
                  "Workspace version {} failed with: {}", label, "unknown exception");
    }
  }
  apply_deferred_updates(data);
  if (features.reporter && !data.reporter_detached) {
    ExecutionResult report;
    report.documents = std::move(result.documents);
    report.diagnostics = std::move(result.diagnostics);
    report.times = std::move(result.times);
    report.total_times = result.total_times;
    report.exception = result.exception;
    try {
      features.reporter->report(report);
    } catch (const std::exception& error) {
      if (logger) logger->warn("Execution reporter threw exception: {}", error.what());
    }
  }
  if (!data.context.queue.empty()) {
    if (!cancelled) {
      schedule_build(data);
      if (data.building) return;
      // The follow-up could not be scheduled: `fail_build` has released
      // everything.
      return;
    }
    data.context.reset_plan();
  }
  release_all(data, cancelled);
  const bool rebuild = std::exchange(data.rebuild_requested, false);
  if (rebuild && write_version.load() > handled_version.load()) start_build(data);
}

void WorkspaceManagerInternal::resume_document(const BasicDocument& document, RequestLevel level) {
  std::vector<ReleasedWaiter> released;
  const BuildState reached = required_build_state(level);
  pending_writes.erase_if(WeakDocumentHandle(&document), [&](auto& entry) {
    PendingWrite& pending = entry.second;
    WriteBatch* batch = pending.batch.get();
    if (batch != nullptr) {
      const std::uint32_t v = std::max(batch->applied_write_version, handled_version.load());
      for (std::size_t i = 0; i <= level_index(level); ++i) release_list(batch->lists[i], v, 0, released);
    }
    return reached >= pending.target && (batch == nullptr || (batch->writes.empty() && !batch->has_waiters()));
  });
  post_released(released);
}

// ---------------------------------------------------------------------------
// The lifecycle context.

const Executor& WorkspaceManagerInternal::WorkspaceCtx::executor() const { return *manager_.features.executor; }

basic_shared_document_t WorkspaceManagerInternal::WorkspaceCtx::create_document(TextDocumentData data,
                                                                              DocumentTier tier) {
  WorkspaceManagerInternal& manager = manager_;
  DocumentOptions options = DocumentOptions::for_url(data.url);
  options.language = data.language;
  options.tier = tier;
  auto [document, created] = manager.features.documents->find_or_create(options);
  if (created) {
    const boost::urls::url url = data.url;
    const StringID language = data.language;
    auto [text, opened] = manager.features.text_documents->find_or_open(url, language, [&] {
      PartialTextDocumentData partial;
      partial.version = data.version;
      partial.content = std::move(data.content);
      return partial;
    });
    static_cast<void>(opened);
    auto guard = document.lock();
    guard->set_text_document(std::move(text));
  }
  if (document.unsafe_get()->build_state() == BuildState::none) manager.features.lifecycle->on_open(document);
  if (created) {
    PendingWrite pending(document);
    pending.requested = true;
    pending.taken = true;
    pending.target = manager.target_for(*document.unsafe_get());
    manager.pending_writes.emplace(WeakDocumentHandle(document.unsafe_get().get()), std::move(pending));
    std::lock_guard lock(created_mutex);
    this->created.push_back(document);
  }
  return document;
}

void WorkspaceManagerInternal::WorkspaceCtx::remove_documents(std::span<const Ref<BasicDocument>> documents) {
  std::lock_guard lock(removal_mutex);
  removals.insert(removals.end(), documents.begin(), documents.end());
}

DocumentSetPair WorkspaceManagerInternal::WorkspaceCtx::acquire_sets() {
  if (pool.empty()) return {};
  DocumentSetPair pair = std::move(pool.back());
  pool.pop_back();
  return pair;
}

void WorkspaceManagerInternal::WorkspaceCtx::submit_sets(DocumentSetPair pair) {
  if (!queue.empty() && pair.empty()) {
    pool.push_back(std::move(pair));
    return;
  }
  queue.push_back(std::move(pair));
  ++chain_length;
}

void WorkspaceManagerInternal::WorkspaceCtx::reset_plan() {
  {
    std::lock_guard lock(created_mutex);
    created.clear();
  }
  {
    std::lock_guard lock(removal_mutex);
    removals.clear();
  }
  for (DocumentSetPair& pair : queue) {
    pair.clear();
    pool.push_back(std::move(pair));
  }
  queue.clear();
  chain_length = 0;
}

}  // namespace vorlan::ide
