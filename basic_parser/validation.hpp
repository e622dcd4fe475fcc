// The part of the validation framework a build runs: rules with their
// description (code, scope, timing), the context a rule runs with, and the
// registry that hands a build's rule collection the rules fitting the
// schedule's validation timing.
//
// - A rule's scope (`phase`) says where it runs: 1 per document, in chunks
//   that several workers run at once; any other value once per document in
//   the final validation task. Its timing (`cost`) is the lowest
//   `ValidationTiming` at which it runs.
// - Rules report through their context: the context hands every diagnostic,
//   still without its message, to the reporter the build installed, which
//   makes the `Diagnostic` and files it with the document's results.
// - Rule objects do not change after registration and validate many
//   documents at once; each run has a context of its own.
// - A registry is filled before any other thread sees it; afterwards it is
//   only read, under its lock's shared mode (`collect`).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <memory_resource>
#include <optional>
#include <shared_mutex>
#include <stop_token>
#include <typeinfo>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "basic_parser/ast/document.hpp"
#include "basic_parser/diagnostic.hpp"
#include "basic_parser/pipeline_stages.hpp"
#include "core/any_cast.hpp"
#include "core/intrusive_refcount.hpp"
#include "core/shared_mutex.hpp"
#include "core/string_id.hpp"

namespace vorlan {

namespace conf {
struct Lint;  // the lint section of the configuration
}

/// What a rule is: its main code and where and when it runs.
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
};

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

  /// Hands one diagnostic to the reporter. User text belongs in the
  /// arguments, never in the format string.
  void vreport(DiagnosticArgs&& args, fmt::string_view format, fmt::format_args format_args) const {
    reporter.function(reporter.context, document, std::move(args), format, format_args);
  }
  template <typename... Args>
  void report(DiagnosticArgs&& args, fmt::format_string<Args...> format, Args&&... format_args) const {
    vreport(std::move(args), format, fmt::make_format_args(format_args...));
  }
  /// Rules may end early when this is true.
  [[nodiscard]] bool stop_requested() const noexcept { return stop_token.stop_requested(); }
};

/// The rule base: a description and a check over a context's document.
class ValidationRule {
 public:
  explicit ValidationRule(ValidationRuleInfo info) noexcept : info_(std::move(info)) {}
  ValidationRule(const ValidationRule&) = delete;
  ValidationRule& operator=(const ValidationRule&) = delete;
  virtual ~ValidationRule() = default;

  [[nodiscard]] const ValidationRuleInfo& info() const noexcept { return info_; }
  [[nodiscard]] const StringID& code() const noexcept { return info_.code; }
  /// 1: per document in parallel chunks; else: the final validation task.
  [[nodiscard]] std::uint8_t scope() const noexcept { return info_.phase; }
  /// The lowest `ValidationTiming` at which the rule runs.
  [[nodiscard]] std::uint8_t timing() const noexcept { return info_.cost; }

  /// Runs the rule over `context.document`, reporting through the context.
  virtual void do_validate(const BasicValidationContext& context) const = 0;

 private:
  ValidationRuleInfo info_;
};

/// The rules of one model type, by code. The first rule registered under a
/// code stays.
class ValidationRegistry {
 public:
  /// A code's documentation link, if any.
  using LinkFunction = std::function<std::optional<StringID>(const StringID& code)>;

  explicit ValidationRegistry(const std::type_info& model_type, LinkFunction link = {});
  ValidationRegistry(const ValidationRegistry&) = delete;
  ValidationRegistry& operator=(const ValidationRegistry&) = delete;
  virtual ~ValidationRegistry();

  /// Registers `rule` under its main code unless a rule holds the code
  /// already; returns the rule registered under it.
  std::shared_ptr<ValidationRule> add(std::shared_ptr<ValidationRule> rule);
  [[nodiscard]] std::shared_ptr<ValidationRule> find(const StringID& code) const;
  [[nodiscard]] std::size_t size() const noexcept { return order_.size(); }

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

/// The registry of KerML documents of model `Traits`, guarded by a
/// `std::shared_mutex`. `lint` (may be null: the defaults) tunes the rules.
/// No rule is registered yet: the KerML rules come with the rules layer.
template <typename Traits>
[[nodiscard]] std::shared_ptr<ValidationRegistry> make_kerml_registry(const conf::Lint* lint = nullptr) {
  static_cast<void>(lint);
  return std::make_shared<ProtectedValidationRegistry<std::shared_mutex>>(typeid(Traits));
}

/// The same for SysML documents (the KerML rules and the SysML rules, once
/// there are rules).
template <typename Traits>
[[nodiscard]] std::shared_ptr<ValidationRegistry> make_sysml_registry(const conf::Lint* lint = nullptr) {
  static_cast<void>(lint);
  return std::make_shared<ProtectedValidationRegistry<std::shared_mutex>>(typeid(Traits));
}

}  // namespace vorlan
