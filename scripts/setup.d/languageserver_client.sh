# shellcheck shell=bash
# Set-up step: the Node packages of the language-server client tests
# (tests/languageserver/client: the LSP client library editors use),
# installed exactly as locked. Sourced by scripts/dev (ROOT,
# npm_ci_locked, SETUP_STEPS).

setup_languageserver_client() {
  npm_ci_locked "$ROOT/tests/languageserver/client" "the language-server client tests"
}

SETUP_STEPS+=(setup_languageserver_client)
