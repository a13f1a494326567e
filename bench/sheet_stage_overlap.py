#!/usr/bin/env python3
"""How far the strands of an alternative sheet stage overlap those of the default stage, residue by residue.

usage: sheet_stage_overlap.py INPUT_DIR DEFAULT_OUTPUT_DIR OTHER_OUTPUT_DIR [--per-file]

The output directories hold what varn (or tests/harness's varn_sheet_stage default) and varn_sheet_stage with
the alternative stage wrote for the .pdb files of INPUT_DIR. Every residue from the front to the back residue of
a SHEET record counts as strand. Printed: default strand residues, other strand residues, residues in both, and
the share of each side's strand residues that the other side also has.
"""
import os
import sys

from strand_agreement import residue_order, strand_residues


def share(part, whole):
    return f"{part / whole:.3f}" if whole else "-"


def main(argv):
    if len(argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    inputs, default, other = argv[1], argv[2], argv[3]
    per_file = "--per-file" in argv
    totals = [0, 0, 0]  # default, other, both
    for name in sorted(n for n in os.listdir(inputs) if n.endswith(".pdb")):
        if not (os.path.exists(os.path.join(default, name)) and os.path.exists(os.path.join(other, name))):
            print(f"warning: no output for {name}", file=sys.stderr)
            continue
        order = residue_order(os.path.join(inputs, name))
        d = strand_residues(os.path.join(default, name), order)
        o = strand_residues(os.path.join(other, name), order)
        counts = [len(d), len(o), len(d & o)]
        totals = [t + c for t, c in zip(totals, counts)]
        if per_file:
            print(f"{name}\t{counts[0]}\t{counts[1]}\t{counts[2]}\t{share(counts[2], counts[0])}\t"
                  f"{share(counts[2], counts[1])}")
    d, o, both = totals
    print(f"default strand residues {d}, other {o}, both {both}: "
          f"{share(both, d)} of the default's in the other, {share(both, o)} of the other's in the default")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
