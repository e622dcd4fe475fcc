// The configuration record of `vorlan.toml`, `vorlan.user.toml` and the
// user-level file, with its defaults and its decoder.
//
// Readers of the record: the command line (`std`, `tarmel-dir`, `include`,
// `exclude`, `lsp.completion-limit`, `lsp.edit`, `telemetry.crash-reports`,
// `format`), the lint-rule registry (`lint`), the language server and its
// inlay hints (`lsp`). A default-constructed `Config` holds every default;
// an optional that is not engaged means "no file said", and the reader's own
// default applies.
//
// Decoding several documents into one record: each key keeps the value of
// the last document that sets it, a table in a later document changes only
// the keys it holds, `include` is replaced by the last document that has it
// and `exclude` accumulates the entries of all documents in order.
#pragma once

#include <array>
#include <cstdint>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conf/format_options.hpp"

namespace vorlan::sysml::conf {

/// Severity of a lint rule; `Off` leaves the rule out.
enum class DiagnosticSeverity : std::uint8_t { Error, Warning, Information, Hint, Off };
/// Type that a multiplicity bound's result is checked against.
enum class MultiplicityBoundType : std::uint8_t { Integer, Natural };
/// Document tiers treated as editable (rename, diagnostics).
enum class Edit : std::uint8_t { All, External, Project };
/// Switch of an inlay-hint group: `Explicit` hides the group's own hints but
/// leaves its nested options in force.
enum class Toggle : std::uint8_t { On, Off, Explicit };
enum class NameHintPreference : std::uint8_t { Both, PreferRegular, PreferShort, Shortest, Longest, Off };
/// Whether crash reports are uploaded.
enum class CrashTelemAction : std::uint8_t { Ignore, Upload };

struct Lint {
  std::optional<DiagnosticSeverity> standard_library_package;
  std::optional<MultiplicityBoundType> multiplicity_range_bound_result_types;
  friend bool operator==(const Lint&, const Lint&) = default;
};

struct EffectiveNameHints {
  Toggle toggle = Toggle::On;
  NameHintPreference features = NameHintPreference::Both;
  NameHintPreference parameters = NameHintPreference::Both;
  friend bool operator==(const EffectiveNameHints&, const EffectiveNameHints&) = default;
};

struct RefHint {
  Toggle toggle = Toggle::On;
  friend bool operator==(const RefHint&, const RefHint&) = default;
};

struct ConstantHint {
  Toggle toggle = Toggle::On;
  friend bool operator==(const ConstantHint&, const ConstantHint&) = default;
};

struct ImpliedRedefinitionHints {
  Toggle toggle = Toggle::On;
  bool end = true;
  bool argument = true;
  friend bool operator==(const ImpliedRedefinitionHints&, const ImpliedRedefinitionHints&) = default;
};

struct ImpliedHeritageHints {
  Toggle toggle = Toggle::On;
  bool standard_library = true;
  bool cross_subsettings = true;
  bool anonymous = true;
  ImpliedRedefinitionHints redefinitions;
  friend bool operator==(const ImpliedHeritageHints&, const ImpliedHeritageHints&) = default;
};

/// Fifteen one-byte fields in one block.
struct InlayHints {
  Toggle toggle = Toggle::On;
  bool expose_visibility = true;
  bool membership_import_names = true;
  EffectiveNameHints effective_names;
  RefHint ref;
  ConstantHint constant;
  ImpliedHeritageHints implicit_specializations;
  friend bool operator==(const InlayHints&, const InlayHints&) = default;
};
static_assert(sizeof(InlayHints) == 15, "the inlay-hint tree is fifteen one-byte fields");

struct Lsp {
  /// Completion items per answer; 0 means no limit.
  std::uint64_t completion_limit = 256;
  Edit edit = Edit::Project;
  InlayHints inlay_hints;
  friend bool operator==(const Lsp&, const Lsp&) = default;
};

struct Telemetry {
  std::optional<CrashTelemAction> crash_reports;
  friend bool operator==(const Telemetry&, const Telemetry&) = default;
};

using StringList = std::pmr::vector<std::pmr::string>;

struct Config {
  std::optional<std::pmr::string> std;         ///< the standard-library directory
  std::optional<std::pmr::string> tarmel_dir;  ///< the package manager's `.tarmel` directory
  std::optional<StringList> include;           ///< extra files and directories (paths or globs)
  std::optional<StringList> exclude;           ///< left out of discovery (paths or globs)
  Lint lint;
  Lsp lsp;
  Telemetry telemetry;
  Format format;
  friend bool operator==(const Config&, const Config&) = default;
};

/// The key table of `Config` (and through it of every nested record): for
/// listings of the keys and for walks over a record's members.
[[nodiscard]] const toml::RecordSpec& config_spec() noexcept;

/// Decodes one parsed document into `target`: the root must be a table;
/// keys are visited in schema order and the first error ends decoding
/// (fields written before it stay written; the loader discards the record).
[[nodiscard]] toml::Status decode_config(Config& target, const ::toml::node& root);

}  // namespace vorlan::sysml::conf

namespace vorlan::toml {

template <>
struct EnumNames<sysml::conf::DiagnosticSeverity> {
  static constexpr std::array<std::string_view, 5> names = {"error", "warning", "information", "hint", "off"};
};
template <>
struct EnumNames<sysml::conf::MultiplicityBoundType> {
  static constexpr std::array<std::string_view, 2> names = {"integer", "natural"};
};
template <>
struct EnumNames<sysml::conf::Edit> {
  static constexpr std::array<std::string_view, 3> names = {"all", "external", "project"};
};
template <>
struct EnumNames<sysml::conf::Toggle> {
  static constexpr std::array<std::string_view, 3> names = {"on", "off", "explicit"};
};
template <>
struct EnumNames<sysml::conf::NameHintPreference> {
  static constexpr std::array<std::string_view, 6> names = {"both",     "prefer-regular", "prefer-short",
                                                            "shortest", "longest",        "off"};
};
template <>
struct EnumNames<sysml::conf::CrashTelemAction> {
  static constexpr std::array<std::string_view, 2> names = {"ignore", "upload"};
};

}  // namespace vorlan::toml
