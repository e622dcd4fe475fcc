"""Every library and corpus file as vorlan-model-json writes it, under one
option set (OPTION_SET: "off", "all", "internal" or "optional"): each record
validates against the generated JSON Schema of its key vocabulary, and with
standard keys every key is a property of the record's "@type" or of one of
its generalisations as the metamodel library declares them (KerML.kerml's
`metaclass` and SysML.sysml's `metadata def` bodies).

    MODEL_JSON=.../vorlan-model-json SHARED_DIR=... SCHEMA_DIR=... OPTION_SET=all \\
        [SAMPLE=10 SAMPLE_OFFSET=0] python3 -m unittest written_files_test
"""

import json
import os
import pathlib
import re
import subprocess
import tempfile
import tomllib
import unittest

import jsonschema

MODEL_JSON = os.environ.get("MODEL_JSON", "vorlan-model-json")
SHARED_DIR = pathlib.Path(os.environ.get("SHARED_DIR", pathlib.Path(__file__).parents[3] / "shared"))
SCHEMA_DIR = pathlib.Path(os.environ.get("SCHEMA_DIR", pathlib.Path(__file__).parents[2] / "sysml.serde" / "schema"))
OPTION_SET = os.environ.get("OPTION_SET", "off")
# Every file, or every SAMPLE-th one (from SAMPLE_OFFSET) where every file
# would take long: with every option on the library's JSON is some 240 MB.
SAMPLE = int(os.environ.get("SAMPLE", "1"))
SAMPLE_OFFSET = int(os.environ.get("SAMPLE_OFFSET", "0"))

FLAGS = {"off": [], "all": ["--all"], "internal": ["--all", "--internal-names"], "optional": ["--optional"]}

DECLARATION = re.compile(r"^\s*(?:abstract\s+)?(?:metaclass|metadata\s+def)\s+(\w+)"
                         r"(?:\s+(?:specializes|:>)\s+([\w\s,]+?))?\s*[;{]")
PROPERTY = re.compile(r"^\s*(?:(?:derived|composite|abstract|var|ref)\s+)*(?:feature|attribute|item)\s+'?(\w+)'?\s*:")


def metamodel():
    """Metaclass name -> (generalisations, declared property names)."""
    declared = {}
    for path in (SHARED_DIR / "sysml.library" / "Kernel Libraries" / "Kernel Semantic Library" / "KerML.kerml",
                 SHARED_DIR / "sysml.library" / "Systems Library" / "SysML.sysml"):
        owner = None
        for line in path.read_text(encoding="utf-8").splitlines():
            match = PROPERTY.match(line)
            if owner is not None and match:
                declared[owner][1].add(match.group(1))
                continue
            if line.strip().startswith("}"):
                owner = None
            match = DECLARATION.match(line)
            if not match:
                continue
            generals = [g.strip() for g in (match.group(2) or "").split(",") if g.strip()]
            declared[match.group(1)] = (generals, set())
            if "{" in line:
                owner = match.group(1)
    return declared


def properties_of(declared, name, cache={}):
    """The property names of a metaclass and of all its generalisations."""
    if name not in cache:
        generals, own = declared[name]
        result = set(own)
        for general in generals:
            result |= properties_of(declared, general)
        cache[name] = result
    return cache[name]


class SchemaSubset:
    """The generated schema read as per-kind key checks: each kind's
    definition resolved through its `allOf` groups to one map of key ->
    value check, closed by `unevaluatedProperties`. It reads the keywords
    the generator writes and refuses any other, so a schema that outgrows it
    fails the test rather than passing unchecked; a sample of records goes
    through jsonschema as well, so the two readings are compared."""

    KEYWORDS = {"$ref", "anyOf", "type", "enum", "const", "pattern", "items", "properties", "required",
                "additionalProperties", "allOf", "unevaluatedProperties"}

    def __init__(self, schema):
        self.defs = schema["$defs"]
        self.kinds = {}
        for name in schema["items"]["properties"]["@type"]["enum"]:
            self.kinds[name] = self._kind(self.defs[name])

    def _check_keywords(self, s):
        unknown = set(s) - self.KEYWORDS
        if unknown:
            raise AssertionError(f"schema keywords this reading does not know: {sorted(unknown)}")

    def _value(self, s):
        self._check_keywords(s)
        if "$ref" in s:
            return self._value(self.defs[s["$ref"].rsplit("/", 1)[-1]])
        if "anyOf" in s:
            forms = [self._value(x) for x in s["anyOf"]]
            return lambda v: any(f(v) for f in forms)
        if "const" in s:
            return lambda v, c=s["const"]: v == c
        if "enum" in s:
            values = set(s["enum"])
            return lambda v: isinstance(v, str) and v in values
        kind = s.get("type")
        if kind == "string":
            pattern = re.compile(s["pattern"]) if "pattern" in s else None
            return lambda v: isinstance(v, str) and (pattern is None or pattern.search(v) is not None)
        if kind == "boolean":
            return lambda v: isinstance(v, bool)
        if kind == "integer":
            return lambda v: isinstance(v, int) and not isinstance(v, bool)
        if kind == "number":
            return lambda v: isinstance(v, (int, float)) and not isinstance(v, bool)
        if kind == "null":
            return lambda v: v is None
        if kind == "array":
            item = self._value(s["items"])
            return lambda v: isinstance(v, list) and all(item(x) for x in v)
        if kind == "object":
            props = {k: self._value(x) for k, x in s.get("properties", {}).items()}
            required = set(s.get("required", []))
            closed = s.get("additionalProperties", True) is False
            return lambda v: (isinstance(v, dict) and required <= v.keys()
                              and all(k in props and props[k](x) if closed or k in props else True
                                      for k, x in v.items()))
        raise AssertionError(f"a schema form this reading does not know: {s}")

    def _kind(self, s):
        self._check_keywords(s)
        keys = {k: self._value(x) for k, x in s.get("properties", {}).items()}
        for group in s.get("allOf", []):
            target = self.defs[group["$ref"].rsplit("/", 1)[-1]]
            self._check_keywords(target)
            keys.update({k: self._value(x) for k, x in target.get("properties", {}).items()})
        if s.get("unevaluatedProperties", True) is not False:
            raise AssertionError("an object definition that is not closed")
        return keys, set(s.get("required", []))

    def problems(self, record):
        kind = record.get("@type")
        if kind not in self.kinds:
            return [f"unknown @type {kind!r}"]
        keys, required = self.kinds[kind]
        out = [f"\"{k}\" is required" for k in required - record.keys()]
        for key, value in record.items():
            check = keys.get(key)
            if check is None:
                out.append(f"\"{key}\" is not allowed")
            elif not check(value):
                out.append(f"\"{key}\": {json.dumps(value)[:80]} has not the schema's form")
        return out


