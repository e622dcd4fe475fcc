"""The sets derived from the table (derive_sets): class sets along primary bases and
mixins, metamodel closures, relationship ends, named kind sets with their
counts, and the default attribute bytes of each kind."""

from __future__ import annotations

from metaclasses.table import ATTRIBUTE_BYTES, Attribute, Table, TableError


def derive_sets(t: Table) -> None:
    ids = t.kind_ids
    detail = {d.qualified: d for d in t.detail_classes}
    mixin_base = {m.name: m.base for m in t.mixins}
    kind_by_name = {k.name: k for k in t.kinds}

    # Mixin ancestry (a mixin has at most one base mixin).
    def mixin_chain(name: str) -> list[str]:
        chain: list[str] = []
        while name is not None:
            if name in chain:
                raise TableError(f"mixin {name}: its bases form a cycle")
            chain.append(name)
            name = mixin_base[name]
        return chain

    # Primary chain of a class, the class itself first.
    def primary_chain(name: str) -> list[str]:
        chain: list[str] = []
        while name:
            if name in chain:
                raise TableError(f"class {name}: its primary bases form a cycle")
            chain.append(name)
            name = kind_by_name[name].base if name in kind_by_name else detail[name].base
        return chain

    mixin_order = {m.name: m.index for m in t.mixins}
    class_sets: dict[str, set[int]] = {n: set() for n in list(ids) + list(detail) + [m.name for m in t.mixins]}
    pool = 0
    for k in t.kinds:
        chain = primary_chain(k.name)
        k.base_kind = next((c for c in chain[1:] if c in kind_by_name), None)
        mixins: set[str] = set()
        for c in chain:
            class_sets[c].add(k.id)
            if c in kind_by_name:
                for m in kind_by_name[c].mixins:
                    reached = mixin_chain(m)
                    # A mixin reached twice would be an ambiguous base class.
                    twice = mixins.intersection(reached)
                    if twice:
                        raise TableError(f"kind {k.id} {k.name}: mixin {sorted(twice)[0]} is inherited twice")
                    mixins.update(reached)
        for m in mixins:
            class_sets[m].add(k.id)
        k.all_mixins = sorted(mixins, key=mixin_order.__getitem__)
        if not k.abstract:
            k.pool_index = pool
            pool += 1
        k.default_attributes = attribute_bytes(t.attributes, k.attribute_overrides)
    for k in t.kinds:
        if k.base in kind_by_name:
            kind_by_name[k.base].has_subclasses = True
    t.class_sets = {n: sorted(s) for n, s in class_sets.items()}

    # Metamodel closure (several generalisations per metaclass).
    ancestors: dict[str, set[str]] = {}

    def metamodel_ancestors(name: str, visiting: tuple[str, ...] = ()) -> set[str]:
        if name in ancestors:
            return ancestors[name]
        if name in visiting:
            raise TableError(f"kind {name}: its metamodel supertypes form a cycle")
        result = {name}
        for s in kind_by_name[name].metamodel:
            result |= metamodel_ancestors(s, visiting + (name,))
        ancestors[name] = result
        return result

    metamodel_sets: dict[str, set[int]] = {n: set() for n in ids}
    for k in t.kinds:
        for a in metamodel_ancestors(k.name):
            metamodel_sets[a].add(k.id)
    t.metamodel_sets = {n: sorted(s) for n, s in metamodel_sets.items()}

    relationships = set(t.class_sets["Relationship"]) if "Relationship" in t.class_sets else set()
    for k in t.kinds:
        where = f"kind {k.id} {k.name}"
        if k.id in relationships:
            if k.sources is None or k.targets is None:
                raise TableError(f"{where}: a relationship kind lists its sources and targets")
            for n in k.sources + k.targets:
                if n not in ids:
                    raise TableError(f"{where}: end metaclass {n!r} is no kind")
        elif (k.sources is not None or k.targets is not None or k.chaining or k.reference_order is not None
              or k.target_placeholder is not None or k.referenced_order is not None or k.referenced_ends is not None):
            raise TableError(f"{where}: only relationship kinds have sources, targets, chaining, reference_order, "
                             "referenced_order, referenced_ends and target_placeholder")
    _derive_relationship_ends(t)
    _check_reference_rules(t, relationships)

    for s in t.kind_sets:
        members: set[int] = set()
        for n in s.kinds:
            if n not in ids:
                raise TableError(f"kind set {s.name}: {n!r} is no kind")
            members.add(ids[n])
        for n in s.classes:
            if n not in class_sets:
                raise TableError(f"kind set {s.name}: {n!r} is no class")
            members |= set(t.class_sets[n])
        for n in s.metamodel:
            if n not in ids:
                raise TableError(f"kind set {s.name}: {n!r} is no metaclass")
            members |= set(t.metamodel_sets[n])
        if len(members) != s.count:
            raise TableError(f"kind set {s.name}: has {len(members)} kinds, the table says {s.count}")
        s.members = sorted(members)


