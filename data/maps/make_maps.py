#!/usr/bin/env python3
"""Writes the default turn maps of varn and travo: one ".cmx" and one ".wts" file per turn category and length,
and for travo a ".msd" file beside each.

    python3 data/maps/make_maps.py [SCHEME [OUTPUT_DIR]]

SCHEME is varn or travo; without it both sets are written. OUTPUT_DIR defaults to data/maps/SCHEME/ beside this
script. The maps are built from tables beside this script: basins.tsv (backbone conformations) and, per scheme,
a class table (classes.tsv for varn, classes-travo.tsv for travo: the classes of every map, each with the
conformations of its prototype neurons). Every prototype becomes one neuron (for travo, one per combination of
sides of the +-180 seam for its psi angles near it), in class order; the output is the same byte for byte on
every run. Python 3 standard library only.
"""

import itertools
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# Turn categories in loading order with their lengths, as the turn stage reads them.
CATEGORIES = (("normal", range(3, 7)), ("reverse", range(2, 7)), ("open", range(4, 7)))
MAP_NAMES = tuple("%s-%d" % (category, length) for category, lengths in CATEGORIES for length in lengths)

# The TURN record holds the comment "<category>_<length> <class name>" in 27 columns.
COMMENT_WIDTH = 27
TRANS, CIS = 180.0, 0.0
BONDS = {"-": False, "~": True}  # peptide bond of a pattern: trans or cis
HELICAL_REGION = "A"
# The class of a map that holds only the conformations that no other class lists.
BACKGROUND_NAMES = ("other", "no-type")


def jigsaw(angle):
    """The feature pair of one angle in degrees: its circular distances to 180 and to -90 degrees."""
    if angle < -180.0:
        return 180.0 - angle, 270.0 - angle
    if angle < -90.0:
        return angle + 180.0, -angle - 90.0
    if angle < 0.0:
        return angle + 180.0, angle + 90.0
    if angle < 90.0:
        return 180.0 - angle, angle + 90.0
    return 180.0 - angle, 270.0 - angle


def features(angles):
    return [value for angle in angles for value in jigsaw(angle)]


def shift_omega(angle):
    """travo's omega feature: trans lands near -90, cis near 90, far from the +-180 seam."""
    angle += 90.0
    return angle - 360.0 if angle > 180.0 else angle


def seam_sides(psi):
    """A psi value and, when it lies within 50 degrees of the +-180 seam, its copy across the seam: travo compares
    plain angles, so an extended residue with psi -175 must find the beta prototype (psi 130) at -230, not the
    helical one at -41. Phi needs no copy: only glycines cross its seam, and they stay non-helical anyway."""
    if abs(psi) >= 130.0:
        return (psi, psi - 360.0 if psi > 0.0 else psi + 360.0)
    return (psi,)


def read_table(name):
    """Rows of a tab-separated table beside this script as dicts; '#' lines are comments."""
    with open(os.path.join(HERE, name), encoding="ascii") as table:
        lines = [line.rstrip("\n") for line in table if line.strip() and not line.startswith("#")]
    header = lines[0].split("\t")
    rows = []
    for line in lines[1:]:
        fields = line.split("\t")
        if len(fields) != len(header):
            raise ValueError("%s: %d fields instead of %d in %r" % (name, len(fields), len(header), line))
        rows.append(dict(zip(header, fields)))
    return rows


class Basin:
    def __init__(self, row):
        self.phi = float(row["phi"])
        self.psi = float(row["psi"])
        self.region = row["region"]


def load_basins():
    return {row["code"]: Basin(row) for row in read_table("basins.tsv")}


def map_shape(name):
    """(number of residues with phi and psi in the angle run, whether the run starts and ends with omega)."""
    category, length = name.rsplit("-", 1)
    length = int(length)
    if category == "reverse":
        return length, False  # phi, psi, omega of f .. b-1, then phi and psi of b
    return length - 2, True  # omega of f, then phi, psi, omega of f+1 .. b-1


