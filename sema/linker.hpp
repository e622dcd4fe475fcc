// Semantic analysis as the pipeline reaches it: the `Linker`, which resolves
// qualified names segment by segment in scopes and falls back to the static
// index, and the `SemaWorker`, which analyses the documents of one slice
// together on one explicit work stack.
//
// The linker
// - The first segment of a reference is looked up in the scopes around its
//   holder, innermost first (`relationship_scope_for_linking`, then the
//   enclosing namespaces, then, where the model stops short of the root,
//   the namespaces the syntax tree encloses it in), then in the static
//   index; a name written with `$` goes to the index at once. A
//   redefinition's target is looked up in the general types of the
//   redefining feature's owner first, never among that owner's own members.
// - Each further segment is looked up among the public members of what the
//   previous one named.
// - The final result is applied to the holder relationship through
//   `apply_reference_to`; every failure is a "reference-error" diagnostic
//   on the failing segment.
// - Records whose holder is the placeholder namespace (names inside syntax
//   errors) are never resolved nor applied: placeholders refuse writes.
//
// Threads: a linker, its scope query and its cursor serve one thread at a
// time; the index is read under its own locks; the caller holds the slice's
// documents locked and the library cache shared.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>

#include "basic_parser/ast/static_index.hpp"
#include "basic_parser/linking/basic_linker.hpp"
#include "basic_parser/pipeline/pipeline_stages.hpp"
#include "basic_parser/tree_sitter.hpp"
#include "sysml.model/document.hpp"
#include "sysml.model/references.hpp"
#include "sysml.model/sema_state.hpp"
#include "sysml.stdlib/cached.hpp"

namespace vorlan::sysml {

using SysMLStaticIndex = StaticIndex<SysMLTraits>;

class ScopeQuery;
class Membership;
class Relationship;
namespace sema {
class Evaluator;
}

/// Resolves qualified names in scopes, falling back to the static index.
class Linker final : public vorlan::Linker<Linker, SysMLTraits> {
 public:
  explicit Linker(std::shared_ptr<SysMLStaticIndex> index);
  ~Linker() override;

  [[nodiscard]] const SysMLStaticIndex& index() const noexcept { return *index_; }
  [[nodiscard]] std::shared_ptr<SysMLStaticIndex> index_ptr() const { return index_; }
  [[nodiscard]] ScopeQuery& scope_query() noexcept { return *query_; }
  /// The resolution whose scope query is running (the element filter
  /// reports through it), or null before the first one.
  [[nodiscard]] const ResolutionContext* current_context() const noexcept { return current_context_; }

  /// The library cache of the running analysis, or null; only
  /// `Base::Anything` is read (the start of a local lookup without scope).
  const stdlib::Cached* library = nullptr;

  /// Applies an already known target to reference `reference` of the
  /// document without resolving its segments; the element applied, or null.
  Element* apply_reference_at(LinkReporter reporter, SysMLDocument& document, Element& target,
                              ReferenceID reference);

 protected:
  std::optional<ResolvedLink> do_resolve_reference(TypedNode start, const ResolutionContext& context) override;
  std::optional<ResolvedLink> do_resolve_membership_reference(TypedNode previous,
                                                              const ResolutionContext& context) override;
  std::optional<ResolvedLink> do_resolve_path(TypedNode holder, TypedNode target, ReferenceDescription description,
                                              const ResolutionContext& context) override;

 private:
  std::optional<ResolvedLink> member_lookup(const Element& previous, const ResolutionContext& context,
                                            bool skip_own_members);
  std::optional<ResolvedLink> global_lookup(const ResolutionContext& context);
  std::optional<ResolvedLink> result_from(const Membership& membership, const ResolutionContext& context);
  void report_not_found(const ResolutionContext& context);

  std::shared_ptr<SysMLStaticIndex> index_;
  std::unique_ptr<ScopeQuery> query_;
  std::optional<tree_sitter::TreeCursor> cursor_;
  const ResolutionContext* current_context_ = nullptr;
};

/// Whether an element of this kind gets a post transformation: the kinds
/// under `Feature`.
[[nodiscard]] bool is_feature_kind(Types kind) noexcept;

class Feature;
/// Whether the feature takes its type from its value expression: it has a
/// value and declares no specialisation of its own (a directed feature that
/// redefines only when it is the variable of a for loop).
[[nodiscard]] bool may_type_from_value(const Feature& feature) noexcept;

/// Records in the redefining feature's owning type that the redefined
/// feature's names are redefined from the type that owns it, so that name
/// lookups in the type and its subtypes pass over the redefined member.
void register_redefinition(Relationship& redefinition);

/// What one analysis runs with.
struct SemaContext {
  Linker& linker;
  /// Read under the cache's shared lock, held by the caller.
  const stdlib::Cached& cache;
  SemaReporter reporter;
  /// Evaluates model expressions (bounds, semantic metadata, import
  /// filters); null: the null evaluator (`sema/evaluator.hpp`).
  const sema::Evaluator* evaluator = nullptr;
};

/// The analysis of one stage object (one worker slot).
class SemaWorker {
 public:
  class Impl;
  /// Test hook: called before each element's semantic rules are applied.
  using ResolveHook = std::function<void(const Element&)>;

  SemaWorker();
  SemaWorker(SemaWorker&&) noexcept;
  SemaWorker& operator=(SemaWorker&&) noexcept;
  ~SemaWorker();

  /// Resolves the documents together, applies the implicit specialisations
  /// and the semantic rules, and reports each diagnostic with its document's
  /// position in `documents`.
  void run(const SemaContext& context, std::span<const Ref<SysMLDocument>> documents, std::stop_token token);
  void set_resolve_hook(ResolveHook hook);

 private:
  std::unique_ptr<Impl> impl_;
};

/// Returns the document to `Indexed`: every resolved reference of the model
/// is put back to its placeholder (a holder found holding something else is
/// handed to `handler`), the links of its table are released, what analysis
/// implied is removed and every element's state goes back to `none`.
void reset_all_references_with(SysMLDocument& document, BasicLinker& linker,
                               const std::function<void(const UnexpectedDifferentReference&)>& handler);
template <typename Handler>
void reset_all_references(SysMLDocument& document, BasicLinker& linker, Handler&& handler) {
  reset_all_references_with(document, linker,
                            [&](const UnexpectedDifferentReference& error) { handler(error); });
}

}  // namespace vorlan::sysml
