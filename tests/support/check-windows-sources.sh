#!/usr/bin/env bash
# Usage: check-windows-sources.sh PLATFORM_DIR INCLUDE_DIR...
# The Windows side of the platform layer is never built on this machine. This
# compiles each of its files (and the files every system shares) with mingw-w64
# against the Qt and QCoro headers installed here: a syntax and type check, not
# a Windows build, so code nobody has compiled cannot rot unnoticed.
set -euo pipefail
platform=$1; shift
cxx=x86_64-w64-mingw32-g++-posix
if ! command -v "$cxx" >/dev/null; then
  echo "check-windows-sources: $cxx is missing (scripts/setup installs g++-mingw-w64-x86-64-posix)" >&2
  exit 1
fi

includes=(-I "$platform" -I "$platform/windows")
for dir in "$@"; do
  # The host's own C library headers would shadow mingw's.
  [[ $dir == /usr/include || $dir == /usr/include/x86_64-linux-gnu ]] && continue
  includes+=(-isystem "$dir")
done

# As Qt's Windows builds and our CMake compile them.
flags=(-std=c++20 -fsyntax-only -Wall -Wextra -Werror -DUNICODE -D_UNICODE
       -DQT_NO_CAST_FROM_ASCII -DQT_NO_URL_CAST_FROM_STRING -DPAWLET_APP_ID='"test.app.id"')

failed=0
checked=0
for source in "$platform"/windows/*.cpp "$platform"/*.cpp; do
  [[ -e $source ]] || continue
  checked=$((checked + 1))
  if ! "$cxx" "${flags[@]}" "${includes[@]}" "$source"; then
    echo "check-windows-sources: $source does not compile for Windows" >&2
    failed=1
  fi
done
if ((checked == 0)); then
  echo "check-windows-sources: no sources under $platform" >&2
  exit 1
fi
exit "$failed"