class Pattern:
    """A conformation pattern such as "-A-BP~L-": residues (sets of basin codes, or a lower-case variable
    that takes every non-helical basin, equal letters equal basins) and the peptide bonds between them."""

    def __init__(self, text, shape, basins):
        residues, outer_bonds = shape
        tokens = []
        for char in text:
            if char in BONDS:
                tokens.append(char)
            elif tokens and tokens[-1] not in BONDS:
                tokens[-1] += char
            else:
                tokens.append(char)
        bond_positions = range(0, len(tokens), 2) if outer_bonds else range(1, len(tokens), 2)
        expected = 2 * residues + 1 if outer_bonds else 2 * residues - 1
        if len(tokens) != expected or any((i in bond_positions) != (tokens[i] in BONDS) for i in range(len(tokens))):
            raise ValueError("pattern %r does not fit a run of %d residues" % (text, residues))
        self.cis = tuple(BONDS[tokens[i]] for i in bond_positions)
        self.residues = [tokens[i] for i in range(len(tokens)) if i not in bond_positions]
        for token in self.residues:
            known = token.isupper() and all(code in basins for code in token)
            if not known and not (len(token) == 1 and token.islower()):
                raise ValueError("pattern %r: unknown residue %r" % (text, token))
        self.nonhelical = "".join(code for code, basin in basins.items() if basin.region != HELICAL_REGION)

    def combinations(self):
        """Every tuple of basin codes that the pattern stands for, in a fixed order."""
        variables = sorted({token for token in self.residues if token.islower()})
        for values in itertools.product(self.nonhelical, repeat=len(variables)):
            bound = dict(zip(variables, values))
            choices = [bound[token] if token.islower() else token for token in self.residues]
            yield from itertools.product(*choices)


class TurnMap:
    """The classes of one map and the prototypes (basin tuple, cis tuple) of its neurons."""

    def __init__(self, name, rows, basins):
        self.name = name
        self.shape = map_shape(name)
        category, length = name.rsplit("-", 1)
        self.comment_prefix = "%s_%s " % (category, length)
        named = {}
        for row in rows:
            index = int(row["index"])
            if named.setdefault(index, row["class"]) != row["class"]:
                raise ValueError("%s: class %d has two names" % (name, index))
        backgrounds = [index for index, class_name in named.items() if class_name in BACKGROUND_NAMES]
        if len(backgrounds) != 1:
            raise ValueError("%s: %d background classes instead of one" % (name, len(backgrounds)))
        background = self.background = backgrounds[0]
        self.class_names = [named.get(index, "unused") for index in range(max(named) + 1)]
        for class_name in self.class_names:
            if not class_name or any(char.isspace() for char in class_name) or "%" in class_name:
                raise ValueError("%s: bad class name %r" % (name, class_name))
            if len(self.comment_prefix + class_name) > COMMENT_WIDTH:
                raise ValueError("%s: class name %r does not fit the TURN comment" % (name, class_name))
        # Conformations (by region) that a named class claims; the background only covers what no class claims.
        self.region_classes = {}
        self.prototypes = []  # (class index, basin codes, cis flags), in class order
        listed = set()
        for row in sorted(rows, key=lambda row: int(row["index"]) == background):
            index = int(row["index"])
            for text in row["patterns"].split():
                pattern = Pattern(text, self.shape, basins)
                for codes in pattern.combinations():
                    key = (tuple(basins[code].region for code in codes), pattern.cis)
                    owner = self.region_classes.setdefault(key, index)
                    if owner != index:
                        if index == background:
                            continue
                        raise ValueError("%s: %s claimed by classes %d and %d" % (name, text, owner, index))
                    if (codes, pattern.cis) not in listed:
                        listed.add((codes, pattern.cis))
                        self.prototypes.append((index, codes, pattern.cis))
        self.prototypes.sort(key=lambda prototype: prototype[0])

    def angles(self, codes, cis, basins):
        """The angle run of one conformation in degrees."""
        omegas = [CIS if flag else TRANS for flag in cis]
        run = []
        if self.shape[1]:
            run.append(omegas.pop(0))
        for position, code in enumerate(codes):
            run += [basins[code].phi, basins[code].psi]
            if omegas and (self.shape[1] or position < len(codes) - 1):
                run.append(omegas.pop(0))
        return run

    def angle_kind(self, position):
        """"omega", "phi" or "psi": the angle at this position of the run."""
        kinds = ("omega", "phi", "psi") if self.shape[1] else ("phi", "psi", "omega")
        return kinds[position % 3]

    def neurons(self, basins, scheme):
        """(class index, feature vector) of every neuron in file order."""
        return [(index, vector) for index, codes, cis in self.prototypes
                for vector in scheme.weights(self, self.angles(codes, cis, basins))]


