#include "basic_parser/pipeline/validation.hpp"

#include <algorithm>

#include "basic_parser/ast/ast_node.hpp"
#include "core/contract.hpp"

namespace vorlan {

namespace {

/// Whether a code lookup's link names something: the empty name is "none".
std::optional<StringID> link_of(const StringID& link) {
  if (link.is_empty()) return std::nullopt;
  return link;
}

/// A code's link: the fixed one when set and not empty, else the link
/// function's answer, else the empty name.
StringID make_link(const StringID& code, const std::optional<StringID>& fixed, const ValidationLinkFunction& link) {
  if (fixed.has_value() && !fixed->is_empty()) return *fixed;
  if (link) {
    if (std::optional<StringID> made = link(code)) return std::move(*made);
  }
  return StringID();
}

}  // namespace

// ---------------------------------------------------------------------------
// ValidationRule

ValidationRule::ValidationRule(ValidationRuleInfo info) : ValidationRule(std::move(info), {}, {}) {}

ValidationRule::ValidationRule(ValidationRuleInfo info, const ValidationKindWords& kinds,
                               const ValidationLinkFunction& link)
    : info_(std::move(info)), kinds_(kinds) {
  links_.reserve(1 + info_.codes.size());
  links_.push_back(make_link(info_.code, info_.code_description, link));
  for (const ValidationRuleCode& code : info_.codes) links_.push_back(make_link(code.code, code.code_description, link));
}

ValidationCodeRecord ValidationRule::record(std::size_t position) const {
  VORLAN_CHECK_INDEX(position, links_.size());
  if (position == 0) return {info_.code, link_of(links_[0]), info_.documentation};
  const ValidationRuleCode& code = info_.codes[position - 1];
  return {code.code, link_of(links_[position]), code.documentation};
}

ValidationCodeRecord ValidationRule::find_code(const StringID& code) const {
  const auto it = std::ranges::find(info_.codes, code, &ValidationRuleCode::code);
  return record(it == info_.codes.end() ? 0 : 1 + static_cast<std::size_t>(it - info_.codes.begin()));
}

ValidationCodeRecord ValidationRule::find_code(std::string_view code) const {
  const auto it =
      std::ranges::find_if(info_.codes, [code](const ValidationRuleCode& entry) { return entry.code.view() == code; });
  return record(it == info_.codes.end() ? 0 : 1 + static_cast<std::size_t>(it - info_.codes.begin()));
}

const void* ValidationRule::do_query_interface(const std::type_info& /*type*/) const noexcept { return nullptr; }

// ---------------------------------------------------------------------------
// Reporting

bool assert_diagnostic_args(const DiagnosticArgs& args, const BasicDocument& document) noexcept {
  const BasicAstNode* node = std::visit(
      [](const auto& location) -> const BasicAstNode* {
        if constexpr (requires { location.node; }) {
          return location.node;
        } else {
          return nullptr;
        }
      },
      args.segment);
  return node == nullptr || node->document_ptr() == &document;
}

void BasicValidationContext::vreport(DiagnosticArgs&& args, fmt::string_view format,
                                     fmt::format_args format_args) const {
  VORLAN_PRECONDITION(rule != nullptr);
  // 1. The code: none given means the main code; a further code brings its
  //    own link, any other code keeps itself with the main code's link.
  ValidationCodeRecord record;
  if (const auto* text = std::get_if<std::string_view>(&args.code)) {
    if (text->empty()) {
      record = rule->find_code(rule->code());
      args.code = record.code;
    } else {
      record = rule->find_code(*text);
    }
  } else {
    record = rule->find_code(std::get<DiagnosticName>(args.code));
  }
  // 2. and 3. What the rule left empty.
  if (!args.code_description.has_value() && record.link.has_value()) {
    args.code_description = CodeDescription{std::move(*record.link)};
  }
  if (!args.source.has_value() && rule->info().source.has_value()) args.source = rule->info().source;
  // 4. The diagnostic itself lies in the validated document; related
  //    entries may point anywhere.
  VORLAN_POSTCONDITION_MSG(assert_diagnostic_args(args, this->document_ref()),
                           "Invalid diagnostic - segment node is from another document");
  reporter.function(reporter.context, document, std::move(args), format, format_args);
}

// ---------------------------------------------------------------------------
// ValidationRegistry

ValidationRegistry::ValidationRegistry(const std::type_info& model_type, LinkFunction link)
    : model_type_(&model_type), link_(std::move(link)) {}

ValidationRegistry::~ValidationRegistry() = default;

std::shared_ptr<ValidationRule> ValidationRegistry::add(std::shared_ptr<ValidationRule> rule) {
  VORLAN_PRECONDITION(rule != nullptr);
  auto [it, inserted] = rules_.try_emplace(rule->code(), rule);
  if (!inserted) return it->second;  // the first rule under a code stays
  codes_.push_back({rule->code(), rule});
  for (const ValidationRuleCode& code : rule->info().codes) {
    if (rules_.try_emplace(code.code, rule).second) codes_.push_back({code.code, rule});
  }
  order_.push_back(rule);
  return rule;
}

std::shared_ptr<ValidationRule> ValidationRegistry::find(const StringID& code) const {
  const auto it = rules_.find(code);
  return it == rules_.end() ? nullptr : it->second;
}

void ValidationRegistry::collect(ValidationExecutor& executor) const {
  const ValidationTiming timing = executor.timing();
  if (timing == ValidationTiming::Never) return;
  for (const std::shared_ptr<ValidationRule>& rule : order_) {
    if (rule->timing() <= static_cast<std::uint8_t>(timing)) executor.add_rule(rule);
  }
}

SharedMutexRef ValidationRegistry::mutex() const noexcept { return SharedMutexRef::noop(); }

}  // namespace vorlan
