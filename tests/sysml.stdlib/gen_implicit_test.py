"""The implicit-specialisation sections of the metaclass table: the committed
table gives 1522 cells in the 121 Type kinds, and the generator refuses
tables that break the rules.

Run by ctest as `python3 -m unittest gen_implicit_test` with tools/ on the
path.
"""

import unittest

import gen_metaclasses as gen
from metaclasses.implicit import NONE

TABLE_TEXT = gen.TABLE.read_text(encoding="utf-8")


def edited(old: str, new: str) -> str:
    assert TABLE_TEXT.count(old) >= 1, f"{old!r} not in the table"
    return TABLE_TEXT.replace(old, new, 1)


class ImplicitTables(unittest.TestCase):
    def test_the_committed_table(self):
        t = gen.read_table(TABLE_TEXT)
        imp = t.implicit
        self.assertEqual(len(imp.supertypes), 183)
        self.assertEqual(len(imp.roles), 74)
        self.assertEqual(imp.cell_count, 1522)
        types = set(t.class_sets["Type"])
        self.assertEqual(len(types), 121)
        with_cells = {k for k, row in enumerate(imp.cells) if any(c != NONE for c in row)}
        self.assertEqual(with_cells, types)
        counts = {s.name: s.count for s in t.kind_sets if s.name.startswith("implicit_")}
        self.assertEqual(sorted(counts.values(), reverse=True), [83, 56, 40, 26, 23, 22, 6])
        files = gen.render_stdlib(t)
        self.assertIn("PartsParts = 131,", files["implicit_specializations.hpp"])

    def test_inconsistent_tables_are_refused(self):
        cases = [
            ("unknown supertype", edited('{ supertype = "Triggers::TriggerAfter"', '{ supertype = "Triggers::TriggerLater"'),
             "is no [[implicit_supertype]]"),
            ("a kind that is no type", edited('kinds = ["TriggerInvocationExpression"] }', 'kinds = ["Membership"] }'),
             "Membership is no Type kind"),
            ("two supertypes for one cell",
             edited('kinds = ["TriggerInvocationExpression"] }', 'kinds = ["TriggerInvocationExpression"] },\n'
                    '  { supertype = "Triggers::TriggerAt", kinds = ["TriggerInvocationExpression"] }'),
             "already has a supertype"),
            ("a wrong count", edited('name = "after"\ncount = 1', 'name = "after"\ncount = 2'),
             "gives 1 kinds a supertype, the table says 2"),
            ("an exception outside the rule",
             edited('sets = ["implicit_features"], except = ["EventOccurrenceUsage"]',
                    'sets = ["implicit_features"], except = ["PartDefinition"]'),
             "except 'PartDefinition'"),
            ("a type without base", edited('"Base::Anything", kinds = ["Type", "Classifier", "Definition"]',
                                           '"Base::Anything", kinds = ["Classifier", "Definition"]'),
             "the table says"),
            ("a duplicate supertype", edited('name = "Links::BinaryLink"', 'name = "Links::Link"'),
             "defined twice"),
            ("an unknown kind set", edited('sets = ["implicit_constraint_usages"]', 'sets = ["constraint_usages"]'),
             "is no kind set"),
        ]
        for what, text, message in cases:
            with self.subTest(what):
                with self.assertRaises(gen.TableError) as caught:
                    gen.read_table(text)
                self.assertIn(message, str(caught.exception))


if __name__ == "__main__":
    unittest.main()