class Varn:
    """The main scheme's features: every angle becomes its jigsaw pair."""
    name = "varn"
    table = "classes.tsv"

    @staticmethod
    def weights(turn_map, run):
        return [features(run)]

    @staticmethod
    def extra_files(feature_count):
        return []


class Travo:
    """travo's features: the angles themselves, omega shifted, z-scored by the ".msd" file of the map. The files
    hold means 0 and deviations 1, so the weights are the shifted angles; a prototype with psi angles near the
    seam gets one neuron for every combination of their sides."""
    name = "travo"
    table = "classes-travo.tsv"

    @staticmethod
    def weights(turn_map, run):
        change = {"omega": lambda angle: (shift_omega(angle),), "phi": lambda angle: (angle,), "psi": seam_sides}
        sides = [change[turn_map.angle_kind(position)](angle) for position, angle in enumerate(run)]
        return [list(vector) for vector in itertools.product(*sides)]

    @staticmethod
    def extra_files(feature_count):
        return [(".msd", ["\t".join(["0.0"] * feature_count), "\t".join(["1.0"] * feature_count)])]


SCHEMES = {scheme.name: scheme for scheme in (Varn, Travo)}


def load_maps(basins=None, scheme=Varn):
    basins = basins or load_basins()
    rows = read_table(scheme.table)
    unknown = {row["map"] for row in rows} - set(MAP_NAMES)
    if unknown:
        raise ValueError("%s: unknown maps %s" % (scheme.table, ", ".join(sorted(unknown))))
    return {name: TurnMap(name, [row for row in rows if row["map"] == name], basins) for name in MAP_NAMES}


def write_map(directory, turn_map, basins, scheme):
    neurons = turn_map.neurons(basins, scheme)
    feature_count = len(neurons[0][1])
    weights = ["# %s: default turn map of %s, written by make_maps.py" % (turn_map.name, scheme.name),
               "%% 1 %d" % len(neurons),
               "%% %d" % feature_count]
    weights += ["\t".join("%.1f" % value for value in vector) for _, vector in neurons]
    mask = ["%% %d" % len(neurons)]
    mask += ["%%%d\t%s" % (index, name) for index, name in enumerate(turn_map.class_names)]
    mask += ["%d\t%d" % (neuron, index) for neuron, (index, _) in enumerate(neurons)]
    files = [(".wts", weights), (".cmx", mask)] + scheme.extra_files(feature_count)
    for extension, lines in files:
        with open(os.path.join(directory, turn_map.name + extension), "w", encoding="ascii", newline="\n") as out:
            out.write("\n".join(lines) + "\n")
    return len(neurons)


def write_set(scheme, directory):
    os.makedirs(directory, exist_ok=True)
    basins = load_basins()
    for name, turn_map in load_maps(basins, scheme).items():
        count = write_map(directory, turn_map, basins, scheme)
        print("%-5s %-10s %3d classes %4d neurons" % (scheme.name, name, len(turn_map.class_names), count))


def main(argv):
    if len(argv) > 3 or (len(argv) > 1 and argv[1] not in SCHEMES):
        sys.exit("usage: make_maps.py [varn|travo [OUTPUT_DIR]]")
    if len(argv) == 1:
        for name, scheme in SCHEMES.items():
            write_set(scheme, os.path.join(HERE, name))
    else:
        write_set(SCHEMES[argv[1]], argv[2] if len(argv) == 3 else os.path.join(HERE, argv[1]))


if __name__ == "__main__":
    main(sys.argv)
