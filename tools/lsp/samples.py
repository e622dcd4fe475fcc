"""A JSON value of every record, with every member present, for the
generated round-trip test: reading it and writing the record back must give
the same JSON.

Unions take their first alternative that is not std::monostate (no earlier
alternative can take it, so it reads back as itself); string-valued
enumerations take their second name where there is one (not the value an
unknown name would also give); a record that holds itself stops after one
level."""

from __future__ import annotations

import json

from lsp.model import CppType, Model, Record
from lsp.overrides import Overrides

_SCALARS = {
    "bool": True,
    "int": -7,
    "uint": 7,
    "double": 0.5,
    "string": "text",
    "url": "file:///w/a.sysml",
}
_FREE_JSON = {
    "boost::json::value": {"any": [1, "two", None]},
    "boost::json::object": {"meta": True},
    "boost::json::array": [1, "two"],
}


class Samples:
    def __init__(self, model: Model, o: Overrides):
        self.model = model
        self.o = o
        self.enums = {e.name: e for e in model.enumerations}

    def of_type(self, t: CppType, within: tuple[str, ...]) -> object:
        k = t.kind
        if k in _SCALARS:
            return _SCALARS[k]
        if k == "json":
            return _FREE_JSON[t.name]
        if k == "external":
            return json.loads(self.o.external[t.name][1])
        if k == "enum":
            e = self.enums[t.name]
            _, wire = e.values[1] if len(e.values) > 1 else e.values[0]
            return wire
        if k == "alias":
            return self.of_type(self.model.alias(t.name).type, within)
        if k == "record":
            return self.of_record(self.model.record(t.name), within)
        if k == "vector":
            return [self.of_type(t.args[0], within)]
        if k in ("optional", "box"):
            return self.of_type(t.args[0], within)
        if k == "variant":
            first = next(a for a in t.args if a.kind != "monostate")
            return self.of_type(first, within)
        if k == "tuple":
            return [3, 7]
        if k == "url_map":
            return {"file:///w/a.sysml": self.of_type(t.args[0], within)}
        if k == "string_map":
            return {"key": self.of_type(t.args[0], within)}
        raise ValueError(f"no sample for {t}")

    def of_record(self, r: Record, within: tuple[str, ...] = ()) -> dict:
        sample: dict = {}
        for base in r.bases:
            if self.model.find_record(base) is not None:
                sample.update(self.of_record(self.model.record(base), within))
            else:
                sample.update(json.loads(self.o.external[base][1]))
        within = within + (r.name,)
        for m in r.members:
            if m.presence == "literal":
                sample[m.key] = m.literal
            elif m.nesting:
                if r.name not in within[:-1]:
                    sample[m.key] = self.of_type(m.type, within)
            else:
                sample[m.key] = self.of_type(m.type, within)
        return sample
