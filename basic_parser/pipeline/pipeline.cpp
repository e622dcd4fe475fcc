#include "basic_parser/pipeline/pipeline.hpp"

#include <iterator>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace vorlan {

std::shared_ptr<Pipeline> Pipeline::create(StageFactoryMap&& factories) {
  // One allocation for the pipeline and its count; the map is moved out, so
  // the caller's is empty afterwards.
  return std::make_shared<Pipeline>(Private{}, std::move(factories));
}

Pipeline::Pipeline(Private, StageFactoryMap&& factories) : stage_factories_(std::move(factories)) {
  factories.clear();
}

std::optional<std::string> Pipeline::find_unsupported_language(const ScheduleDocuments& documents) const {
  for (const auto span : {documents.documents, documents.invalidated}) {
    for (const basic_shared_document_t& handle : span) {
      // The language never changes after creation: no lock for the lookup.
      const BasicDocument& document = *handle.unsafe_get();
      if (stage_factories_.contains(document.language())) continue;
      fmt::memory_buffer supported;
      bool first = true;
      for (const auto& [language, factory] : stage_factories_) {
        if (!first) fmt::format_to(std::back_inserter(supported), "', '");
        first = false;
        fmt::format_to(std::back_inserter(supported), "{}", language.view());
      }
      const auto guard = handle.lock_shared();
      return fmt::format(
          "Cannot create a schedule because language '{}' is not supported by the pipeline. Supported languages are: "
          "'{}'. While scheduling {}.",
          document.language().view(), std::string_view(supported.data(), supported.size()),
          std::string_view(document.url().buffer()));
    }
  }
  return std::nullopt;
}

std::expected<Schedule, ScheduleError> Pipeline::schedule(const ScheduleDocuments& documents,
                                                          ScheduleOptions options) const {
  if (auto message = find_unsupported_language(documents)) return std::unexpected(ScheduleError(std::move(*message)));
  Schedule schedule = Schedule::make_empty_schedule();
  return ScheduleBuilder::schedule_unchecked(std::move(schedule), shared_from_this(), documents, std::move(options));
}

std::expected<Schedule, ScheduleError> Pipeline::schedule(Schedule input, const ScheduleDocuments& documents,
                                                          ScheduleOptions options) const {
  if (auto message = find_unsupported_language(documents)) {
    return std::unexpected(ScheduleError(std::move(*message), std::move(input)));
  }
  if (!input.has_value()) input = Schedule::make_empty_schedule();
  return ScheduleBuilder::schedule_unchecked(std::move(input), shared_from_this(), documents, std::move(options));
}

}  // namespace vorlan
