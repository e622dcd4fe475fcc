# shellcheck shell=bash
# Set-up step: Python's jsonschema, with which the test
# sysml_serde.schemas_valid checks the generated JSON Schemas of the model
# format against the 2020-12 meta-schema. Debian 12 ships it as
# python3-jsonschema (4.10). Skipped when the module is already importable.
# Sourced by scripts/dev (ROOT, log, as_root, SETUP_STEPS).

setup_json_schema() {
  python3 -c 'import jsonschema' 2>/dev/null && return 0
  # The interpreter on PATH may not be Debian's (pyenv, a virtual
  # environment): Debian's package only serves /usr/bin/python3, so the
  # module goes to the interpreter the tests run with, from PyPI, and
  # Debian's package is the fallback.
  if [[ $(command -v python3) != /usr/bin/python3 ]] &&
    python3 -m pip install --quiet --disable-pip-version-check jsonschema; then
    python3 -c 'import jsonschema' 2>/dev/null && return 0
  fi
  log "installing Debian package python3-jsonschema"
  as_root apt-get update -qq
  DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq --no-install-recommends python3-jsonschema
}

SETUP_STEPS+=(setup_json_schema)
