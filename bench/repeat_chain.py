#!/usr/bin/env python3
"""Writes one long chain made of copies of one chain of a PDB file, for timing.

usage: repeat_chain.py INPUT CHAIN COPIES OUTPUT [SHIFT]

Copy k is moved by k * SHIFT Angstrom along x (default 150, far enough that copies do not touch); residues are
numbered on from 1, with insertion codes A, B, ... once the numbers reach 9999.
"""
import sys


def atom_record(serial, name, residue, chain, number, coordinates, tail):
    """An ATOM line: name is the 4-column atom name field, number counts residues from 1 (insertion codes A, B, ...
    once the 4-column sequence number reaches 9999), coordinates are columns 31-54 and tail columns 55-80."""
    seq, code = (number - 1) % 9999 + 1, " ABCDEFGHIJKLMNOPQRSTUVWXYZ"[(number - 1) // 9999]
    return f"ATOM  {serial % 100000:5d} {name} {residue} {chain}{seq:4d}{code}   {coordinates}{tail}\n"


def main(argv):
    if len(argv) < 5:
        print(__doc__, file=sys.stderr)
        return 2
    source, chain, copies, output = argv[1], argv[2], int(argv[3]), argv[4]
    shift = float(argv[5]) if len(argv) > 5 else 150.0
    residues = []  # lists of atom lines of the first model
    key = None
    with open(source, errors="replace") as handle:
        for line in handle:
            if line.startswith("ENDMDL"):
                break
            if not line.startswith("ATOM  ") or line[21] != chain:
                continue
            if line[16] not in " A":
                continue
            if line[22:27] != key:
                key = line[22:27]
                residues.append([])
            residues[-1].append(line.rstrip("\n").ljust(80))
    serial = 0
    number = 0
    with open(output, "w") as out:
        for copy in range(copies):
            for atoms in residues:
                number += 1
                for atom in atoms:
                    serial += 1
                    x = float(atom[30:38]) + copy * shift
                    out.write(atom_record(serial, atom[12:16], atom[17:20], chain, number, f"{x:8.3f}{atom[38:54]}",
                                          atom[54:80]))
        out.write("END\n")
    print(f"{copies} copies of {len(residues)} residues: {number} residues")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
