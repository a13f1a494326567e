#!/usr/bin/env python3
"""Checks the default turn maps against DSSP on real structures, without the varn or travo program.

    python3 bench/turn_classes.py [--scheme varn|travo] [--maps PREFIX] [--pdb DIR] [--dssp TSV] [--varn DIR | --travo DIR]
                                  [--jobs N]

For every ".pdb" file of DIR (default ../shared/pdb beside the repository) it reads the first model's backbone,
places the amide hydrogens, finds the normal, reverse and open turns as the turn stage of the scheme does (except
that residues which the program's reader reads as missing by their name, such as modified residues and caps,
count as present here), and classifies each turn by the nearest neuron of the map of its category and length
(maps under PREFIX, default data/maps/SCHEME/); for travo it drops the turns of the no-type classes as travo's
turn filter does. With --varn DIR (or --travo DIR) it takes the turns and classes instead from the TURN records
of the files that the program wrote to DIR. It then compares the classes with the DSSP assignment (TSV with the
columns file, chain, residue, resname, dssp; default DIR/dssp/assignments.tsv) and prints the figures. Python 3
standard library only.
"""

import argparse
import itertools
import math
import os
import re
import sys
from concurrent.futures import ProcessPoolExecutor

sys.dont_write_bytecode = True  # keep the map directory free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "maps"))
import make_maps  # noqa: E402  (jigsaw features, map names, class rules)

PI = 3.14159265
NO_HYDROGEN = set("05N 0EA 0FL 0LF 0Y8 0YG 11Q 2MT 3PX 4FB AET AME AYA BMT CXM EME FC0 FME FP9 GNC HY3 HYP HZP I4G IML "
                  "IPG MAA MEA MGG MH6 MLE MME MMO MP8 MPQ MVA NCB NLY NMC NZC OTH PCA PH6 PRJ PRO PRS PXU SAC SAR SC2 "
                  "SL5 THC TYJ UMA WLU XPR YNM ZYJ ZYK".split())
BACKBONE = ("N", "CA", "C", "O")
NORMAL, REVERSE, OPEN = 0, 1, 2
CATEGORY_NAMES = ("normal", "reverse", "open")
HELIX_CODES = set("HGI")


# ---------------------------------------------------------------- vectors

def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def norm(a):
    return math.sqrt(dot(a, a))


def unit(a):
    length = norm(a)
    return (a[0] / length, a[1] / length, a[2] / length)


def distance(a, b):
    return norm(sub(a, b))


def vertex_angle(p, a, b):
    """Angle at p between a and b in degrees by the law of cosines; NaN outside the cosine's range."""
    pa, pb, ab = distance(p, a), distance(p, b), distance(a, b)
    try:
        return math.acos((pb * pb + pa * pa - ab * ab) / ((pa + pa) * pb)) * 180.0 / PI
    except (ValueError, ZeroDivisionError):
        return float("nan")


def dihedral(p1, p2, p3, p4):
    b = unit(sub(p3, p2))
    v = sub(p1, p2)
    v = sub(v, tuple(dot(v, b) * c for c in b))
    w = sub(p4, p3)
    w = sub(w, tuple(dot(w, b) * c for c in b))
    return math.atan2(dot(cross(b, v), w), dot(v, w))


# ---------------------------------------------------------------- structure

class Residue:
    __slots__ = ("chain", "name", "number", "icode", "atoms", "valid", "h", "oxt")

    def __init__(self, chain, name, number, icode, lines=()):
        self.chain, self.name, self.number, self.icode = chain, name, number, icode
        self.atoms = {}
        self.h = self.oxt = None
        for line in lines:
            atom = line[12:16].strip()
            point = (float(line[30:38]), float(line[38:46]), float(line[46:54]))
            self.atoms.setdefault(atom, point)
            if atom == "H":
                self.h = point
            elif atom == "OXT":
                self.oxt = point
        names = [line[13:16] for line in lines]
        self.valid = all(names.count(name.ljust(3)) == 1 for name in BACKBONE)

    @property
    def missing(self):
        return not self.atoms

    @property
    def key(self):
        return "%d%s" % (self.number, self.icode.strip())


def int_field(text):
    try:
        return int(text)
    except ValueError:
        return 0


