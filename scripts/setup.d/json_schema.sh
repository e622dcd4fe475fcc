# shellcheck shell=bash
# Set-up step: Python's jsonschema, with which the test
# sysml_serde.schemas_valid checks the generated JSON Schemas of the model
# format against the 2020-12 meta-schema. Debian 12 ships it as
# python3-jsonschema (4.10). Skipped when the module is already importable.
# Sourced by scripts/dev (ROOT, log, as_root, SETUP_STEPS).

setup_json_schema() {
  python3 -c 'import jsonschema' 2>/dev/null && return 0
  log "installing Debian package python3-jsonschema"
  as_root apt-get update -qq
  DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq --no-install-recommends python3-jsonschema
}

SETUP_STEPS+=(setup_json_schema)
