"""The generator's rules on small models, and its counts on the real one."""

import json
import os
import pathlib
import unittest

import gen_lsp
from lsp.model import ModelError, build_model, union_selections
from lsp.overrides import OverrideError, read_overrides

ROOT = pathlib.Path(__file__).resolve().parents[2]
OVERRIDES_TEXT = (ROOT / "protocol.lsp" / "overrides.toml").read_text()
if "VORLAN_SHARED_DIR" in os.environ:
    META_MODEL = pathlib.Path(os.environ["VORLAN_SHARED_DIR"]) / "notation" / "lsp-3.17-metaModel.json"
else:
    META_MODEL = gen_lsp._default_meta_model()

MINIMAL_OVERRIDES = """
[numbers]
integer = "long long"
uinteger = "unsigned long long"
enumeration = "std::uint8_t"
reason = "sixty-four bit numbers"
[literals]
held = false
reason = "the type says it"
"""


def base(name):
    return {"kind": "base", "name": name}


def literal(*props):
    return {"kind": "literal", "value": {"properties": list(props)}}


def prop(name, t, optional=False):
    p = {"name": name, "type": t}
    if optional:
        p["optional"] = True
    return p


def meta(structures=(), aliases=(), enumerations=()):
    return {"metaData": {"version": "3.17.0"}, "requests": [], "notifications": [],
            "structures": list(structures), "typeAliases": list(aliases), "enumerations": list(enumerations)}


class Naming(unittest.TestCase):
    def build(self, m, overrides=MINIMAL_OVERRIDES):
        return build_model(m, read_overrides(overrides))

    def test_literals_under_a_member_and_in_a_union(self):
        m = self.build(meta(
            structures=[{"name": "Options", "properties": [
                prop("selector", {"kind": "array", "element": {"kind": "or", "items": [
                    literal(prop("cells", literal(prop("language", base("string"))))),
                    literal(prop("notebook", base("string")))]}})]}],
            aliases=[{"name": "Change", "type": {"kind": "or", "items": [
                literal(prop("text", base("string"))), base("string"), literal(prop("range", base("string")))]}}]))
        names = [r.name for r in m.records]
        self.assertEqual(names, ["Options", "OptionsSelector", "OptionsSelectorCells", "OptionsSelector0",
                                 "Change0", "Change1"])
        self.assertEqual(m.literal_records, 5)

    def test_presence_shapes(self):
        m = self.build(meta(structures=[{"name": "R", "properties": [
            prop("a", {"kind": "or", "items": [base("integer"), base("null")]}),
            prop("b", {"kind": "or", "items": [base("string"), base("boolean")]}, optional=True),
            prop("c", {"kind": "or", "items": [base("string"), base("boolean")]}),
            prop("d", base("uinteger"), optional=True),
            prop("e", {"kind": "stringLiteral", "value": "begin"}),
        ]}]))
        presences = [(x.key, x.presence) for x in m.record("R").members]
        self.assertEqual(presences, [("a", "or_null"), ("b", "optional_union"), ("c", "required"),
                                     ("d", "optional"), ("e", "literal")])
        self.assertEqual(m.record("R").members[1].type.args[0].kind, "monostate")

    def test_proposed_and_later_entries_are_dropped(self):
        m = self.build(meta(
            structures=[{"name": "Old", "properties": [prop("x", base("string")),
                                                       {**prop("y", base("string")), "proposed": True}]},
                        {"name": "New", "properties": [], "proposed": True}],
            enumerations=[{"name": "Kind", "type": base("uinteger"), "values": [
                {"name": "one", "value": 1}, {"name": "later", "value": 2, "since": "3.18.0"}]}]))
        self.assertEqual([r.name for r in m.records], ["Old"])
        self.assertEqual([x.key for x in m.record("Old").members], ["x"])
        self.assertEqual(m.enumerations[0].values, [("One", 1)])
        self.assertEqual(m.structures_read, 1)

    def test_definitions_follow_what_they_hold(self):
        m = self.build(meta(structures=[
            {"name": "Outer", "properties": [prop("inner", {"kind": "reference", "name": "Inner"})]},
            {"name": "Inner", "properties": [prop("x", base("string"))]}]))
        self.assertEqual(m.definition_order, [("record", "Inner"), ("record", "Outer")])

    def test_records_holding_each_other_by_value_are_refused(self):
        with self.assertRaises(ModelError):
            self.build(meta(structures=[
                {"name": "A", "properties": [prop("b", {"kind": "reference", "name": "B"})]},
                {"name": "B", "properties": [prop("a", {"kind": "reference", "name": "A"})]}]))

    def test_a_record_holds_itself_only_through_a_box_or_an_array(self):
        m = self.build(meta(structures=[{"name": "Tree", "properties": [
            prop("children", {"kind": "array", "element": {"kind": "reference", "name": "Tree"}}, optional=True)]}]))
        self.assertEqual(m.record("Tree").nesting.nesting, "children")
        with self.assertRaises(ModelError):
            self.build(meta(structures=[{"name": "Loop", "properties": [
                prop("next", {"kind": "reference", "name": "Loop"}, optional=True)]}]))


