"""The model read from the metaclass table: rows as data classes, the limits
of the C++ side, and the error every check raises."""

from __future__ import annotations

from dataclasses import dataclass, field


ATTRIBUTE_BYTES = 7


KIND_SET_WORDS = 4  # 256 bits: any byte value indexes a bit (see KindSet)


MAX_KINDS = 256  # one byte per kind


class TableError(Exception):
    """The table is inconsistent; the message names the row and the column."""


@dataclass
class Attribute:
    name: str
    byte: int
    shift: int
    width: int
    default: int

    @property
    def mask(self) -> int:
        return ((1 << self.width) - 1) << self.shift


@dataclass
class Slot:
    """One member slot: a field holding at most one membership."""
    name: str  # the field is `<name>_`, the accessor pair `<name>_member()`
    membership: str  # the membership class the slot is written with
    element: str  # the class of member element the accessor yields
    accessor: str | None = None  # a class derived from MemberAccessor; None: MemberAccessor itself


@dataclass
class Mixin:
    index: int
    name: str
    base: str | None
    slots: list[Slot] = field(default_factory=list)


@dataclass
class DetailClass:
    name: str  # without the detail:: prefix
    base: str
    header: str | None = None  # hand-written header; None: generated

    @property
    def qualified(self) -> str:
        return "detail::" + self.name


@dataclass
class Kind:
    id: int
    name: str
    abstract: bool
    base: str  # "" for the root kind
    mixins: list[str]
    package: str
    metamodel: list[str]
    placeholder: str
    block_items: int  # 0 for abstract kinds
    attribute_overrides: dict[str, int]
    header: str | None = None  # hand-written header of the class; None: generated
    slots: list[Slot] = field(default_factory=list)  # in field order, which is visit order
    # Relationship kinds: the metaclasses of the two ends; None for other kinds.
    sources: list[str] | None = None
    targets: list[str] | None = None
    chaining: bool = False
    # Relationship kinds that carry references: their place in that list.
    reference_order: int | None = None
    # The same kinds: their place in the walk over the references a model
    # makes (the referenced documents and elements), and which ends it reads.
    referenced_order: int | None = None
    referenced_ends: str | None = None
    # Relationship kinds: the placeholder role a cleared target points to
    # (None: derived from the targets).
    target_placeholder: str | None = None
    # Relationship kinds: how a resolved reference is written into the kind
    # and taken back (the C++ `ReferencePath`); for the type-relationship
    # path, the classes its source and target ends hold; the placeholder a
    # reset puts back where the owner's list pairs it (None: the target
    # placeholder).
    reference_path: str | None = None
    reference_end_types: list[str] | None = None
    reset_placeholder: str | None = None
    # How a reference held by an element of the kind finds its lookup scope
    # (the C++ `ScopeRule`); None: "self" for concrete kinds.
    scope_rule: str | None = None
    # Kinds with slots: the generator writes do_reset (the slots cleared,
    # then the base's) and visit_body (the filled slots, then the base's).
    slot_overrides: bool = False
    # Connector kinds: the kind of end feature an emplaced end gets.
    default_end: str | None = None
    # A static member function of the class run on every new or revived
    # element of exactly this kind, after construction (elements it makes
    # are attached before it returns; a throw releases the element's tree).
    after_create: str | None = None
    # The SysML printer (sysml.printer/generated/): the printer function,
    # refusal, language mode, extra arguments, whether the kind has a result
    # expression, and where `has_children` looks.
    printer: str | None = None
    print_refused: bool = False
    print_mode: str | None = None
    print_arguments: list[str] = field(default_factory=list)
    result_expression: bool = False
    print_children: str | None = None
    # The direct generalisations in the JSON writer's order where it differs
    # from `metamodel` (None: `metamodel`).
    json_supertypes: list[str] | None = None
    # The JSON writers' form of the Relationship group ("association",
    # "connector"; None: inherited, plain for other relationships), the
    # attributes ("Class::property") written only with include_redefined
    # from this kind down, and the reader's assembly and slot handler.
    json_relationship: str | None = None
    json_redefined: list[str] = field(default_factory=list)
    json_assembly: str | None = None
    json_slot_handler: str | None = None
    # The relationship's row in declarations' relationship lists: keyword,
    # token, the keyword option, merging, item prefix, chaining, joining.
    print_group: dict | None = None
    # Derived:
    pool_index: int | None = None
    base_kind: str | None = None
    default_attributes: list[int] = field(default_factory=list)
    all_mixins: list[str] = field(default_factory=list)  # in Mixin enumeration order
    has_subclasses: bool = False
    derived_target_placeholder: str | None = None
    derived_reset_placeholder: str | None = None


