"""The generated JSON Schemas of the model format: valid 2020-12 schemas that
accept what the writers write and refuse any other key or value form.

    python3 -m unittest schemas_test      (SCHEMA_DIR names sysml.serde/schema)
"""

import json
import os
import pathlib
import unittest

import jsonschema

SCHEMA_DIR = pathlib.Path(os.environ.get("SCHEMA_DIR", pathlib.Path(__file__).parents[2] / "sysml.serde" / "schema"))

ID1 = "6f1c1a4e-0b5e-4a43-9b7e-0d6f6c1e2a01"
ID2 = "6f1c1a4e-0b5e-4a43-9b7e-0d6f6c1e2a02"


def load(name: str) -> jsonschema.Draft202012Validator:
    schema = json.loads((SCHEMA_DIR / f"model-{name}.schema.json").read_text(encoding="utf-8"))
    jsonschema.Draft202012Validator.check_schema(schema)
    return jsonschema.Draft202012Validator(schema)


class Schemas(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.standard = load("standard")
        cls.internal = load("internal")

    def assertValid(self, validator, doc):
        errors = [e.message for e in validator.iter_errors(doc)]
        self.assertEqual(errors, [], json.dumps(doc))

    def assertInvalid(self, validator, doc):
        self.assertFalse(validator.is_valid(doc), json.dumps(doc))

    def test_both_vocabularies_are_valid_schemas(self):
        for name in ("standard", "internal"):
            schema = json.loads((SCHEMA_DIR / f"model-{name}.schema.json").read_text(encoding="utf-8"))
            self.assertEqual(schema["$schema"], "https://json-schema.org/draft/2020-12/schema")
            jsonschema.Draft202012Validator.check_schema(schema)
            self.assertEqual(len(schema["items"]["properties"]["@type"]["enum"]), 165)

    def test_written_keys_are_accepted(self):
        package = {"@type": "Package", "@id": ID1, "elementId": ID1, "declaredName": "P", "isImpliedIncluded": False,
                   "ownedRelationship": [{"@id": ID2}], "owningRelationship": None, "aliasIds": []}
        membership = {"@type": "OwningMembership", "@id": ID2, "elementId": ID2, "visibility": "public",
                      "memberElement": {"@id": ID1, "@uri": "file:///a.sysml"}, "isImplied": False,
                      "memberElementId": ID1, "source": [{"@id": ID1}], "target": [{"@id": ID1}]}
        literal = {"@type": "LiteralInteger", "@id": ID1, "value": 3, "qualifiedName": None, "name": None}
        self.assertValid(self.standard, [package, membership, literal])
        internal = {"@type": "Package", "@id": ID1, "element_id": ID1, "owned_relationships": [{"@id": ID2}]}
        self.assertValid(self.internal, [internal, {"@type": "OperatorExpression", "@id": ID2, "operator_": "+"}])

    def test_other_keys_and_forms_are_refused(self):
        base = {"@type": "Package", "@id": ID1}
        cases = [
            {**base, "ownedRelationships": []},                      # the internal key in the standard vocabulary
            {**base, "isAbstract": True},                            # a Type key on a Package
            {**base, "ownedRelationship": [{"@id": ID2, "x": 1}]},   # a reference has @id and @uri only
            {**base, "ownedRelationship": {"@id": ID2}},             # a list is an array
            {**base, "declaredName": 3},
            {"@type": "Specialization", "@id": ID1, "general": None},  # null only where optional
            {**base, "elementId": None},
            {"@type": "Membership", "@id": ID1, "visibility": "Public"},
            {"@type": "Element", "@id": ID1},                          # abstract kinds have no objects
            {"@type": "Package"},
            {**base, "@id": "not-an-id"},
        ]
        for doc in cases:
            self.assertInvalid(self.standard, [doc])
        self.assertInvalid(self.internal, [{"@type": "OperatorExpression", "@id": ID1, "operator": "+"}])


if __name__ == "__main__":
    unittest.main()
