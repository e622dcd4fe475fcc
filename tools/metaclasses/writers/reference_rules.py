"""generated/reference_rules.hpp: how references are written, reset and scoped, by kind."""

from __future__ import annotations

from metaclasses.closures import REFERENCE_PATHS, SCOPE_RULES
from metaclasses.cpp import camel_case, preamble
from metaclasses.table import Table

_PATH_DOCS = {
    "membership": "The member element of a membership (its own end, a slot's or the owner's row).",
    "namespace_import": "The imported namespace (the import's own end and the owner's row).",
    "membership_import": "The imported membership, never followed to its member.",
    "annotation": "The annotated element of an annotation (its own end and the about row).",
    "dependency": "A client or supplier row, appended on apply and removed on reset.",
    "type_relationship": "The source or target of a type relationship, typed by `source_end` and `target_end`.",
    "declared_target": "The target of a chaining, intersecting, unioning or differencing.",
}
_RULE_DOCS = {
    "self": "The element itself (elements that are no relationship).",
    "enclosing": "The namespace enclosing the element.",
    "membership": "The explicit scope of the owning namespace, else the climbed scope of the membership;\n"
                  "  /// linking first applies the transition-source rule.",
    "owner_namespace_argument": "The namespace enclosing the owner, flagged when it confines lookup to arguments.",
    "owner_scope": "The climbed scope of the owner; empty without owner.",
    "owner_namespace": "The namespace enclosing the owner.",
    "chaining": "The feature chained before, or the scope of the chain's first step.",
    "connector_end": "The namespace owning the connector of an end feature, else enclosing the owner.",
}


def render_reference_rules(t: Table) -> str:
    out = ["namespace vorlan::sysml {", ""]
    out.append("/// How a resolved reference is written into a relationship kind and taken")
    out.append("/// back (the table's `reference_path`).")
    out.append("enum class ReferencePath : std::uint8_t {")
    out.append("  /// No relationship kind, or an abstract one.")
    out.append("  None,")
    for p in REFERENCE_PATHS:
        out.append(f"  /// {_PATH_DOCS[p]}")
        out.append(f"  {camel_case(p)},")
    out.append("};")
    out.append("")
    out.append("/// Where the name a kind's element refers through is looked up (the table's")
    out.append("/// `scope_rule`).")
    out.append("enum class ScopeRule : std::uint8_t {")
    out.append("  /// Abstract kinds: no element has them.")
    out.append("  None,")
    for r in SCOPE_RULES:
        out.append(f"  /// {_RULE_DOCS[r]}")
        out.append(f"  {camel_case(r)},")
    out.append("};")
    out.append("")
    out.append("/// The reference facts of one kind.")
    out.append("struct ReferenceRules {")
    out.append("  ReferencePath path = ReferencePath::None;")
    out.append("  /// The type-relationship path: the classes the source and target ends")
    out.append("  /// hold, the first reported when a referent does not fit; Element otherwise.")
    out.append("  Types source_end = Types::Element;")
    out.append("  Types target_end = Types::Element;")
    out.append("  /// The placeholder a reset puts back where the owner's list (or the")
    out.append("  /// relationship's own single end) pairs the referent; none for")
    out.append("  /// dependencies, whose rows are removed.")
    out.append("  std::optional<PlaceholderRole> reset_placeholder;")
    out.append("  ScopeRule scope = ScopeRule::None;")
    out.append("};")
    out.append("")
    out.append("namespace detail {")
    out.append("")
    out.append("inline constexpr std::array<ReferenceRules, kind_count> reference_rules{{")
    for k in t.kinds:
        fields = []
        if k.reference_path is not None:
            fields.append(f".path = ReferencePath::{camel_case(k.reference_path)}")
        if k.reference_end_types is not None:
            fields.append(f".source_end = Types::{k.reference_end_types[0]}")
            fields.append(f".target_end = Types::{k.reference_end_types[1]}")
        if k.derived_reset_placeholder is not None:
            fields.append(f".reset_placeholder = PlaceholderRole::{camel_case(k.derived_reset_placeholder)}")
        scope = k.scope_rule if k.scope_rule is not None else (None if k.abstract else "self")
        if scope is not None:
            fields.append(f".scope = ScopeRule::{camel_case(scope)}")
        out.append(f"    {{{', '.join(fields)}}},  // {k.name}")
    out.append("}};")
    out.append("")
    out.append("}  // namespace detail")
    out.append("")
    out.append("/// The reference facts of `kind`; a value that is no kind is a contract failure.")
    out.append("[[nodiscard]] inline const ReferenceRules& reference_rules(Types kind) noexcept {")
    out.append("  VORLAN_PRECONDITION_MSG(is_valid_kind(kind), \"Kind value out of range\");")
    out.append("  return detail::reference_rules[std::to_underlying(kind)];")
    out.append("}")
    out.append("")
    out.append("}  // namespace vorlan::sysml")
    includes = ["<array>", "<cstdint>", "<optional>", "<utility>", "", '"core/contract.hpp"',
                '"sysml.model/kinds.hpp"']
    return preamble(includes, "\n".join(out) + "\n")