@dataclass
class KindSetDef:
    name: str
    doc: str
    kinds: list[str]
    classes: list[str]
    metamodel: list[str]
    count: int
    members: list[int] = field(default_factory=list)
    # A header of its own (generated/<header>.hpp) instead of kind_sets.hpp,
    # for sets only one layer reads: editing them rebuilds that layer only.
    header: str | None = None


@dataclass
class Selector:
    """A related-element selector: a generated member function that names a
    walk of the visit driver."""
    owner: str  # the class that declares it (a kind)
    name: str
    code: int  # the visit mode: traversal, inherited, imports, import kinds (bytes, lowest first)
    doc: str
    relation: str = "Relationship"  # the relationship class the walk keeps
    related: str = "Element"  # the class of related element it yields
    filter: str | None = None  # a predicate of vorlan::sysml::filters
    # Elements of this class use `when_code` instead of `code`.
    when: str | None = None
    when_code: int | None = None
    # How many of the first kept pairs the walk leaves out (1: the source end).
    skip: int = 0
    # A class whose kinds the related element must have besides `related`
    # (a mixin, for instance); exclusive with `filter`.
    kinds: str | None = None


@dataclass
class TypesView:
    """A view over the types the typing walk reaches from an element, kept to
    the kinds of some classes: a generated member function (or, on a mixin,
    a static function taking the element)."""
    owner: str  # a kind or a mixin
    name: str
    classes: list[str]  # classes and named kind sets; the union of their kinds is kept
    first: bool  # only the first type kept (a pointer), not the view
    doc: str
    members: list[int] = field(default_factory=list)  # derived


@dataclass
class Placeholder:
    index: int
    role: str
    kind: str
    element: str


@dataclass
class Table:
    packages: list[str]
    placeholders: list[Placeholder]
    attributes: list[Attribute]
    mixins: list[Mixin]
    detail_classes: list[DetailClass]
    kinds: list[Kind]
    kind_sets: list[KindSetDef]
    selectors: list[Selector] = field(default_factory=list)
    types_views: list[TypesView] = field(default_factory=list)
    # Derived: class name -> sorted kind ids (kinds, detail classes, mixins).
    class_sets: dict[str, list[int]] = field(default_factory=dict)
    # Derived: metaclass name -> sorted kind ids.
    metamodel_sets: dict[str, list[int]] = field(default_factory=dict)

    # Derived: kind name -> id.
    kind_ids: dict[str, int] = field(default_factory=dict)
    # Derived: the reference-carrying relationship kinds, in reference_order.
    reference_kinds: list[str] = field(default_factory=list)
    # Derived: the same kinds in referenced_order, each with its ends rule.
    referenced_walk: list[tuple[str, str]] = field(default_factory=list)
    # The implicit-specialisation sections (metaclasses/implicit.py).
    implicit: "ImplicitTable | None" = None  # noqa: F821 (defined there, to keep this module free of it)
    # The [[property]] rows (metaclasses/properties.py).
    properties: list["Property"] = field(default_factory=list)  # noqa: F821

    def kind(self, name: str) -> Kind:
        return self.kinds[self.kind_ids[name]]


def check_unique(names: list[str], what: str) -> None:
    """Refuses a name listed twice."""
    seen: set[str] = set()
    for n in names:
        if n in seen:
            raise TableError(f"{what} {n!r} is defined twice")
        seen.add(n)
