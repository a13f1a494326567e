#!/usr/bin/env python3
"""Per-residue agreement of varn's (or travo's) HELIX and SHEET records with DSSP.

Usage: agreement.py VARN_OUTPUT_DIR [--pdb INPUT_DIR] [--dssp ASSIGNMENTS_TSV]

VARN_OUTPUT_DIR holds varn's or travo's output files, named like the input files. INPUT_DIR (default: ../shared/pdb
beside the repository) holds the input files; the order of their residues in the first model expands each
element's front-to-back range into residues. ASSIGNMENTS_TSV (default: INPUT_DIR/dssp/assignments.tsv) has
the tab-separated columns file, chain, residue (number with insertion code appended), resname and dssp (one
of H G I E B T S P -). Scores only residues that DSSP reports, in files that have a varn output. Also counts
the normal length-5 TURN records whose three inner residues DSSP calls H, and the share of them in class 1 (the
class of travo's alpha helices).
"""
import argparse
import os
import sys
from collections import defaultdict

from strand_agreement import residue_order

# (label, varn helix classes or "strand", DSSP codes)
ROWS = [
    ("alpha (1) vs H", {1}, "H"),
    ("3-10 (5) vs G", {5}, "G"),
    ("pi (3) vs I", {3}, "I"),
    ("PPII (10) vs P", {10}, "P"),
    ("any helix vs H+G+I", "helix", "HGI"),
    ("1+5+3 vs H+G+I", {1, 3, 5}, "HGI"),
    ("strand vs E", "strand", "E"),
]

# Residues are keyed as the DSSP table writes them: (chain id without blanks, number with insertion code).


def read_dssp(path):
    """{file: {(chain, residue): dssp code}}."""
    files = defaultdict(dict)
    with open(path) as handle:
        header = handle.readline().rstrip("\n").split("\t")
        column = {name: index for index, name in enumerate(header)}
        for line in handle:
            fields = line.rstrip("\n").split("\t")
            key = (fields[column["chain"]], fields[column["residue"]])
            files[fields[column["file"]]][key] = fields[column["dssp"]]
    return files


def residue_at(line, chain, number, icode):
    """Residue key from 1-based inclusive columns."""
    return (line[chain - 1].strip(), line[number[0] - 1:number[1]].strip() + line[icode - 1].strip())


def read_elements(path):
    """[(helix class or "strand", front key, back key)], plus the count of HELIX records without a class."""
    elements = []
    unreadable = 0
    with open(path, errors="replace") as handle:
        for line in handle:
            line = line.rstrip("\n").ljust(40)
            try:
                if line.startswith("HELIX "):
                    elements.append((int(line[38:40]), residue_at(line, 20, (21, 25), 26),
                                     residue_at(line, 32, (33, 37), 38)))
                elif line.startswith("SHEET "):
                    elements.append(("strand", residue_at(line, 22, (23, 26), 27),
                                     residue_at(line, 33, (34, 37), 38)))
            except ValueError:
                unreadable += 1
    return elements, unreadable


def read_turns(path):
    """[(category, length, class, front key, back key)] of the TURN records that can be read."""
    turns = []
    with open(path, errors="replace") as handle:
        for line in handle:
            if not line.startswith("TURN  "):
                continue
            try:
                turns.append((int(line[66:68]), int(line[69]), int(line[71:73]), residue_at(line, 20, (21, 25), 26),
                              residue_at(line, 32, (33, 37), 38)))
            except (ValueError, IndexError):
                pass
    return turns


def count_helical_turns(turns, order, dssp, counts):
    """Adds to counts [turns, of them class 1] the normal length-5 turns whose inner residues are all H."""
    index = {(chain, residue): i for chain, residues in order.items() for i, residue in enumerate(residues)}
    for category, length, cls, front, back in turns:
        if category != 0 or length != 5 or front not in index or back not in index or front[0] != back[0]:
            continue
        first, last = index[front], index[back]
        inner = order[front[0]][first + 1:last]
        if last - first == 4 and all(dssp.get((front[0], residue)) == "H" for residue in inner):
            counts[0] += 1
            counts[1] += cls == 1


def expand(elements, order):
    """{residue key: set of labels (helix classes, "strand")}, plus the count of elements whose ends are not
    residues of one chain of the first model. order is residue_order's {chain: [residue, ...]}."""
    index = {(chain, residue): i for chain, residues in order.items() for i, residue in enumerate(residues)}
    labels = defaultdict(set)
    unresolved = 0
    for label, front, back in elements:
        if front not in index or back not in index or front[0] != back[0]:
            unresolved += 1
            continue
        low, high = sorted((index[front], index[back]))
        for residue in order[front[0]][low:high + 1]:
            labels[(front[0], residue)].add(label)
    return labels, unresolved


def predicted(row_classes, labels):
    if row_classes == "strand":
        return "strand" in labels
    if row_classes == "helix":
        return any(label != "strand" for label in labels)
    return bool(row_classes & labels)


def score(dssp, labels, counts):
    """Adds true positives, false positives and false negatives per row to counts."""
    for key, code in dssp.items():
        mine = labels.get(key, frozenset())
        for label, classes, codes in ROWS:
            hit, truth = predicted(classes, mine), code in codes
            tally = counts[label]
            tally[0] += hit and truth
            tally[1] += hit and not truth
            tally[2] += truth and not hit


def ratio(part, whole):
    return "%6.1f%%" % (100.0 * part / whole) if whole else "     - "


def main(argv):
    repo = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("output_dir")
    parser.add_argument("--pdb", default=os.path.join(repo, "..", "shared", "pdb"))
    parser.add_argument("--dssp")
    args = parser.parse_args(argv[1:])
    reference = read_dssp(args.dssp or os.path.join(args.pdb, "dssp", "assignments.tsv"))

    counts = {label: [0, 0, 0] for label, _, _ in ROWS}
    helical_turns = [0, 0]
    files = residues = unreadable = unresolved = 0
    missing = []
    for name in sorted(reference):
        output = os.path.join(args.output_dir, name)
        if not os.path.isfile(output):
            missing.append(name)
            continue
        elements, bad = read_elements(output)
        order = residue_order(os.path.join(args.pdb, name))
        labels, loose = expand(elements, order)
        score(reference[name], labels, counts)
        count_helical_turns(read_turns(output), order, reference[name], helical_turns)
        files += 1
        residues += len(reference[name])
        unreadable += bad
        unresolved += loose

    print("Agreement with DSSP: %d files, %d residues" % (files, residues))
    print("%-20s %7s %9s %8s %8s %8s" % ("varn vs DSSP", "recall", "precision", "both", "varn", "DSSP"))
    for label, _, _ in ROWS:
        tp, fp, fn = counts[label]
        print("%-20s %7s %9s %8d %8d %8d" % (label, ratio(tp, tp + fn), ratio(tp, tp + fp), tp, tp + fp, tp + fn))
    if helical_turns[0]:
        print("normal length-5 turns with inner residues all H: %d, in class 1: %d (%s)"
              % (helical_turns[0], helical_turns[1], ratio(helical_turns[1], helical_turns[0]).strip()))
    if missing:
        print("no varn output for %d files: %s%s" % (len(missing), " ".join(missing[:10]),
                                                  " ..." if len(missing) > 10 else ""))
    if unreadable or unresolved:
        print("records skipped: %d without a helix class, %d with ends outside one chain of the first model"
              % (unreadable, unresolved))
    return 0 if files else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
