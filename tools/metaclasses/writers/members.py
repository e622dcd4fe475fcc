"""generated/members/*.inc: the member slots and selectors of a class, included
inside the body of its hand-written class (or mixin) definition.

A slot gives the field, the const and mutable `<name>_member()` accessors, a
clearing helper for `do_reset` and a visit helper for hand-written
`visit_body`s; a selector gives one member function (a const and a mutable
form) that returns the `Visitable` the visit driver walks."""

from __future__ import annotations

from metaclasses.cpp import BANNER, snake_case
from metaclasses.table import Selector, Slot, Table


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
                f"  /// {what} `owner` is the element this mixin part belongs to.",
                f"  [[nodiscard]] {_accessor(s, 'Const')} {s.name}_member(const Element& owner) const noexcept {{",
                f"    return {{owner, {s.name}_}};",
                "  }",
                f"  [[nodiscard]] {_accessor(s, 'Mut')} {s.name}_member(Element& owner) noexcept {{",
                f"    return {{owner, {s.name}_}};",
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


def _selector_lines(t: Table, selectors: list[Selector]) -> list[str]:
    out: list[str] = []
    for s in selectors:
        filt = f", filters::{s.filter}" if s.filter else ""
        if s.when is not None:
            code = f"is<{s.when}>() ? 0x{s.when_code:x}u : 0x{s.code:x}u"
        else:
            code = f"0x{s.code:x}u"
        out += [
            f"  /// {s.doc}",
            f"  [[nodiscard]] Visitable<const {s.relation}, const {s.related}{filt}> {s.name}() const noexcept {{",
            f"    return {{this, {code}}};",
            "  }",
            f"  [[nodiscard]] Visitable<{s.relation}, {s.related}{filt}> {s.name}_mut() noexcept {{",
            f"    return {{this, {code}}};",
            "  }",
        ]
    return out


def _inc(owner: str, public: list[str], protected: list[str], private: list[str]) -> str:
    lines = [f"// {BANNER}", f"// Included inside the body of `{owner}`; leaves the access at private.", ""]
    if public:
        lines += [" public:"] + public
    if protected:
        lines += [" protected:"] + protected
    lines += [" private:"] + private
    return "\n".join(lines) + "\n"


def render_members(t: Table) -> dict[str, str]:
    files: dict[str, str] = {}
    for k in t.kinds:
        selectors = [s for s in t.selectors if s.owner == k.name]
        if not k.slots and not selectors:
            continue
        public, protected, private = _slot_lines(k.name, k.slots, mixin=False)
        public += _selector_lines(t, selectors)
        files[f"members/{snake_case(k.name)}.inc"] = _inc(k.name, public, protected, private)
    for m in t.mixins:
        if not m.slots:
            continue
        public, protected, private = _slot_lines(m.name, m.slots, mixin=True)
        files[f"members/{snake_case(m.name)}.inc"] = _inc(m.name, public, protected, private)
    return files
