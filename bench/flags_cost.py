#!/usr/bin/env python3
"""What the distribution's hardening flags cost: the library's own rows of two benchmark builds,
the bench preset's and the bench-distribution-flags preset's (the flags the packages are built
with), run alternately, each several times, and compared by their medians (flags / plain: above 1
the flags cost time). The spread of the plain build between its own runs is the noise to judge
the ratios by.

    cmake --workflow --preset bench && cmake --workflow --preset bench-distribution-flags
    taskset -c 8 python3 bench/flags_cost.py [--quick]
"""
import statistics
import sys

import compare

PLAIN = "build/bench/bench/foundation_bench"
FLAGS = "build/bench-distribution-flags/bench/foundation_bench"


def library_rows(binary, quick):
    measured = compare.times(compare.run(binary, quick, ["--benchmark_filter=/library/"]))
    return {key: value for key, value in measured.items() if key[1] == "library"}


def main(argv):
    quick = "--quick" in argv
    rounds = 1 if quick else 3
    plain_runs, flags_runs = [], []
    for _ in range(rounds):
        plain_runs.append(library_rows(PLAIN, quick))
        flags_runs.append(library_rows(FLAGS, quick))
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
