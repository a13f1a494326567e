#!/usr/bin/env python3
"""Checks of agreement.py: python3 bench/test_agreement.py"""
import contextlib
import io
import itertools
import os
import re
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import agreement  # noqa: E402

CORPUS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "shared", "pdb")


def helix(k, cls, front, back):
    """A HELIX record in varn's layout; front and back are (name, chain, number, insertion code)."""
    return "HELIX %4d%4d %3s %s%5d%s %3s %s%5d%s%2d %-32s%3d    " % ((k, k) + front + back + (cls, "", 1))


def sheet(n, front, back):
    return "SHEET %4d %3d%2d %3s %s%4d%s %3s %s%4d%s 0%40s" % ((n, 1, 1) + front + back + ("",))


def turn(serial, category, length, cls, front, back):
    """A TURN record in the layout of both programs: category, length and class in columns 67-73."""
    return "TURN  %4d%4d %3s %s%5d%s %3s %s%5d%s %-27s%2d %d %2d %6.3f" % (
        (serial, serial) + front + back + ("", category, length, cls, -1.0))


def atom(serial, name, chain, number, icode):
    return "ATOM  %5d  CA  %3s %s%4d%s   %8.3f%8.3f%8.3f  1.00  0.00           C" % (
        serial, name, chain, number, icode, 0.0, 0.0, 0.0)


def run(output_dir, pdb_dir, tsv):
    out = io.StringIO()
    with contextlib.redirect_stdout(out):
        status = agreement.main(["agreement.py", output_dir, "--pdb", pdb_dir, "--dssp", tsv])
    rows = {}
    for line in out.getvalue().splitlines():
        for label, _, _ in agreement.ROWS:
            if line.startswith(label + " "):
                rows[label] = [int(value) for value in line.split()[-3:]]
    return status, out.getvalue(), rows


class HandMade(unittest.TestCase):
    """Insertion codes, a blank chain, a residue absent from DSSP inside a range, a second model, records
    that cannot be placed, a missing output file."""

    def test_counts(self):
        residues = [("A", 1, " "), ("A", 2, " "), ("A", 2, "A"), ("A", 3, " "), ("A", 4, " "), ("A", 5, " "),
                    (" ", 7, " "), (" ", 8, " "), (" ", 9, " ")]
        dssp = {("A", 1, " "): "H", ("A", 2, " "): "H", ("A", 2, "A"): "G", ("A", 4, " "): "H",
                ("A", 5, " "): "-", (" ", 7, " "): "E", (" ", 8, " "): "E", (" ", 9, " "): "P"}
        with tempfile.TemporaryDirectory() as root:
            pdb_dir, out_dir = os.path.join(root, "in"), os.path.join(root, "out")
            os.mkdir(pdb_dir)
            os.mkdir(out_dir)
            lines = [atom(i + 1, "ALA", *key) for i, key in enumerate(residues)]
            # a later model with another residue order must not matter
            lines = ["MODEL        1"] + lines + ["ENDMDL", "MODEL        2"] + lines[::-1] + ["ENDMDL"]
            for name in ("x.pdb", "gone.pdb"):
                with open(os.path.join(pdb_dir, name), "w") as handle:
                    handle.write("\n".join(lines) + "\n")
            records = [
                helix(1, 1, ("ALA", "A", 1, " "), ("ALA", "A", 4, " ")),  # over 2A and the absent 3
                helix(2, 5, ("ALA", "A", 2, "A"), ("ALA", "A", 2, "A")),
                helix(3, 10, ("ALA", " ", 9, " "), ("ALA", " ", 9, " ")),
                helix(4, 1, ("ALA", "A", 40, " "), ("ALA", "A", 41, " ")),  # not in the file
                "HELIX    5   5 ALA A    1  ALA A    4  x",  # no class
                sheet(1, ("ALA", " ", 7, " "), ("ALA", " ", 8, " ")),
            ]
            with open(os.path.join(out_dir, "x.pdb"), "w") as handle:
                handle.write("\n".join(["HEADER    TEST"] + records + lines) + "\n")
            tsv = os.path.join(root, "a.tsv")
            with open(tsv, "w") as handle:
                handle.write("file\tchain\tresidue\tresname\tdssp\n")
                for name in ("x.pdb", "gone.pdb"):
                    for (chain, number, icode), code in dssp.items():
                        handle.write("%s\t%s\t%d%s\tALA\t%s\n" % (name, chain.strip(), number, icode.strip(), code))
            status, text, rows = run(out_dir, pdb_dir, tsv)
        self.assertEqual(status, 0)
        # [both, varn, DSSP]
        self.assertEqual(rows["alpha (1) vs H"], [3, 4, 3])  # 1, 2, 2A, 4 predicted; 2A is G
        self.assertEqual(rows["3-10 (5) vs G"], [1, 1, 1])
        self.assertEqual(rows["pi (3) vs I"], [0, 0, 0])
        self.assertEqual(rows["PPII (10) vs P"], [1, 1, 1])
        self.assertEqual(rows["any helix vs H+G+I"], [4, 5, 4])
        self.assertEqual(rows["1+5+3 vs H+G+I"], [4, 4, 4])
        self.assertEqual(rows["strand vs E"], [2, 2, 2])
        self.assertIn("1 files, 8 residues", text)
        self.assertIn("no varn output for 1 files: gone.pdb", text)
        self.assertIn("1 without a helix class, 1 with ends", text)


