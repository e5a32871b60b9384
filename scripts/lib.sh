# shellcheck shell=bash
# Sourced by scripts/*: run from the repo root so callers may be anywhere.
cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit

# Sanitizer builds get their own tree so switching never rebuilds the other.
build_dir() {
  if [[ ${PAWLET_SANITIZE:-0} == 1 ]]; then echo build-asan; else echo build; fi
}