def choose_alternate_location(lines):
    indicators = {line[16] for line in lines}
    if len(indicators) < 2:
        return lines
    chosen, best = " ", -1.0
    for line in lines:
        if line[16] != " ":
            try:
                occupancy = float(line[56:60])
            except ValueError:
                occupancy = 0.0
            if occupancy > best:
                chosen, best = line[16], occupancy
    return [line for line in lines if line[16] in (" ", chosen)]


def read_pdb(path):
    """Chains (id -> list of residues) of the first model, with REMARK 465 residues as missing residues."""
    chains, seqres, missing, terminated = {}, {}, {}, set()
    groups, key, header_seen, ended = [], None, False, False
    with open(path, encoding="latin-1") as pdb:
        for line in pdb:
            line = line.rstrip("\n")
            record = line[:6]
            if record == "REMARK":
                if line[6:10].strip() == "465":
                    if not header_seen:
                        header_seen = line[15:27] == "RES C SSSEQI"
                    elif len(line) > 13 and (line[13] == " " or (line[13] == "1" and line[12] == " ")):
                        missing.setdefault(line[19], []).append(
                            (line[15:18], int_field(line[21:26]), line[26:27] or " "))
                continue
            if record == "ENDMDL":
                ended = True
            elif record == "TER   ":
                terminated.add(line[21:22])
            elif record == "SEQRES":
                seqres.setdefault(line[11], set()).update(line[i:i + 3] for i in range(19, len(line) - 4, 4))
            elif not ended and (record == "ATOM  " or (record == "HETATM" and line[17:20] in seqres.get(line[21], ()))):
                if line[21] in terminated:
                    continue
                if line[21:27] != key:
                    groups.append([])
                    key = line[21:27]
                groups[-1].append(line)
    cursors, taken = {}, set()

    def add_missing(chain, chain_id, entry):
        # A file that lists a present residue as missing keeps the present one, as the program's reader does.
        if (chain_id, entry[1], entry[2]) not in taken:
            taken.add((chain_id, entry[1], entry[2]))
            chain.append(Residue(chain_id, *entry))

    for group in groups:
        first = group[0]
        chain_id, number = first[21], int_field(first[22:26])
        chain = chains.setdefault(chain_id, [])
        pending = missing.get(chain_id, [])
        cursor = cursors.get(chain_id, 0)
        if not chain and first[26] != " ":
            while cursor < len(pending) and pending[cursor][1] == number:
                add_missing(chain, chain_id, pending[cursor])
                cursor += 1
        while cursor < len(pending) and pending[cursor][1] < number:
            add_missing(chain, chain_id, pending[cursor])
            cursor += 1
        cursors[chain_id] = cursor
        residue = Residue(chain_id, first[17:20], number, first[26], choose_alternate_location(group))
        if chain and residue.valid and chain[-1].valid and residue.name.strip() not in NO_HYDROGEN:
            residue.h = mcdonald_hydrogen(residue, chain[-1])
        taken.add((chain_id, number, first[26]))
        chain.append(residue)
    for chain_id, chain in chains.items():
        for entry in missing.get(chain_id, [])[cursors.get(chain_id, 0):]:
            add_missing(chain, chain_id, entry)
    return chains


def mcdonald_hydrogen(residue, previous, angle=4.0):
    n = residue.atoms["N"]
    a = unit(sub(n, previous.atoms["C"]))
    b = unit(sub(n, residue.atoms["CA"]))
    e = unit(add(a, b))
    k = unit(cross(a, b))
    c, s = math.cos(angle * PI / 180.0), math.sin(angle * PI / 180.0)
    t = 1.0 - c
    kx, ky, kz = k
    ex, ey, ez = e
    v = ((c + kx * kx * t) * ex + (kx * ky * t + kz * s) * ey + (kx * kz * t - ky * s) * ez,
         (kx * ky * t - kz * s) * ex + (c + ky * ky * t) * ey + (ky * kz * t + kx * s) * ez,
         (kx * kz * t + ky * s) * ex + (ky * kz * t - kx * s) * ey + (c + kz * kz * t) * ez)
    return add(n, v)


