"""messages.hpp: one descriptor per method of the protocol, naming the
declared types of its payloads (lsp.messages has the rules), and the list
of all of them for code that goes over every method."""

from __future__ import annotations

from lsp.cpp import preamble, string_literal, Spelling
from lsp.messages import distinct_payloads
from lsp.model import Model


def payload_counts(model: Model) -> tuple[int, int]:
    """(distinct payload types of every described message, of those the
    [kept_messages] row does not name)."""
    aliases = {a.name: a.type for a in model.aliases}
    every = distinct_payloads(model.messages, aliases)
    listed = distinct_payloads([m for m in model.messages if not m.kept], aliases)
    return len(every), len(listed)


def render_messages(model: Model, spell: Spelling) -> str:
    lines = preamble([
        "<string_view>", "",
        "<boost/json/value.hpp>", "",
        '"protocol.lsp/message_descriptor.hpp"',
        '"protocol.lsp/payload.hpp"',
        '"protocol.lsp/server_capabilities.hpp"',
        '"protocol.lsp/generated/records.hpp"',
    ], [
        "Every request and notification of the protocol with the declared types",
        "of its payloads (void where it has none). Each descriptor derives from",
        "protocol::Request<Result(Params), PartialResult, ErrorData,",
        "RegistrationOptions, Direction> or protocol::Notification<void(Params),",
        "RegistrationOptions, Direction> and adds the method's name.",
    ], header=True)
    lines += ["", "namespace vorlan::protocol::lsp::messages {", ""]

    def spelt(t) -> str:
        return "void" if t is None else spell.type(t)

    for m in model.messages:
        p = m.payloads
        direction = f"MessageDirection::{m.direction}"
        params = "" if p["params"] is None else spelt(p["params"])
        if m.is_request:
            base = (f"Request<{spelt(p['result'])}({params}), {spelt(p['partialResult'])}, "
                    f"{spelt(p['errorData'])}, {spelt(p['registrationOptions'])}, {direction}>")
        else:
            base = f"Notification<void({params}), {spelt(p['registrationOptions'])}, {direction}>"
        note = " (beyond the server's own list of messages)" if m.kept else ""
        lines.append(f"/// {string_literal(m.method)}{note}.")
        lines.append(f"struct {m.name} : {base} {{")
        lines.append(f"  static constexpr std::string_view method = {string_literal(m.method)};")
        lines.append("};")
        lines.append("")
    lines.append("/// Every descriptor above, in the model's order (requests, then notifications).")
    lines.append("using All = MessageList<")
    lines.append(",\n".join(f"    {m.name}" for m in model.messages) + ">;")
    lines += ["", "}  // namespace vorlan::protocol::lsp::messages", ""]
    return "\n".join(lines)