class HelicalTurns(unittest.TestCase):
    """Normal length-5 turns over helical residues, and their share in class 1."""

    def test_share(self):
        residues = [("A", number, " ") for number in range(1, 8)]
        dssp = {key: "H" for key in residues}
        dssp[("A", 7, " ")] = "-"
        res = lambda number: ("ALA", "A", number, " ")
        with tempfile.TemporaryDirectory() as root:
            pdb_dir, out_dir = os.path.join(root, "in"), os.path.join(root, "out")
            os.mkdir(pdb_dir)
            os.mkdir(out_dir)
            lines = [atom(i + 1, "ALA", *key) for i, key in enumerate(residues)]
            with open(os.path.join(pdb_dir, "x.pdb"), "w") as handle:
                handle.write("\n".join(lines) + "\n")
            records = [
                turn(1, 0, 5, 1, res(1), res(5)),
                turn(2, 0, 5, 2, res(2), res(6)),
                turn(3, 0, 5, 1, res(4), res(8)),  # ends outside the file
                turn(4, 0, 4, 1, res(1), res(4)),  # other length
                turn(5, 2, 5, 1, res(1), res(5)),  # open
            ]
            with open(os.path.join(out_dir, "x.pdb"), "w") as handle:
                handle.write("\n".join(records + lines) + "\n")
            tsv = os.path.join(root, "a.tsv")
            with open(tsv, "w") as handle:
                handle.write("file\tchain\tresidue\tresname\tdssp\n")
                for (chain, number, icode), code in dssp.items():
                    handle.write("x.pdb\t%s\t%d\tALA\t%s\n" % (chain, number, code))
            status, text, _ = run(out_dir, pdb_dir, tsv)
        self.assertEqual(status, 0)
        self.assertIn("normal length-5 turns with inner residues all H: 2, in class 1: 1 (50.0%)", text)


@unittest.skipUnless(os.path.isfile(os.path.join(CORPUS, "dssp", "assignments.tsv")), "no DSSP corpus")
class DsspAgainstItself(unittest.TestCase):
    """Records made from DSSP's own runs over the corpus agree with DSSP completely."""

    def test_corpus(self):
        tsv = os.path.join(CORPUS, "dssp", "assignments.tsv")
        classes = {"H": 1, "G": 5, "I": 3, "P": 10}
        with open(tsv) as handle:
            handle.readline()
            rows = [line.rstrip("\n").split("\t") for line in handle]
        with tempfile.TemporaryDirectory() as out_dir:
            for name, file_rows in itertools.groupby(rows, key=lambda row: row[0]):
                records = []
                for (chain, code), run_rows in itertools.groupby(file_rows, key=lambda row: (row[1], row[4])):
                    if code not in classes and code != "E":
                        continue
                    run_rows = list(run_rows)
                    ends = []
                    for row in (run_rows[0], run_rows[-1]):
                        match = re.match(r"^(-?\d+)(\D?)$", row[2])
                        ends.append((row[3], chain or " ", int(match.group(1)), match.group(2) or " "))
                    if code == "E":
                        records.append(sheet(len(records) + 1, *ends))
                    else:
                        records.append(helix(len(records) + 1, classes[code], *ends))
                with open(os.path.join(out_dir, name), "w") as handle:
                    handle.write("\n".join(records) + "\n")
            status, text, table = run(out_dir, CORPUS, tsv)
        self.assertEqual(status, 0)
        for label, _, _ in agreement.ROWS:
            both, mine, theirs = table[label]
            # "any helix" counts polyproline II too, which DSSP keeps apart from H, G and I
            extra = table["PPII (10) vs P"][0] if label == "any helix vs H+G+I" else 0
            self.assertEqual(mine, both + extra, label + "\n" + text)
            self.assertEqual(theirs, both, label + "\n" + text)
        self.assertNotIn("skipped", text)


if __name__ == "__main__":
    unittest.main()