def dahiyat(acceptor, acceptor_point, donor):
    """The main scheme's hydrogen bond: (bonded, energy) for acceptor O (or OXT) and donor amide H."""
    if donor.h is None:
        return False, 0.0
    a, n, d = acceptor_point, donor.atoms["N"], donor.h
    c = acceptor.atoms["C"]
    r = distance(a, n)
    if not 2.5 <= r <= 3.5:
        return False, 0.0
    phi = vertex_angle(a, d, c)
    rho = 2.8 / r
    theta = vertex_angle(d, n, a)
    if not theta >= 130.0:
        return False, 0.0
    ca_a, ca_d = acceptor.atoms["CA"], donor.atoms["CA"]
    n_a = cross(sub(ca_a, c), sub(ca_a, a))
    n_d = cross(sub(ca_d, n), sub(ca_d, d))
    try:
        gamma = math.acos(dot(n_a, n_d) / (norm(n_d) * norm(n_a))) * 180.0 / PI
    except (ValueError, ZeroDivisionError):
        gamma = float("nan")
    if gamma < 90.0:
        gamma = 180.0 - gamma
    psi = gamma if gamma > phi else phi
    rho10 = rho ** 10
    energy = (math.cos(theta * PI / 180.0) ** 2 * math.cos(psi * PI / 180.0) ** 2) * (
        8.0 * ((rho10 * 5.0) * rho * rho - rho10 * 6.0))
    return -0.5 >= energy, energy


def dssp_bond(acceptor, donor):
    """travo's hydrogen bond, DSSP's electrostatic energy: (bonded, energy) for acceptor O and donor amide H."""
    if donor.h is None:
        return False, 0.0
    o, c, n, h = acceptor.atoms["O"], acceptor.atoms["C"], donor.atoms["N"], donor.h
    if not distance(o, n) >= 2.4:
        return False, 0.0
    energy = 0.42 * 0.2 * 332.0 * (1.0 / distance(o, n) + 1.0 / distance(c, h) - 1.0 / distance(o, h)
                                   - 1.0 / distance(c, n))
    return -0.5 >= energy, energy


def regions(chain):
    result, start = [], None
    for index, residue in enumerate(chain):
        if not residue.missing and residue.valid:
            if start is None:
                start = index
        elif start is not None:
            result.append((start, index - 1))
            start = None
    if start is not None:
        result.append((start, len(chain) - 1))
    return result


def find_turns(chain):
    """(category, front id, back id, back atom) of every turn of the main scheme, normal, reverse, open."""
    found = ([], [], [])
    for first, last in regions(chain):
        for i in range(first, last + 1):
            cap = min(5, last - i)
            for k in range(2, cap + 1):
                if dahiyat(chain[i], chain[i].atoms["O"], chain[i + k])[0]:
                    found[NORMAL].append((NORMAL, i, i + k, "H"))
            if i > 0 and not chain[i - 1].missing:
                for k in range(1, cap + 1):
                    j = i + k
                    if j < last:
                        if dahiyat(chain[j], chain[j].atoms["O"], chain[i])[0]:
                            found[REVERSE].append((REVERSE, i, j, "O"))
                    elif chain[j].oxt is not None and j == len(chain) - 1:
                        bond_o, energy_o = dahiyat(chain[j], chain[j].atoms["O"], chain[i])
                        bond_x, energy_x = dahiyat(chain[j], chain[j].oxt, chain[i])
                        if bond_o and bond_x:
                            found[REVERSE].append((REVERSE, i, j, "OXT" if energy_x < energy_o else "O"))
                        elif bond_o or bond_x:
                            found[REVERSE].append((REVERSE, i, j, "O" if bond_o else "OXT"))
            for k in range(3, cap + 1):
                if 4.0 <= distance(chain[i].atoms["CA"], chain[i + k].atoms["CA"]) <= 10.0:
                    found[OPEN].append((OPEN, i, i + k, "CA"))
    return found[NORMAL] + sorted(found[REVERSE], key=lambda turn: turn[1:3]) + found[OPEN]


