"""The metaclass generator refuses inconsistent tables and detects stale output.

Run by ctest as `python3 -m unittest gen_metaclasses_test` with tools/ on the
path. Each case edits the committed table in one place and expects the
generator's error to name the problem.
"""

import contextlib
import io
import pathlib
import tempfile
import unittest

import gen_metaclasses as gen

TABLE_TEXT = gen.TABLE.read_text(encoding="utf-8")


def edited(old: str, new: str, count: int = 1) -> str:
    assert TABLE_TEXT.count(old) >= count, f"{old!r} not in the table"
    return TABLE_TEXT.replace(old, new, count)


class TableChecks(unittest.TestCase):
    def test_the_committed_table_is_consistent(self):
        table = gen.read_table(TABLE_TEXT)
        self.assertEqual(len(table.kinds), 175)
        self.assertEqual(sum(k.abstract for k in table.kinds), 10)
        self.assertEqual(gen.render(table), gen.render(gen.read_table(TABLE_TEXT)))

    def test_slots_and_selectors_are_read(self):
        table = gen.read_table(TABLE_TEXT)
        feature = table.kind("Feature")
        self.assertEqual([(s.name, s.membership, s.element) for s in feature.slots],
                         [("owned_cross_feature", "OwningMembership", "Feature"),
                          ("feature_value", "FeatureValue", "Expression")])
        memberships = next(s for s in table.selectors if (s.owner, s.name) == ("Namespace", "memberships"))
        self.assertEqual((memberships.code, memberships.when, memberships.when_code), (0x10000, "Type", 0x10100))
        files = gen.render(table)
        self.assertIn("declared_multiplicity_member() noexcept", files["members/type.inc"])
        self.assertIn("is<Type>() ? 0x10100u : 0x10000u", files["members/namespace.inc"])
        self.assertNotIn("void do_reset() override", files["members/type.inc"])
        accept = files["members/accept_action_usage.inc"]
        self.assertIn("    clear_accept_action_usage_slots();\n    ActionUsage::do_reset();", accept)
        self.assertIn("    return ActionUsage::visit_body(visitor);", accept)

    def test_a_mixin_offers_static_functions_taking_the_element(self):
        files = gen.render(gen.read_table(TABLE_TEXT))
        inc = files["members/result_expression_mixin.inc"]
        self.assertIn("static MemberAccessor<ResultExpressionMembership, Expression, Mut> "
                      "result_expression_member(Element& owner) noexcept", inc)
        self.assertIn("mixin_part<ResultExpressionMixin>(owner).result_expression_", inc)
        self.assertIn("void clear_result_expression_slots() noexcept", inc)
        self.assertIn("Element* result_expression_ = nullptr;", inc)
        connector = files["members/connector_mixin.inc"]
        self.assertIn("static Visitable<const FeatureMembership, const Feature, filters::IsEnd> target_features(", connector)
        self.assertIn("return {element.cast<ConnectorMixin>().get(), 0x103u, true, {}, 1};", connector)
        self.assertIn("static TypesView associations(const Element& element) noexcept", connector)
        steps = files["members/behavior_mixin.inc"]
        self.assertIn("filters::InKinds<class_kinds::StepMixin>", steps)

    def test_types_views_and_selectors_of_generated_classes(self):
        table = gen.read_table(TABLE_TEXT)
        views = {(v.owner, v.name): v for v in table.types_views}
        # A named kind set counts as its kinds: the five predicates.
        self.assertEqual(len(views[("ConstraintUsage", "constraint_definition")].members), 5)
        self.assertEqual(len(views[("CalculationUsage", "calculation_definition")].members), 11)
        files = gen.render(table)
        case_usage = files["types/case_usage.hpp"]
        self.assertIn('#include "sysml.model/generated/members/case_usage.inc"', case_usage)
        self.assertIn("adds selectors only", case_usage)
        self.assertIn("const Type* case_definition() const {", files["members/case_usage.inc"])
        self.assertIn("TypesView attribute_definitions() const noexcept", files["members/attribute_usage.inc"])
        self.assertNotIn("members/", files["types/package.hpp"])

    def test_relationship_end_columns_are_derived(self):
        table = gen.read_table(TABLE_TEXT)
        derived = {k.name: k.derived_target_placeholder for k in table.kinds}
        self.assertEqual(derived["Specialization"], "type")  # from the first target, Type
        self.assertEqual(derived["Subclassification"], "classifier")
        self.assertEqual(derived["Membership"], "feature")  # given in the table
        self.assertEqual(derived["PortConjugation"], "conjugated_port_definition")
        self.assertEqual(derived["MembershipImport"], "membership")
        self.assertIsNone(derived["FeatureValue"])  # owns its expression, never cleared
        self.assertIsNone(derived["Feature"])
        self.assertEqual(len(table.reference_kinds), 24)
        self.assertEqual((table.reference_kinds[0], table.reference_kinds[-1]), ("Dependency", "CrossSubsetting"))

    def test_kind_sets_with_a_header_go_to_their_own_file(self):
        files = gen.render(gen.read_table(TABLE_TEXT))
        own = files["ide_kind_sets.hpp"]
        self.assertIn("inline constexpr KindSet ide_feature", own)
        self.assertIn("static_assert(outline_skip_node.count() == 17);", own)
        self.assertNotIn("ide_feature", files["kind_sets.hpp"])
        self.assertNotIn("ide_feature", files["checks.cpp"])

    def test_inconsistent_tables_are_refused(self):
        cases = [
            ("ids out of order", edited('id = 3\nname = "Membership"', 'id = 4\nname = "Membership"'),
             "rows must be in id order"),
            ("duplicate kind", edited('name = "Membership"', 'name = "Dependency"'), "kind 'Dependency' is defined twice"),
            ("unknown base", edited('base = "Comment"', 'base = "Commentary"'), "base 'Commentary'"),
            ("unknown mixin", edited('mixins = ["StepMixin"]', 'mixins = ["StepMixn"]'), "mixin 'StepMixn'"),
            ("unknown metamodel supertype", edited('metamodel = ["Comment"]', 'metamodel = ["Coment"]'),
             "metamodel supertype 'Coment'"),
            ("metamodel cycle", edited('metamodel = ["Element"]', 'metamodel = ["Dependency"]'), "form a cycle"),
            ("class cycle", edited('name = "Relationship"\nabstract = true\nbase = "Element"',
                                   'name = "Relationship"\nabstract = true\nbase = "Dependency"'), "form a cycle"),
            ("pool on an abstract kind", edited('abstract = true\nbase = "Relationship"',
                                                'abstract = true\nblock_items = 16\nbase = "Relationship"'),
             "abstract kind has no pool"),
            ("block size", edited("block_items = 4", "block_items = 3"), "power of two"),
            ("concrete kind without pool", edited("block_items = 4\n", ""), "power of two"),
            ("unknown attribute", edited("implied_end = 1", "implied_ends = 1"), "attribute 'implied_ends'"),
            ("attribute value too wide", edited("visibility = 1", "visibility = 4"), "does not fit in 2 bits"),
            ("overlapping attribute fields", edited('name = "released"              # the element\'s pool slot is free\nbyte = 0\nshift = 4',
                                                    'name = "released"\nbyte = 0\nshift = 5'), "overlaps"),
            ("wrong set size", edited("count = 138", "count = 137"), "has 138 kinds, the table says 137"),
            ("unknown column", edited('name = "Feature"', 'name = "Feature"\nabstrakt = true'), "unknown column abstrakt"),
            ("wrong column type", edited('name = "Feature"\n', 'name = "Feature"\nabstract = "no"\n'),
             "column abstract must be bool"),
            ("unknown placeholder role", edited('placeholder = "metaclass"', 'placeholder = "meta"'),
             "placeholder role 'meta'"),
            ("undefined package", edited('package = "SysML::Systems"', 'package = "SysML::System"'), "package 'SysML::System'"),
            ("not TOML", TABLE_TEXT + "\n[[kind]\n", "not valid TOML"),
            ("header outside types/", edited('header = "sysml.model/types/element.hpp"', 'header = "element.hpp"'),
             "is not a sysml.model/types/<name>.hpp path"),
            ("root class generated", edited('header = "sysml.model/types/element.hpp"\n', ""),
             "the root class is written by hand"),
            ("mixin reached twice", edited('mixins = ["ExpressionMixin", "ResultExpressionMixin"]',
                                           'mixins = ["ExpressionMixin", "ResultExpressionMixin", "StepMixin"]'),
             "mixin StepMixin is inherited twice"),
            ("relationship without ends", edited('sources = ["Element"]\ntargets = ["Element"]\n', ""),
             "a relationship kind lists its sources and targets"),
            ("ends of no relationship", edited('name = "Feature"\n', 'name = "Feature"\nsources = []\n'),
             "only relationship kinds have sources"),
            ("unknown end metaclass", edited('sources = ["TransitionUsage"]', 'sources = ["TransitionUsag"]'),
             "end metaclass 'TransitionUsag'"),
            ("reference order twice", edited("reference_order = 1\n", "reference_order = 0\n"),
             "reference_order 0 is also Dependency's"),
            ("reference order with a gap", edited("reference_order = 23\n", "reference_order = 24\n"), "without gaps"),
            ("reference order of no relationship", edited('name = "Feature"\n', 'name = "Feature"\nreference_order = 30\n'),
             "only relationship kinds have"),
            ("referenced order twice", edited("referenced_order = 1\n", "referenced_order = 0\n"),
             "referenced_order 0 is also Dependency's"),
            ("referenced order with a gap", edited("referenced_order = 23\n", "referenced_order = 24\n"), "without gaps"),
            ("referenced order without its ends", edited('referenced_ends = "annotated"\n', ""), "go together"),
            ("reference-carrying kind left out of the walk",
             edited('referenced_order = 1\nreferenced_ends = "annotated"\n', ""), "needs a referenced_order"),
            ("unknown referenced ends", edited('referenced_ends = "annotated"', 'referenced_ends = "source"'),
             "referenced_ends 'source' is not one of"),
            ("relationship kind without reference path",
             edited('reference_path = "dependency"\n', ""), "needs a reference_path"),
            ("unknown scope rule", edited('reference_path = "dependency"\nscope_rule = "enclosing"',
                                          'reference_path = "dependency"\nscope_rule = "outer"'),
             "scope_rule 'outer' is not one of"),
            ("end types on another path", edited('reference_path = "dependency"\n',
                                                 'reference_path = "dependency"\nreference_end_types = ["Type", "Type"]\n'),
             "reference_end_types go with the type_relationship path"),
            ("end types that are no types",
             edited('reference_end_types = ["Classifier", "Classifier"]', 'reference_end_types = ["Classifier", "Package"]'),
             "names a source and a target class of Type kinds"),
            ("reset placeholder that does not fit",
             edited('reset_placeholder = "conjugated_port_definition"\nscope_rule = "owner_namespace_argument"',
                    'reset_placeholder = "membership"\nscope_rule = "owner_namespace_argument"'),
             "the membership placeholder (Membership) is no valid target of the kind"),
            ("scope rule of an element that is no relationship",
             edited('name = "Feature"\n', 'name = "Feature"\nscope_rule = "chaining"\n'),
             "has the scope rule self, or enclosing"),
            ("unknown target placeholder", edited('target_placeholder = "conjugated_port_definition"',
                                                  'target_placeholder = "port"'), "target_placeholder 'port'"),
            ("target placeholder that does not fit", edited('target_placeholder = "conjugated_port_definition"',
                                                            'target_placeholder = "membership"'),
             "the membership placeholder (Membership) is no valid target of the kind"),
            ("slot membership that is no membership", edited('membership = "FeatureValue"', 'membership = "Feature"'),
             "membership 'Feature' is no membership kind"),
            ("slot element that is no class", edited('element = "MultiplicityRange"', 'element = "Range"'),
             "element 'Range' is no class"),
            ("slot column unknown", edited('element = "MultiplicityRange" }', 'element = "MultiplicityRange", order = 1 }'),
             "unknown column order"),
            ("slots on a generated class",
             edited('name = "Package"\n', 'name = "Package"\nslots = [{ name = "s", membership = "OwningMembership", '
                                          'element = "Feature" }]\n'),
             "a class with slots is written by hand"),
            ("unknown selector filter", edited('filter = "IsEnd"', 'filter = "IsEnding"'), "filter 'IsEnding'"),
            ("selector of no class", edited('class = "Usage"\nname = "usages"', 'class = "Usag"\nname = "usages"'),
             "class 'Usag' is neither a kind nor a mixin"),
            ("selector filter with kinds", edited('kinds = "StepMixin"\n', 'kinds = "StepMixin"\nfilter = "IsEnd"\n'),
             "filter and kinds exclude each other"),
            ("selector kinds of no class", edited('kinds = "StepMixin"\n', 'kinds = "StepMixn"\n'),
             "'StepMixn' is no class"),
            ("negative skip", edited("skip = 1\n", "skip = -1\n"), "it is not negative"),
            ("selector twice", edited('class = "Definition"\nname = "owned_states"', 'class = "Definition"\nname = "owned_flows"'),
             "selector Definition.owned_flows: defined twice"),
            ("types view of an unknown kind set", edited('kinds = ["predicate"]', 'kinds = ["predicates"]'),
             "'predicates' is neither a class nor a kind set"),
            ("types view of no types", edited('name = "part_definitions"\nkinds = ["PartDefinition"]',
                                                   'name = "part_definitions"\nkinds = ["Membership"]'),
             "the typing walk reaches types only"),
            ("types view without kinds", edited('name = "part_definitions"\nkinds = ["PartDefinition"]',
                                                       'name = "part_definitions"\nkinds = []'),
             "kinds names at least one class"),
            ("selector mode wider than 32 bits", edited("code = 0x103\n", "code = 0x100000000\n"), "32 bits"),
            ("when without its code", edited('when = "Type"\nwhen_code = 0x10100\n', 'when = "Type"\n'),
             "when and when_code go together"),
            ("kind set size", edited("count = 9\n", "count = 8\n"), "has 9 kinds, the table says 8"),
            ("slot overrides without slots", edited('name = "Relationship"\nabstract = true',
                                                    'name = "Relationship"\nslot_overrides = true\nabstract = true'),
             "slot_overrides needs slots of its own"),
        ]
        for what, text, message in cases:
            with self.subTest(what):
                with self.assertRaises(gen.TableError) as raised:
                    gen.read_table(text)
                self.assertIn(message, str(raised.exception))


