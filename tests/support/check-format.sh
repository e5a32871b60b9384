#!/usr/bin/env bash
# Usage: check-format.sh REPO_ROOT
# Every C++ file of the program, its tests and its benchmarks follows
# .clang-format, so a change's diff holds what it changes and nothing the
# formatter would move later.
set -euo pipefail
cd "$1"
if ! command -v clang-format >/dev/null; then
  echo "check-format: clang-format is missing (scripts/setup installs it)" >&2
  exit 1
fi

mapfile -d '' files < <(find src tests bench -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
unformatted=()
for file in "${files[@]}"; do
  clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done

if ((${#unformatted[@]})); then
  echo "check-format: ${#unformatted[@]} of ${#files[@]} files differ from .clang-format:" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  echo "Format them with: clang-format -i <file>... (or git clang-format before committing)" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files follow .clang-format"