def _derive_relationship_ends(t: Table) -> None:
    """The target placeholder of each relationship kind, and the order of the
    reference-carrying kinds."""
    roles = {p.role: p for p in t.placeholders}
    orders: dict[int, str] = {}
    for k in t.kinds:
        if k.sources is None:
            continue
        where = f"kind {k.id} {k.name}"
        target_mask = set().union(*[t.class_sets[n] for n in k.targets]) if k.targets else set()
        if k.target_placeholder is not None:
            if k.target_placeholder not in roles:
                raise TableError(f"{where}: target_placeholder {k.target_placeholder!r} is not a placeholder role")
            k.derived_target_placeholder = k.target_placeholder
        elif k.targets:
            first = t.kind(k.targets[0]).placeholder
            if t.kind_ids[roles[first].kind] in target_mask:
                k.derived_target_placeholder = first
            else:
                k.derived_target_placeholder = next(
                    (p.role for p in t.placeholders if t.kind_ids[p.kind] in target_mask), None)
        if k.derived_target_placeholder is not None:
            kind = roles[k.derived_target_placeholder].kind
            if t.kind_ids[kind] not in target_mask:
                raise TableError(f"{where}: the {k.derived_target_placeholder} placeholder ({kind}) is no valid "
                                 "target of the kind")
        if k.reference_order is not None:
            if k.reference_order in orders:
                raise TableError(f"{where}: reference_order {k.reference_order} is also {orders[k.reference_order]}'s")
            orders[k.reference_order] = k.name
    if sorted(orders) != list(range(len(orders))):
        raise TableError(f"reference_order must number the kinds 0..{len(orders) - 1} without gaps")
    t.reference_kinds = [orders[i] for i in range(len(orders))]
    _derive_referenced_walk(t)


# The ends rules of the referenced walk (the C++ `ReferencedEnds`).
REFERENCED_ENDS = ("sources_and_targets", "annotated", "target", "unowned_target", "both_ends")


def _derive_referenced_walk(t: Table) -> None:
    """The walk over the references a model makes: every reference-carrying
    kind exactly once (a kind left out would leave references no document
    count knows of), in referenced_order, each with its ends rule."""
    walk: dict[int, tuple[str, str]] = {}
    for k in t.kinds:
        where = f"kind {k.id} {k.name}"
        if (k.referenced_order is None) != (k.referenced_ends is None):
            raise TableError(f"{where}: referenced_order and referenced_ends go together")
        if k.referenced_order is None:
            if k.reference_order is not None:
                raise TableError(f"{where}: a reference-carrying kind needs a referenced_order")
            continue
        if k.reference_order is None:
            raise TableError(f"{where}: referenced_order on a kind that carries no references")
        if k.referenced_ends not in REFERENCED_ENDS:
            raise TableError(f"{where}: referenced_ends {k.referenced_ends!r} is not one of {', '.join(REFERENCED_ENDS)}")
        if k.referenced_order in walk:
            raise TableError(f"{where}: referenced_order {k.referenced_order} is also {walk[k.referenced_order][0]}'s")
        walk[k.referenced_order] = (k.name, k.referenced_ends)
    if sorted(walk) != list(range(len(walk))):
        raise TableError(f"referenced_order must number the kinds 0..{len(walk) - 1} without gaps")
    t.referenced_walk = [walk[i] for i in range(len(walk))]


