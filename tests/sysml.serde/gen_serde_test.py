"""The generator's checks of the JSON columns of the metaclass table: each
case edits the committed table in one place and expects the error to name
the problem; and the reader maps' perfect hash places every key.

Run by ctest as `python3 -m unittest gen_serde_test` with tools/ on the path.
"""

import re
import unittest

import gen_metaclasses as gen
from metaclasses.properties import reader_maps
from metaclasses.table import TableError
from metaclasses.writers.serde_catalogue import key_hash, mix, perfect_hash

TABLE_TEXT = gen.TABLE.read_text(encoding="utf-8")


def edited(old: str, new: str) -> str:
    assert old in TABLE_TEXT, f"{old!r} not in the table"
    return TABLE_TEXT.replace(old, new, 1)


MEMBERSHIP_VISIBILITY = '''class = "Membership"
name = "visibility"
type = "VisibilityKind"
lower = 1
upper = 1
key = "visibility"'''


class JsonColumns(unittest.TestCase):
    def refused(self, text: str, message: str) -> None:
        with self.assertRaises(TableError) as caught:
            table = gen.read_table(text)
            gen.render_serde(table)
            gen.render_schemas(table)
        self.assertIn(message, str(caught.exception))

    def test_the_committed_table_renders(self):
        table = gen.read_table(TABLE_TEXT)
        files = gen.render_serde(table)
        self.assertEqual(set(files), {"catalogue_data.hpp", "reader_enums.hpp"})
        self.assertEqual(set(gen.render_schemas(table)), {"model-standard.schema.json", "model-internal.schema.json"})

    def test_a_property_of_no_kind(self):
        self.refused(edited('class = "Membership"\nname = "visibility"', 'class = "Membershipp"\nname = "visibility"'),
                     "class 'Membershipp' is no kind")

    def test_a_bad_half_or_value(self):
        self.refused(edited(MEMBERSHIP_VISIBILITY + '\njson = "scalar"', MEMBERSHIP_VISIBILITY + '\njson = "single"'),
                     "json must be one of")
        self.refused(edited(MEMBERSHIP_VISIBILITY + '\njson = "scalar"\nvalue = "enumeration"',
                            MEMBERSHIP_VISIBILITY + '\njson = "scalar"\nvalue = "references"'), "value must be one of")

    def test_a_lost_row_changes_the_counts(self):
        self.refused(edited(MEMBERSHIP_VISIBILITY + '\njson = "scalar"\nvalue = "enumeration"\ndefault = "public"\n',
                            MEMBERSHIP_VISIBILITY + "\n"), "415 written rows")

    def test_a_reader_effect_lost_or_misspelt(self):
        self.refused(edited('reader = "data:locale"\n', ''), "69 reader keys with an effect")
        self.refused(edited('reader = "data:locale"', 'reader = "data:locales"'), "no data attribute 'locales'")
        self.refused(edited('reader = "node:target@Annotation"', 'reader = "node:targets@Annotation"'),
                     "no reader section 'targets'")

    def test_writer_order_may_only_reorder_the_generalisations(self):
        self.refused(edited('json_supertypes = ["Flow", "Succession"]', 'json_supertypes = ["Flow", "Connector"]'),
                     "json_supertypes must reorder")

    def test_per_kind_columns_name_what_exists(self):
        self.refused(edited('json_redefined = ["Step::behavior"]', 'json_redefined = ["Step::behaviour"]'),
                     "json_redefined names 'Step::behaviour'")
        self.refused(edited('json_relationship = "association"', 'json_relationship = "plain"'),
                     "json_relationship must be association or connector")
        self.refused(edited('json_slot_handler = "transition"', 'json_slot_handler = "transitions"'),
                     "no slot handler 'transitions'")


ALIAS_IDS = 'value = "strings"\noptional = true\ncollector = "span"\n'
ITEM_DEFINITIONS = 'selector = "item_definitions"\ncollector = "types_of_kinds"\nkinds = "Structure"\n'
OWNED_IMPORTS = 'selector = "owned_imports"\ncollector = "relationships"\nrelation = "Import"\nrelated = ["Element"]\n'


