#!/usr/bin/env python3
"""Counts the instructions the library's entries execute per call in one benchmark row, under
valgrind's callgrind. Unlike times, these counts do not move with the machine's load.

    python3 bench/instructions.py [ROW] [--binary BINARY]

ROW is a benchmark name such as trim/library/config_lines (the default). The row runs briefly
under callgrind, with branch simulation; then, for every entry of the library it called, this
prints the number of calls and, per call, the instructions, conditional branches and
mispredicted conditional branches, the entry's callees included. In trim/library/config_lines
every call trims one line, so the figures are per line. Needs valgrind (Debian: valgrind).
"""
import os
import subprocess
import sys
import tempfile
from collections import defaultdict

DEFAULT_BINARY = "build/bench/bench/foundation_bench"
DEFAULT_ROW = "trim/library/config_lines"
LIBRARY_PREFIX = "ulx::foundation::"


def profile(binary, row, out):
    command = ["valgrind", "--tool=callgrind", "--branch-sim=yes", "--compress-strings=no",
               "--compress-pos=no", f"--callgrind-out-file={out}", binary,
               f"--benchmark_filter=^{row}$", "--benchmark_min_time=0.01"]
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"callgrind run failed:\n{result.stderr[-2000:]}")
    if row not in result.stdout:
        sys.exit(f"the binary ran no benchmark named {row}:\n{result.stdout[-2000:]}")


def calls_into_library(path):
    """entry -> [calls, cost per event], summed over every call site of the entry."""
    events = []
    totals = defaultdict(lambda: None)
    callee = None
    pending_calls = None
    with open(path) as profile_file:
        for line in profile_file:
            line = line.rstrip("\n")
            if line.startswith("events:"):
                events = line.split()[1:]
            elif line.startswith("cfn="):
                callee = line[len("cfn="):]
            elif line.startswith("calls="):
                pending_calls = int(line[len("calls="):].split()[0])
            elif pending_calls is not None:
                # The line after calls= holds the inclusive cost of those calls.
                costs = [int(field) for field in line.split()[1:]]
                costs += [0] * (len(events) - len(costs))
                if callee.startswith(LIBRARY_PREFIX):
                    entry = totals[callee] or [0, [0] * len(events)]
                    entry[0] += pending_calls
                    entry[1] = [a + b for a, b in zip(entry[1], costs)]
                    totals[callee] = entry
                pending_calls = None
    return events, totals


def main(argv):
    binary = DEFAULT_BINARY
    if "--binary" in argv:
        binary = argv[argv.index("--binary") + 1]
        argv = argv[:argv.index("--binary")] + argv[argv.index("--binary") + 2:]
    row = argv[0] if argv else DEFAULT_ROW
    with tempfile.TemporaryDirectory() as work:
        out = os.path.join(work, "callgrind.out")
        profile(binary, row, out)
        events, totals = calls_into_library(out)
    if not totals:
        sys.exit(f"{row} called no entry of the library")
    column = {name: position for position, name in enumerate(events)}
    print(f"{row}, under callgrind; per call, the entry's callees included:")
    for entry, (calls, costs) in sorted(totals.items()):
        def per_call(event):
            return costs[column[event]] / calls if event in column else float("nan")
        print(f"  {entry}\n    {calls} calls: {per_call('Ir'):.1f} instructions, "
              f"{per_call('Bc'):.1f} conditional branches, {per_call('Bcm'):.2f} mispredicted")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
