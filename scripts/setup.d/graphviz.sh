# shellcheck shell=bash
# Set-up step: Graphviz's `dot`, the peer the diagram tests hand every
# rendered DOT text to (viz.dot_corpus and the VizDot acceptance cases).
# Debian 12 ships it as graphviz (2.42). Skipped when `dot` is on PATH.
# Sourced by scripts/dev (ROOT, log, as_root, SETUP_STEPS).

setup_graphviz() {
  command -v dot >/dev/null 2>&1 && return 0
  log "installing Debian package graphviz"
  as_root apt-get update -qq
  DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq --no-install-recommends graphviz
}

SETUP_STEPS+=(setup_graphviz)
