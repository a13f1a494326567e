#ifndef VARN_TESTS_STRUCTURETEXT_H
#define VARN_TESTS_STRUCTURETEXT_H

// PDB text of made-up structures, written line by line for tests of the program on files.

#include <cmath>
#include <cstdio>
#include <string>

// An ATOM line with the coordinates as written; the serial number and coordinates are the caller's.
inline std::string atomLine(int serial, std::string const& name, char chain, int sequenceNumber,
                            std::string const& x, std::string const& y, std::string const& z) {
    char line[96];
    std::snprintf(line, sizeof line, "ATOM  %5d  %-3s ALA %c%4d    %8s%8s%8s  1.00 20.00           %c\n", serial,
                  name.c_str(), chain, sequenceNumber, x.c_str(), y.c_str(), z.c_str(), name[0]);
    return line;
}

inline std::string coordinate(double value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

// A backbone residue (N, CA, C, O) at step i (below 10,000) of a helical path, so that consecutive residues form
// turns; the path rises in columns of 600 residues, and each chain has its own plane. Its atoms are numbered from
// serial on, or all get serial when numbered is false.
inline std::string backboneResidue(int serial, char chain, int sequenceNumber, int i, bool numbered = true) {
    static struct {
        char const* name;
        double radius, degrees, rise;
    } const atoms[] = {{"N", 1.9, -20, -0.9}, {"CA", 2.3, 0, 0}, {"C", 1.9, 25, 0.9}, {"O", 2.9, 30, 1.4}};
    double const columnX = 30.0 * (i / 600), planeY = 50.0 * (chain - 'A');
    std::string text;
    for (auto const& atom : atoms) {
        double const angle = (100.0 * i + atom.degrees) * 3.14159265 / 180.0;
        text += atomLine(numbered ? serial++ : serial, atom.name, chain, sequenceNumber,
                         coordinate(columnX + atom.radius * std::cos(angle)),
                         coordinate(planeY + atom.radius * std::sin(angle)), coordinate(1.5 * (i % 600) + atom.rise));
    }
    return text;
}

// count residues in chains A, B, ... of 9,999 residues each but the last. The atoms are numbered from 1 (modulo
// 100,000, as the field has five digits), or all get the serial number 1 when numbered is false.
inline std::string helices(int count, bool numbered = true) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += backboneResidue(numbered ? 4 * i % 100000 + 1 : 1, static_cast<char>('A' + i / 9999), i % 9999 + 1,
                                i % 9999, numbered);
    return text;
}

#endif