def strongest(contacts):
    """travo's weak-double-bond filter on the contacts of one front residue and category: the strongest one,
    and those within 0.3 of it when it lies below -2.0; in the order of their back residues."""
    contacts = sorted(contacts, key=lambda contact: contact[0])
    kept = contacts[:1]
    if kept and kept[0][0] < -2.0:
        for contact in contacts[1:]:
            if contact[0] - kept[0][0] >= 0.3:
                break
            kept.append(contact)
    return sorted(kept, key=lambda contact: contact[1])


def find_turns_travo(chain):
    """(category, front id, back id, back atom) of every turn of travo's turn stage, normal, reverse, open."""
    found = ([], [], [])
    for first, last in regions(chain):
        for i in range(first, last + 1):
            cap = min(5, last - i)
            normal = [(energy, i + k) for k in range(2, cap + 1)
                      for bonded, energy in [dssp_bond(chain[i], chain[i + k])] if bonded]
            found[NORMAL].extend((NORMAL, i, back, "H") for _, back in strongest(normal))
            if i > 0 and not chain[i - 1].missing:
                reverse = [(energy, i + k) for k in range(1, min(5, last - i - 1) + 1)
                           for bonded, energy in [dssp_bond(chain[i + k], chain[i])] if bonded]
                found[REVERSE].extend((REVERSE, i, back, "O") for _, back in strongest(reverse))
            windows = [(distance(chain[i].atoms["CA"], chain[i + k].atoms["CA"]), i + k) for k in range(3, cap + 1)]
            windows = [window for window in windows if 4.0 <= window[0] <= 10.0]
            if windows:
                found[OPEN].append((OPEN, i, min(windows, key=lambda window: window[0])[1], "CA"))
    # An open turn inside a normal one that shares its front or back residue goes.
    last_back, first_front = {}, {}
    for _, front, back, _ in found[NORMAL]:
        last_back[front] = max(back, last_back.get(front, back))
        first_front[back] = min(front, first_front.get(back, front))
    opens = [turn for turn in found[OPEN] if not (turn[2] <= last_back.get(turn[1], -1)
                                                  or turn[1] >= first_front.get(turn[2], len(chain)))]
    return found[NORMAL] + found[REVERSE] + opens


def torsion(chain, index, kind):
    residue = chain[index]
    if kind == 0:
        return dihedral(chain[index - 1].atoms["C"], residue.atoms["N"], residue.atoms["CA"], residue.atoms["C"])
    following = chain[index + 1]
    if kind == 1:
        return dihedral(residue.atoms["N"], residue.atoms["CA"], residue.atoms["C"], following.atoms["N"])
    return dihedral(residue.atoms["CA"], residue.atoms["C"], following.atoms["N"], following.atoms["CA"])


def turn_angles(chain, turn):
    """The turn's angle run in degrees (omega first for normal and open turns, phi first for reverse)."""
    category, front, back, back_atom = turn
    length = back - front + 1
    kind = 0 if category == REVERSE else 2
    count = 3 * length - (1 if category == REVERSE else 5)
    pseudo = category == REVERSE and back == len(chain) - 1
    if pseudo:
        count -= 1
    angles, index = [], front
    for _ in range(count):
        angles.append(torsion(chain, index, kind))
        kind += 1
        if kind == 3:
            kind, index = 0, index + 1
    if pseudo:
        residue = chain[back]
        other = residue.oxt if back_atom == "O" else residue.atoms["O"]
        angles.append(dihedral(residue.atoms["N"], residue.atoms["CA"], residue.atoms["C"], other))
    return [angle * 180.0 / PI for angle in angles]


# ---------------------------------------------------------------- maps, read as the turn stage reads them

# The longest line that the program reads, line end not counted.
LONGEST_LINE = 1 << 20


def bounded_lines(path):
    """The lines of a file without their line ends ("\n", or "\r\n"), as the program reads them: a line longer than
    the longest line is refused, so that a file without line ends (/dev/zero) is not read to its end."""
    with open(path, "rb") as stream:
        for number in itertools.count(1):
            line = stream.readline(LONGEST_LINE + 2)
            if not line:
                return
            line = line.decode("latin-1")
            line = line[:-1] if line.endswith("\n") else line
            line = line[:-1] if line.endswith("\r") else line
            if len(line) > LONGEST_LINE:
                raise ValueError("%s: line %d is longer than %d characters" % (path, number, LONGEST_LINE))
            yield line


