#include "sema/element_filter.hpp"

#include <string>
#include <utility>

#include <boost/container/small_vector.hpp>

#include "basic_parser/ast/document.hpp"
#include "basic_parser/cst_node.hpp"
#include "basic_parser/linking/basic_linker.hpp"
#include "sema/evaluator.hpp"
#include "sema/linker.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/operators.hpp"

namespace vorlan::sysml::sema {

namespace {

// The classification and cast operators: a failure inside one of them is
// most likely a name the filter hides from itself. `@@` is not one of them.
static_assert(std::to_underlying(Operator::IsType) == 12 && std::to_underlying(Operator::HasType) == 13 &&
              std::to_underlying(Operator::At) == 14 && std::to_underlying(Operator::AtAt) == 15 &&
              std::to_underlying(Operator::As) == 16 && std::to_underlying(Operator::Meta) == 17);

bool is_classification(const Element* element) noexcept {
  if (element == nullptr || !class_kinds::OperatorExpression.contains(element->type_id())) return false;
  switch (static_cast<const OperatorExpression&>(*element).operator_kind()) {
    case Operator::IsType: case Operator::HasType: case Operator::At: case Operator::As: case Operator::Meta:
      return true;
    default:
      return false;
  }
}

struct ElementFilter {
  Linker* linker;
  const Evaluator* evaluator;

  bool operator()(const Element& element, std::span<Element* const> conditions) const {
    if (conditions.empty()) return true;
    boost::container::small_vector<const Expression*, 4> expressions;
    for (const Element* condition : conditions) {
      if (condition != nullptr && class_kinds::Expression.contains(condition->type_id())) {
        expressions.push_back(static_cast<const Expression*>(condition));
      }
    }
    if (expressions.empty()) return true;
    const ResolutionContext* context = linker->current_context();
    const auto report = [&](const Element& source, DiagnosticArgs&& diagnostic, std::span<const Element* const> stack,
                            fmt::string_view format, fmt::format_args args) {
      if (context == nullptr) return;
      report_filter_diagnostic(*context, source, std::move(diagnostic), stack, format, args);
    };
    return evaluator->evaluate_filter_conditions(
        element, std::span<const Expression* const>(expressions.data(), expressions.size()), linker->library,
        EvaluationReporter(report));
  }
};

}  // namespace

ScopeQuery::Filter make_element_filter(Linker& linker, const Evaluator& evaluator) {
  return ElementFilter{&linker, &evaluator};
}

void report_filter_diagnostic(const ResolutionContext& context, const Element& source, DiagnosticArgs&& diagnostic,
                              std::span<const Element* const> stack, fmt::string_view format, fmt::format_args args) {
  // The evaluator's own message, where it arose, leads the related entries.
  DiagnosticArgs located;
  located.segment = diagnostic.segment;
  const Diagnostic own = Diagnostic::with_message(std::move(located), format, args);
  DiagnosticRelatedInformation first;
  if (const BasicDocument* document = source.document_ptr()) first.location = document->url();
  first.segment = own.segment;
  first.message = own.message;
  diagnostic.related_information.insert(diagnostic.related_information.begin(), std::move(first));

  fmt::string_view message = "Invalid filter expression encountered while attempting to resolve a name";
  if (!stack.empty() && is_classification(stack.back())) {
    diagnostic.code = std::string_view("filter-reference");
    diagnostic.severity = DiagnosticSeverity::Warning;
    message = "Filter expression potentially references a name that is filtered by the expression";
  }

  // Re-targeted to the name segment being resolved.
  if (context.document != nullptr && context.key != nullptr) {
    if (const ReferenceSegment* segment = context.document->segment_at(context.key->segment)) {
      if (const std::optional<CstNode> cst = from_raw_cst(segment->node)) {
        diagnostic.segment = DocumentSegment::from_cst(*cst);
      }
    }
  }
  context.reporter(context.key != nullptr ? context.key->reference : 0, std::move(diagnostic), message, {});
}

}  // namespace vorlan::sysml::sema
