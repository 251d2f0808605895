# What the stages of .ci/ share; sourced by each of them, never run:  source "$(dirname "$0")/lib.sh"
#   log TEXT...            a stage's heading, with the seconds since the start
#   presets REGEX          the workflow presets whose whole name matches REGEX, in the file's order
#   workflow PRESET...     runs each workflow preset afresh, its output in build/logs/PRESET.log,
#                          and prints its test summary; on a failure, what failed, and stops
#   workflow_fails PRESET REGEX
#                          runs a workflow preset that must fail (a row that feeds a check its
#                          fault), and stops unless it fails with output that matches REGEX
# A workflow's output lines that match $WORKFLOW_SHOW (a regex), from its test log, are printed too.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
mkdir -p build/logs

log() { printf '\n=== %s (at %d s)\n' "$*" "$SECONDS"; }

presets() {
  cmake --workflow --list-presets | sed -n 's/^  "\([^"]*\)".*/\1/p' | grep -E -x "$1"
}

workflow() {
  local preset out
  for preset in "$@"; do
    out=build/logs/$preset.log
    if ! cmake --workflow --preset "$preset" --fresh >"$out" 2>&1; then
      echo "$preset: FAILED (build/logs/$preset.log)"
      grep -E -B2 -A30 'FAILED|\*\*\*Failed|[Ee]rror[: ]' "$out" | tail -80
      return 1
    fi
    echo "$preset: $(grep -E -o '[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$out" ||
      echo built)"
    if [ -n "${WORKFLOW_SHOW:-}" ] && [ -f "build/$preset/Testing/Temporary/LastTest.log" ]; then
      grep -h -o -E -e "$WORKFLOW_SHOW" "build/$preset/Testing/Temporary/LastTest.log" | sort -u |
        sed 's/^/  /' || true
    fi
  done
}

workflow_fails() {
  local preset=$1 expected=$2 out=build/logs/$1.log
  if cmake --workflow --preset "$preset" --fresh >"$out" 2>&1; then
    echo "$preset: passed, though it must fail (build/logs/$preset.log)"
    return 1
  fi
  if ! grep -E -q -e "$expected" "$out"; then
    echo "$preset: failed, but not with '$expected' (build/logs/$preset.log)"
    tail -40 "$out"
    return 1
  fi
  echo "$preset: failed, as it must: $(grep -E -o -e "$expected" "$out" | head -1)"
}