def map_lines(path):
    for number, line in enumerate(bounded_lines(path), 1):
        line = line.rstrip(" \t\r\n\v\f")
        if not line:
            raise ValueError("%s: line %d is blank" % (path, number))
        yield line


SPACE = "[ \t\n\v\f\r]*"
# A count or number as strtoul reads it in base 0, and a weight as strtod reads a decimal number, each in full.
COUNT = re.compile(SPACE + "(0[xX][0-9a-fA-F]+|0[0-7]*|[1-9][0-9]*)" + SPACE)
NUMBER = re.compile(SPACE + "[+-]?([0-9]+[.]?[0-9]*|[.][0-9]+)([eE][+-]?[0-9]+)?" + SPACE)


def c_count(text, where):
    """A count or a neuron or class number, refused as the reader refuses it: not a whole number below 2^32."""
    match = COUNT.fullmatch(text)
    digits = match.group(1) if match else ""
    value = int(digits, 16 if digits[:2] in ("0x", "0X") else 8 if digits[:1] == "0" else 10) if match else -1
    if not 0 <= value < 2 ** 32:
        raise ValueError("%s: %r is not a whole number from 0 to 4294967295" % (where, text))
    return value


def c_number(text, where):
    """A weight, mean or deviation, refused as the readers refuse it: not a finite decimal number."""
    value = float(text) if NUMBER.fullmatch(text) else math.nan
    if not math.isfinite(value):
        raise ValueError("%s: %r is not a finite number" % (where, text))
    return value


def c_position(text, count, where):
    """The neuron or class that a number of a class-mask data line names; refused beyond the count."""
    value = c_count(text, where)
    if value >= count:
        raise ValueError("%s: number %r is outside the numbers 0 to %d" % (where, text, count - 1))
    return value


def load_map(prefix):
    """(class names, class index per neuron, weights per neuron) of one map; rejects what the reader rejects."""
    height = width = features = None
    weights, counted = [], 0
    for number, line in enumerate(map_lines(prefix + ".wts"), 1):
        where = "%s.wts, line %d" % (prefix, number)
        if line[0] == "#":
            continue
        if line[0] == "%" and counted == 0:
            words = line[1:].split()
            if len(words) < 2:
                raise ValueError("Error parsing ESOM dimensions in weight file.")
            height, width = c_count(words[0], where), c_count(words[1], where)
        elif line[0] == "%" and counted == 1:
            features = c_count(line[1:], where)
        elif line[0] != "%":
            if features is None or len(weights) >= width * height:
                raise ValueError("%s.wts: data line without neuron" % prefix)
            fields = line.split("\t")
            if len(fields) < features:
                raise ValueError("%s.wts: too few weights" % prefix)
            weights.append([c_number(field, where) for field in fields[:features]])
        counted += 1
    size = width * height
    if len(weights) < size:
        raise ValueError("%s.wts: weights for %d of the %d neurons only" % (prefix, len(weights), size))
    names, classes, named = [], [0] * size, set()
    for number, line in enumerate(map_lines(prefix + ".cmx")):
        where = "%s.cmx, line %d" % (prefix, number + 1)
        fields = line[1:].split("\t") if line[0] == "%" else line.split("\t")
        if line[0] == "%" and number == 0:
            if len(fields) == 5:
                raise ValueError("%s.cmx: extended header is not used by the default maps" % prefix)
            if c_count(fields[0], where) != size:
                raise ValueError("Number of neurons in weights does not match number of neurons in classes.")
        elif line[0] == "%":
            if len(fields) < 2:
                raise ValueError("%s.cmx: class line without name" % prefix)
            names.append(fields[1])
        else:
            if len(fields) < 2 or not names:
                raise ValueError("%s.cmx: bad data line %r" % (prefix, line))
            neuron = c_position(fields[0], size, where)
            classes[neuron] = c_position(fields[1], len(names), where)
            named.add(neuron)
    if len(named) < size:
        raise ValueError("%s.cmx: classes for %d of the %d neurons only" % (prefix, len(named), size))
    return names, classes, weights


def load_msd(prefix):
    """The means and standard deviations of a travo map."""
    lines = itertools.islice(bounded_lines(prefix + ".msd"), 2)
    return [[c_number(field, "%s.msd, line %d" % (prefix, number)) for field in line.rstrip(" \t\r\n\v\f").split("\t")]
            for number, line in enumerate(lines, 1)]


