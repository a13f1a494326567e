#!/usr/bin/env python3
"""Writes single-chain PDB files of growing length for the growth benchmark.

Usage: chain.py CORPUS_DIR OUT_DIR [COPIES ...]        (default copies: 1 2 4 8)

Takes the longest chain of the corpus (ATOM records of the first model) and writes it as chain-xK.pdb
repeated K times: residues renumbered 1, 2, ... without insertion codes, atom serials renumbered, each copy
shifted along x past the previous one so that no two copies touch, one chain id throughout, under a HEADER
record. Also writes
chain-tiny.pdb (the chain's first residue) to time start-up alone. Prints one line "NAME<TAB>RESIDUES" per
file written, the source chain on standard error.
"""
import os
import sys

GAP = 20.0  # Angstrom between the bounding boxes of neighbouring copies
# mkdssp refuses PDB files that do not start with a HEADER record
HEADER = "HEADER    SYNTHETIC CHAIN                         01-JAN-00   XSYN              "


def first_model_chains(path):
    """{chain id: [ATOM lines]} of the first model, chains in file order."""
    chains = {}
    with open(path, errors="replace") as handle:
        for line in handle:
            if line.startswith("ENDMDL"):
                break
            if line.startswith("ATOM  ") and len(line) >= 54:
                chains.setdefault(line[21], []).append(line.rstrip("\n"))
    return chains


def residue_keys(lines):
    keys = []
    for line in lines:
        key = line[22:27]
        if not keys or keys[-1] != key:
            keys.append(key)
    return keys


def longest_chain(corpus):
    best = (0, "", "", [])
    for name in sorted(os.listdir(corpus)):
        if not name.endswith(".pdb"):
            continue
        for chain, lines in first_model_chains(os.path.join(corpus, name)).items():
            count = len(residue_keys(lines))
            if count > best[0]:
                best = (count, name, chain, lines)
    return best


def repeated(lines, copies):
    """ATOM lines of the chain repeated `copies` times, renumbered and shifted."""
    xs = [float(line[30:38]) for line in lines]
    width = max(xs) - min(xs) + GAP
    out = [HEADER]
    serial = 0
    residue = 0
    for copy in range(copies):
        previous = None
        for line in lines:
            key = line[22:27]
            if key != previous:
                residue += 1
                previous = key
            serial += 1
            x = float(line[30:38]) + copy * width
            out.append("%s%5d%s%4d %s%8.3f%s" % (line[:6], serial % 100000, line[11:22], residue % 10000,
                                                line[27:30], x, line[38:]))
    chain = lines[0][21]
    out.append("TER   %5d      %s %s%4d" % ((serial + 1) % 100000, lines[-1][17:20], chain, residue % 10000))
    out.append("END")
    return out


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    corpus, out_dir = argv[1], argv[2]
    copies = [int(value) for value in argv[3:]] or [1, 2, 4, 8]
    count, name, chain, lines = longest_chain(corpus)
    if not lines:
        sys.exit("no ATOM records in " + corpus)
    residues = len(residue_keys(lines))
    if max(copies) * residues > 9999 or max(copies) * len(lines) > 99999:
        sys.exit("chain %s of %s is too long for %d copies in PDB number fields" % (chain, name, max(copies)))
    print("chain %s of %s: %d residues, %d atoms" % (chain, name, residues, len(lines)), file=sys.stderr)
    os.makedirs(out_dir, exist_ok=True)
    first = residue_keys(lines)[0]
    outputs = [("chain-tiny", 1, [line for line in lines if line[22:27] == first])]
    outputs += [("chain-x%d" % k, k, lines) for k in copies]
    for label, k, source in outputs:
        with open(os.path.join(out_dir, label + ".pdb"), "w") as handle:
            handle.write("\n".join(repeated(source, k)) + "\n")
        print("%s\t%d" % (label, k * len(residue_keys(source))))


if __name__ == "__main__":
    main(sys.argv)