def attribute_bytes(attributes: list[Attribute], overrides: dict[str, int]) -> list[int]:
    result = [0] * ATTRIBUTE_BYTES
    for a in attributes:
        value = overrides.get(a.name, a.default)
        result[a.byte] |= value << a.shift
    return result


# The write-and-reset paths of references (the C++ `ReferencePath`) and the
# scope rules (the C++ `ScopeRule`), in enumeration order after "none".
REFERENCE_PATHS = ("membership", "namespace_import", "membership_import", "annotation", "dependency",
                   "type_relationship", "declared_target")
SCOPE_RULES = ("self", "enclosing", "membership", "owner_namespace_argument", "owner_scope", "owner_namespace",
               "chaining", "connector_end")


def _check_reference_rules(t: Table, relationships: set[int]) -> None:
    """Every concrete relationship kind has a reference path and a scope rule;
    end types go with the type-relationship path only and are Type classes;
    a reset placeholder must be a valid target. Non-relationship kinds keep
    the scope rule "self" unless they name "enclosing"."""
    roles = {p.role: p for p in t.placeholders}
    types = set(t.class_sets.get("Type", []))
    for k in t.kinds:
        where = f"kind {k.id} {k.name}"
        if k.scope_rule is not None and k.scope_rule not in SCOPE_RULES:
            raise TableError(f"{where}: scope_rule {k.scope_rule!r} is not one of {', '.join(SCOPE_RULES)}")
        if k.id not in relationships:
            if k.reference_path is not None or k.reference_end_types is not None or k.reset_placeholder is not None:
                raise TableError(f"{where}: only relationship kinds have reference_path, reference_end_types and "
                                 "reset_placeholder")
            if k.scope_rule not in (None, "enclosing") or (k.abstract and k.scope_rule is not None):
                raise TableError(f"{where}: a kind that is no relationship has the scope rule self, or enclosing "
                                 "when concrete")
            continue
        if k.abstract:
            if k.reference_path is not None or k.scope_rule is not None:
                raise TableError(f"{where}: abstract kinds have no reference_path and no scope_rule")
            continue
        if k.reference_path not in REFERENCE_PATHS:
            raise TableError(f"{where}: a concrete relationship kind needs a reference_path, one of "
                             f"{', '.join(REFERENCE_PATHS)}")
        if k.scope_rule is None or k.scope_rule == "self":
            raise TableError(f"{where}: a concrete relationship kind needs a scope_rule other than self")
        if (k.reference_path == "type_relationship") != (k.reference_end_types is not None):
            raise TableError(f"{where}: reference_end_types go with the type_relationship path, and it needs them")
        if k.reference_end_types is not None:
            if len(k.reference_end_types) != 2 or any(t.kind_ids.get(n) not in types for n in k.reference_end_types):
                raise TableError(f"{where}: reference_end_types names a source and a target class of Type kinds")
        if k.reference_path == "dependency":
            if k.reset_placeholder is not None:
                raise TableError(f"{where}: a dependency end is removed on reset, never given a placeholder")
            continue
        role = k.reset_placeholder if k.reset_placeholder is not None else k.derived_target_placeholder
        if role is None and k.reference_path == "membership":
            continue  # an owning membership whose members no placeholder can stand for
        if role not in roles:
            raise TableError(f"{where}: reset_placeholder {role!r} is not a placeholder role")
        target_mask = set().union(*[t.class_sets[n] for n in k.targets]) if k.targets else set()
        if t.kind_ids[roles[role].kind] not in target_mask:
            raise TableError(f"{where}: the {role} placeholder ({roles[role].kind}) is no valid target of the kind")
        k.derived_reset_placeholder = role