class ReflectionTables(unittest.TestCase):
    def test_rows_tables_and_reads(self):
        files = gen.render_reflection(gen.read_table(TABLE_TEXT))
        tables = files["reflection_tables.cpp"]
        self.assertEqual(tables.count("const PropertyTable& properties_"), 139)
        self.assertEqual(tables.count("&empty_property_table();"), 36)
        self.assertEqual(tables.count("PropertyRow{"), 428)
        # One name function per distinct name: the tables share them.
        self.assertEqual(tables.count("const StringID& property_name_owningType() {"), 1)
        accessors = "".join(v for k, v in files.items() if k.startswith("reflection_accessors_"))
        self.assertEqual(accessors.count("Result reflect_"), 428)
        # A ConnectionUsage (a metamodel PartUsage, not a class one) reads a
        # PartUsage row through the PartUsage mixin; the kinds derived from
        # the declaring class share one read.
        part = accessors.split("Result reflect_PartUsage_partDefinition(")[1].split("\n}\n")[0]
        self.assertIn("read_shared_part_definitions<PartUsageMixin>(e)", part)
        self.assertIn("read_shared_part_definitions<PartUsage>(e)", part)
        self.assertIn("default:\n      return kind_mismatch(Types::PartUsage, e);", part)
        # A row the JSON writer leaves out reads through its generalisation's.
        reference = accessors.split("Result reflect_AttributeUsage_isReference(")[1].split("\n}\n")[0]
        self.assertIn("is_reference", reference)

    def test_a_row_count_change_is_refused(self):
        table = gen.read_table(TABLE_TEXT)
        table.properties = [p for p in table.properties if p.name != "documentedElement"]
        with self.assertRaisesRegex(gen.TableError, "427 library property rows"):
            gen.render_reflection(table)