def closest(weights, query):
    best, best_distance = 0, sys.float_info.max
    for index, vector in enumerate(weights):
        value = 0.0
        for q, w in zip(query, vector):
            value += (q - w) * (q - w)
        if value < best_distance:
            best, best_distance = index, value
    return best


# ---------------------------------------------------------------- conformation of a turn by the class rules

class Conformation:
    """Names a turn's conformation by the region of the nearest basin of each residue."""

    def __init__(self, scheme):
        self.basins = make_maps.load_basins()
        self.centres = [(basin.region, make_maps.jigsaw(basin.phi) + make_maps.jigsaw(basin.psi))
                        for basin in self.basins.values()]
        self.maps = make_maps.load_maps(self.basins, make_maps.SCHEMES[scheme])

    def region(self, phi, psi):
        point = make_maps.jigsaw(phi) + make_maps.jigsaw(psi)
        return min(self.centres, key=lambda centre: sum((a - b) ** 2 for a, b in zip(point, centre[1])))[0]

    def rule_class(self, name, angles):
        """The class that the class table gives the turn's conformation (the background class when no other
        class claims it)."""
        turn_map = self.maps[name]
        outer = turn_map.shape[1]
        omegas = angles[0::3] if outer else angles[2::3]
        pairs = angles[1::3] if outer else angles[0::3]
        psis = angles[2::3] if outer else angles[1::3]
        regions_ = tuple(self.region(phi, psi) for phi, psi in zip(pairs, psis))
        cis = tuple(abs(omega) < 90.0 for omega in omegas)
        return turn_map.region_classes.get((regions_, cis), turn_map.background), "".join(regions_)


# ---------------------------------------------------------------- one file

def varn_features(angles, category, msd):
    return make_maps.features(angles)


def travo_features(angles, category, msd):
    """Omega shifted, then z-scored with the map's means and standard deviations."""
    omega = 2 if category == REVERSE else 0
    shifted = [make_maps.shift_omega(angle) if position % 3 == omega else angle
               for position, angle in enumerate(angles)]
    means, deviations = msd
    return [(value - mean) / deviation for value, mean, deviation in zip(shifted, means, deviations)]


class Scheme:
    """How a scheme finds and classifies its turns, and the classes whose share this script reports."""

    def __init__(self, find, features, msd, reports, helical, no_type):
        self.find, self.features, self.msd = find, features, msd
        # (map, class, DSSP code, label) of every class compared with DSSP.
        self.reports = reports
        # The classes that the helix stages select as whole helical turns (not the blocking or cap classes).
        self.helical = helical
        # By map: the classes whose turns the scheme's turn filter drops.
        self.no_type = no_type


SCHEMES = {
    "varn": Scheme(find_turns, varn_features, False,
                   (("normal-5", 1, "H", "right-handed alpha"), ("normal-4", 1, "G", "right-handed 3-10"),
                    ("normal-6", 2, "I", "pi"), ("open-4", 9, "P", "polyproline II")),
                   (("normal-3", 1), ("normal-3", 2), ("normal-4", 1), ("normal-4", 3), ("normal-5", 1),
                    ("normal-5", 9), ("normal-6", 2), ("open-4", 2), ("open-4", 9), ("open-4", 15), ("open-5", 1),
                    ("open-5", 46), ("open-6", 4)), {}),
    "travo": Scheme(find_turns_travo, travo_features, True,
                    (("normal-5", 1, "H", "alpha"), ("normal-4", 1, "G", "3-10"), ("normal-6", 2, "I", "pi"),
                     ("open-4", 2, "P", "polyproline II")),
                    (("normal-3", 1), ("normal-4", 1), ("normal-5", 1), ("normal-6", 2)),
                    {"normal-3": {3}, "normal-4": {7}, "reverse-2": {10}, "reverse-3": {6}, "reverse-4": {19},
                     "open-4": {0, *range(18, 25)}, "open-5": {0}, "open-6": {0, *range(23, 29)}}),
}


