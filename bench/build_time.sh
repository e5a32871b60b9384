#!/usr/bin/env bash
# Usage: bench/build_time.sh   (PAWLET_BUILD_LOG=<file> keeps ninja's log)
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
[[ -z ${PAWLET_BUILD_LOG:-} ]] || cp "$dir/.ninja_log" "$PAWLET_BUILD_LOG"

# A step with several outputs has a line for each in the log, all with the same
# start, end and command hash: counted once.
steps() { awk -F '\t' 'NR > 1 && !seen[$1 FS $2 FS $5]++ { printf "%8.1f  %s\n", ($2 - $1) / 1000, $4 }' "$dir/.ninja_log"; }
echo "build_clean_wall_s: $(((end - start) / 1000000000))"
echo "build_steps: $(steps | wc -l)"
echo "build_slowest_steps (s):"
# sed, not head: head quits early and the pipe's failure would end the script.
steps | sort -rn | sed -n 1,5p
