#!/usr/bin/env python3
"""Summarises the raw results of bench/run.sh. Usage: report.py RESULTS_DIR"""
import json
import math
import os
import statistics
import sys


def load(results, name):
    path = os.path.join(results, name)
    if not os.path.isfile(path):
        return None
    with open(path) as handle:
        return json.load(handle)["results"]


def table_lines(results, name):
    path = os.path.join(results, name)
    if not os.path.isfile(path):
        return []
    with open(path) as handle:
        return [line.rstrip("\n").split("\t") for line in handle if line.strip()]


def by_name(runs):
    return {run["command"]: run for run in runs}


def by_parameter(runs, parameter):
    return {run["parameters"][parameter]: run for run in runs}


def spread(run):
    return "%8.3f s  [%.3f .. %.3f]  sd %4.1f%%  n=%d" % (
        run["median"], run["min"], run["max"], 100.0 * (run["stddev"] or 0.0) / run["mean"], len(run["times"]))


def verdict(ok):
    return "met " if ok else "MISSED"


def throughput(runs, title):
    """Prints the runs; returns (speed-up of varn over mkdssp, varn's multiple of the gemmi floor)."""
    named = by_name(runs)
    varn = max((name for name in named if name.startswith("varn-")), key=lambda name: int(name[5:]))
    print(title)
    for name, run in named.items():
        print("  %-8s %s" % (name, spread(run)))
    # On a loaded machine the fastest runs are the least disturbed ones: their ratio follows in brackets.
    speedup = named["mkdssp"]["median"] / named[varn]["median"]
    print("  %s/mkdssp %.4f: varn is %.1fx faster (medians; fastest runs %.1fx)"
          % (varn, 1 / speedup, speedup, named["mkdssp"]["min"] / named[varn]["min"]))
    floor = None
    if "gemmi" in named:
        floor = named[varn]["median"] / named["gemmi"]["median"]
        print("  %s/gemmi  %.2f: varn takes %.2fx the time of the PDB round trip (fastest runs %.2fx)"
              % (varn, floor, floor, named[varn]["min"] / named["gemmi"]["min"]))
    return speedup, floor


def side_by_side(named, results):
    """Prints varn beside a plain copy of the directory, mdtraj's DSSP and itself re-run; returns the targets."""
    print("The floor and the fastest kernel, side by side (same files, one session)")
    for name, run in named.items():
        print("  %-14s %s" % (name, spread(run)))
    many = max((name for name in named if name.startswith("varn-") and name[5:].isdigit() and name != "varn-1"),
               key=lambda name: int(name[5:]))
    targets = []
    mdtraj_path = os.path.join(results, "mdtraj.json")
    if os.path.isfile(mdtraj_path):
        with open(mdtraj_path) as handle:
            mdtraj = json.load(handle)
        kernel = sorted(mdtraj["kernel"])
        whole = sorted(a + b for a, b in zip(mdtraj["load"], mdtraj["kernel"]))
        print("  mdtraj DSSP on %d of %d files (%d rejected), %d residues in %d models:"
              % (mdtraj["files"] - len(mdtraj["rejected"]), mdtraj["files"], len(mdtraj["rejected"]),
                 mdtraj["residues"], mdtraj["frames"]))
        for label, times in (("kernel alone", kernel), ("load + kernel", whole)):
            print("    %-13s %8.3f s  [%.3f .. %.3f]  n=%d"
                  % (label, statistics.median(times), times[0], times[-1], len(times)))
        one = named["varn-1"]
        ratio = one["median"] / statistics.median(kernel)
        print("  varn-1 (whole run) / mdtraj kernel alone %.2f (fastest runs %.2f)" % (ratio, one["min"] / kernel[0]))
        print("  varn-1 (whole run) / mdtraj load + kernel %.2f (fastest runs %.2f)"
              % (one["median"] / statistics.median(whole), one["min"] / whole[0]))
        targets.append(("varn-1 no slower than mdtraj's kernel", ratio <= 1, "%.2fx" % ratio))
    copy = named[many]["median"] / named["copy"]["median"]
    print("  %s / plain copy %.2f (fastest runs %.2f)" % (many, copy, named[many]["min"] / named["copy"]["min"]))
    targets.append(("%s within 3x a plain copy" % many, copy <= 3, "%.2fx" % copy))
    for name in ("varn-1", many):
        rerun = named[name + "-rerun"]["median"] / named[name]["median"]
        print("  %s re-run / first run %.2f (fastest runs %.2f)"
              % (name, rerun, named[name + "-rerun"]["min"] / named[name]["min"]))
        targets.append(("%s re-run within 1.1x a first run" % name, rerun <= 1.1, "%.2fx" % rerun))
    return targets