class StalenessCheck(unittest.TestCase):
    def setUp(self):
        self.files = gen.render(gen.read_table(TABLE_TEXT))
        self.tmp = tempfile.TemporaryDirectory()
        self.out = pathlib.Path(self.tmp.name)
        gen.write(self.files, self.out)

    def tearDown(self):
        self.tmp.cleanup()

    def test_fresh_output_passes(self):
        self.assertEqual(gen.check(self.files, self.out), [])

    def test_an_edited_file_fails_with_a_diff(self):
        path = self.out / "types.hpp"
        path.write_text(path.read_text().replace("Feature = 18,", "Feature = 19,"))
        problems = gen.check(self.files, self.out)
        self.assertEqual(len(problems), 1)
        self.assertIn("-  Feature = 19,", problems[0])
        self.assertIn("+  Feature = 18,", problems[0])

    def test_missing_and_extra_files_fail(self):
        (self.out / "dispatch.hpp").unlink()
        (self.out / "old.hpp").write_text("// stale\n")
        problems = "\n".join(gen.check(self.files, self.out))
        self.assertIn("dispatch.hpp: missing", problems)
        self.assertIn("old.hpp: not produced by the generator", problems)

    def test_files_of_the_class_folder_are_checked_and_pruned(self):
        (self.out / "types" / "old_class.hpp").write_text("// stale\n")
        (self.out / "types" / "step.hpp").unlink()
        problems = "\n".join(gen.check(self.files, self.out))
        self.assertIn("types/old_class.hpp: not produced by the generator", problems)
        self.assertIn("types/step.hpp: missing", problems)
        # Writing removes what the table no longer produces (a class that
        # became hand-written loses its generated header).
        gen.write(self.files, self.out)
        self.assertFalse((self.out / "types" / "old_class.hpp").exists())
        self.assertEqual(gen.check(self.files, self.out), [])

    def test_hand_written_classes_get_no_generated_header(self):
        self.assertNotIn("types/comment.hpp", self.files)
        self.assertIn("types/documentation.hpp", self.files)
        self.assertIn('#include "sysml.model/types/comment.hpp"', self.files["types/documentation.hpp"])
        self.assertIn("class Documentation final : public Comment {", self.files["types/documentation.hpp"])

    def test_main_check_exit_codes(self):
        with contextlib.redirect_stdout(io.StringIO()), contextlib.redirect_stderr(io.StringIO()):
            self.assertEqual(gen.main(["--check", "--out", str(self.out)]), 0)
            (self.out / "checks.cpp").write_text("")
            self.assertEqual(gen.main(["--check", "--out", str(self.out)]), 1)
            bad = self.out / "bad.toml"
            bad.write_text("[[kind]]\n")
            self.assertEqual(gen.main(["--table", str(bad), "--out", str(self.out)]), 2)