def classify_file(job):
    """Rows (file, chain, map, residue keys, class, class by the class table, regions) of the turns that this
    script finds, and of those in the program's TURN records when its output directory is given."""
    path, prefix, output_dir, scheme_name = job
    scheme = SCHEMES[scheme_name]
    name = os.path.basename(path)
    chains = read_pdb(path)
    conformation = Conformation(scheme_name)
    maps = {map_name: load_map(prefix + map_name) for map_name in make_maps.MAP_NAMES}
    msds = {map_name: load_msd(prefix + map_name) if scheme.msd else None for map_name in make_maps.MAP_NAMES}
    own, program = [], []
    for chain_id, chain in sorted(chains.items()):
        keys = [residue.key for residue in chain]
        for turn in scheme.find(chain):
            category, front, back, _ = turn
            map_name = "%s-%d" % (CATEGORY_NAMES[category], back - front + 1)
            angles = turn_angles(chain, turn)
            _, classes, weights = maps[map_name]
            got = classes[closest(weights, scheme.features(angles, category, msds[map_name]))]
            if got in scheme.no_type.get(map_name, ()):
                continue
            rule, regions_ = conformation.rule_class(map_name, angles)
            own.append((name, chain_id, map_name, keys[front:back + 1], got, rule, regions_))
    if output_dir:
        for chain_id, front_key, back_key, map_name, got in read_turn_records(os.path.join(output_dir, name)):
            keys = [residue.key for residue in chains.get(chain_id, [])]
            span = keys[keys.index(front_key):keys.index(back_key) + 1] if front_key in keys and back_key in keys else []
            program.append((name, chain_id, map_name, span, got, None, None))
    return own, program


def read_turn_records(path):
    """(chain, front key, back key, map name, class) of every TURN record of a file that varn or travo wrote."""
    turns = []
    with open(path, encoding="latin-1") as pdb:
        for line in pdb:
            if line.startswith("TURN  "):
                map_name = "%s-%s" % (CATEGORY_NAMES[int(line[66:68])], line[69])
                front = "%d%s" % (int(line[20:25]), line[25].strip())
                back = "%d%s" % (int(line[32:37]), line[37].strip())
                turns.append((line[19], front, back, map_name, int(line[71:73])))
    return turns


# ---------------------------------------------------------------- figures

class Dssp:
    def __init__(self, path):
        self.codes, self.order = {}, {}
        with open(path, encoding="ascii") as table:
            next(table)
            for line in table:
                file_name, chain, residue, _, code = line.rstrip("\n").split("\t")
                self.codes[(file_name, chain or " ", residue)] = code
                self.order.setdefault((file_name, chain or " "), []).append(residue)
        self.positions = {key: {residue: index for index, residue in enumerate(residues)}
                          for key, residues in self.order.items()}

    def of(self, row, keys):
        return [self.codes.get((row[0], row[1], key), "?") for key in keys]

    def around(self, row, flank):
        """The DSSP codes of the turn's residues and of flank residues on either side; None if unknown."""
        positions = self.positions.get((row[0], row[1]), {})
        if not row[3] or any(key not in positions for key in row[3]):
            return None
        residues = self.order[(row[0], row[1])]
        first, last = positions[row[3][0]], positions[row[3][-1]]
        return self.of(row, residues[max(0, first - flank):last + flank + 1])


def share(hits, total):
    return "%5.1f%% (%d of %d)" % (100.0 * hits / total, hits, total) if total else "    - (0 of 0)"


