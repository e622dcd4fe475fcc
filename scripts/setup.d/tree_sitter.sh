# shellcheck shell=bash
# Set-up step: the tree-sitter toolchain of the grammars.
#
# - the generator `tree-sitter` (crates.io, `cargo install --locked`), and
# - the C runtime sources (npm package "tree-sitter", fetched with `npm pack`,
#   which runs no package scripts), checked against a recorded SHA-256 and
#   unpacked into the user cache directory, outside the repository.
#
# Versions and checksum are pinned in grammars/toolchain.txt, which the build
# reads too. Both halves are skipped when already in place, so the step is
# cheap to run before every build. Sourced by scripts/dev, which provides
# ROOT, log and the SETUP_STEPS array.

vorlan_cache_dir() {
  printf '%s/vorlan\n' "${XDG_CACHE_HOME:-$HOME/.cache}"
}

# Reads KEY=VALUE from grammars/toolchain.txt.
vorlan_toolchain_value() {
  local key=$1 file="$ROOT/grammars/toolchain.txt"
  sed -n "s/^${key}=//p" "$file" | head -n1
}

vorlan_tree_sitter_cli() {
  if command -v tree-sitter >/dev/null 2>&1; then
    command -v tree-sitter
  elif [[ -x $HOME/.cargo/bin/tree-sitter ]]; then
    printf '%s\n' "$HOME/.cargo/bin/tree-sitter"
  fi
}

setup_tree_sitter_cli() {
  local want cli have cargo
  want="$(vorlan_toolchain_value TREE_SITTER_CLI_VERSION)"
  cli="$(vorlan_tree_sitter_cli)"
  # A tree-sitter on PATH of another version must not hide ours.
  if [[ -x $HOME/.cargo/bin/tree-sitter ]]; then cli="$HOME/.cargo/bin/tree-sitter"; fi
  if [[ -n $cli ]]; then
    have="$("$cli" --version 2>/dev/null | awk '{print $2}')"
    [[ $have == "$want" ]] && return 0
  fi
  cargo="$(command -v cargo || true)"
  [[ -z $cargo && -x $HOME/.cargo/bin/cargo ]] && cargo="$HOME/.cargo/bin/cargo"
  if [[ -z $cargo ]]; then
    log "cargo not found: install Rust (rustup) to build the tree-sitter generator"
    return 1
  fi
  log "installing tree-sitter-cli $want (cargo install, a few minutes)"
  "$cargo" install --locked tree-sitter-cli --version "$want"
}

setup_tree_sitter_runtime() {
  local version sha dest tmp tarball got
  version="$(vorlan_toolchain_value TREE_SITTER_RUNTIME_NPM_VERSION)"
  sha="$(vorlan_toolchain_value TREE_SITTER_RUNTIME_SHA256)"
  dest="$(vorlan_cache_dir)/tree-sitter-runtime-$version"
  [[ -f $dest/.complete && $(cat "$dest/.complete") == "$sha" ]] && return 0

  log "fetching the tree-sitter runtime sources (npm tree-sitter@$version)"
  mkdir -p "$(vorlan_cache_dir)"
  tmp="$(mktemp -d "$(vorlan_cache_dir)/.runtime.XXXXXX")"
  # npm pack only downloads the tarball; it never runs install scripts.
  (cd "$tmp" && npm pack --silent "tree-sitter@$version" >/dev/null)
  tarball="$tmp/tree-sitter-$version.tgz"
  got="$(sha256sum "$tarball" | awk '{print $1}')"
  if [[ $got != "$sha" ]]; then
    log "checksum mismatch for tree-sitter@$version: expected $sha, got $got"
    rm -rf "$tmp"
    return 1
  fi
  mkdir -p "$tmp/unpacked"
  tar -xzf "$tarball" -C "$tmp/unpacked" package/vendor/tree-sitter/lib
  rm -rf "$dest"
  mv "$tmp/unpacked/package/vendor/tree-sitter/lib" "$dest"
  printf '%s\n' "$sha" >"$dest/.complete"
  rm -rf "$tmp"
}

setup_tree_sitter() {
  setup_tree_sitter_cli
  setup_tree_sitter_runtime
}

SETUP_STEPS+=(setup_tree_sitter)
