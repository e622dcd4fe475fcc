"""generated/members/*.inc: the member slots, selectors and types views of a
class, included inside the body of its class (or mixin) definition.

A slot gives the field, the const and mutable `<name>_member()` accessors, a
clearing helper for `do_reset` and a visit helper for hand-written
`visit_body`s; with the kind's `slot_overrides`, the two overrides
themselves (the slots, then the base's). A selector gives one member
function (a const and a mutable form) that returns the `Visitable` the visit driver walks; a types view
gives one member function over the typing walk (the `TypesView`, or with
`first` the first type kept).

A mixin part has no pointer to its element, so what a mixin offers is a
static function taking the element: the same entry point serves every class
that has the mixin. The element's kind is checked (a kind without the mixin
is the contract failure of `Element::cast`)."""

from __future__ import annotations

from metaclasses.cpp import BANNER, set_literal, snake_case
from metaclasses.table import Selector, Slot, Table, TypesView


def _accessor(slot: Slot, form: str) -> str:
    if slot.accessor is not None:
        return f"{slot.accessor}<{form}>"
    return f"MemberAccessor<{slot.membership}, {slot.element}, {form}>"


def _slot_lines(owner: str, slots: list[Slot], mixin: bool) -> tuple[list[str], list[str], list[str]]:
    public: list[str] = []
    protected: list[str] = []
    private: list[str] = []
    helper = snake_case(owner).removesuffix("_mixin")
    for s in slots:
        what = f"The `{s.name}` slot: at most one {s.membership} with its {s.element}."
        if mixin:
            public += [
                f"  /// {what} `owner` is an element of a class with this mixin.",
                f"  [[nodiscard]] static {_accessor(s, 'Const')} {s.name}_member(const Element& owner) noexcept {{",
                f"    return {{owner, mixin_part<{owner}>(owner).{s.name}_}};",
                "  }",
                f"  [[nodiscard]] static {_accessor(s, 'Mut')} {s.name}_member(Element& owner) noexcept {{",
                f"    return {{owner, mixin_part<{owner}>(owner).{s.name}_}};",
                "  }",
            ]
        else:
            public += [
                f"  /// {what}",
                f"  [[nodiscard]] {_accessor(s, 'Const')} {s.name}_member() const noexcept {{ return {{*this, {s.name}_}}; }}",
                f"  [[nodiscard]] {_accessor(s, 'Mut')} {s.name}_member() noexcept {{ return {{*this, {s.name}_}}; }}",
            ]
        private.append(f"  Element* {s.name}_ = nullptr;")
    if slots:
        private.insert(0, "  friend struct detail::SlotCatalogueAccess;")
        names = ", ".join(f"{s.name}_" for s in slots)
        for s_ in slots:
            protected.append(f"  /// The membership in the `{s_.name}` slot, or null (for hand-written visits).")
            protected.append(f"  [[nodiscard]] Element* {s_.name}_slot() const noexcept {{ return {s_.name}_; }}")
        protected += [
            "  /// Forgets the memberships of the slots (the release walk releases them",
            "  /// and what they own); for `do_reset`.",
            f"  void clear_{helper}_slots() noexcept {{",
        ]
        protected += [f"    {s.name}_ = nullptr;" for s in slots]
        protected += [
            "  }",
            "  /// Visits the memberships of the filled slots in field order; answers the",
            "  /// visitor's state.",
            f"  VisitAction visit_{helper}_slots(AstNodeVisitor<Element>& visitor) const {{",
            f"    return visit_slot_memberships(visitor, {{{names}}});",
            "  }",
        ]
    return public, protected, private


def _override_lines(k) -> list[str]:
    """The overrides of a kind whose only reset and visit work is its slots."""
    helper = snake_case(k.name)
    return [
        "  /// Forgets the slots, then resets the base.",
        "  void do_reset() override {",
        f"    clear_{helper}_slots();",
        f"    {k.base}::do_reset();",
        "  }",
        "  /// The filled slots in field order, then the base's body.",
        "  VisitAction visit_body(AstNodeVisitor<Element>& visitor) const override {",
        f"    if (visit_{helper}_slots(visitor) == VisitAction::Stop) return VisitAction::Stop;",
        f"    return {k.base}::visit_body(visitor);",
        "  }",
    ]


