"""Every library and corpus file as vorlan-model-json writes it, under one
option set (OPTION_SET: "off", "all", "internal" or "optional"): each record
validates against the generated JSON Schema of its key vocabulary, and with
standard keys every key is a property of the record's "@type" or of one of
its generalisations as the metamodel library declares them (KerML.kerml's
`metaclass` and SysML.sysml's `metadata def` bodies).

    MODEL_JSON=.../vorlan-model-json SHARED_DIR=... SCHEMA_DIR=... OPTION_SET=all \\
        python3 -m unittest written_files_test
"""

import json
import os
import pathlib
import re
import subprocess
import tempfile
import unittest

import jsonschema

MODEL_JSON = os.environ.get("MODEL_JSON", "vorlan-model-json")
SHARED_DIR = pathlib.Path(os.environ.get("SHARED_DIR", pathlib.Path(__file__).parents[3] / "shared"))
SCHEMA_DIR = pathlib.Path(os.environ.get("SCHEMA_DIR", pathlib.Path(__file__).parents[2] / "sysml.serde" / "schema"))
OPTION_SET = os.environ.get("OPTION_SET", "off")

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


def validators(vocabulary):
    """One validator per "@type", each against that kind's definition."""
    schema = json.loads((SCHEMA_DIR / f"model-{vocabulary}.schema.json").read_text(encoding="utf-8"))
    # A schema per kind holding the definitions, so its local references
    # resolve the same way with any jsonschema release (Debian's has no
    # registries).
    return {name: jsonschema.Draft202012Validator({"$ref": f"#/$defs/{name}", "$defs": schema["$defs"]})
            for name in schema["items"]["properties"]["@type"]["enum"]}


class WrittenFiles(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory(prefix="vorlan-written-")
        cls.out = pathlib.Path(cls.scratch.name)
        roots = [SHARED_DIR / "sysml.library", SHARED_DIR / "corpus"]
        cls.sources = sorted(p for root in roots for p in root.rglob("*") if p.suffix in (".sysml", ".kerml"))
        # The exit code is not looked at: an unlinked model's dependency ends
        # are reported (the linker makes them), and the text is written whole.
        subprocess.run([MODEL_JSON, *FLAGS[OPTION_SET], "--out", str(cls.out), *map(str, roots)],
                       check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        cls.standard = OPTION_SET != "internal"
        cls.validators = validators("standard" if cls.standard else "internal")
        cls.declared = metamodel()

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def test_the_metamodel_scan_finds_every_kind(self):
        for name in self.validators:
            self.assertIn(name, self.declared)
        self.assertIn("elementId", properties_of(self.declared, "Package"))
        self.assertIn("ownedMemberElement", properties_of(self.declared, "FeatureMembership"))

    def test_every_file_is_written_and_validates(self):
        self.assertEqual(len(self.sources), 308)
        records = 0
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
                    validator = self.validators.get(kind)
                    if validator is None:
                        problems.append(f"/{position}: unknown @type {kind!r}")
                        continue
                    for error in validator.iter_errors(record):
                        problems.append(f"/{position} ({kind}): {error.message}")
                    if self.standard:
                        allowed = properties_of(self.declared, kind)
                        for key in record:
                            if not key.startswith("@") and key not in allowed:
                                problems.append(f"/{position} ({kind}): \"{key}\" is no property of {kind}")
                    if len(problems) >= 5:
                        break
                records += len(document)
                self.assertEqual(problems, [])
        self.assertGreater(records, 0)


if __name__ == "__main__":
    unittest.main()