if __name__ == "__main__":
    unittest.main()


class PythonClasses(unittest.TestCase):
    """The writer of the Python classes: its class file and its filling."""

    def setUp(self):
        from metaclasses.writers import python_classes
        self.writer = python_classes
        self.table = gen.read_table(TABLE_TEXT)

    def classes_file(self, text: str) -> pathlib.Path:
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        path = pathlib.Path(folder.name) / "classes.toml"
        path.write_text(text, encoding="utf-8")
        return path

    def test_every_kind_once_and_after_its_base(self):
        text = gen.PYTHON_CLASSES.read_text(encoding="utf-8")
        for old, new, message in [
            ('name = "Namespace"', 'name = "Nowhere"', "'Nowhere' is no kind"),
            ('name = "Namespace"', 'name = "Element"', "Element listed twice"),
        ]:
            with self.subTest(message):
                with self.assertRaisesRegex(gen.TableError, message):
                    self.writer.read_classes(self.classes_file(text.replace(old, new, 1)), self.table)
        with self.assertRaisesRegex(gen.TableError, "Namespace comes before its base Element"):
            self.writer.read_classes(self.classes_file('[[class]]\nname = "Namespace"\n'), self.table)
        with self.assertRaisesRegex(gen.TableError, "no \\[\\[class\\]\\] row for"):
            self.writer.read_classes(self.classes_file('[[class]]\nname = "Element"\n'), self.table)

    def test_filling(self):
        fill = self.writer.fill
        self.assertEqual(fill("a b c", 4, 9), ["    a b c"])
        self.assertEqual(fill("a b c", 4, 8), ["    a b", "    c"])
        # A literal moves whole, spaces inside included; a long one stands alone.
        self.assertEqual(fill("where ``is_import_all = true`` holds", 2, 20),
                         ["  where", "  ``is_import_all = true``", "  holds"])
        for line in fill("word " * 40 + "``" + "x" * 90 + "``", 7):
            self.assertTrue(len(line) <= 76 or line.strip().startswith("``"))

    def test_bases_and_order(self):
        files = self.writer.render_python_classes(self.table, gen.PYTHON_CLASSES)
        text = files["metaclass_classes.cpp"]
        self.assertIn("using Element = KindHandle<0, AstNodeHandle>;", text)
        self.assertIn("using Specialization = KindHandle<14, Relationship>;", text)
        self.assertLess(text.index("classes[174] ="), text.index("classes[173] ="))