class UnionSelections(unittest.TestCase):
    def test_richer_record_alternatives_are_selected_by_their_own_keys(self):
        ref = lambda name: {"kind": "reference", "name": name}  # noqa: E731
        m = build_model(meta(structures=[
            {"name": "Edit", "properties": [prop("range", base("string")), prop("newText", base("string"))]},
            {"name": "Annotated", "extends": [ref("Edit")], "properties": [prop("annotationId", base("string"))]},
            {"name": "Lookup", "properties": [prop("range", base("string")), prop("name", base("string"), True)]},
            {"name": "Holder", "properties": [
                prop("edits", {"kind": "or", "items": [ref("Edit"), ref("Annotated")]}),
                prop("value", {"kind": "or", "items": [ref("Lookup"), ref("Edit"), ref("Annotated")]}, True),
                prop("other", {"kind": "or", "items": [ref("Edit"), base("string")]})]}]),
            read_overrides(MINIMAL_OVERRIDES))
        found = [([a.name or a.kind for a in union.args], rules) for union, rules in union_selections(m)]
        self.assertEqual(found, [
            (["Edit", "Annotated"], [(1, ("annotationId",))]),
            # An optional union counts std::monostate as alternative 0; the
            # richest comes first, and keys a poorer one also requires are
            # not selecting ones.
            (["monostate", "Lookup", "Edit", "Annotated"], [(3, ("annotationId",)), (2, ("newText",))]),
        ])

    def test_the_protocol(self):
        m, o = gen_lsp.load(META_MODEL, ROOT / "protocol.lsp" / "overrides.toml")
        selected = {tuple(a.name for a in union.args): rules for union, rules in union_selections(m)}
        self.assertEqual(selected[("TextEdit", "AnnotatedTextEdit")], [(1, ("annotationId",))])
        # The content change is converted by hand.
        self.assertNotIn(("TextDocumentContentChangeEvent0", "TextDocumentContentChangeEvent1"), selected)


class OverrideRows(unittest.TestCase):
    def test_every_row_needs_a_reason(self):
        with self.assertRaisesRegex(OverrideError, "reason"):
            read_overrides(MINIMAL_OVERRIDES + '[[rename]]\nstructure = "A"\nname = "B"\nreason = ""\n')
        with self.assertRaisesRegex(OverrideError, "missing"):
            read_overrides(MINIMAL_OVERRIDES + '[[rename]]\nstructure = "A"\nname = "B"\n')

    def test_unknown_keys_and_tables_are_refused(self):
        with self.assertRaisesRegex(OverrideError, "unknown keys"):
            read_overrides(MINIMAL_OVERRIDES + '[[rename]]\nstructure = "A"\nnmae = "B"\nreason = "x y z"\n')
        with self.assertRaisesRegex(OverrideError, "unknown tables"):
            read_overrides(MINIMAL_OVERRIDES + '[[renames]]\nstructure = "A"\n')

    def test_settings_the_writers_ignore_are_refused(self):
        with self.assertRaisesRegex(OverrideError, "one byte"):
            read_overrides(MINIMAL_OVERRIDES.replace('"std::uint8_t"', '"std::uint32_t"'))
        with self.assertRaisesRegex(OverrideError, "held literal"):
            read_overrides(MINIMAL_OVERRIDES.replace("held = false", "held = true"))

    def test_rows_must_name_what_the_model_defines(self):
        o = read_overrides(MINIMAL_OVERRIDES + '[[rename]]\nstructure = "Nowhere"\nname = "B"\nreason = "x y z"\n')
        with self.assertRaisesRegex(ModelError, "Nowhere"):
            build_model(meta(), o)
        o = read_overrides(MINIMAL_OVERRIDES + '[[box]]\nstructure = "R"\nproperty = "parnet"\nreason = "x y z"\n')
        with self.assertRaisesRegex(ModelError, "R.parnet"):
            build_model(meta(structures=[{"name": "R", "properties": [prop("parent", base("string"))]}]), o)

    def test_records_may_not_hold_what_is_written_by_hand(self):
        o = read_overrides(MINIMAL_OVERRIDES + '[[hand_written]]\nname = "Caps"\nreason = "x y z"\n')
        m = build_model(meta(structures=[{"name": "Caps", "properties": [
            prop("info", literal(prop("name", base("string"))), optional=True)]}]), o)
        self.assertEqual([r.name for r in m.records], ["CapsInfo"])
        with self.assertRaisesRegex(ModelError, "written by hand"):
            build_model(meta(structures=[{"name": "Caps", "properties": []},
                                         {"name": "Result", "properties": [
                                             prop("caps", {"kind": "reference", "name": "Caps"})]}]), o)


