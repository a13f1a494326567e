#!/usr/bin/env python3
"""Writes one chain of many short helices, for timing.

usage: helical_chain.py SEGMENTS OUTPUT

Each segment is an ideal 8-residue alpha helix (phi -57, psi -47) and one kink residue (phi -50, psi 10), as a
full backbone (N, CA, C, O) of alanines with ideal bond lengths and angles and trans peptide bonds; no two atoms
three or more residues apart come closer than 3 A. Every kink ends a helix, yet the open turns run on through it,
so that all helices of the chain lie in one extension as long as the chain. The segments form straight rods of
500 along x (about 7,200 A), the rods 20 A apart along y; the chain jumps from the end of one rod to the start of
the next. Residues are numbered on from 1, with insertion codes A, B, ... once the numbers reach 9999.
"""
import math
import sys

from repeat_chain import atom_record

SEGMENT = [(-57.0, -47.0)] * 8 + [(-50.0, 10.0)]
ROD = 500  # segments
ROD_SPACING = 20.0
# Bond lengths (A) and angles (degrees) of the backbone.
N_CA, CA_C, C_N, C_O = 1.458, 1.525, 1.329, 1.231
N_CA_C, CA_C_N, C_N_CA, CA_C_O = 111.2, 116.2, 121.7, 120.5
NAMES = (" N  ", " CA ", " C  ", " O  ")
ELEMENTS = ("N", "C", "C", "O")


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def scale(a, s):
    return (a[0] * s, a[1] * s, a[2] * s)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def unit(a):
    return scale(a, 1.0 / math.sqrt(dot(a, a)))


def place(a, b, c, bond, angle, torsion):
    """The atom bonded to c at the given distance, angle b-c-atom and torsion a-b-c-atom."""
    bc = unit(sub(c, b))
    n = unit(cross(sub(b, a), bc))
    m = cross(n, bc)
    angle, torsion = math.radians(angle), math.radians(torsion)
    return add(c, add(scale(bc, -bond * math.cos(angle)),
                      add(scale(m, bond * math.sin(angle) * math.cos(torsion)),
                          scale(n, bond * math.sin(angle) * math.sin(torsion)))))


def backbone(torsions):
    """(N, CA, C, O) of each residue for a list of (phi, psi)."""
    n = (-N_CA * math.cos(math.radians(180.0 - N_CA_C)), N_CA * math.sin(math.radians(180.0 - N_CA_C)), 0.0)
    ca, c = (0.0, 0.0, 0.0), (CA_C, 0.0, 0.0)
    residues = []
    for phi, psi in torsions:
        if residues:
            pn, pca, pc, _ = residues[-1]
            n = place(pn, pca, pc, C_N, CA_C_N, previous_psi)
            ca = place(pca, pc, n, N_CA, C_N_CA, 180.0)
            c = place(pc, n, ca, CA_C, N_CA_C, phi)
        residues.append((n, ca, c, place(n, ca, c, C_O, CA_C_O, psi + 180.0)))
        previous_psi = psi
    return residues


def rotation_onto(a, b):
    """The rotation (rows) that turns unit vector a onto unit vector b."""
    v, c = cross(a, b), dot(a, b)
    k = [[0.0, -v[2], v[1]], [v[2], 0.0, -v[0]], [-v[1], v[0], 0.0]]
    k2 = [[sum(k[i][m] * k[m][j] for m in range(3)) for j in range(3)] for i in range(3)]
    return [[(i == j) + k[i][j] + k2[i][j] / (1.0 + c) for j in range(3)] for i in range(3)]


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    segments, output = int(argv[1]), argv[2]
    rod = backbone(SEGMENT * min(segments, ROD))
    # The first and last CA of a rod lie on its axis within the 2 A the kinked helix winds about it.
    r = rotation_onto(unit(sub(rod[-1][1], rod[0][1])), (1.0, 0.0, 0.0))
    atoms = [[tuple(dot(row, atom) for row in r) for atom in residue] for residue in rod]
    origin = [min(atom[i] for residue in atoms for atom in residue) + 990.0 for i in range(3)]  # lowest at -990
    serial = 0
    with open(output, "w") as out:
        for number in range(1, segments * len(SEGMENT) + 1):
            copy, index = divmod(number - 1, len(atoms))
            for name, element, atom in zip(NAMES, ELEMENTS, atoms[index]):
                serial += 1
                x, y, z = sub(atom, origin)
                y += copy * ROD_SPACING
                out.write(atom_record(serial, name, "ALA", "A", number, f"{x:8.3f}{y:8.3f}{z:8.3f}",
                                      f"  1.00 20.00          {element:>2}  "))
        out.write("END\n")
    print(f"{segments} segments: {segments * len(SEGMENT)} residues")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
