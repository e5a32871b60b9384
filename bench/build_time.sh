#!/usr/bin/env bash
# Usage: bench/build_time.sh
# A clean build's wall time, from an empty build folder with nothing cached
# (ccache off), and its five slowest steps from ninja's log: the figure every
# developer, newcomer and CI run pays.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
dir=$(mktemp -d "${TMPDIR:-/tmp}/pawlet-build-time.XXXXXX")
trap 'rm -rf "$dir"' EXIT

export CCACHE_DISABLE=1
start=$(date +%s%N)
cmake -S . -B "$dir" -G Ninja --log-level=WARNING -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir" -- --quiet
end=$(date +%s%N)

echo "build_clean_wall_s: $(((end - start) / 1000000000))"
printf 'build_steps: %d\n' "$(awk 'NR > 1' "$dir/.ninja_log" | wc -l)"
echo "build_slowest_steps (s):"
awk 'NR > 1 { printf "%8.1f  %s\n", ($2 - $1) / 1000, $4 }' "$dir/.ninja_log" | sort -rn | head -5
