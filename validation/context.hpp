// The typed context rule checks receive, and the process-wide switch that
// widens one rule to the relationships semantic analysis implied.
//
// A `ValidationContext<SysMLTraits>` is a handle (one pointer) to the
// framework's `BasicValidationContext` of the running rule: checks take it
// by value. It lives as long as that context, one rule run over one
// document on one thread.
#pragma once

#include <memory_resource>
#include <utility>

#include <fmt/format.h>

#include "basic_parser/pipeline/validation.hpp"
#include "sema/pipeline.hpp"
#include "sysml.model/document.hpp"

namespace vorlan {

template <>
class ValidationContext<sysml::SysMLTraits> {
 public:
  explicit ValidationContext(const BasicValidationContext& base) noexcept : base_(&base) {}

  /// The language's validation data; data of another type is a contract
  /// failure ("Invalid cast attempted from {} to {}").
  [[nodiscard]] const sysml::ValidationData& data() const noexcept { return base_->data.get<sysml::ValidationData>(); }
  /// The validated document (its model type was checked when the run
  /// began).
  [[nodiscard]] const sysml::GeneratedDocument& document() const noexcept {
    return static_cast<const sysml::GeneratedDocument&>(base_->document_ref());
  }
  [[nodiscard]] bool stop_requested() const noexcept { return base_->stop_requested(); }
  [[nodiscard]] std::pmr::memory_resource* resource() const noexcept { return base_->resource; }
  [[nodiscard]] const BasicValidationContext& basic() const noexcept { return *base_; }
  [[nodiscard]] const ValidationRule& rule() const noexcept { return *base_->rule; }

  void vreport(DiagnosticArgs&& args, fmt::string_view format, fmt::format_args format_args) const {
    base_->vreport(std::move(args), format, format_args);
  }
  /// Reports with fmt's checked format string; elements print as their
  /// paths, user text only ever travels as an argument.
  template <typename... Args>
  void report(DiagnosticArgs&& args, fmt::format_string<Args...> format, Args&&... format_args) const {
    vreport(std::move(args), format, fmt::make_format_args(format_args...));
  }

 private:
  const BasicValidationContext* base_;
};

}  // namespace vorlan

namespace vorlan::sysml {

using ModelValidationContext = ValidationContext<SysMLTraits>;

/// Whether `VORLAN_VALIDATE_IGNORED` was set (to any value, empty included)
/// when this was first called; the answer never changes afterwards.
[[nodiscard]] bool validate_ignored() noexcept;

}  // namespace vorlan::sysml
