// The language-independent half of name resolution.
//
// A parsed document keeps one record per qualified name of its text, with
// one segment per name part (`A::B::c`). `BasicLinker` walks those records
// and resolves each one segment by segment through three operations the
// language's linker supplies: the first segment in the scopes around the
// holder, each further segment in the previous result, and the final step
// that hands the last result to the holder. It records the target of every
// segment and the outcome of every reference in the document's table, keeps
// the documents involved alive and registers cross-document links with the
// target's document.
//
// Words written into the table:
// - The reference state (`ReferenceState`, bits 1-2 of the record's `flag`
//   byte, whose bit 0 the builder sets for a name inside a syntax error):
//   unresolved, resolved (the record's `target` holds the final result) or
//   failed. The failing segment of a failed reference is the first of its
//   segments without a target (the last one when every segment resolved and
//   the final step failed): segments resolve in order and the first failure
//   ends the reference.
// - `ReferenceSegment::link`: `LinkTag::counted` when the target's document
//   counts the link, `LinkTag::untracked` when it does not track references
//   (`ReferenceTracking::Off`); releasing turns either into
//   `LinkTag::released`, keeping the link data.
//
// Counts: a resolved reference whose target lies in another document holds
// one count on that document; so does each resolved segment, and a counted
// segment's target document holds one count on the linking document until
// the link is released (the document's message protocol).
//
// Threads: the linker has no state. Linking writes the document's own table
// and posts to the target documents' queues; the caller holds the documents
// of a slice locked.
#pragma once

#include <cstdint>
#include <optional>
#include <stop_token>

#include <fmt/format.h>

#include "basic_parser/ast/document.hpp"
#include "basic_parser/ast/parse_result.hpp"
#include "basic_parser/diagnostic.hpp"
#include "core/string_id.hpp"

namespace vorlan {

class BasicAstNode;

/// What the linker made of a reference record.
enum class ReferenceState : std::uint8_t { unresolved = 0, resolved = 1, failed = 2 };

[[nodiscard]] constexpr ReferenceState reference_state(const ReferenceRecord& record) noexcept {
  return static_cast<ReferenceState>((record.flag >> 1) & 3);
}
constexpr void set_reference_state(ReferenceRecord& record, ReferenceState state) noexcept {
  record.flag = static_cast<std::uint8_t>((record.flag & ~6u) | (static_cast<unsigned>(state) << 1));
}
/// The segment a failed reference failed at (see above); its first segment
/// for a reference without segments.
[[nodiscard]] std::uint32_t failed_segment(const BasicDocument& document, const ReferenceRecord& record) noexcept;

/// The segment being resolved: its name (a counted copy), the index of its
/// reference and its own index in the document's segment table.
struct SegmentKey {
  StringID name;
  std::uint32_t reference = 0;
  std::uint32_t segment = 0;
};

/// Where diagnostics leave the linker: the function receives the user data,
/// the index of the reference, the prepared diagnostic, a format string and
/// its arguments; it formats and files the message.
struct LinkReporter {
  using Function = void (*)(void* user, std::uint32_t reference, DiagnosticArgs&& args, fmt::string_view format,
                            fmt::format_args format_args);
  void* user = nullptr;
  Function function = nullptr;

  void operator()(std::uint32_t reference, DiagnosticArgs&& args, fmt::string_view format,
                  fmt::format_args format_args) const {
    if (function != nullptr) function(user, reference, std::move(args), format, format_args);
  }
};

/// Passed with every call of a language operation.
struct ResolutionContext {
  BasicDocument* document = nullptr;
  const SegmentKey* key = nullptr;
  LinkReporter reporter;
};

/// A node with its kind byte.
struct TypedNode {
  std::uint8_t kind = 0;
  BasicAstNode* node = nullptr;
};

/// A resolved segment or target with its link data (the language's own).
struct ResolvedLink {
  BasicAstNode* target = nullptr;
  ReferenceMetadata link;
};

/// What the final step is told of the reference: the kind it must resolve
/// to and its index.
struct ReferenceDescription {
  std::uint8_t expected_kind = 0;
  ReferenceID reference;
};

class BasicLinker {
 public:
  BasicLinker() = default;
  BasicLinker(const BasicLinker&) = delete;
  BasicLinker& operator=(const BasicLinker&) = delete;
  virtual ~BasicLinker() = default;

  /// Resolves every reference of the document still unresolved, in table
  /// order, stopping before the next one once `stop` (optional) is
  /// requested. A document without a table is left alone.
  virtual void resolve_references(LinkReporter reporter, BasicDocument& document, const std::stop_token* stop);
  /// Drops every link of the document's table: segments unlinked and
  /// released, references back to unresolved, their counts dropped.
  virtual void release_dependency_links(BasicDocument& document);

  /// Resolves reference `index` of the document; the target, or null. A
  /// reference without segments is not touched.
  BasicAstNode* resolve_reference_at(LinkReporter reporter, BasicDocument& document, std::uint32_t index);
  /// One call of the first-segment operation (context document: the
  /// start's document), its result recorded.
  std::optional<TypedNode> resolve_first_segment(LinkReporter reporter, TypedNode start, const SegmentKey& key);
  /// One call of the next-segment operation, its result recorded.
  std::optional<TypedNode> resolve_next_segment(LinkReporter reporter, BasicDocument& document, TypedNode start,
                                                const SegmentKey& key);
  /// The final step of reference `index`: `holder` is the referencing
  /// element, `target` the last segment's result.
  BasicAstNode* resolve_target(LinkReporter reporter, BasicDocument& document, TypedNode holder, TypedNode target,
                               ReferenceDescription description, std::uint32_t index);
  /// The element that holds reference `index`; empty without a table or
  /// out of range.
  [[nodiscard]] static std::optional<TypedNode> referencing_element(const BasicDocument& document,
                                                                    std::uint32_t index) noexcept;

  /// Reports "reference-error" at the context's segment.
  template <typename... Args>
  static void report_reference_error(const ResolutionContext& context, fmt::format_string<Args...> format,
                                     Args&&... args) {
    report_error_args(context, static_cast<fmt::string_view>(format), fmt::make_format_args(args...));
  }
  static void report_error_args(const ResolutionContext& context, fmt::string_view format,
                                fmt::format_args args);

 protected:
  virtual std::optional<ResolvedLink> do_resolve_reference(TypedNode start, const ResolutionContext& context) = 0;
  virtual std::optional<ResolvedLink> do_resolve_membership_reference(TypedNode previous,
                                                                      const ResolutionContext& context) = 0;
  /// Hands the last segment's result to the holder; the element applied.
  virtual std::optional<ResolvedLink> do_resolve_path(TypedNode holder, TypedNode target,
                                                      ReferenceDescription description,
                                                      const ResolutionContext& context) = 0;

 private:
  // Stores the result for segment `key.segment` of the document's table, or
  // fails the reference there.
  std::optional<TypedNode> record_segment(BasicDocument& document, const SegmentKey& key,
                                          const std::optional<ResolvedLink>& result);
};

/// The typed layer over a language's traits: the SysML linker derives from
/// `Linker<sysml::Linker, sysml::SysMLTraits>`.
template <typename Derived, typename Traits>
class Linker : public BasicLinker {
 public:
  using traits_type = Traits;
};

}  // namespace vorlan
