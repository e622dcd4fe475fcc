#include "sysml.interpreter/filters.hpp"

#include <string>
#include <utility>

#include "basic_parser/ast/document.hpp"
#include "sysml.interpreter/compiler.hpp"
#include "sysml.interpreter/element_text.hpp"
#include "sysml.interpreter/value_format.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/placeholders.hpp"

namespace vorlan::sysml::vm {

namespace {

const StringID& source_name() {
  static const StringID name("vorlan");
  return name;
}

std::string element_text(const Element& element) {
  fmt::memory_buffer buffer;
  format_element_text(fmt::appender(buffer), element);
  return fmt::to_string(buffer);
}

// An entry at the element's nearest syntax node; an element whose document
// has no tree (any more) gets its document's location only.
DiagnosticRelatedInformation related(const Element& element, std::string message) {
  DiagnosticRelatedInformation entry;
  entry.message = std::move(message);
  const BasicDocument* document = element.document_ptr();
  if (document == nullptr || is_placeholder(element)) return entry;
  entry.location = document->url();
  if (document->parse_result() != nullptr && document->parse_result()->tree.has_value()) {
    entry.segment = DocumentSegment::from_node(element);
  }
  return entry;
}

}  // namespace

bool evaluate_filter_conditions(Compiler& compiler, const Element& target, const FilterInput& input,
                                FilterReporter reporter) {
  for (const Expression* condition : input.conditions) {
    if (condition == nullptr) continue;
    const auto forward = [&](std::span<const Element* const> stack, DiagnosticArgs&& args, fmt::string_view format,
                             fmt::format_args format_args) {
      args.related_information.push_back(related(*condition, "While evaluating filter expression"));
      args.related_information.push_back(related(target, fmt::format("On {}", element_text(target))));
      if (!reporter) return;
      const Element& source = stack.empty() ? static_cast<const Element&>(*condition) : *stack.back();
      reporter(source, std::move(args), stack, format, format_args);
    };
    const std::optional<Value> value =
        compiler.evaluate_filter(target, FilterOptions{condition, input.stdlib, false}, Compiler::Reporter(forward));
    if (!value) continue;
    if (!value->is_bool()) {
      if (reporter) {
        DiagnosticArgs args;
        args.segment = NodeSegment{condition, {}};
        args.code = "type-error";
        args.severity = DiagnosticSeverity::Error;
        args.source = source_name();
        args.related_information.push_back(related(*condition, fmt::format("Evaluated to {} instead", *value)));
        args.related_information.push_back(related(target, fmt::format("On {}", element_text(target))));
        reporter(*condition, std::move(args), {}, "Filter expression did not evaluate to a boolean", {});
      }
    }
    if (!is_truthy(*value)) return false;
  }
  return true;
}

}  // namespace vorlan::sysml::vm
