#!/usr/bin/env python3
"""What the distribution's hardening flags cost a caller: the library's own rows of the bench
preset's benchmark binary, run alternately against its own library and against the library of
the bench-distribution-flags preset (built with the flags the packages are built with, loaded
in its place through LD_LIBRARY_PATH), each several times, and compared by their medians (flags /
plain: above 1 the flags cost time). The same benchmark code runs both ways, so only the library
differs; the spread of the plain runs among themselves is the noise to judge the ratios by.

    cmake --workflow --preset bench && cmake --workflow --preset bench-distribution-flags
    taskset -c 8 python3 bench/flags_cost.py [--quick]
"""
import os
import statistics
import sys

import compare

BINARY = "build/bench/bench/foundation_bench"
FLAGS_LIBRARY_DIR = "build/bench-distribution-flags/foundation"


def library_rows(library_dir, quick):
    if library_dir:
        os.environ["LD_LIBRARY_PATH"] = os.path.abspath(library_dir)
    else:
        os.environ.pop("LD_LIBRARY_PATH", None)
    measured = compare.times(compare.run(BINARY, quick, ["--benchmark_filter=/library/"]))
    return {key: value for key, value in measured.items() if key[1] == "library"}


def main(argv):
    quick = "--quick" in argv
    rounds = 1 if quick else 3
    plain_runs, flags_runs = [], []
    for _ in range(rounds):
        plain_runs.append(library_rows(None, quick))
        flags_runs.append(library_rows(FLAGS_LIBRARY_DIR, quick))
    print("entry | input | plain ns | with flags ns | flags/plain | plain's spread")
    worst = 0.0
    for key in plain_runs[0]:
        plain = [run[key] for run in plain_runs if key in run]
        flags = [run[key] for run in flags_runs if key in run]
        if not flags:
            continue
        ratio = statistics.median(flags) / statistics.median(plain)
        spread = (max(plain) - min(plain)) / statistics.median(plain)
        worst = max(worst, ratio - 1 - spread)
        print(f"{key[0]} | {key[2]} | {statistics.median(plain):.1f} | {statistics.median(flags):.1f}"
              f" | {ratio:.2f} | {spread:.2f}")
    print(f"largest cost beyond the plain build's own spread: {max(worst, 0.0):.2f}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