def load_schema(vocabulary):
    return json.loads((SCHEMA_DIR / f"model-{vocabulary}.schema.json").read_text(encoding="utf-8"))


def format_only_keys():
    """The standard keys the format writes that the library's metamodel does
    not declare (rows marked `library = false` in the metaclass table)."""
    table = tomllib.loads((pathlib.Path(__file__).parents[2] / "sysml.model" / "metaclasses.toml").read_text("utf-8"))
    return {row["name"] for row in table["property"] if row.get("library") is False and row.get("json")}


class WrittenFiles(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory(prefix="vorlan-written-")
        cls.out = pathlib.Path(cls.scratch.name)
        roots = [SHARED_DIR / "sysml.library", SHARED_DIR / "corpus"]
        cls.all_sources = sorted(p for root in roots for p in root.rglob("*") if p.suffix in (".sysml", ".kerml"))
        cls.sources = cls.all_sources[SAMPLE_OFFSET::SAMPLE]
        # The exit code is not looked at: an unlinked model's dependency ends
        # are reported (the linker makes them), and the text is written whole.
        targets = roots if SAMPLE == 1 else cls.sources
        subprocess.run([MODEL_JSON, *FLAGS[OPTION_SET], "--out", str(cls.out), *map(str, targets)],
                       check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        cls.standard = OPTION_SET != "internal"
        cls.schema = load_schema("standard" if cls.standard else "internal")
        cls.subset = SchemaSubset(cls.schema)
        cls.declared = metamodel()
        cls.format_only = format_only_keys()

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def test_the_metamodel_scan_finds_every_kind(self):
        for name in self.subset.kinds:
            self.assertIn(name, self.declared)
        self.assertIn("elementId", properties_of(self.declared, "Package"))
        self.assertIn("ownedMemberElement", properties_of(self.declared, "FeatureMembership"))
        self.assertIn("isNonunique", self.format_only)

    def test_every_file_is_written_and_validates(self):
        self.assertEqual(len(self.all_sources), 308)
        records = 0
        sampled = {}  # the first record of each kind, for jsonschema
        for source in self.sources:
            with self.subTest(file=str(source.relative_to(SHARED_DIR))):
                written = self.out / (source.name + ".json")
                self.assertTrue(written.is_file(), "not written")
                document = json.loads(written.read_text(encoding="utf-8"))
                self.assertIsInstance(document, list)
                self.assertGreater(len(document), 0)
                problems = []
                for position, record in enumerate(document):
                    kind = record.get("@type")
                    sampled.setdefault(kind, record)
                    problems += [f"/{position} ({kind}): {p}" for p in self.subset.problems(record)]
                    if self.standard and kind in self.declared:
                        allowed = properties_of(self.declared, kind) | self.format_only
                        for key in record:
                            if not key.startswith("@") and key not in allowed:
                                problems.append(f"/{position} ({kind}): \"{key}\" is no property of {kind}")
                    if len(problems) >= 5:
                        break
                records += len(document)
                self.assertEqual(problems, [])
        self.assertGreater(records, 0)
        # The same records through a full validator: each against its kind's
        # definition, and a few through the whole schema's dispatch.
        errors = []
        for kind, record in sampled.items():
            validator = jsonschema.Draft202012Validator({"$ref": f"#/$defs/{kind}", "$defs": self.schema["$defs"]})
            errors += [f"{kind}: {e.message}" for e in validator.iter_errors(record)]
        whole = jsonschema.Draft202012Validator(self.schema)
        errors += [e.message for e in whole.iter_errors(list(sampled.values())[:5])]
        self.assertEqual(errors[:5], [])

if __name__ == "__main__":
    unittest.main()
