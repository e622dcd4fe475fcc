"""generated/document_*.cpp: the pools of the generated document, one branch
per concrete kind with the kind's class and items per block as constants
(sysml.model/pool_ops.hpp holds the algorithms)."""

from __future__ import annotations

from metaclasses.table import Kind, Table
from metaclasses.cpp import BANNER


def _ops(k: Kind) -> str:
    return f"detail::PoolOps<{k.name}, {k.block_items}>"


def _document_source(t: Table, what: str, body: list[str]) -> str:
    lines = [
        f"// {BANNER}",
        f"// {what}",
        "",
        '#include "sysml.model/generated/classes.hpp"',
        '#include "sysml.model/pool_ops.hpp"',
        "",
        "namespace vorlan::sysml {",
        "",
    ]
    return "\n".join(lines + body + ["}  // namespace vorlan::sysml", ""])


def _kind_switch(t: Table, head: str, concrete: str, abstract: str, tail: list[str],
                 completed: str | None = None) -> list[str]:
    """One branch per kind; `completed`, when given, is the concrete branch
    of kinds with an after-create step (`{step}` names it)."""
    out = [head, "  switch (kind) {"]
    for k in t.kinds:
        out.append(f"    case Types::{k.name}:")
        if k.abstract:
            out.append(f"      {abstract.format(k=k)}")
        else:
            text = completed if completed is not None and k.after_create else concrete
            step = f"&{k.name}::{k.after_create}" if k.after_create else ""
            out.append(f"      {text.format(k=k, ops=_ops(k), pool=f'pools_[{k.pool_index}]', step=step)}")
    out.append("  }")
    return out + tail + ["}", ""]


def render_document_construct(t: Table) -> str:
    body = _kind_switch(
        t,
        "std::expected<Element*, std::string_view> GeneratedDocument::emplace_by_kind(Types kind) {",
        "return {ops}::emplace(*this, {pool}, kind);",
        'return std::unexpected(std::string_view("Cannot construct an abstract element of type {k.name}"));',
        ['  return std::unexpected(std::string_view("Cannot construct an element of unknown type"));'],
        "return {ops}::emplace_completed<{step}>(*this, {pool}, kind);",
    )
    return _document_source(t, "Construction by kind: the new element's class, pool and block size per kind.", body)


def render_document_slots(t: Table) -> str:
    body: list[str] = []
    body += _kind_switch(
        t, "void GeneratedDocument::release_slot(Element& element) {\n  const Types kind = element.type_id();",
        "return {ops}::release_slot({pool}, element);", "return;", [])
    body += _kind_switch(
        t, "void GeneratedDocument::reuse_by_kind(Element& element, Types kind) {",
        "return {ops}::reuse({pool}, element);", "return;", [],
        "return {ops}::reuse_completed<{step}>(*this, {pool}, element);")
    return _document_source(t, "Release and reuse of one element's slot; one branch per kind.", body)


def render_document_positions(t: Table) -> str:
    body: list[str] = []
    body += _kind_switch(
        t,
        "std::optional<ElementPosition> GeneratedDocument::position_of(const Element& element) const noexcept {\n"
        "  const Types kind = element.type_id();",
        "return {ops}::position_of({pool}, element, kind);", "return std::nullopt;", ["  return std::nullopt;"])
    body += _kind_switch(
        t, "Element* GeneratedDocument::element_at(ElementPosition position) const noexcept {\n"
        "  const Types kind = position.kind;",
        "return {ops}::element_at({pool}, position);", "return nullptr;", ["  return nullptr;"])
    body += _kind_switch(
        t, "void GeneratedDocument::for_each_live(Types kind, FunctionRef<void(Element&)> f) const {",
        "return {ops}::for_each_live({pool}, f);", "return;", [])
    return _document_source(t, "Positions, lookups and walks of one kind's pool; one branch per kind.", body)


def render_document_pools(t: Table) -> str:
    concrete = [k for k in t.kinds if not k.abstract]
    body = ["void GeneratedDocument::release_live_elements(bool free_slots) {"]
    body += [f"  {_ops(k)}::release_live(*this, pools_[{k.pool_index}], free_slots);" for k in concrete]
    body += ["}", ""]
    body += ["void GeneratedDocument::destroy_pools() noexcept {"]
    body += [f"  {_ops(k)}::destroy(pools_[{k.pool_index}]);" for k in concrete]
    body += ["}", ""]
    return _document_source(t, "Walks over all pools in kind order: release of every element, clearing.", body)
