#!/usr/bin/env python3
"""Per-residue agreement of varn's strands with a reference assignment (DSSP's E).

usage: strand_agreement.py INPUT_DIR OUTPUT_DIR ASSIGNMENTS_TSV [--per-file]

INPUT_DIR holds the structures varn read, OUTPUT_DIR the files varn wrote (same names); every residue from the
front to the back residue of a SHEET record counts as strand, in the residue order of the input file; a blank
chain id matches an empty chain column.
ASSIGNMENTS_TSV has the columns file, chain, residue (number and insertion code), resname, dssp. Only residues
listed there are counted: recall = strand residues with E / residues with E, precision = strand residues with E /
strand residues.
"""
import os
import sys
from collections import defaultdict


def residue_order(path):
    """(chain, 'number+icode') of every residue of the first model, in file order, per chain."""
    order = defaultdict(list)
    seen = set()
    with open(path, errors="replace") as handle:
        for line in handle:
            if line.startswith("ENDMDL"):
                break
            if not line.startswith(("ATOM  ", "HETATM")) or len(line) < 27:
                continue
            key = (line[21].strip(), line[22:26].strip() + line[26].strip())
            if key not in seen:
                seen.add(key)
                order[key[0]].append(key[1])
    return order


def strand_residues(output_path, order):
    strands = set()
    with open(output_path, errors="replace") as handle:
        for line in handle:
            if not line.startswith("SHEET ") or len(line) < 38:
                continue
            chain = line[21].strip()
            front = line[22:26].strip() + line[26].strip()
            back = line[33:37].strip() + line[37].strip()
            residues = order.get(chain, [])
            if front not in residues or back not in residues:
                print(f"warning: {os.path.basename(output_path)}: strand {chain} {front}-{back} not in the input",
                      file=sys.stderr)
                continue
            for residue in residues[residues.index(front):residues.index(back) + 1]:
                strands.add((chain, residue))
    return strands


def main(argv):
    if len(argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    inputs, outputs, assignments = argv[1], argv[2], argv[3]
    per_file = "--per-file" in argv
    reference = defaultdict(dict)
    with open(assignments) as handle:
        next(handle)
        for line in handle:
            name, chain, residue, _, code = line.rstrip("\n").split("\t")
            reference[name][(chain, residue)] = code
    totals = [0, 0, 0]  # both, strand, reference E
    for name in sorted(reference):
        output_path = os.path.join(outputs, name)
        if not os.path.exists(output_path):
            print(f"warning: no output for {name}", file=sys.stderr)
            continue
        strands = strand_residues(output_path, residue_order(os.path.join(inputs, name)))
        codes = reference[name]
        both = sum(1 for key, code in codes.items() if code == "E" and key in strands)
        predicted = sum(1 for key in codes if key in strands)
        expected = sum(1 for code in codes.values() if code == "E")
        totals = [totals[0] + both, totals[1] + predicted, totals[2] + expected]
        if per_file:
            print(f"{name}\t{both}\t{predicted}\t{expected}")
    both, predicted, expected = totals
    print(f"residues with E: {expected}, strand residues: {predicted}, both: {both}")
    print(f"recall {both / expected:.3f} precision {both / predicted:.3f}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
