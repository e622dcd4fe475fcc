#include "basic_parser/pipeline/schedule_data.hpp"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include <fmt/format.h>

#include "basic_parser/pipeline/schedule_tasks.hpp"
#include "core/exceptions.hpp"

namespace vorlan {

std::string_view enum_name(ValidationTiming value) noexcept {
  switch (value) {
    case ValidationTiming::OnType: return "OnType";
    case ValidationTiming::OnSave: return "OnSave";
    case ValidationTiming::Manual: return "Manual";
    case ValidationTiming::Never: return "Never";
  }
  return {};
}

std::string_view enum_description(ValidationTiming value) noexcept {
  switch (value) {
    case ValidationTiming::OnType: return "Validation rules will be executed on every key stroke.";
    case ValidationTiming::OnSave: return "Validation rules will be executed on document save.";
    case ValidationTiming::Manual: return "Validation rules will be executed manually.";
    case ValidationTiming::Never: return "No validation rules will be executed";
  }
  return {};
}

// ---------------------------------------------------------------------------
// DiagnosticResults

bool DiagnosticResults::passed(bool warnings_as_errors) const noexcept {
  return no_failing_diagnostics(parser, warnings_as_errors) && no_failing_diagnostics(sema, warnings_as_errors) &&
         no_failing_diagnostics(validation, warnings_as_errors);
}

bool DiagnosticResults::empty() const noexcept { return parser.empty() && sema.empty() && validation.empty(); }

DiagnosticResults::operator bool() const noexcept { return passed(false); }

// ---------------------------------------------------------------------------
// InvalidationMap

bool InvalidationMap::enter(const basic_shared_document_t& document, InvalidationReason reason) {
  return map_.try_emplace_or_visit(WeakDocumentHandle(document.unsafe_get().get()), document, reason,
                                   [reason](auto& entry) { entry.second.reason = std::max(entry.second.reason, reason); });
}

bool InvalidationMap::enter_if_absent(const basic_shared_document_t& document, InvalidationReason reason) {
  return map_.try_emplace(WeakDocumentHandle(document.unsafe_get().get()), document, reason);
}

std::optional<InvalidationItem> InvalidationMap::find(const BasicDocument* document) const {
  std::optional<InvalidationItem> found;
  map_.cvisit(WeakDocumentHandle(document), [&found](const auto& entry) { found = entry.second; });
  return found;
}

void InvalidationMap::clear() {
  // The map's own clear swaps in empty tables; this keeps them.
  map_.erase_if([](const auto&) { return true; });
}

void InvalidationMap::visit_all(FunctionRef<void(const InvalidationItem&)> visitor) const {
  map_.cvisit_all([&visitor](const auto& entry) { visitor(entry.second); });
}

// ---------------------------------------------------------------------------
// Per-thread state

static_assert(sizeof(ScheduleData::ThreadState::Slot) == 128);
static_assert(alignof(ScheduleData::ThreadState::Slot) == 128);

ScheduleData::ThreadState::Slot::Slot() : resource(std::make_unique<std::pmr::unsynchronized_pool_resource>()) {}

ScheduleData::ThreadState::ThreadState() : thread_index([]() noexcept -> std::size_t { return 0; }) {
  slots.emplace_back();
}

void ScheduleData::ThreadState::resize(std::size_t n, std::function<std::size_t()> index) {
  slots.resize(n);
  thread_index = std::move(index);
}

void ScheduleData::ThreadState::reset(std::size_t n, std::function<std::size_t()> index,
                                      const StageFactoryMap& factories, std::size_t document_count) {
  resize(n, std::move(index));
  for (Slot& slot : slots) {
    for (auto& list : slot.pending_diagnostics) list.clear();
    slot.pending_diagnostics.resize(document_count);
    if (!slot.stages.empty()) continue;
    // Filled in one go: a factory that throws leaves the slot empty.
    LanguageStagesMap stages;
    stages.reserve(factories.size());
    for (const auto& [language, factory] : factories) stages.emplace(language, factory());
    slot.stages = std::move(stages);
  }
}

void ScheduleData::ThreadState::drop_stages() noexcept {
  for (Slot& slot : slots) slot.stages.clear();
}

ScheduleData::ThreadState::Slot& ScheduleData::ThreadState::local() {
  const std::size_t index = thread_index();
  if (index >= slots.size()) {
    throw ExceptionWithSource<std::out_of_range>(
        fmt::format("thread slot {} is out of range ({} slots)", index, slots.size()));
  }
  return slots[index];
}

boost::optional<LanguageStages&> ScheduleData::ThreadState::find_stages(const StringID& language) {
  Slot& slot = local();
  auto it = slot.stages.find(language);
  if (it == slot.stages.end()) return boost::none;
  return it->second;
}

LanguageStages& ScheduleData::ThreadState::stages(const StringID& language) {
  if (auto found = find_stages(language)) return *found;
  throw_bad_optional_access_with_source("No pipeline stages for language '{}' in this worker's slot", language.view());
}

// ---------------------------------------------------------------------------
// ScheduleData

ScheduleData::ScheduleData() = default;
ScheduleData::~ScheduleData() = default;

void ScheduleData::merge_validation_diagnostics(std::size_t i) {
  VORLAN_CHECK_INDEX(i, results.size());
  std::vector<Diagnostic>& merged = results[i].validation;
  if (!merged.empty()) return;
  std::vector<PendingDiagnostic> pending;
  for (ThreadState::Slot& slot : tls.slots) {
    VORLAN_CHECK_INDEX(i, slot.pending_diagnostics.size());
    std::vector<PendingDiagnostic> list = std::move(slot.pending_diagnostics[i]);
    slot.pending_diagnostics[i] = {};
    if (pending.empty()) {
      pending = std::move(list);
    } else {
      pending.insert(pending.end(), std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
    }
  }
  // Stable: one rule's run over a document happens on one thread, so its
  // reports sit in one slot in the order it made them.
  std::stable_sort(pending.begin(), pending.end(), [](const PendingDiagnostic& a, const PendingDiagnostic& b) {
    if (a.diagnostic.segment.offset != b.diagnostic.segment.offset) {
      return a.diagnostic.segment.offset < b.diagnostic.segment.offset;
    }
    return a.rule < b.rule;
  });
  merged.reserve(pending.size());
  for (PendingDiagnostic& entry : pending) merged.push_back(std::move(entry.diagnostic));
}

Schedule Schedule::make_empty_schedule() { return Schedule(std::make_unique<ScheduleData>()); }

}  // namespace vorlan
