# shellcheck shell=bash
# Set-up step: the Node packages of the JSON-RPC client test
# (tests/jsonrpc/client), installed exactly as locked with `npm ci`, which
# runs no package scripts here. Skipped when the installed tree already
# matches the lock file. Sourced by scripts/dev (ROOT, log, SETUP_STEPS).

setup_jsonrpc_client() {
  local dir="$ROOT/tests/jsonrpc/client"
  local stamp="$dir/node_modules/.vorlan-lock.sha256"
  local want
  if ! command -v npm >/dev/null 2>&1; then
    log "npm not found: install Node.js 20 with npm for the JSON-RPC client test"
    return 1
  fi
  want="$(sha256sum "$dir/package-lock.json" | awk '{print $1}')"
  [[ -f $stamp && $(cat "$stamp") == "$want" ]] && return 0
  log "installing the JSON-RPC client test's packages (npm ci)"
  (cd "$dir" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
  printf '%s\n' "$want" >"$stamp"
}

SETUP_STEPS+=(setup_jsonrpc_client)
