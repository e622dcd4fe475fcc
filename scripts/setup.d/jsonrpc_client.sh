# shellcheck shell=bash
# Set-up step: the Node packages of the JSON-RPC client test
# (tests/jsonrpc/client), installed exactly as locked. Sourced by
# scripts/dev (ROOT, npm_ci_locked, SETUP_STEPS).

setup_jsonrpc_client() {
  npm_ci_locked "$ROOT/tests/jsonrpc/client" "the JSON-RPC client test"
}

SETUP_STEPS+=(setup_jsonrpc_client)
