// The part of the validation framework a build runs: rules with their
// description (code, scope, timing), the context a rule runs with, and the
// registry that hands a build's rule collection the rules fitting the
// schedule's validation timing.
//
// - A rule's scope (`phase`) says where it runs: 1 per document, in chunks
//   that several workers run at once; any other value once per document in
//   the final validation task. Its timing (`cost`) is the lowest
//   `ValidationTiming` at which it runs.
// - Rules report through their context: `vreport` completes the arguments
//   (the code, its link, the source), checks that the location lies in the
//   validated document, and hands the diagnostic, still without its
//   message, to the reporter the build installed, which makes the
//   `Diagnostic` and files it with the document's results.
// - A rule may report under further codes besides its main one; each code
//   has its own link (made once, when the rule object is made) and text.
// - Rule objects do not change after registration and validate many
//   documents at once; each run has a context of its own.
// - A registry is filled before any other thread sees it; afterwards it is
//   only read, under its lock's shared mode (`collect`).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <memory_resource>
#include <optional>
#include <shared_mutex>
#include <span>
#include <stop_token>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include <boost/container/small_vector.hpp>
#include <fmt/format.h>

#include "basic_parser/ast/document.hpp"
#include "basic_parser/diagnostic.hpp"
#include "basic_parser/pipeline/pipeline_stages.hpp"
#include "core/any_cast.hpp"
#include "core/contract.hpp"
#include "core/intrusive_refcount.hpp"
#include "core/shared_mutex.hpp"
#include "core/string_id.hpp"

namespace vorlan {

/// A further code of a rule. Rules keep these in static storage.
struct ValidationRuleCode {
  StringID code;
  /// A fixed link; unset (or the empty name) lets the registry make one.
  std::optional<StringID> code_description;
  /// The code's Markdown text, in static storage.
  std::string_view documentation;
};

/// What a rule is: its codes, its texts, and where and when it runs.
struct ValidationRuleInfo {
  /// The main code, kebab case ("import-explicit-visibility").
  StringID code;
  /// The diagnostic source.
  std::optional<StringID> source;
  /// The scope: 1 runs per document in parallel chunks; any other value in
  /// the final validation task.
  std::uint8_t phase = 1;
  /// The lowest `ValidationTiming` at which the rule runs.
  std::uint8_t cost = 0;
  /// A fixed link for the main code; unset lets the registry make one.
  std::optional<StringID> code_description;
  /// Further codes the rule reports under; static storage.
  std::span<const ValidationRuleCode> codes;
  /// The main code's Markdown text, in static storage.
  std::string_view documentation;
};

/// What a code lookup answers: the code, its link, its text.
struct ValidationCodeRecord {
  StringID code;
  std::optional<StringID> link;
  std::string_view documentation;
};

/// A code's documentation link, if any.
using ValidationLinkFunction = std::function<std::optional<StringID>(const StringID& code)>;

/// The kinds a rule visits, as a bit set over the model's kind numbers
/// (bit k of word k / 64). This layer does not know the kinds; the rule
/// layer fills and reads it.
using ValidationKindWords = std::array<std::uint64_t, 4>;

/// Where a rule's reports go: (context, document, arguments moved from,
/// format string, arguments). Installed by the build; two words.
struct ValidationReporter {
  using Function = void (*)(void* context, const Ref<BasicDocument>& document, DiagnosticArgs&& args,
                            fmt::string_view format, fmt::format_args format_args);
  void* context = nullptr;
  Function function = nullptr;
};

class ValidationRule;

/// What a rule runs with, one per run of a rule over a document.
struct BasicValidationContext {
  const ValidationRule* rule = nullptr;
  ValidationTiming timing = ValidationTiming::OnType;
  Ref<BasicDocument> document;
  ValidationReporter reporter;
  std::stop_token stop_token;
  /// The language's validation data; rules cast it back with a type check.
  ErasedRef data;
  /// Scratch memory of the running thread; never null.
  std::pmr::memory_resource* resource = nullptr;

  /// Completes the arguments and hands the diagnostic to the reporter:
  /// without a code, the rule's main code; a code description and a source
  /// from the rule when the arguments have none (a further code takes its
  /// own link). A node location in another document than `document` is a
  /// contract failure. User text belongs in the arguments, never in the
  /// format string.
  void vreport(DiagnosticArgs&& args, fmt::string_view format, fmt::format_args format_args) const;
  template <typename... Args>
  void report(DiagnosticArgs&& args, fmt::format_string<Args...> format, Args&&... format_args) const {
    vreport(std::move(args), format, fmt::make_format_args(format_args...));
  }
  /// Rules may end early when this is true.
  [[nodiscard]] bool stop_requested() const noexcept { return stop_token.stop_requested(); }
  [[nodiscard]] const ErasedRef& data_any() const noexcept { return data; }
  /// The validated document; the context must have one.
  [[nodiscard]] BasicDocument& document_ref() const noexcept {
    VORLAN_PRECONDITION(document.get() != nullptr);
    return *document;
  }
};

/// Whether every node location of `args` lies in `document` (an explicit
/// segment always does).
[[nodiscard]] bool assert_diagnostic_args(const DiagnosticArgs& args, const BasicDocument& document) noexcept;

/// Ends the process unless `document` holds a model of type `M`.
template <typename M>
void assert_document_type(const BasicDocument& document) noexcept {
  VORLAN_POSTCONDITION(typeid(M) == document.model_type());
}

/// The typed handle rule checks receive by value; each model type
/// specializes it with its `data()` (the rule layer of the model).
template <typename Traits>
class ValidationContext;

/// The rule base: a description, the kinds it visits, one link per code,
/// and a check over a context's document.
class ValidationRule {
 public:
  using Links = boost::container::small_vector<StringID, 4>;