def _selector_lines(t: Table, owner: str, selectors: list[Selector], mixin: bool) -> list[str]:
    out: list[str] = []
    for s in selectors:
        if s.filter:
            filt = f", filters::{s.filter}"
        elif s.kinds:
            filt = f", filters::InKinds<class_kinds::{s.kinds}>"
        else:
            filt = ""
        subject = "element." if mixin else ""
        if s.when is not None:
            code = f"{subject}is<{s.when}>() ? 0x{s.when_code:x}u : 0x{s.code:x}u"
        else:
            code = f"0x{s.code:x}u"
        rest = f", true, {{}}, {s.skip}" if s.skip else ""
        doc = [f"  /// {s.doc}"]
        if s.skip:
            what = "the first pair" if s.skip == 1 else f"the first {s.skip} pairs"
            doc.append(f"  /// Leaves out {what} the walk keeps.")
        if mixin:
            out += doc + [
                f"  [[nodiscard]] static Visitable<const {s.relation}, const {s.related}{filt}> {s.name}(",
                "      const Element& element) noexcept {",
                f"    return {{element.cast<{owner}>().get(), {code}{rest}}};",
                "  }",
                f"  [[nodiscard]] static Visitable<{s.relation}, {s.related}{filt}> {s.name}_mut(",
                "      Element& element) noexcept {",
                f"    return {{element.cast<{owner}>().get(), {code}{rest}}};",
                "  }",
            ]
        else:
            out += doc + [
                f"  [[nodiscard]] Visitable<const {s.relation}, const {s.related}{filt}> {s.name}() const noexcept {{",
                f"    return {{this, {code}{rest}}};",
                "  }",
                f"  [[nodiscard]] Visitable<{s.relation}, {s.related}{filt}> {s.name}_mut() noexcept {{",
                f"    return {{this, {code}{rest}}};",
                "  }",
            ]
    return out


def _types_view_lines(owner: str, views: list[TypesView], mixin: bool) -> list[str]:
    out: list[str] = []
    for v in views:
        kinds = set_literal(v.members)
        classes = ", ".join(v.classes)
        out.append(f"  /// {v.doc}")
        out.append(f"  /// Keeps the {classes} kinds ({len(v.members)}).")
        subject = f"element.cast<{owner}>().get()" if mixin else "this"
        if v.first:
            signature = (f"[[nodiscard]] static const Type* {v.name}(const Element& element)" if mixin
                         else f"[[nodiscard]] const Type* {v.name}() const")
            out += [f"  {signature} {{", f"    return TypesView{{{subject}, {kinds}}}.first();", "  }"]
        else:
            signature = (f"[[nodiscard]] static TypesView {v.name}(const Element& element) noexcept" if mixin
                         else f"[[nodiscard]] TypesView {v.name}() const noexcept")
            out += [f"  {signature} {{", f"    return {{{subject}, {kinds}}};", "  }"]
    return out


def _inc(owner: str, public: list[str], protected: list[str], private: list[str]) -> str:
    lines = [f"// {BANNER}", f"// Included inside the body of `{owner}`; leaves the access at private.", ""]
    if public:
        lines += [" public:"] + public
    if protected:
        lines += [" protected:"] + protected
    lines += [" private:"] + private
    return "\n".join(lines) + "\n"


def has_members(t: Table, owner: str) -> bool:
    """Whether a class (kind or mixin) gets a members file."""
    slots = next((k.slots for k in t.kinds if k.name == owner), None)
    if slots is None:
        slots = next((m.slots for m in t.mixins if m.name == owner), [])
    return bool(slots) or any(s.owner == owner for s in t.selectors) or any(
        v.owner == owner for v in t.types_views)


def members_file(owner: str) -> str:
    return f"members/{snake_case(owner)}.inc"


def render_members(t: Table) -> dict[str, str]:
    files: dict[str, str] = {}
    owners = [(k.name, k.slots, False) for k in t.kinds] + [(m.name, m.slots, True) for m in t.mixins]
    for owner, slots, mixin in owners:
        if not has_members(t, owner):
            continue
        public, protected, private = _slot_lines(owner, slots, mixin)
        if not mixin and t.kind(owner).slot_overrides:
            public += _override_lines(t.kind(owner))
        public += _selector_lines(t, owner, [s for s in t.selectors if s.owner == owner], mixin)
        public += _types_view_lines(owner, [v for v in t.types_views if v.owner == owner], mixin)
        files[members_file(owner)] = _inc(owner, public, protected, private)
    return files
