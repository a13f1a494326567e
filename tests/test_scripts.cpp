#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Lines.h"
#include "TestSupport.h"
#include "protein/Protein.h"
#include "schemes/varn/writer/Chimera.h"
#include "schemes/varn/writer/PyMOL.h"
#include "tools/FileError.h"

namespace {

using Schemes::VARN::Writer::Chimera;
using Schemes::VARN::Writer::PyMOL;

void addResidues(Protein::Chain& chain, std::vector<std::pair<int, char>> const& keys) {
    for (auto const& [number, insertion] : keys) {
        Protein::Residue& residue = chain.addResidue("ALA", number, insertion);
        for (char const* atom : {"N", "CA", "C", "O"}) residue.addAtom(0.0, 0.0, 0.0, atom, 20.0);
    }
}

// Chain A: negative numbers and an insertion code; a pi helix listed first, an alpha helix with two kinks, helices
// of class 0 and 2, a strand without kinks and one whose two kinks overlap. Chain blank: a 3-10 helix kinked at
// its front residue.
std::unique_ptr<Protein::Protein> fixture(std::string const& id = "1tst") {
    auto protein = std::make_unique<Protein::Protein>(id);
    Protein::Chain& a = protein->addChain('A');
    std::vector<std::pair<int, char>> keys{{-2, ' '}, {-1, ' '}, {0, ' '}, {1, ' '}, {1, 'A'}};
    for (int number = 2; number <= 16; ++number) keys.push_back({number, ' '});
    addResidues(a, keys);
    auto const& ra = a.getResidues();
    a.addHelix(15, 17, 3, 1.0, "");
    Protein::Helix& alpha = a.addHelix(0, 9, 1, 1.0, "");
    alpha.addKink(*ra[2], *ra[3], 11, "");
    alpha.addKink(*ra[6], *ra[6], 11, "");
    a.addHelix(11, 13, 0, 1.0, "");
    a.addHelix(18, 19, 2, 1.0, "");
    a.addStrand(2, 5, 0, 1.0, "");
    Protein::Strand& strand = a.addStrand(10, 16, 0, 1.0, "");
    strand.addKink(*ra[11], *ra[13], 0, "");
    strand.addKink(*ra[12], *ra[12], 0, "");
    Protein::Chain& blank = protein->addChain(' ');
    addResidues(blank, {{1, ' '}, {2, ' '}, {3, ' '}, {4, ' '}});
    blank.addHelix(0, 3, 5, 1.0, "").addKink(*blank.getResidues()[0], *blank.getResidues()[1], 55, "");
    return protein;
}

struct Golden {
    char const* name;
    bool chimera;
    char const* script;
    char const* reference;
};

class ScriptGolden : public ::testing::TestWithParam<Golden> {};

TEST_P(ScriptGolden, WholeScript) {
    Golden const& g = GetParam();
    TempDir const dir;
    std::unique_ptr<PyMOL> const writer = g.chimera ? std::make_unique<Chimera>() : std::make_unique<PyMOL>();
    writer->write(dir.str() + "out.pdb", *fixture());
    expectSameLines(splitLines(readFile(dir.str() + g.script)),
                    splitLines(readFile(VARN_TEST_DATA "/golden/" + std::string(g.reference))));
    EXPECT_EQ(dir.entries(), std::set<std::string>{g.script});
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptGolden,
                         ::testing::Values(Golden{"PyMOL", false, "out.py", "scripts.py"},
                                           Golden{"Chimera", true, "out.cmd", "scripts.cmd"}),
                         [](auto const& info) { return std::string(info.param.name); });

TEST(Scripts, WithoutElementsOnlyHeaderAndFooter) {
    TempDir const dir;
    Protein::Protein protein("1abc");
    addResidues(protein.addChain('A'), {{1, ' '}, {2, ' '}});
    PyMOL().write(dir.str() + "out.pdb", protein);
    Chimera().write(dir.str() + "out.pdb", protein);
    std::vector<std::string> const py = splitLines(readFile(dir.str() + "out.py"));
    std::vector<std::string> const cmd = splitLines(readFile(dir.str() + "out.cmd"));
    ASSERT_EQ(py.size(), 30u);
    EXPECT_EQ(py[29], "cmd.zoom(\"all\")");
    EXPECT_EQ(py[28], "cmd.color(\"col-strands\", \"ss s & /1abc////\")");
    ASSERT_EQ(cmd.size(), 19u);
    EXPECT_EQ(cmd[18], "color col-helices,r helix;color col-strands,r strand;");
}

// The script sits beside the output: a ".pdb" ending gives way to the extension, any other name keeps its ending.
TEST(Scripts, PathBesideTheOutputAndNeverOverIt) {
    struct Case {
        char const* output;
        char const* pymol;
        char const* chimera;
    };
    for (Case const& c : std::vector<Case>{{"out.pdb", "out.py", "out.cmd"},
                                           {"out", "out.py", "out.cmd"},
                                           {"x.cmd", "x.cmd.py", "x.cmd.cmd"},
                                           {"x.py", "x.py.py", "x.py.cmd"},
                                           {"a.pdb.pdb", "a.pdb.py", "a.pdb.cmd"},
                                           {"o", "o.py", "o.cmd"}}) {
        TempDir const dir;
        std::string const output = dir.write(c.output, "output\n");
        PyMOL().write(output, *fixture());
        Chimera().write(output, *fixture());
        EXPECT_EQ(readFile(output), "output\n") << c.output;
        EXPECT_EQ(dir.entries(), (std::set<std::string>{c.output, c.pymol, c.chimera})) << c.output;
        EXPECT_EQ(splitLines(readFile(dir.file(c.chimera)))[0], "open " + std::string(c.output) + ";");
    }
}

// Anything in a file name or protein id that could end a Python string, or that PyMOL rewrites in an object
// name, is escaped or replaced on both sides of the load; a name like a selection keyword gets "_" as PyMOL's does.
// A file name that is no UTF-8 goes through its bytes, which Python decodes back into the same name. The script
// loads the structure from its own directory, which PyMOL names in __script__ while it runs it.
TEST(Scripts, FileNamesAndIdsCannotEndTheirLiterals) {
    struct Case {
        char const* id;
        char const* file;
        char const* name;
        char const* object;
    };
    for (Case const& c : std::vector<Case>{
             {"1abc", "out.pdb", "\"out.pdb\"", "1abc"},
             {"all", "a\"b\\c\nd.pdb", "\"a\\\"b\\\\c\\x0ad.pdb\"", "all_"},
             {"my protein(2)", "my out.pdb", "\"my out.pdb\"", "my_protein_2_"},
             {"1abc.x-y", "out.pdb", "\"out.pdb\"", "1abc.x-y"},
             {"", "out.pdb", "\"out.pdb\"", "_"},
             {"1abc", "caf\xc3\xa9\xf0\x9f\x98\x80.pdb", "\"caf\xc3\xa9\xf0\x9f\x98\x80.pdb\"", "1abc"},
             {"1abc", "caf\xe9.pdb", "os.fsdecode(b\"caf\\xe9.pdb\")", "1abc"},
             {"1abc", "d\xc3\xa9j\xe0 \"x\".pdb", "os.fsdecode(b\"d\\xc3\\xa9j\\xe0 \\\"x\\\".pdb\")", "1abc"},
             // Cut short, too long a form, a surrogate, beyond the last code point, a lone continuation byte.
             {"1abc", "\xe2\x82.pdb", "os.fsdecode(b\"\\xe2\\x82.pdb\")", "1abc"},
             {"1abc", "\xc0\xaf.pdb", "os.fsdecode(b\"\\xc0\\xaf.pdb\")", "1abc"},
             {"1abc", "\xed\xa0\x80.pdb", "os.fsdecode(b\"\\xed\\xa0\\x80.pdb\")", "1abc"},
             {"1abc", "\xf4\x90\x80\x80.pdb", "os.fsdecode(b\"\\xf4\\x90\\x80\\x80.pdb\")", "1abc"},
             {"1abc", "\x80.pdb", "os.fsdecode(b\"\\x80.pdb\")", "1abc"}}) {
        TempDir const dir;
        std::string const output = dir.str() + c.file;
        PyMOL().write(output, *fixture(c.id));
        std::string const script = readFile(output.substr(0, output.size() - 4) + ".py");
        std::string const load = "cmd.load(os.path.join(os.path.dirname(globals().get(\"__script__\", \"\")), " +
                                 std::string(c.name) + "), \"" + c.object + "\")";
        EXPECT_NE(script.find("\n" + load + "\n"), std::string::npos) << script;
        EXPECT_EQ(script.find(dir.str()), std::string::npos) << c.file;
        EXPECT_NE(script.find("\"/" + std::string(c.object) + "//A/"), std::string::npos) << c.id;
    }
}

// A chain id other than a letter, a digit or a blank is selected by a property that PyMOL reads escaped and last
// of all; a chain id outside ASCII or NUL, which PyMOL cannot name, and any the Chimera specifier cannot hold are
// refused.
TEST(Scripts, UnusualChainIds) {
    struct Case {
        char id;
        char const* pymol; // the selection of residues 1 and 2, or the refusal
        bool chimera;
    };
    for (Case const& c : std::vector<Case>{
             {'A', R"("/1abc//A/1+2/")", true},
             {'z', R"("/1abc//z/1+2/")", true},
             {'7', R"("/1abc//7/1+2/")", true},
             {' ', R"("/1abc//''/1+2/")", true},
             {'+', R"("/1abc and resi 1+2 and chain \"\\+\"")", false},
             {'/', R"("/1abc and resi 1+2 and chain \"\\/\"")", false},
             {'"', R"("/1abc and resi 1+2 and chain \"\\\"\"")", false},
             {'\\', R"("/1abc and resi 1+2 and chain \"\\\\\"")", false},
             {'\t', R"("/1abc and resi 1+2 and chain \"\\\x09\"")", false},
             {'\0', R"(the chain id \x00 is the NUL character, so a PyMOL selection cannot name it)", false},
             {'\xe9', R"(the chain id \xe9 is no ASCII character, so a PyMOL selection cannot name it)", false}}) {
        std::string const shown = std::string(1, c.id);
        Protein::Protein protein("1abc");
        Protein::Chain& chain = protein.addChain(c.id);
        addResidues(chain, {{1, ' '}, {2, ' '}});
        chain.addHelix(0, 1, 1, 1.0, "");
        TempDir const dir;
        try {
            PyMOL().write(dir.str() + "out.pdb", protein);
            EXPECT_EQ(splitLines(readFile(dir.str() + "out.py")).at(29), "cmd.color(\"col-rh-alpha\", " +
                                                                             std::string(c.pymol) + ")")
                << shown;
        } catch (Tools::FileError const& e) {
            EXPECT_EQ(std::string(e.what()), c.pymol) << shown;
        }
        try {
            Chimera().write(dir.str() + "out.pdb", protein);
            EXPECT_TRUE(c.chimera) << shown;
        } catch (Tools::FileError const& e) {
            EXPECT_FALSE(c.chimera) << shown;
            EXPECT_EQ(e.getPath(), dir.str() + "out.cmd");
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(c.id));
            std::string const named = std::isprint(static_cast<unsigned char>(c.id)) ? shown : hex;
            EXPECT_EQ(std::string(e.what()), "the chain id " + named +
                                                 " is no letter, digit or blank, so a Chimera residue specifier "
                                                 "cannot hold it")
                << shown;
        }
        EXPECT_EQ(dir.entries().count("out.py"), c.pymol[0] == '"' ? 1u : 0u) << shown;
        EXPECT_EQ(dir.entries().count("out.cmd"), c.chimera ? 1u : 0u) << shown;
    }
}

// The tokens of a number with every insertion code that PyMOL keeps but the double quote, as the script writes
// them: a residue with that code is the one of its number that is none of the others.
std::string otherCodes(std::string const& number) {
    std::string tokens;
    for (int code = ' '; code < 0x80; ++code) {
        char const c = static_cast<char>(code);
        if (c == '"') continue;
        tokens += (tokens.empty() ? "" : "+") + number;
        if (std::isalnum(static_cast<unsigned char>(c)))
            tokens += c;
        else if (c != ' ')
            tokens += c == '\\' ? R"(\\\\)" : c == '\x7f' ? R"(\\\x7f)" : R"(\\)" + std::string(1, c);
    }
    return tokens;
}

// An insertion code other than a letter, a digit or a blank is selected escaped within quotes, a double quote by
// its number and none of the other codes; one that PyMOL reads as a blank, and any the Chimera specifier cannot
// hold, are refused.
TEST(Scripts, UnusualInsertionCodes) {
    struct Case {
        char chain;
        std::vector<std::pair<int, char>> residues;
        std::string pymol;   // the selection of the residues, or the refusal
        std::string chimera; // the refusal, or empty
    };
    std::string const pymolRefusal = " is no printable ASCII character, so a PyMOL selection cannot name it";
    std::string const chimeraRefusal = " is no letter, digit or blank, so a Chimera residue specifier cannot hold it";
    for (Case const& c : std::vector<Case>{
             {'A', {{1, ' '}, {2, 'A'}}, R"("/1abc//A/1+2A/")", ""},
             {'A', {{1, '7'}, {2, 'z'}}, R"("/1abc//A/17+2z/")", ""},
             {'A', {{-1, 'B'}, {2, ' '}}, R"("/1abc//A/ and resi \\-1B+2")", ""},
             {'A', {{1, ' '}, {2, '+'}}, R"("/1abc//A/ and resi \"1+2\\+\"")",
              "the insertion code + of residue 2 in chain A" + chimeraRefusal},
             {'A', {{-1, '('}, {2, ';'}}, R"("/1abc//A/ and resi \"\\-1\\(+2\\;\"")",
              "the insertion code ( of residue -1 in chain A" + chimeraRefusal},
             {' ', {{1, '/'}, {2, '\\'}}, R"("/1abc//''/ and resi \"1\\/+2\\\\\"")",
              "the insertion code / of residue 1 in the blank chain" + chimeraRefusal},
             {'+', {{1, '-'}, {2, '*'}}, R"("/1abc and resi \"1\\-+2\\*\" and chain \"\\+\"")",
              "the chain id +" + chimeraRefusal},
             {'A', {{1, '\x7f'}}, R"("/1abc//A/ and resi \"1\\\x7f\"")",
              R"(the insertion code \x7f of residue 1 in chain A)" + chimeraRefusal},
             {'A', {{-1, '"'}, {2, 'x'}},
              R"("/1abc//A/ and (resi \"2x\" or (resi \\-1:\\-1 and not resi \")" + otherCodes(R"(\\-1)") +
                  R"x(\"))")x",
              "the insertion code \" of residue -1 in chain A" + chimeraRefusal},
             {'"', {{1, '"'}, {2, '"'}},
              R"("/1abc and (resi 1:1+2:2 and not resi \")" + otherCodes("1") + "+" + otherCodes("2") +
                  R"(\") and chain \"\\\"\"")",
              "the chain id \"" + chimeraRefusal},
             {'A', {{1, ' '}, {2, '\t'}}, R"(the insertion code \x09 of residue 2 in chain A)" + pymolRefusal,
              R"(the insertion code \x09 of residue 2 in chain A)" + chimeraRefusal},
             {'A', {{1, '\0'}, {2, ' '}}, R"(the insertion code \x00 of residue 1 in chain A)" + pymolRefusal,
              R"(the insertion code \x00 of residue 1 in chain A)" + chimeraRefusal},
             {' ', {{5, '\xe9'}}, R"(the insertion code \xe9 of residue 5 in the blank chain)" + pymolRefusal,
              R"(the insertion code \xe9 of residue 5 in the blank chain)" + chimeraRefusal},
             {'\xe9', {{1, '+'}}, R"(the chain id \xe9 is no ASCII character, so a PyMOL selection cannot name it)",
              R"(the chain id \xe9)" + chimeraRefusal}}) {
        std::string const shown = c.pymol.substr(0, 40);
        Protein::Protein protein("1abc");
        Protein::Chain& chain = protein.addChain(c.chain);
        addResidues(chain, c.residues);
        chain.addHelix(0, c.residues.size() - 1, 1, 1.0, "");
        TempDir const dir;
        try {
            PyMOL().write(dir.str() + "out.pdb", protein);
            EXPECT_EQ(splitLines(readFile(dir.str() + "out.py")).at(29), "cmd.color(\"col-rh-alpha\", " + c.pymol + ")")
                << shown;
        } catch (Tools::FileError const& e) {
            EXPECT_EQ(e.what(), c.pymol) << shown;
        }
        try {
            Chimera().write(dir.str() + "out.pdb", protein);
            EXPECT_EQ("", c.chimera) << shown;
        } catch (Tools::FileError const& e) {
            EXPECT_EQ(e.what(), c.chimera) << shown;
        }
        EXPECT_EQ(dir.entries().count("out.py"), c.pymol[0] == '"' ? 1u : 0u) << shown;
        EXPECT_EQ(dir.entries().count("out.cmd"), c.chimera.empty() ? 1u : 0u) << shown;
    }
}

// A Chimera command ends at a semicolon or a line end, so such a name is refused; a blank is quoted.
TEST(Scripts, ChimeraRefusesNamesItsCommandsCannotHold) {
    for (char const* name : {"a;b.pdb", "a\"b.pdb", "a\nb.pdb", "a\tb.pdb"}) {
        TempDir const dir;
        std::string const output = dir.str() + name;
        std::string const script = output.substr(0, output.size() - 4) + ".cmd";
        try {
            Chimera().write(output, *fixture());
            ADD_FAILURE() << "no error for " << name;
        } catch (Tools::FileError const& e) {
            EXPECT_EQ(e.getPath(), script);
            EXPECT_EQ(std::string(e.what()), "the file name holds a double quote, a semicolon or a control character, "
                                             "which a Chimera command cannot take");
        }
        EXPECT_TRUE(dir.entries().empty()) << name;
    }
    TempDir const dir;
    Chimera().write(dir.str() + "my out.pdb", *fixture());
    EXPECT_EQ(splitLines(readFile(dir.str() + "my out.cmd"))[0], "open \"my out.pdb\";");
}

// A script that cannot be written names itself and the system's reason; an existing one stays as it was.
TEST(Scripts, WriteFailureNamesTheScript) {
    TempDir const dir;
    std::filesystem::create_directory(dir.file("out.py"));
    try {
        PyMOL().write(dir.str() + "out.pdb", *fixture());
        ADD_FAILURE() << "no error";
    } catch (Tools::FileError const& e) {
        EXPECT_EQ(e.getPath(), dir.str() + "out.py");
        EXPECT_EQ(std::string(e.what()), std::strerror(EISDIR));
    }
    std::string const old = dir.write("out.cmd", "previous\n");
    auto protein = fixture();
    Protein::Chain& a = protein->getChain('A');
    // A kink whose residue lies outside the chain fails the walk after part of the script was written.
    Protein::Chain other('A', "1tst");
    std::vector<std::pair<int, char>> keys;
    for (int number = 1; number <= 30; ++number) keys.push_back({number, ' '});
    addResidues(other, keys);
    a.addHelix(0, 1, 1, 1.0, "").addKink(*other.getResidues()[25], *other.getResidues()[25], 11, "");
    EXPECT_THROW(Chimera().write(dir.str() + "out.pdb", *protein), Tools::FileError);
    EXPECT_EQ(readFile(old), "previous\n");
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"out.cmd", "out.py"}));
}

} // namespace
