// The task bodies of a schedule and the node function that dispatches to
// them. The parse, invalidation, analysis and validation bodies are
// placeholders that keep the schedule's bookkeeping consistent until the
// build tasks fill them: invalidation only empties the map, the graph update
// only marks itself done, the final validation closes the validation phase.
#include <utility>

#include "basic_parser/pipeline.hpp"

namespace vorlan {

void Pipeline::ScheduleBuilder::run_task(void* context, TaskGraph::NodeId /*id*/, const TaskGraph::Node& node) {
  ScheduleData& data = *static_cast<ScheduleData*>(context);
  switch (static_cast<ScheduleTaskKind>(node.kind)) {
    case ScheduleTaskKind::parse_and_index:
      parse_and_index_document(data, node.payload);
      return;
    case ScheduleTaskKind::invalidation:
      run_isolated_on_current([&data](Runtime& runtime) { do_invalidate(runtime, data); });
      return;
    case ScheduleTaskKind::before_link:
      data.options.before_link();
      return;
    case ScheduleTaskKind::cache:
      data.cache_stages.at(node.payload)->update(data.generation, data.stop_token);
      return;
    case ScheduleTaskKind::semantic_analysis:
      if (node.payload != 0) sema_work_slice(data, 0, data.sema_documents.size());
      return;
    case ScheduleTaskKind::graph_update:
      run_isolated_on_current([&data](Runtime& runtime) { update_graph(runtime, data); });
      return;
    case ScheduleTaskKind::rule_collection:
      collect_rules(data, data.validation_languages.at(node.payload));
      return;
    case ScheduleTaskKind::validation:
      run_isolated_on_current([&data, &node](Runtime& runtime) { validate_document(runtime, data, node.payload); });
      return;
    case ScheduleTaskKind::final_validation:
      validate_final(data);
      return;
  }
  VORLAN_UNREACHABLE();
}

void Pipeline::ScheduleBuilder::parse_and_index_document(ScheduleData& /*data*/, std::size_t /*position*/) {}

void Pipeline::ScheduleBuilder::do_invalidate(Runtime& /*runtime*/, ScheduleData& data) { data.invalidations.clear(); }

void Pipeline::ScheduleBuilder::update_graph(Runtime& /*runtime*/, ScheduleData& data) {
  data.graph_updated.store(true, std::memory_order_release);
}

void Pipeline::ScheduleBuilder::sema_work_slice(ScheduleData& /*data*/, std::size_t /*begin*/, std::size_t /*end*/) {}

void Pipeline::ScheduleBuilder::collect_rules(ScheduleData& /*data*/, const StringID& /*language*/) {}

void Pipeline::ScheduleBuilder::validate_document(Runtime& /*runtime*/, ScheduleData& /*data*/,
                                                  std::size_t /*position*/) {}

void Pipeline::ScheduleBuilder::validate_final(ScheduleData& data) {
  data.completed.store(true, std::memory_order_release);
}

}  // namespace vorlan
