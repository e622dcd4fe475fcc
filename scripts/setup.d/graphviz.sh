# shellcheck shell=bash
# Set-up step: Graphviz's `dot`, the peer the diagram tests hand every
# rendered DOT text to (viz.dot_corpus and the VizDot acceptance cases).
# Debian 12 ships it as graphviz (2.42): one more package for setup_debian.
# Sourced by scripts/dev (DEB_PACKAGES).

DEB_PACKAGES+=(graphviz)