  /// No kinds; every code without link unless the info fixes one.
  explicit ValidationRule(ValidationRuleInfo info);
  /// Links in code order (main code first): the info's fixed link when set
  /// and not empty, else `link`'s answer when it has one, else none.
  ValidationRule(ValidationRuleInfo info, const ValidationKindWords& kinds, const ValidationLinkFunction& link);
  ValidationRule(const ValidationRule&) = delete;
  ValidationRule& operator=(const ValidationRule&) = delete;
  virtual ~ValidationRule() = default;

  [[nodiscard]] const ValidationRuleInfo& info() const noexcept { return info_; }
  [[nodiscard]] const StringID& code() const noexcept { return info_.code; }
  /// 1: per document in parallel chunks; else: the final validation task.
  [[nodiscard]] std::uint8_t scope() const noexcept { return info_.phase; }
  /// The lowest `ValidationTiming` at which the rule runs.
  [[nodiscard]] std::uint8_t timing() const noexcept { return info_.cost; }
  [[nodiscard]] const ValidationKindWords& kinds() const noexcept { return kinds_; }
  /// One per code: the main code's first, then the further codes' in order;
  /// the empty name stands for "no link".
  [[nodiscard]] std::span<const StringID> links() const noexcept { return links_; }

  /// The record of a code: the first further code equal to `code` (by
  /// identity) with its link and text, else the main code's record,
  /// whatever was asked.
  [[nodiscard]] ValidationCodeRecord find_code(const StringID& code) const;
  /// The same, comparing the text.
  [[nodiscard]] ValidationCodeRecord find_code(std::string_view code) const;

  /// Runs the rule over `context.document`, reporting through the context.
  virtual void do_validate(const BasicValidationContext& context) const = 0;
  /// The rule's check object when `type` is its type, else null: the way
  /// to a rule's options through the base.
  [[nodiscard]] virtual const void* do_query_interface(const std::type_info& type) const noexcept;

 private:
  [[nodiscard]] ValidationCodeRecord record(std::size_t position) const;

  ValidationRuleInfo info_;
  ValidationKindWords kinds_{};
  Links links_;
};

/// The rules of one model type, by code. The first rule registered under a
/// code stays.
class ValidationRegistry {
 public:
  /// A code's documentation link, if any.
  using LinkFunction = ValidationLinkFunction;
  /// One registered code and the rule that holds it.
  struct CodeEntry {
    StringID code;
    std::shared_ptr<ValidationRule> rule;
  };

  explicit ValidationRegistry(const std::type_info& model_type, LinkFunction link = {});
  ValidationRegistry(const ValidationRegistry&) = delete;
  ValidationRegistry& operator=(const ValidationRegistry&) = delete;
  virtual ~ValidationRegistry();

  /// Registers `rule` under its main code unless a rule holds the code
  /// already; then the rule now under the main code under each of its
  /// further codes that no rule holds yet. Returns that rule.
  std::shared_ptr<ValidationRule> add(std::shared_ptr<ValidationRule> rule);
  /// The rule under a main or further code, or null.
  [[nodiscard]] std::shared_ptr<ValidationRule> find(const StringID& code) const;
  /// Rules (not codes) registered.
  [[nodiscard]] std::size_t size() const noexcept { return order_.size(); }
  /// The rules in registration order.
  [[nodiscard]] std::span<const std::shared_ptr<ValidationRule>> rules() const noexcept { return order_; }
  /// Every (code, rule) entry in registration order: a rule with further
  /// codes once per code it holds.
  [[nodiscard]] std::span<const CodeEntry> codes() const noexcept { return codes_; }

  /// Hands `executor` every rule whose timing is at most the executor's
  /// (none for `Never`), each once, in registration order. The caller holds
  /// `mutex()` shared.
  void collect(ValidationExecutor& executor) const;

  /// The registry's lock: the no-op lock unless a protected form says
  /// otherwise.
  [[nodiscard]] virtual SharedMutexRef mutex() const noexcept;
  [[nodiscard]] const std::type_info& model_type() const noexcept { return *model_type_; }
  [[nodiscard]] const LinkFunction& link_function() const noexcept { return link_; }

 private:
  LanguageMap<std::shared_ptr<ValidationRule>> rules_;
  // Registration order: what `collect` walks, so that every build gets its
  // rules in one order.
  std::vector<std::shared_ptr<ValidationRule>> order_;
  std::vector<CodeEntry> codes_;
  const std::type_info* model_type_;
  LinkFunction link_;
};

/// A registry with a lock of its own (`std::shared_mutex` for registries
/// that builds share, `noop_mutex` for one thread).
template <typename Mutex>
  requires SharedLockable<Mutex>
class ProtectedValidationRegistry final : public ValidationRegistry {
 public:
  using ValidationRegistry::ValidationRegistry;
  [[nodiscard]] SharedMutexRef mutex() const noexcept override { return SharedMutexRef(mutex_); }

 private:
  mutable Mutex mutex_;
};

/// An empty registry of documents of model `Traits`, guarded by a
/// `std::shared_mutex`: what a pipeline validates with until the rule layer
/// fills its registries (`add_validation_rules`).
template <typename Traits>
[[nodiscard]] std::shared_ptr<ValidationRegistry> make_empty_registry() {
  return std::make_shared<ProtectedValidationRegistry<std::shared_mutex>>(typeid(Traits));
}

}  // namespace vorlan