def figures(rows, dssp, out, scheme):
    def line(label, members, wanted):
        print("  %-52s %s" % (label + ":", share(sum(row[4] == wanted for row in members), len(members))), file=out)

    def all_coded(row, keys, code):
        return all(c == code for c in dssp.of(row, keys))

    def report(map_name, wanted, code, label):
        selected = [row for row in rows if row[2] == map_name and row[3]]
        inside = [row for row in selected if all_coded(row, row[3][1:-1], code)]
        codes = "".join(sorted(HELIX_CODES | {code}))
        print("%s class %d (%s), share of the turns in the class:" % (map_name, wanted, label), file=out)
        line("turns whose inner residues are all %s" % code, inside, wanted)
        if inside and inside[0][5] is not None:
            line("  of these, in the class's own conformation", [row for row in inside if row[5] == wanted], wanted)
        line("turns whose residues are all %s" % code, [row for row in selected if all_coded(row, row[3], code)], wanted)
        line("turns with no residue in %s" % codes,
             [row for row in selected if not set(dssp.of(row, row[3])) & set(codes)], wanted)
        hits = [row for row in selected if row[4] == wanted]
        print("  %-52s %s" % ("class %d turns whose inner residues are all %s:" % (wanted, code), share(
            sum(all_coded(row, row[3][1:-1], code) for row in hits), len(hits))), file=out)

    for map_name, wanted, code, label in scheme.reports:
        report(map_name, wanted, code, label)
    far = [row for row in rows if row[2] == "normal-5"]
    far = [row for row in far if (lambda codes: codes is not None and not set(codes) & HELIX_CODES)(dssp.around(row, 3))]
    print("normal-5 class 1 far from helices, share of the turns in the class:", file=out)
    line("turns with no H, G or I within 3 residues", far, 1)
    if far and far[0][6] is not None:
        line("  of these, with an inner residue not right-handed", [row for row in far if row[6] != "AAA"], 1)


def strays(rows, out, scheme):
    """Turns in a helical class whose conformation the class table puts elsewhere."""
    print("turns of the helical classes whose conformation belongs to another class:", file=out)
    for map_name, index in scheme.helical:
        members = [row for row in rows if row[2] == map_name and row[4] == index]
        print("  %-9s %2d %s" % (map_name, index, share(sum(row[5] != index for row in members), len(members))), file=out)


def agreement(rows, out):
    """How often the nearest neuron gives the class that the class table gives the turn's conformation."""
    print("nearest neuron and class table agree (per map):", file=out)
    for map_name in make_maps.MAP_NAMES:
        selected = [row for row in rows if row[2] == map_name]
        print("  %-9s %s" % (map_name, share(sum(row[4] == row[5] for row in selected), len(selected))), file=out)


def compare(own, program, out, program_name):
    """Turns and classes of this script against the program's TURN records."""
    mine = {(row[0], row[1], row[2], tuple(row[3])): row[4] for row in own}
    theirs = {(row[0], row[1], row[2], tuple(row[3])): row[4] for row in program}
    common = mine.keys() & theirs.keys()
    print("%s TURN records: %d; turns found here: %d; in both: %d; same class: %s" % (
        program_name, len(theirs), len(mine), len(common),
        share(sum(mine[key] == theirs[key] for key in common), len(common))), file=out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    parser.add_argument("--scheme", choices=sorted(SCHEMES), default="varn", help="whose turns and maps to check")
    parser.add_argument("--maps", help="map path prefix (default data/maps/SCHEME/)")
    parser.add_argument("--pdb", default=os.path.join(root, "..", "shared", "pdb"),
                        help="directory of the input structures (default ../shared/pdb beside the repository)")
    parser.add_argument("--dssp", help="DSSP reference table (default PDB/dssp/assignments.tsv)")
    parser.add_argument("--varn", "--travo", dest="output",
                        help="directory of the program's output files: compare and report its TURN records too")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    args = parser.parse_args()
    scheme = SCHEMES[args.scheme]
    maps = args.maps or os.path.join(root, "data", "maps", args.scheme) + "/"
    paths = sorted(os.path.join(args.pdb, name) for name in os.listdir(args.pdb) if name.endswith(".pdb"))
    dssp = Dssp(args.dssp or os.path.join(args.pdb, "dssp", "assignments.tsv"))
    with ProcessPoolExecutor(args.jobs) as pool:
        results = list(pool.map(classify_file, [(path, maps, args.output, args.scheme) for path in paths]))
    own = [row for rows, _ in results for row in rows]
    print("Turns of %s found and classified here: %d in %d files" % (args.scheme, len(own), len(paths)))
    figures(own, dssp, sys.stdout, scheme)
    strays(own, sys.stdout, scheme)
    agreement(own, sys.stdout)
    if args.output:
        program = [row for _, rows in results for row in rows]
        print("\nTurns of %s's TURN records:" % args.scheme)
        figures(program, dssp, sys.stdout, scheme)
        compare(own, program, sys.stdout, args.scheme)


if __name__ == "__main__":
    main()
