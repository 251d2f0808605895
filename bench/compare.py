#!/usr/bin/env python3
"""Runs the benchmark binary and prints, for every entry and input, the library's time beside each
peer's and their ratio (library time / peer time: below 1 the library is faster).

    python3 bench/compare.py [BINARY] [--quick] [-- extra Google Benchmark flags]

Benchmarks are named ENTRY/IMPLEMENTATION/INPUT, and the implementation named "library" is the
one every other implementation of the same ENTRY and INPUT is compared with. Each benchmark runs
nine times, the runs of all benchmarks interleaved in random order, and the median is used;
--quick runs each once, briefly, to prove the binary works.
"""
import json
import subprocess
import sys
from collections import defaultdict

DEFAULT_BINARY = "build/bench/bench/foundation_bench"


def run(binary, quick, extra):
    flags = ["--benchmark_format=json"]
    if quick:
        flags += ["--benchmark_min_time=0.01"]
    else:
        # Repetitions in random order, so that a burst of load from the machine's other users
        # is spread over every implementation instead of falling on a few neighbours.
        flags += ["--benchmark_repetitions=9", "--benchmark_report_aggregates_only=true",
                  "--benchmark_min_time=0.15", "--benchmark_enable_random_interleaving=true"]
    result = subprocess.run([binary] + flags + extra, check=True, capture_output=True, text=True)
    return json.loads(result.stdout)


def times(report):
    """(entry, implementation, input) -> nanoseconds per iteration, medians where repeated."""
    found = {}
    for bench in report["benchmarks"]:
        if bench.get("run_type") == "aggregate" and bench.get("aggregate_name") != "median":
            continue
        name = bench.get("run_name", bench["name"])
        parts = name.split("/")
        if len(parts) != 3:
            continue
        scale = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}[bench["time_unit"]]
        found[tuple(parts)] = bench["real_time"] * scale
    return found


def main(argv):
    quick = "--quick" in argv
    extra = argv[argv.index("--") + 1:] if "--" in argv else []
    positional = [a for a in (argv[:argv.index("--")] if "--" in argv else argv) if not a.startswith("--")]
    binary = positional[0] if positional else DEFAULT_BINARY
    report = run(binary, quick, extra)
    measured = times(report)
    # The rows follow the order in which the benchmarks are registered; the runs themselves come
    # back in random order.
    listed = subprocess.run([binary, "--benchmark_list_tests=true"] + extra, check=True,
                            capture_output=True, text=True).stdout.split()
    order = {tuple(name.split("/")): position for position, name in enumerate(listed)}
    measured = dict(sorted(measured.items(), key=lambda item: order.get(item[0], len(order))))

    rows = []
    groups = defaultdict(dict)
    for (entry, implementation, data), nanoseconds in measured.items():
        groups[(entry, data)][implementation] = nanoseconds
    for (entry, data), implementations in groups.items():
        library = implementations.get("library")
        if library is None:
            continue
        for peer, peer_time in implementations.items():
            if peer != "library":
                rows.append((entry, peer, data, library, peer_time, library / peer_time))

    context = report.get("context", {})
    print(f"host: {context.get('host_name', '?')}, {context.get('num_cpus', '?')} CPUs at "
          f"{context.get('mhz_per_cpu', '?')} MHz, {context.get('library_build_type', '?')} Google Benchmark")
    header = ("entry", "peer", "input", "library ns", "peer ns", "library/peer")
    widths = [max(len(str(r[i])) if i < 3 else 12 for r in rows + [header]) for i in range(6)]
    print(" | ".join(h.ljust(w) for h, w in zip(header, widths)))
    print("-|-".join("-" * w for w in widths))
    for entry, peer, data, library, peer_time, ratio in rows:
        print(" | ".join([entry.ljust(widths[0]), peer.ljust(widths[1]), data.ljust(widths[2]),
                          f"{library:.1f}".rjust(widths[3]), f"{peer_time:.1f}".rjust(widths[4]),
                          f"{ratio:.2f}".rjust(widths[5])]))

    # Scaling of the in-place trim over input length: time per byte should stay flat. Each row
    # includes the copy of the input into the buffer; its time is also given without that copy.
    def in_place(implementation, data):
        return measured.get(("trim", implementation, data))

    scaling = sorted((int(data[len("blank_runs_"):-len("KiB")]), data)
                     for (entry, implementation, data) in measured
                     if entry == "trim" and implementation == "library" and data.startswith("blank_runs_"))
    if scaling:
        print("\ntrim in place, library, time per byte by length (row; row less floor_buffer_copy):")
        for kib, data in scaling:
            total = in_place("library", data)
            copy = in_place("floor_buffer_copy", data)
            line = f"  {kib:>5} KiB: {total / (kib * 1024):.3f} ns/byte"
            if copy is not None:
                line += f"; {(total - copy) / (kib * 1024):.3f} ns/byte"
            print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
