#!/usr/bin/env python3
"""Times varn on one chain repeated into ever longer chains: the time per residue should stay flat.

usage: long_chain_timing.py VARN MAP_PREFIX INPUT CHAIN [COPIES ...]

Writes the long chains (see repeat_chain.py) and varn's outputs into a temporary directory and prints, per chain
length, the residue count, the wall time of one single-threaded varn run and the time per residue.
"""
import os
import subprocess
import sys
import tempfile
import time

import repeat_chain


def main(argv):
    if len(argv) < 5:
        print(__doc__, file=sys.stderr)
        return 2
    varn, maps, source, chain = argv[1:5]
    copies = [int(c) for c in argv[5:]] or [1, 5, 10, 20]
    with tempfile.TemporaryDirectory() as scratch:
        print("copies\tresidues\tseconds\tus/residue")
        for count in copies:
            path = os.path.join(scratch, f"long_{count}.pdb")
            with open(os.devnull, "w") as quiet:
                sys.stdout, saved = quiet, sys.stdout
                try:
                    repeat_chain.main(["", source, chain, str(count), path])
                finally:
                    sys.stdout = saved
            residues = len({line[22:27] for line in open(path) if line.startswith("ATOM  ")})
            start = time.perf_counter()
            subprocess.run([varn, "-e", maps, path, os.path.join(scratch, f"out_{count}.pdb"), "1"], check=True,
                           stdout=subprocess.DEVNULL)
            seconds = time.perf_counter() - start
            print(f"{count}\t{residues}\t{seconds:.3f}\t{seconds / residues * 1e6:.1f}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
