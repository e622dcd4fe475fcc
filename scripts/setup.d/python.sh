# shellcheck shell=bash
# Set-up step: the Python module's tools.
#
# - Debian's python3-dev and python3-venv (headers of the system Python and
#   the venv module);
# - a build venv in the user cache directory with the pinned nanobind,
#   scikit-build-core and pytest of bindings/python/requirements-build.txt:
#   CMake takes nanobind from it and ctest runs pytest from it;
# - the wheels of those packages and of their dependencies in a local
#   directory, from which the test python.pip_install installs offline.
#
# The venv is made with the `python3` on PATH, the interpreter CMake finds
# too. Skipped when the venv already holds the requirements file's exact
# contents. Sourced by scripts/dev (ROOT, log, as_root, SETUP_STEPS).

vorlan_python_cache() {
  printf '%s/vorlan\n' "${XDG_CACHE_HOME:-$HOME/.cache}"
}

# Debian's headers of the system Python and its venv module, for setup_debian.
DEB_PACKAGES+=(python3-dev python3-venv)

# Worktrees and parallel builds share the venv: one process at a time
# checks and makes it, under a lock file beside it, so nobody deletes it
# while another configures against it.
setup_python_venv() {
  local cache
  cache="$(vorlan_python_cache)"
  mkdir -p "$cache"
  (
    flock 9
    make_python_venv "$cache"
  ) 9>"$cache/python-venv.lock"
}

make_python_venv() {
  local requirements="$ROOT/bindings/python/requirements-build.txt"
  local cache="$1" venv wheels stamp want
  venv="$cache/python-venv"
  wheels="$cache/python-wheels"
  stamp="$venv/.vorlan-requirements.sha256"
  want="$( (sha256sum "$requirements"; python3 -c 'import sys; print(sys.version)') | sha256sum | awk '{print $1}')"
  [[ -f $stamp && $(cat "$stamp") == "$want" && -d $wheels ]] && return 0
  log "making the Python build venv ($venv) and the wheel directory ($wheels)"
  rm -rf "$venv"
  python3 -m venv "$venv"
  "$venv/bin/python" -m pip install --quiet --disable-pip-version-check -r "$requirements"
  # The offline install test needs the build requirements and what they
  # pull in as wheels, and pip, setuptools-free venvs need nothing else.
  mkdir -p "$wheels"
  "$venv/bin/python" -m pip download --quiet --disable-pip-version-check --only-binary=:all: \
    -d "$wheels" -r "$requirements"
  printf '%s\n' "$want" >"$stamp"
}

SETUP_STEPS+=(setup_python_venv)
