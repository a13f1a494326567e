"""Runs the PyMOL scripts that varn writes beside its outputs in a real, headless PyMOL and checks the colour of
every residue against the HELIX and SHEET records and the kink lines of the PDB output; checks the Chimera scripts
as text against the same output and against the PyMOL scripts. Each PyMOL script runs through PyMOL's run command
from another directory, as plain Python from its own, and once more after it was moved with its output, also on
PyMOL's command line.

Usage: /usr/bin/python3 scripts_in_pymol.py VARN TEST_DATA_DIR MAP_PREFIX
"""

import ast
import contextlib
import io
import os
import re
import shutil
import subprocess
import sys
import tempfile
import types

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


# ---- inputs: real structures, and variants of them that put awkward residue keys inside elements ----


def atom_lines(text):
    return [line for line in text.splitlines() if line.startswith(("ATOM  ", "HETATM"))]


def with_residue_key(line, chain, number, insertion):
    return line[:21] + chain + "%4d" % number + insertion + line[27:]


def shifted(line, dx):
    return line[:30] + "%8.3f" % (float(line[30:38]) + dx) + line[38:]


def negative_and_blank_chains(text):
    # Chain A numbered from -6 on over its kinked helix, and a copy of it far off with a blank chain id.
    lines = atom_lines(text)
    a = [with_residue_key(l, "A", int(l[22:26]) - 125, l[26]) for l in lines]
    blank = [shifted(with_residue_key(l, " ", int(l[22:26]) - 125, l[26]), 150.0) for l in lines]
    return "\n".join(a + ["TER"] + blank + ["END"]) + "\n"


