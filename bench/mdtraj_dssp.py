#!/usr/bin/python3
"""Times mdtraj's DSSP on every .pdb file of a directory: loading all structures, then the assignment alone
(compute_dssp, compiled code) on the structures loaded beforehand, RUNS times each. Files mdtraj cannot load are
left out and listed. Usage: mdtraj_dssp.py PDB_DIR RUNS OUTPUT_JSON"""
import json
import os
import sys
import time
import warnings


def main(argv):
    directory, runs, output = argv[1], int(argv[2]), argv[3]
    warnings.filterwarnings("ignore")
    import mdtraj

    names = sorted(name for name in os.listdir(directory) if name.endswith(".pdb"))
    loads, kernels, rejected = [], [], []
    structures = []
    for run in range(runs + 1):  # the first run warms the caches and is not kept
        start = time.perf_counter()
        structures, rejected = [], []
        for name in names:
            try:
                structures.append(mdtraj.load_pdb(os.path.join(directory, name)))
            except Exception:
                rejected.append(name)
        loaded = time.perf_counter()
        for structure in structures:
            mdtraj.compute_dssp(structure)
        assigned = time.perf_counter()
        if run > 0:
            loads.append(loaded - start)
            kernels.append(assigned - loaded)
    with open(output, "w") as handle:
        json.dump({"files": len(names), "rejected": rejected,
                   "residues": sum(structure.n_residues for structure in structures),
                   "frames": sum(structure.n_frames for structure in structures),
                   "load": loads, "kernel": kernels}, handle)


if __name__ == "__main__":
    main(sys.argv)