class SourceColumns(unittest.TestCase):
    refused = JsonColumns.refused

    def test_names_the_table_does_not_know_are_refused(self):
        cases = [
            (ITEM_DEFINITIONS, ITEM_DEFINITIONS.replace('"item_definitions"', '"item_definitionz"'),
             "no [[selector]] or [[types_view]] row 'item_definitionz'"),
            (ITEM_DEFINITIONS, ITEM_DEFINITIONS.replace('"Structure"', '"Structur"'),
             "kinds names 'Structur', no class or kind set"),
            (OWNED_IMPORTS, OWNED_IMPORTS.replace('"Import"', '"Importt"'), "no class 'Importt'"),
            (OWNED_IMPORTS, OWNED_IMPORTS.replace('["Element"]', '["Elementt"]'), "no class 'Elementt'"),
            (OWNED_IMPORTS, OWNED_IMPORTS + 'filter = "IsEndd"\n', "no filter 'IsEndd'"),
            (OWNED_IMPORTS, OWNED_IMPORTS + 'projection = "names"\n', "projection must be one of"),
            (ALIAS_IDS, ALIAS_IDS.replace('"span"', '"spam"'), "collector must be one of"),
        ]
        for old, new, message in cases:
            with self.subTest(message):
                self.refused(edited(old, new), message)

    def test_columns_that_belong_to_another_form(self):
        cases = [
            (ITEM_DEFINITIONS, ITEM_DEFINITIONS + 'relation = "Import"\n', "relation and related belong"),
            (OWNED_IMPORTS, OWNED_IMPORTS.replace('related = ["Element"]\n', ''), "which need both"),
            (OWNED_IMPORTS, OWNED_IMPORTS + 'kinds = "Structure"\n', "kinds belongs to the types_of_kinds"),
            (ALIAS_IDS, ALIAS_IDS.replace('collector = "span"\n', 'filter = "IsEnd"\n'), "filter without a collector"),
            (MEMBERSHIP_VISIBILITY, MEMBERSHIP_VISIBILITY.replace('key = "visibility"',
                                                                  'key = "visibility"\ncollector = "span"'),
             "collector on a row that is not a list"),
        ]
        for old, new, message in cases:
            with self.subTest(message):
                self.refused(edited(old, new), message)

    def test_a_list_without_its_collector(self):
        self.refused(edited(ALIAS_IDS, ALIAS_IDS.replace('collector = "span"\n', '')),
                     "a list row needs its collector")

    def test_every_scalar_accessor_is_a_model_member(self):
        # A scalar is read through a member function of the model classes, or
        # through a generated single-type view.
        root = gen.TABLE.parent
        text = "\n".join(p.read_text(encoding="utf-8") for p in sorted(root.rglob("*.hpp")))
        members = set(re.findall(r"\b([a-z_][a-z0-9_]*)\s*\(", text))
        table = gen.read_table(TABLE_TEXT)
        members |= {v.name for v in table.types_views if v.first}
        missing = [f"{p.owner}::{p.name} -> {p.source}" for p in table.properties
                   if p.json in ("header", "scalar") and p.source not in members]
        self.assertEqual(missing, [])


class PerfectHash(unittest.TestCase):
    def test_every_key_lands_in_its_own_slot(self):
        standard, internal = reader_maps(gen.read_table(TABLE_TEXT))
        for keys in (list(standard), list(internal)):
            size, disp, slots = perfect_hash(keys)
            self.assertEqual(sorted(k for k in slots if k is not None), sorted(keys))
            for k in keys:
                h = key_hash(k)
                self.assertEqual(slots[mix(h, disp[h & (len(disp) - 1)]) & (size - 1)], k)

    def test_the_key_hash_reads_little_endian_words(self):
        # The C++ `detail::key_hash` gives the same (catalogue_test.cpp, KeyHashIsTheGeneratorsHash).
        self.assertEqual(key_hash(""), 0x9E3779B97F4A7C15)
        self.assertEqual(key_hash("ownedRelationship"), 0xA9243572D1E723BE)
        self.assertNotEqual(key_hash("name"), key_hash("name\0"))
        self.assertNotEqual(key_hash("ownedRelationship"), key_hash("ownedRelationshiq"))


if __name__ == "__main__":
    unittest.main()