def insertion_codes(text):
    # Three residues share each number, told apart by their insertion codes (blank, A, B).
    out = []
    for l in atom_lines(text):
        n = int(l[22:26]) - 100
        out.append(with_residue_key(l, l[21], 100 + n // 3, " AB"[n % 3]))
    return "\n".join(out + ["END"]) + "\n"


def as_hetero_records(text):
    # A helical protein in which varn reads no atom, but PyMOL would find helices by itself.
    return "\n".join("HETATM" + l[6:] for l in atom_lines(text)) + "\nEND\n"


# Every printable character as a chain id: the blank, and all that a selection could take for its own syntax.
PRINTABLE = [chr(c) for c in range(0x20, 0x7f)]


def every_printable_chain(text):
    # A copy of the protein under each chain id, far from the others, numbered from -6 on over its kinked helix.
    lines = atom_lines(text)
    chains = []
    for k, chain in enumerate(PRINTABLE):
        chains += [shifted(with_residue_key(l, chain, int(l[22:26]) - 125, l[26]), 60.0 * k) for l in lines] + ["TER"]
    return "\n".join(chains + ["END"]) + "\n"


# The insertion codes that PyMOL keeps: the printable characters, and DEL; the blank is none.
CODES = PRINTABLE + ["\x7f"]


def every_insertion_code(text):
    # A copy of the protein for each code, the codes running on from residue to residue and starting one further in
    # each copy, so that every code falls inside the kinked helix, on its termini and on its kink. Two residues
    # share each number, so that a selection of one that takes in the other shows. The copies share a letter, a
    # blank and two syntax chains, the blank one numbered below zero; every number has four characters, so no
    # number followed by a digit code is the number of another residue (PyMOL would read both as one).
    lines = atom_lines(text)
    first = int(lines[0][22:26])
    chains = {}
    for k in range(len(CODES)):
        chain = "A \"("[k % 4]
        copy = k // 4
        base = -999 + 30 * copy if chain == " " else 1000 + 100 * copy
        chains.setdefault(chain, [])
        for l in lines:
            n = int(l[22:26]) - first
            key = with_residue_key(l, chain, base + n // 2, CODES[(n + k) % len(CODES)])
            chains[chain].append(shifted(key, 60.0 * k))
    return "\n".join(sum((atoms + ["TER"] for atoms in chains.values()), []) + ["END"]) + "\n"


def inputs(data):
    read = lambda name: open(os.path.join(data, name)).read()
    return {
        "1orc": read("1orc.pdb"),  # insertion codes outside elements
        "1a8o": read("1a8o.pdb"),
        "1a1h_A01": read("1a1h_A01.pdb"),  # a kinked helix
        "1ljo": read("sheet_1ljo.pdb"),  # kinked strands
        "1dix_pi": read("pi_1dix.pdb"),  # a pi helix over an alpha helix
        "4oz7": read("4oz7.pdb"),  # no elements
        "negative_blank": negative_and_blank_chains(read("1a1h_A01.pdb")),
        "insertions": insertion_codes(read("1a1h_A01.pdb")),
        "hetero": as_hetero_records(read("1a8o.pdb")),
        "chains": every_printable_chain(read("1a1h_A01.pdb")),
        "codes": every_insertion_code(read("1a1h_A01.pdb")),
        # A file name that would run code if it could end its string literal; PyMOL alone, Chimera refuses it.
        'x"+__import__("os").system("touch PWNED")+"': read("1a8o.pdb"),
        # A file name that is no UTF-8: a byte of Latin-1 beside characters in UTF-8.
        os.fsdecode(b"caf\xe9-d\xc3\xa9j\xc3\xa0"): read("1a8o.pdb"),
    }


def pymol_only(name):
    # Chimera refuses the crafted file name, and the chain ids and insertion codes that are no letter or digit.
    return '"' in name or name in ("chains", "codes")


def utf8(name):
    try:
        name.encode()
        return True
    except UnicodeEncodeError:
        return False


# What each structure's output must hold for the case it stands for; any other must have elements.
COVERS = {
    "1a1h_A01": lambda o: o.kinks["650"],
    "1ljo": lambda o: o.kinks["700"],
    "1dix_pi": lambda o: any(h[3] == 3 for h in o.helices),
    "4oz7": lambda o: not o.helices and not o.strands,
    "hetero": lambda o: not o.helices and not o.strands,
    "negative_blank": lambda o: o.kinks["650"] and any(h[0] == " " and h[1][1].startswith("-") for h in o.helices),
    "insertions": lambda o: any(key[1][-1].isalpha() for h in o.helices for key in o.span(h[1], h[2])),
    "chains": lambda o: all(any(h[0] == c and h[1][1].startswith("-") for h in o.helices) and
                            any(k[1][0] == c for k in o.kinks["650"]) for c in PRINTABLE),
    "codes": lambda o: all(any(key[1][4:] == c for h in o.helices for key in (h[1], h[2])) and
                           any(key[1][4:] == c for h in o.helices for key in o.span(h[1], h[2])[1:-1]) and
                           any(k[1][1][4:] == c for k in o.kinks["650"]) for c in CODES[1:]),
}


# ---- what the PDB output says ----


def residue_key(chain, number, insertion):
    return (chain, number.strip() + insertion.strip())


class Output:
    def __init__(self, text):
        self.residues = {}  # chain -> residue keys in file order
        self.helices = []  # (chain, front, back, class)
        self.strands = []  # (chain, front, back)
        self.kinks = {"650": [], "700": []}  # (helix number or strand and sheet number, front, back)
        for line in text.splitlines():
            record = line[:6]
            if record == "ENDMDL":
                break
            if record in ("ATOM  ", "HETATM"):
                key = residue_key(line[21], line[22:26], line[26])
                keys = self.residues.setdefault(key[0], [])
                if not keys or keys[-1] != key:
                    keys.append(key)
            elif record == "HELIX ":
                self.helices.append((line[19], residue_key(line[19], line[21:25], line[25]),
                                     residue_key(line[31], line[33:37], line[37]), int(line[38:40])))
            elif record == "SHEET ":
                self.strands.append((line[21], residue_key(line[21], line[22:26], line[26]),
                                     residue_key(line[32], line[33:37], line[37])))
        for number in ("650", "700"):
            block = [l[11:] for l in text.splitlines() if l.startswith("REMARK " + number)]
            start = block.index("KINKS".ljust(69)) + 2
            for text_ in block[start:]:
                if not text_.strip():
                    break
                element = int(text_[0:4]) if number == "650" else (int(text_[0:4]), int(text_[5:9]))
                self.kinks[number].append((element, residue_key(text_[14], text_[15:20], text_[20]),
                                           residue_key(text_[26], text_[27:32], text_[32])))
        self.known = {key for keys in self.residues.values() for key in keys}

    def span(self, front, back):
        keys = self.residues[front[0]]
        return keys[keys.index(front):keys.index(back) + 1]


CLASS_COLOURS = {1: "col-rh-alpha", 3: "col-rh-pi", 4: "col-rb-227", 8: "col-rb-227", 5: "col-rh-310",
                 6: "col-lh-alpha", 10: "col-rb-pp", 11: "col-lh-310"}


def expected_colours(output):
    # Painted in the order the script paints: base colours, then per chain every helix but the pi helices with
    # its termini and kinks, the pi helices, and the kinks of the strands. A residue outside them keeps a base
    # colour: grey, or the helix or strand colour where its chain has such records (PyMOL reads their residue
    # ranges by number, which with insertion codes can take in residues the records do not hold in file order).
    helix_chains = {h[0] for h in output.helices}
    strand_chains = {s[0] for s in output.strands}
    colour = {key: {"col-protein"} | ({"col-helices"} if key[0] in helix_chains else set()) |
              ({"col-strands"} if key[0] in strand_chains else set()) for key in output.known}
    for chain in sorted(output.residues):
        helices = [(k + 1, h) for k, h in enumerate(h for h in output.helices if h[0] == chain)]
        in_order = [h for h in helices if h[1][3] != 3] + [h for h in helices if h[1][3] == 3]
        for number, (_, front, back, cls) in in_order:
            for key in output.span(front, back):
                colour[key] = CLASS_COLOURS.get(cls, "col-mixed")
            colour[front] = colour[back] = "col-termini"
            for kink_number, kink_front, kink_back in output.kinks["650"]:
                if kink_number == number and kink_front[0] == chain:
                    for key in output.span(kink_front, kink_back):
                        colour[key] = "col-kinks"
        for _, kink_front, kink_back in output.kinks["700"]:
            if kink_front[0] == chain:
                for key in output.span(kink_front, kink_back):
                    colour[key] = "col-kinks"
    return colour


# ---- PyMOL ----


def run_in_pymol(cmd, pymol, script, addon, way, elsewhere):
    """Runs the script in PyMOL; returns the angle calls, what it printed and the error that stopped it. Way "run"
    is PyMOL's own run command, which names the script in __script__, from a directory that is not the script's;
    way "exec" runs it as plain Python without __script__, from the script's directory."""
    calls = []

    def angle_between_helices(first, second, method=None):
        for selection in (first, second):
            chains = set()
            cmd.iterate(selection, "chains.add(chain)", space={"chains": chains})
            check(cmd.count_atoms(selection) >= 1 and len(chains) == 1,
                  "%s: selection %s of an angle call holds the chains %s" % (script, selection, chains))
        calls.append((first, second, method))

    sys.modules.pop("pymol.anglebetweenhelices", None)
    if hasattr(pymol, "anglebetweenhelices"):
        del pymol.anglebetweenhelices
    if addon:
        module = types.ModuleType("pymol.anglebetweenhelices")
        module.angle_between_helices = angle_between_helices
        sys.modules["pymol.anglebetweenhelices"] = module
        pymol.anglebetweenhelices = module
    cmd.reinitialize()
    printed = io.StringIO()
    previous = os.getcwd()
    os.chdir(elsewhere if way == "run" else os.path.dirname(script))
    error = None
    try:
        with contextlib.redirect_stdout(printed):
            if way == "run":
                cmd.run(script)
            else:
                exec(compile(open(script, "rb").read(), script, "exec"), {"cmd": cmd, "__name__": "__main__"})
    except Exception as caught:
        error = caught
    finally:
        os.chdir(previous)
    return calls, printed.getvalue(), error


def check_pymol(cmd, pymol, name, script, output, runs, elsewhere):
    expected = expected_colours(output)
    for addon, way in runs:
        calls, printed, error = run_in_pymol(cmd, pymol, script, addon, way, elsewhere)
        if not check(error is None, "%s: the script fails in PyMOL (%s, add-on %s): %r %s" %
                     (name, way, addon, error, printed[-1000:])):
            continue
        names = {cmd.get_color_index(n): n for n in
                 ["col-protein", "col-helices", "col-strands", "col-termini", "col-kinks", "col-mixed"] +
                 list(CLASS_COLOURS.values())}
        seen = []
        cmd.iterate("name CA", "seen.append((chain or ' ', resi, color))", space={"seen": seen})
        check(seen, "%s: PyMOL holds no CA atom" % name)
        wrong = []
        for chain, resi, c in seen:
            allowed = expected.get((chain, resi))
            if names.get(c, c) not in (allowed if isinstance(allowed, set) else {allowed}):
                wrong.append((chain, resi, names.get(c, c), allowed))
        check(not wrong, "%s (%s, add-on %s): %d residues coloured otherwise than the output says, first %s" %
              (name, way, addon, len(wrong), wrong[:3]))
        check(cmd.get("auto_dss") == "on", "%s: the script leaves auto_dss changed" % name)
        if addon:
            helix_calls = [c for c in calls if c[2] is None]
            strand_calls = [c for c in calls if c[2] == "cafit_orientation"]
            check(len(helix_calls) == len(output.kinks["650"]) and len(strand_calls) == len(output.kinks["700"])
                  and len(calls) == len(helix_calls) + len(strand_calls),
                  "%s: angle calls %s for %d helix and %d strand kinks" %
                  (name, calls, len(output.kinks["650"]), len(output.kinks["700"])))
            check(all(re.fullmatch(r"[HS]\d+\.\d+", a) and re.fullmatch(r"[HS]\d+\.\d+", b) for a, b, _ in calls),
                  "%s: selection names %s" % (name, calls))
        else:
            check("anglebetweenhelices is not installed" in printed,
                  "%s: no note that the angle add-on is missing: %r" % (name, printed))


def check_command_line(name, script, atoms, elsewhere):
    # As a user starts it: PyMOL's own program, from another directory, without the angle add-on.
    run = subprocess.run([sys.executable, "-m", "pymol", "-cq", script, "-d", 'print("atoms", cmd.count_atoms())'],
                         cwd=elsewhere, capture_output=True, text=True, timeout=300)
    check(run.returncode == 0 and "atoms %d\n" % atoms in run.stdout and "Error" not in run.stdout + run.stderr,
          "%s: PyMOL's command line from another directory: %d %s %s" % (name, run.returncode, run.stdout, run.stderr))


# ---- the regions that both scripts colour ----


def pymol_residues(selection):
    match = re.fullmatch(r"/[^/]*//([^/]*)/(?:(.*)/| and resi (.*))", selection)
    chain = " " if match.group(1) == "''" else match.group(1)
    tokens = (match.group(2) or match.group(3).replace("\\-", "-")).split("+")
    return [(chain, token) for token in tokens]


def chimera_residue(token):
    match = re.fullmatch(r"(-?\d+[A-Za-z]?)\.(.?)", token)
    return (match.group(2) or " ", match.group(1))


def chimera_residues(selection):
    assert selection.startswith("#0:"), selection
    return [chimera_residue(token) for token in selection[3:].split(",")]


def pymol_regions(lines):
    regions = []
    for line in lines:
        match = re.fullmatch(r'cmd\.color\((".*?"), (".*")\)', line)
        if match and "/" in ast.literal_eval(match.group(2)) and "ss " not in line and "////" not in line:
            regions.append((ast.literal_eval(match.group(1)), pymol_residues(ast.literal_eval(match.group(2)))))
    return regions


def chimera_header(file_name):
    colours = ["col-protein #c8c8c8", "col-helices #145f99", "col-strands #d28714", "col-rh-alpha #145f99",
               "col-rh-pi #062136", "col-rh-310 #89aecb", "col-lh-alpha #971487", "col-lh-310 #ca86c5",
               "col-rb-pp #e8c289", "col-rb-227 #69430a", "col-mixed #8f61a9", "col-termini #83b81a",
               "col-kinks #c0db8c", "col-axes #666666"]
    return (["open %s;" % file_name, "background solid black;", "~display;"] +
            ["colordef %s;" % c for c in colours] +
            ["ribcolor col-protein;", "color col-helices,r helix;color col-strands,r strand;"])


def check_chimera(name, script, pymol_script, output):
    lines = open(script, errors="surrogateescape").read().split("\n")
    check(lines[-1] == "", "%s: the Chimera script does not end with a line end" % name)
    lines = lines[:-1]
    header = chimera_header(name + ".pdb")
    check(lines[:len(header)] == header, "%s: Chimera header %s" % (name, lines[:len(header)]))
    regions, axes = [], []
    kinks = 0
    for line in lines[len(header):]:
        ribcolor = re.fullmatch(r"ribcolor (\S+) (#0:\S+);", line)
        axis = re.fullmatch(r"define axis name (helix|strand)(\S+) radius 0\.5 color col-axes #0:(\S+);", line)
        if ribcolor:
            regions.append((ribcolor.group(1), chimera_residues(ribcolor.group(2))))
            kinks += ribcolor.group(1) == "col-kinks"
        elif check(axis, "%s: Chimera line %r" % (name, line)):
            atoms = axis.group(3).split(":")
            check(all(a.endswith("@N,CA,C") for a in atoms), "%s: axis atoms %r" % (name, line))
            tokens = [a[:-len("@N,CA,C")] for a in atoms]
            listed = [chimera_residue(t) for t in tokens]
            check(axis.group(2) == tokens[0] + "-" + tokens[-1], "%s: axis name %r" % (name, line))
            check(all(residue in output.known for residue in listed) and listed == output.span(listed[0], listed[-1]),
                  "%s: axis %r does not run over residues of the output in their order" % (name, line))
            axes.append(listed)
    for colour, residues in regions:
        for residue in residues:
            check(residue in output.known, "%s: Chimera residue %s is not in the output" % (name, residue))
    check(kinks == len(output.kinks["650"]) + len(output.kinks["700"]),
          "%s: %d Chimera kink lines for %d kinks" % (name, kinks, len(output.kinks["650"]) + len(output.kinks["700"])))
    kinked = {}
    for number in ("650", "700"):
        for element, front, _ in output.kinks[number]:
            kinked[(number, front[0], element)] = kinked.get((number, front[0], element), 0) + 1
    check(len(axes) == sum(n + 1 for n in kinked.values()),
          "%s: %d axes for elements with kinks %s" % (name, len(axes), kinked))
    helix_lines = [r for r in regions if r[0] not in ("col-termini", "col-kinks")]
    check(len(helix_lines) == len(output.helices), "%s: %d helix colour lines for %d HELIX records" %
          (name, len(helix_lines), len(output.helices)))
    check(regions == pymol_regions(open(pymol_script, errors="surrogateescape").read().split("\n")),
          "%s: the Chimera and PyMOL scripts colour different regions" % name)


def main(varn, data, maps):
    try:
        import pymol
        from pymol import cmd
    except ImportError:
        print("PyMOL is not installed: run scripts/install-test-deps.sh (Debian's python3-pymol)")
        return 1
    work = tempfile.mkdtemp(prefix="varn-pymol-")
    elsewhere = os.path.join(work, "elsewhere")
    written = {}
    try:
        for directory in ("in", "out", "elsewhere"):
            os.mkdir(os.path.join(work, directory))
        for name, text in inputs(data).items():
            source = os.path.join(work, "in", name + ".pdb")
            target = os.path.join(work, "out", name + ".pdb")
            open(source, "w").write(text)
            flags = ["--write-pymol"] if pymol_only(name) else ["--write-pymol", "--write-chimera"]
            run = subprocess.run([varn] + flags + ["-e", maps, source, target, "1"], capture_output=True, text=True,
                                 timeout=600)
            # varn reads no atom of the hetero records, and says so.
            warning = "Warning: no atoms read from %s\n" % source if name == "hetero" else ""
            if not check(run.returncode == 0 and run.stderr == warning,
                         "%s: varn %d %s" % (name, run.returncode, run.stderr)):
                continue
            output = Output(open(target).read())
            script = os.path.join(work, "out", name + ".py")
            check(work not in open(script, errors="surrogateescape").read(),
                  "%s: the script holds the path of its directory" % name)
            check_pymol(cmd, pymol, name, script, output, [(True, "run"), (False, "exec")], elsewhere)
            if not pymol_only(name):
                check_chimera(name, os.path.join(work, "out", name + ".cmd"), script, output)
            check(COVERS.get(name, lambda o: o.helices or o.strands)(output),
                  "%s: the output no longer has the case the structure stands for" % name)
            written[name] = output
        # The outputs and their scripts moved together.
        moved = os.path.join(work, "moved")
        os.rename(os.path.join(work, "out"), moved)
        for name, output in written.items():
            script = os.path.join(moved, name + ".py")
            check_pymol(cmd, pymol, name + " (moved)", script, output, [(True, "run")], elsewhere)
            # PyMOL's command line takes only a script path in UTF-8.
            if utf8(name):
                check_command_line(name, script, cmd.count_atoms(), elsewhere)
        for directory in (moved, elsewhere):
            check(not os.path.exists(os.path.join(directory, "PWNED")), "a file name ran code")
    finally:
        shutil.rmtree(work)
    for failure in failures:
        print("FAILED:", failure)
    print("%d structures, %d failures" % (len(inputs(data)), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