def growth(runs, sizes, tool, unit="residue"):
    """Prints time per unit of size (residue, or segment of a helical chain); returns the growth exponent from the
    smallest to the largest chain."""
    timed = by_parameter(runs, "k")
    start = timed["chain-tiny"]["median"]
    chains = sorted((sizes[k], k) for k in timed if k != "chain-tiny")
    width = max(10, max(len(k) for k in timed))
    print("  %s, start-up (one residue) %.3f s" % (tool, start))
    print("    %-*s %8s %10s %14s %18s %9s" % (width, "chain", unit + "s", "median s", "us/" + unit,
                                               "net us/" + unit, "exponent"))
    previous = None
    for size, k in chains:
        median = timed[k]["median"]
        exponent = exponent_between(previous, (size, median - start))
        print("    %-*s %8d %10.3f %14.1f %18.1f %9s" % (width, k, size, median, 1e6 * median / size,
                                                       1e6 * (median - start) / size,
                                                       "" if exponent is None else "%.2f" % exponent))
        previous = (size, median - start)
    (low, k_low), (high, k_high) = chains[0], chains[-1]
    exponent = exponent_between((low, timed[k_low]["median"] - start), (high, timed[k_high]["median"] - start))
    fastest = exponent_between((low, timed[k_low]["min"] - timed["chain-tiny"]["min"]),
                               (high, timed[k_high]["min"] - timed["chain-tiny"]["min"]))
    print("    growth exponent %d -> %d %ss: %s (1 = linear, 2 = quadratic); from the fastest runs: %s"
          % (low, high, unit, "not measurable, times within start-up" if exponent is None else "%.2f" % exponent,
             "-" if fastest is None else "%.2f" % fastest))
    return exponent


def exponent_between(small, large):
    """Exponent b of time = a * residues^b through two (residues, net time) points; None when a net time is
    not positive."""
    if small is None or small[1] <= 0 or large[1] <= 0:
        return None
    return math.log(large[1] / small[1]) / math.log(large[0] / small[0])


def main(argv):
    results = argv[1]
    for row in table_lines(results, "env.tsv") + table_lines(results, "checks.tsv"):
        print("%-18s %s" % (row[0], " ".join(row[1:])))
    print()
    targets = []

    directory = load(results, "directory.json")
    if directory:
        speedup, floor = throughput(directory, "Directory throughput (wall time of the whole directory)")
        targets.append(("throughput >= 10x mkdssp", speedup >= 10, "%.1fx" % speedup))
        targets.append(("within 2x of the gemmi floor", floor <= 2, "%.2fx" % floor))
    floor = load(results, "floor.json")
    if floor:
        print()
        targets.extend(side_by_side(by_name(floor), results))
    subset = load(results, "subset.json")
    if subset:
        print()
        throughput(subset, "Only the files mkdssp accepts")

    memory = table_lines(results, "memory.tsv")
    if memory:
        print()
        print("Peak memory (maximum resident set) on %s (%s)" % (memory[0][1], memory[0][2]))
        peaks = {row[0]: (int(row[1]), row[2]) for row in memory[1:]}
        for tool, (kb, status) in peaks.items():
            print("  %-8s %9.1f MB%s" % (tool, kb / 1024.0, "" if status == "0" else "  (exit status %s)" % status))
        ratio = peaks["varn"][0] / peaks["mkdssp"][0]
        print("  varn/mkdssp %.2f" % ratio)
        targets.append(("peak memory below mkdssp's", ratio < 1, "%.2fx" % ratio))

    sizes = {row[0]: int(row[1]) for row in table_lines(results, "chain-sizes.tsv")}
    chain_varn = load(results, "chain-varn.json")
    if chain_varn:
        print()
        print("Growth with the length of one chain (1 thread; net = minus start-up)")
        exponent = growth(chain_varn, sizes, "varn")
        if exponent is not None:
            targets.append(("linear growth with chain length", exponent < 1.2, "exponent %.2f" % exponent))
        chain_mkdssp = load(results, "chain-mkdssp.json")
        if chain_mkdssp:
            growth(chain_mkdssp, sizes, "mkdssp")

    helix_sizes = {row[0]: int(row[1]) for row in table_lines(results, "helix-sizes.tsv")}
    helices_varn = load(results, "helices-varn.json")
    if helices_varn:
        print()
        print("Growth with the number of helices in one chain (segments of an 8-residue helix and a kink; 1 thread)")
        exponent = growth(helices_varn, helix_sizes, "varn", "segment")
        if exponent is not None:
            targets.append(("linear growth with helices in a chain", exponent < 1.2, "exponent %.2f" % exponent))

    threads = load(results, "threads.json")
    if threads:
        print()
        print("Thread scaling (whole directory; CPU = mean user + system time, busy = CPU / mean wall time)")
        timed = by_parameter(threads, "t")
        one = timed["1"]["median"]
        for count in sorted(timed, key=int):
            run = timed[count]
            cpu = run["user"] + run["system"]
            print("  %2s threads %s  speed-up %.2f  efficiency %3.0f%%  CPU %.2f s  busy %.1f" % (
                count, spread(run), one / run["median"], 100.0 * one / run["median"] / int(count), cpu,
                cpu / run["mean"]))
        most = max(timed, key=int)
        speedup = one / timed[most]["median"]
        targets.append(("%s threads >= 5x faster than 1" % most, speedup >= 5, "%.2fx" % speedup))

    agreement = os.path.join(results, "agreement.txt")
    if os.path.isfile(agreement):
        print()
        with open(agreement) as handle:
            print(handle.read().rstrip())

    print()
    print("Targets")
    for label, ok, figure in targets:
        print("  %-6s %-40s %s" % (verdict(ok), label, figure))


if __name__ == "__main__":
    main(sys.argv)
