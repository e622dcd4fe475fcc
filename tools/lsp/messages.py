"""The method descriptors: every request and notification of the protocol's
model (proposed ones dropped) with the declared types of its payloads.

Payload types follow these rules:
1. An array is std::pmr::vector<T>.
2. A type or null is std::optional<T>, also when the type is an array or a
   named union.
3. Null or two or more types is std::variant<std::monostate, ...>, the
   other types in the model's order.
4. A union without null is a std::variant of its alternatives in order.
5. A named union (Definition, InlineValue, ...) stays one alternative, by
   its alias.
6. Aliases of one record (DefinitionLink) are that record.
7. One declared type has one conversion pair, whatever the number of
   methods that use it: the distinct payload types are counted by their
   C++ spelling with every alias resolved.
A result of null alone, and a payload the model does not give, is `void`.
The base protocol's own "$/" messages are described too; their records
belong to the JSON-RPC layer and are not counted among the payload types.
"""

from __future__ import annotations

from dataclasses import dataclass

from lsp.model import MONOSTATE, CppType, ModelError, _Builder, _LiteralNames
from lsp.overrides import Overrides

DIRECTIONS = {"clientToServer": "ClientToServer", "serverToClient": "ServerToClient", "both": "Both"}
# The payload slots of a request, in the descriptor's order.
REQUEST_SLOTS = ("result", "params", "partialResult", "errorData", "registrationOptions")
NOTIFICATION_SLOTS = ("params", "registrationOptions")


@dataclass(frozen=True)
class Message:
    method: str
    name: str  # the descriptor's C++ name (descriptor_name)
    is_request: bool
    direction: str  # an enumerator of MessageDirection
    payloads: dict  # slot -> CppType, or None for void
    kept: bool = False  # named by the [kept_messages] row


class _Payloads:
    def __init__(self, meta: dict, o: Overrides):
        self.b = _Builder(meta, o)
        self.b.in_hand_written = True  # the initialize result is one of the templates
        self.o = o

    def of(self, t: dict | None, where: str) -> CppType | None:
        if t is None:
            return None
        if t["kind"] == "base" and t["name"] == "null":
            return None
        if t["kind"] == "or":
            others = [x for x in t["items"] if not (x["kind"] == "base" and x["name"] == "null")]
            if len(others) < len(t["items"]):
                inner = [self.one(x, where) for x in others]
                if len(inner) == 1:
                    return CppType("optional", args=(inner[0],))
                return CppType("variant", args=(MONOSTATE, *inner))
        return self.one(t, where, where.split(" ")[0])

    def one(self, t: dict, where: str, method: str = "") -> CppType:
        if t["kind"] == "and":
            # Only an [[extra_record]] row gives an intersection a record.
            for name, request in self.o.extra_records.items():
                if request == method:
                    return CppType("record", name)
            raise ModelError(f"{where}: an intersection without an [[extra_record]] row")
        if t["kind"] == "literal":
            raise ModelError(f"{where}: a literal payload has no record name")
        if t["kind"] == "reference" and t["name"] in self.o.hand_written:
            return CppType("record", t["name"] + "<>")
        if t["kind"] == "reference" and t["name"] in self.o.external and not self.o.external[t["name"]][0]:
            return CppType("record", t["name"])  # a base protocol record named as in the model
        return self.b.type_of(t, _LiteralNames(where, True), where)


def descriptor_name(method: str, is_request: bool) -> str:
    """"textDocument/didOpen" -> TextDocumentDidOpenNotification: every part
    of the method with a capital first letter, then the kind of message
    (the path keeps "textDocument/didOpen" apart from
    "notebookDocument/didOpen")."""
    parts = [x for x in method.replace("$/", "/").split("/") if x]
    return "".join(x[:1].upper() + x[1:] for x in parts) + ("Request" if is_request else "Notification")


def build_messages(meta: dict, o: Overrides) -> list[Message]:
    p = _Payloads(meta, o)
    messages: list[Message] = []
    for entries, is_request in ((meta["requests"], True), (meta["notifications"], False)):
        for m in entries:
            if not p.b.current(m):
                continue
            method = m["method"]
            slots = REQUEST_SLOTS if is_request else NOTIFICATION_SLOTS
            payloads = {s: p.of(m.get(s), f"{method} {s}") for s in slots}
            messages.append(Message(method, descriptor_name(method, is_request), is_request, DIRECTIONS[m["messageDirection"]],
                                    payloads, method in o.kept_messages))
    known = {m.method for m in messages}
    for method in o.kept_messages:
        if method not in known:
            raise ModelError(f"overrides: [kept_messages] names {method}, which the model does not have")
    return messages


def resolved(t: CppType, aliases: dict[str, CppType]) -> CppType:
    """The type with every alias replaced by what it names."""
    if t.kind == "alias":
        return resolved(aliases[t.name], aliases)
    if not t.args:
        return t
    return CppType(t.kind, t.name, tuple(resolved(a, aliases) for a in t.args))


def distinct_payloads(messages: list[Message], aliases: dict[str, CppType]) -> list[CppType]:
    """The distinct payload types of the protocol's own messages, in order of
    first use."""
    seen: dict[CppType, None] = {}
    for m in messages:
        if m.method.startswith("$/"):
            continue
        for t in m.payloads.values():
            if t is not None:
                seen.setdefault(resolved(t, aliases), None)
    return list(seen)