class Messages(unittest.TestCase):
    def payloads(self, *requests, overrides=MINIMAL_OVERRIDES):
        m = meta(structures=[{"name": "Item", "properties": []}, {"name": "Other", "properties": []}])
        m["requests"] = [{"method": method, "messageDirection": "clientToServer", **slots}
                         for method, slots in requests]
        return build_model(m, read_overrides(overrides)).messages

    def test_payload_rules(self):
        item, other, null = {"kind": "reference", "name": "Item"}, {"kind": "reference", "name": "Other"}, base("null")
        one_or_null, several_or_null, bare, nothing = self.payloads(
            ("a/one", {"result": {"kind": "or", "items": [{"kind": "array", "element": item}, null]}}),
            ("a/several", {"result": {"kind": "or", "items": [item, null, other]}, "params": item}),
            ("a/bare", {"result": {"kind": "or", "items": [item, other]}}),
            ("a/nothing", {"result": null}))
        self.assertEqual(one_or_null.payloads["result"].kind, "optional")
        self.assertEqual(one_or_null.payloads["result"].args[0].kind, "vector")
        self.assertEqual([a.kind for a in several_or_null.payloads["result"].args], ["monostate", "record", "record"])
        self.assertEqual([a.name for a in bare.payloads["result"].args], ["Item", "Other"])
        self.assertIsNone(nothing.payloads["result"])
        self.assertIsNone(nothing.payloads["params"])
        self.assertEqual(several_or_null.name, "ASeveralRequest")

    def test_kept_messages_must_exist(self):
        with self.assertRaises(ModelError):
            self.payloads(overrides=MINIMAL_OVERRIDES + """
[kept_messages]
methods = ["no/such"]
reason = "kept for the test"
""")


@unittest.skipUnless(META_MODEL.exists(), "the protocol's model is not beside the repository")
class TheProtocol(unittest.TestCase):
    def test_counts(self):
        model, _ = gen_lsp.load(META_MODEL, ROOT / "protocol.lsp" / "overrides.toml")
        self.assertEqual(model.structures_read, 313)
        self.assertEqual(model.literal_records, 54)
        self.assertEqual(model.aliases_read, 21)
        self.assertEqual(len(model.enumerations), 31)
        self.assertEqual(sum(1 for e in model.enumerations if e.is_string), 13)

    def test_names_of_the_literal_records(self):
        model, _ = gen_lsp.load(META_MODEL, ROOT / "protocol.lsp" / "overrides.toml")
        for name in ["NotebookDocumentSyncOptionsNotebookSelector0", "NotebookDocumentSyncOptionsNotebookSelector0Cells",
                     "_InitializeParamsClientInfo", "MarkedString0", "PrepareRenameResult1",
                     "TextDocumentContentChangeEvent0", "TextDocumentFilter2", "WorkspaceSymbolLocation",
                     "CompletionClientCapabilitiesCompletionItemTagSupport"]:
            self.assertIsNotNone(model.find_record(name), name)
        self.assertIsNotNone(model.find_record("CreateFileOp"))
        self.assertIsNone(model.find_record("CreateFile"))
        self.assertIsNone(model.find_record("ServerCapabilities"))

    def test_main_prints_the_counts_and_checks(self):
        import contextlib
        import io
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            code = gen_lsp.main(["--check", "--meta-model", str(META_MODEL)])
        self.assertEqual(code, 0)
        self.assertIn("313 structures read, 54 literal records, 21 aliases, 31 enumerations", out.getvalue())
        self.assertIn("90 messages described; 170 distinct payload types (171 with", out.getvalue())


if __name__ == "__main__":
    unittest.main()
