#!/bin/sh
# Runs a test program under an emulator (qemu-user, Wine), and counts the run only if the
# program's own output shows that it ran: a line that matches REGEX (GoogleTest's summary, or its
# list of tests). An emulator can exit 0 without running anything (Wine without its 32-bit part
# does, and prints nothing), and a program that cannot start under it may say nothing either;
# neither may pass for a test that ran. The program's standard output is passed on, then checked;
# its exit status is kept.
#   emulated-run.sh --expect REGEX -- EMULATOR... PROGRAM [ARGUMENT]...
set -u
if [ $# -lt 4 ] || [ "$1" != --expect ] || [ "$3" != -- ]; then
  echo "usage: emulated-run.sh --expect REGEX -- EMULATOR... PROGRAM [ARGUMENT]..." >&2
  exit 2
fi
expect=$2
shift 3
output=$(mktemp) || exit 2
trap 'rm -f "$output"' EXIT
"$@" >"$output"
status=$?
cat "$output"
[ "$status" -eq 0 ] || exit "$status"
if ! grep -E -q -e "$expect" "$output"; then
  echo "emulated-run.sh: the program's output shows no sign that it ran (no line matches" \
    "'$expect'): the emulator ran nothing: $*" >&2
  exit 1
fi
