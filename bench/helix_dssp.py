#!/usr/bin/env python3
"""Per-residue agreement of varn's helices with DSSP.

Reads the HELIX records of varn's output PDB files and DSSP's assignments (a table with the columns file, chain,
residue (sequence number and insertion code), resname, dssp) and prints, for each comparison, the residues both
call helical, the recall (share of DSSP's residues that varn calls so) and the precision (share of varn's residues
that DSSP calls so). Only residues in the DSSP table are counted.

    python3 bench/helix_dssp.py OUTPUT_DIR ASSIGNMENTS_TSV
"""

import csv
import os
import sys

# (name, varn helix classes or None for every HELIX record, DSSP codes)
COMPARISONS = [
    ("alpha (1) vs H", {1}, {"H"}),
    ("3-10 (5) vs G", {5}, {"G"}),
    ("pi (3) vs I", {3}, {"I"}),
    ("polyproline II (10) vs P", {10}, {"P"}),
    ("any helix vs H+G+I", None, {"H", "G", "I"}),
    ("any helix but PPII vs H+G+I", {0, 1, 3, 4, 5, 6, 8, 11}, {"H", "G", "I"}),
]


def residue_key(chain, number, insertion):
    return (chain, number.strip() + insertion.strip())


def read_output(path):
    """Residue order per chain (first model) and the helices as (class, residue keys)."""
    order = {}
    seen = set()
    helices = []
    with open(path, encoding="latin-1") as lines:
        for line in lines:
            record = line[:6]
            if record == "ENDMDL":
                break
            if record in ("ATOM  ", "HETATM") and len(line) >= 27 and line[17:20] != "HOH":
                key = residue_key(line[21], line[22:26], line[26])
                if key not in seen:
                    seen.add(key)
                    order.setdefault(key[0], []).append(key)
            elif record == "HELIX " and len(line) >= 40:
                front = residue_key(line[19], line[20:25], line[25])
                back = residue_key(line[31], line[32:37], line[37])
                helices.append((int(line[38:40]), front, back))
    assigned = {}
    for classification, front, back in helices:
        residues = order.get(front[0], [])
        try:
            first, last = residues.index(front), residues.index(back)
        except ValueError:
            continue
        for key in residues[first:last + 1]:
            assigned.setdefault(key, set()).add(classification)
    return assigned


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    output_dir, table = sys.argv[1], sys.argv[2]
    counts = {name: [0, 0, 0] for name, _, _ in COMPARISONS}  # both, DSSP only, varn only
    files = 0
    current_file, assigned = None, {}
    with open(table, newline="") as stream:
        for row in csv.DictReader(stream, delimiter="\t"):
            if row["file"] != current_file:
                current_file = row["file"]
                path = os.path.join(output_dir, current_file)
                assigned = read_output(path) if os.path.exists(path) else None
                files += assigned is not None
            if assigned is None:
                continue
            classes = assigned.get((row["chain"] or " ", row["residue"]), set())
            for name, varn_classes, dssp_codes in COMPARISONS:
                ours = bool(classes) if varn_classes is None else bool(classes & varn_classes)
                theirs = row["dssp"] in dssp_codes
                tally = counts[name]
                tally[0] += ours and theirs
                tally[1] += theirs and not ours
                tally[2] += ours and not theirs
    print(f"files compared: {files}")
    print(f"{'comparison':30} {'both':>7} {'DSSP':>7} {'varn':>7} {'recall':>7} {'precision':>9}")
    for name, _, _ in COMPARISONS:
        both, dssp_only, varn_only = counts[name]
        recall = both / (both + dssp_only) if both + dssp_only else float("nan")
        precision = both / (both + varn_only) if both + varn_only else float("nan")
        print(f"{name:30} {both:7} {both + dssp_only:7} {both + varn_only:7} {recall:7.3f} {precision:9.3f}")


if __name__ == "__main__":
    main()
