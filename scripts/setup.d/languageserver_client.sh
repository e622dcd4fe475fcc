# shellcheck shell=bash
# Set-up step: the Node packages of the language-server client tests
# (tests/languageserver/client: the LSP client library editors use),
# installed exactly as locked with `npm ci --ignore-scripts`. Skipped when
# the installed tree already matches the lock file. Sourced by scripts/dev
# (ROOT, log, SETUP_STEPS).

setup_languageserver_client() {
  local dir="$ROOT/tests/languageserver/client"
  local stamp="$dir/node_modules/.vorlan-lock.sha256"
  local want
  if ! command -v npm >/dev/null 2>&1; then
    log "npm not found: install Node.js 20 with npm for the language-server client tests"
    return 1
  fi
  want="$(sha256sum "$dir/package-lock.json" | awk '{print $1}')"
  [[ -f $stamp && $(cat "$stamp") == "$want" ]] && return 0
  log "installing the language-server client tests' packages (npm ci)"
  (cd "$dir" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
  printf '%s\n' "$want" >"$stamp"
}

SETUP_STEPS+=(setup_languageserver_client)
