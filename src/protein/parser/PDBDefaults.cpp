/*
 * Defines the five static sets that the PDB parser class declares. Four are defaults with the same
 * element types as the four sets its constructor takes; the fifth is a fixed set of record
 * prefixes with no constructor counterpart. The two residue-name sets hold three-character names
 * and the prefix set holds six-character ones, so every key must keep its exact width and trailing
 * spaces. The residue sets overlap, for example "11Q" and "MH6" are in both, so editing one calls
 * for checking the other. All five are namespace-scope objects built during dynamic
 * initialization, and C++ leaves that order unspecified across translation units, so static
 * initializers in other files must not read them.
 */
#include "protein/parser/PDB.h"

namespace Protein::Parser {

// Empty, so this default names no line prefix at all. Being const, it cannot be changed at run
// time; a different choice goes through the constructor parameter of the same type. Any lookup
// with find or count on an unordered_set matches only an identical string, so a prefix added here
// must have exactly the length and spacing of the key it is compared with.
std::unordered_set<std::string> const PDB::dropLinePrefixesDefault{};

// Also empty. Its elements are REMARK numbers stored as unsigned long, the same kind of number as
// the 465, 650 and 700 that the class reads for missing residues and kinks. A caller therefore
// lists the number 465, not the text "REMARK 465".
std::unordered_set<unsigned long> const PDB::dropRemarkLineNumbersDefault{};

// Proline and the other residues whose backbone nitrogen carries no amide hydrogen.
std::unordered_set<std::string> const PDB::noHydrogenResidueNamesDefault{
    "05N", "0EA", "0FL", "0LF", "0Y8", "0YG", "11Q", "2MT", "3PX", "4FB", "AET", "AME", "AYA", "BMT", "CXM", "EME",
    "FC0", "FME", "FP9", "GNC", "HY3", "HYP", "HZP", "I4G", "IML", "IPG", "MAA", "MEA", "MGG", "MH6", "MLE", "MME",
    "MMO", "MP8", "MPQ", "MVA", "NCB", "NLY", "NMC", "NZC", "OTH", "PCA", "PH6", "PRJ", "PRO", "PRS", "PXU", "SAC",
    "SAR", "SC2", "SL5", "THC", "TYJ", "UMA", "WLU", "XPR", "YNM", "ZYJ", "ZYK",
};

// Modified residues, caps, nucleotides, sugars and other hetero groups, read without atoms. One- and two-letter
// codes are padded on the right, so they match only names written left-justified.
std::unordered_set<std::string> const PDB::setToMissingResidueNamesDefault{
    "00E", "00I", "00S", "010", "011", "01B", "02G", "02J", "02N", "03O", "04D", "05W", "0A9", "0AD", "0DQ", "0HQ",
    "0JT", "0JU", "0MG", "0OB", "0QE", "0QZ", "0R8", "0TJ", "0UH", "0W5", "0W6", "0XM", "0XN", "0YA", "10C", "11Q",
    "125", "126", "127", "12A", "175", "18M", "18Q", "1AP", "1BO", "1C3", "1CC", "1FC", "1HB", "1HD", "1KC", "1LU",
    "1MA", "1MG", "1OL", "1QQ", "1RN", "1SC", "1U8", "1VR", "1ZN", "22Q", "22W", "23G", "24M", "24O", "28H", "28K",
    "2A1", "2AR", "2AT", "2AU", "2BD", "2BT", "2BU", "2DA", "2DT", "2EG", "2GT", "2JF", "2JG", "2JV", "2KT", "2MA",
    "2MG", "2MU", "2N2", "2NT", "2OP", "2OT", "2PP", "2PR", "2SG", "2ST", "2UC", "2UE", "2X0", "32L", "34H", "39Y",
    "3A5", "3AZ", "3BY", "3CN", "3DA", "3FB", "3ME", "3PA", "3V2", "3V3", "3V7", "40A", "40C", "40G", "40T", "47C",
    "48V", "4AR", "4BA", "4CG", "4F3", "4FU", "4G6", "4H0", "4KY", "4L0", "4L8", "4LT", "4M9", "4MM", "4N7", "4N8",
    "4N9", "4NT", "4NU", "4OC", "4PC", "4SC", "4SU", "54L", "56J", "5AA", "5AT", "5BU", "5CG", "5CM", "5FC", "5FU",
    "5HC", "5HT", "5HU", "5IC", "5IU", "5MC", "5MU", "5NC", "5PC", "5PY", "5R0", "5R5", "5SE", "5SQ", "5UA", "5VV",
    "5XU", "5ZA", "60H", "62H", "63G", "63H", "64P", "64T", "66N", "68Z", "69P", "6E4", "6F5", "6FH", "6HA", "6HB",
    "6HC", "6HG", "6HT", "6IA", "6J9", "6L3", "6L9", "6MA", "6MZ", "6NA", "6OG", "6PO", "6RK", "6V9", "6VA", "6VF",
    "6VO", "707", "70U", "7AT", "7BB", "7DA", "7GA", "7GU", "7MG", "8AG", "8AN", "8BA", "8BB", "8FG", "8LR", "8MC",
    "8MG", "8OG", "92B", "9AT", "9BB", "9DK", "9DZ", "9GE", "9PR", "9TS", "9V7", "A23", "A2L", "A2M", "A38", "A3A",
    "A3P", "A40", "A43", "A44", "A47", "A5L", "A5M", "A5O", "A5R", "A6A", "A6C", "A6G", "A6U", "A7E", "A9Z", "AA1",
    "AAR", "ABN", "ABR", "ABS", "ABU", "ACA", "ACE", "ACT", "ACY", "AD2", "AEA", "AF2", "AFC", "AG2", "AH0", "AHH",
    "AJE", "AKK", "AKR", "AKZ", "ALQ", "ALT", "ALV", "AMP", "AMU", "AMV", "ANZ", "AP7", "APK", "APN", "AR0", "AR7",
    "ARF", "AS ", "ASA", "ASJ", "ATD", "ATL", "ATM", "AVC", "AY0", "AYE", "AZ1", "AZI", "AZK", "B27", "B2A", "B2F",
    "B2I", "B2N", "B2V", "B3A", "B3D", "B3E", "B3K", "B3L", "B3M", "B3Q", "B3S", "B3T", "B3X", "B3Y", "B7C", "BAL",
    "BBC", "BBS", "BCX", "BE2", "BEZ", "BGC", "BGM", "BIL", "BLE", "BMN", "BNO", "BOC", "BOE", "BOR", "BP4", "BPE",
    "BRU", "BTN", "BUA", "BZG", "C12", "C2L", "C2S", "C31", "C34", "C36", "C37", "C38", "C42", "C43", "C45", "C46",
    "C49", "C4S", "C5L", "C6G", "C99", "CA1", "CAR", "CBR", "CBV", "CCC", "CCY", "CDE", "CDW", "CEV", "CF0", "CFD",
    "CFL", "CFT", "CFY", "CFZ", "CG1", "CGN", "CH ", "CH6", "CH7", "CHS", "CJO", "CKC", "CLR", "CLV", "CM0", "CMR",
    "CMT", "COI", "CP1", "CPN", "CQ1", "CQ2", "CR0", "CR2", "CR5", "CR7", "CR8", "CRF", "CRG", "CRK", "CRO", "CRQ",
    "CRU", "CRX", "CSH", "CSL", "CTG", "CWR", "CX2", "CXP", "CY3", "CYF", "CZO", "D00", "DA ", "DAO", "DBH", "DC ",
    "DCL", "DDG", "DFI", "DFO", "DFT", "DG ", "DG8", "DGP", "DHL", "DIP", "DIX", "DIY", "DKA", "DM0", "DMG", "DNR",
    "DOA", "DOC", "DT ", "DUZ", "DYG", "DYJ", "DZM", "E  ", "E1H", "E1X", "ECC", "ECQ", "EDA", "EFG", "EHG", "EIT",
    "END", "ESD", "ETA", "EXB", "EXC", "EYG", "F3H", "F4H", "FA2", "FAX", "FBE", "FBP", "FDG", "FDL", "FE3", "FHU",
    "FMG", "FMT", "FMU", "FOR", "FOX", "FPA", "FPR", "FRD", "FUC", "FUL", "FUM", "G2L", "G2S", "G31", "G36", "G38",
    "G3A", "G46", "G47", "G48", "G49", "G7M", "GAL", "GAO", "GAU", "GCK", "GDO", "GDP", "GF2", "GFL", "GG7", "GIC",
    "GL3", "GLC", "GLK", "GLZ", "GM8", "GMA", "GMP", "GMS", "GMU", "GN7", "GNE", "GNG", "GOA", "GPN", "GRB", "GS ",
    "GSR", "GSS", "GTP", "GVE", "GX1", "GYC", "GYS", "H2U", "HAO", "HAQ", "HCI", "HEU", "HF2", "HG7", "HIA", "HM7",
    "HM8", "HM9", "HMB", "HMR", "HN0", "HN1", "HOA", "HPH", "HR7", "HS9", "HSL", "HSO", "HSV", "HT7", "HY1", "IBU",
    "IC ", "IEY", "IG ", "IGU", "IIC", "IL0", "ILM", "IMC", "IP8", "IPI", "IU ", "IVA", "JDT", "JG3", "KAC", "KAG",
    "KCQ", "KI2", "KPN", "KWS", "L2O", "L3O", "LAC", "LAL", "LCA", "LCC", "LCG", "LEN", "LGP", "LHO", "LHV", "LIG",
    "LKC", "LML", "LOV", "LPD", "LPL", "LTA", "LYJ", "LYK", "LYN", "LYT", "M1G", "M2G", "M5M", "M9P", "MA6", "MA7",
    "MAN", "MAZ", "MBN", "MCM", "MCR", "MCY", "MDF", "MDO", "MDP", "ME6", "MFC", "MFD", "MG1", "MH6", "MH9", "MHE",
    "MHW", "MIA", "MKE", "MLI", "MLL", "MMT", "MN1", "MN2", "MN7", "MN8", "MNU", "MPR", "MPT", "MRG", "MSU", "MTR",
    "MTU", "MUB", "MX3", "MX4", "MX5", "MY1", "MY2", "MY3", "MY5", "MYR", "N2G", "N5M", "N6G", "N79", "N7P", "N80",
    "NAG", "NAK", "NDG", "NEH", "NFA", "NH2", "NHH", "NIT", "NLO", "NLW", "NME", "NMI", "NMS", "NMT", "NOR", "NRP",
    "NRQ", "NTA", "NYG", "NZH", "O2G", "OAR", "OCE", "ODA", "ODR", "OFM", "OGX", "OHU", "OIL", "OIM", "OMC", "OMG",
    "OMU", "ONE", "OPR", "OSL", "OTT", "OUD", "OUE", "OUH", "OUI", "OUK", "OUR", "P  ", "P2T", "P2U", "P5P", "PBE",
    "PCS", "PDU", "PDW", "PEA", "PFX", "PGA", "PGN", "PGP", "PHA", "PHL", "PHQ", "PIA", "PIP", "PIV", "PJE", "PJJ",
    "PLF", "PLJ", "PLW", "PN2", "POL", "PPI", "PPU", "PPW", "PR3", "PR4", "PR7", "PR9", "PRN", "PRQ", "PRW", "PSA",
    "PST", "PSU", "PTL", "PU ", "PVA", "PVO", "PVX", "PXZ", "PYO", "PYR", "QAC", "QBT", "QFG", "QLG", "QSC", "QUA",
    "QUO", "R  ", "RBD", "RC7", "RDG", "RGL", "RIA", "RMP", "RNG", "RPC", "RSQ", "RTY", "RUS", "S2M", "S4A", "S4C",
    "S4G", "S6G", "SC ", "SDE", "SDG", "SDH", "SEL", "SET", "SIC", "SIN", "SMP", "SMT", "SNN", "SPT", "SRA", "SSU",
    "STA", "SUI", "SUJ", "SUR", "SWG", "T23", "T2S", "T32", "T38", "T39", "T3P", "T41", "T48", "T49", "T4S", "T5O",
    "T5S", "T6A", "TA2", "TA3", "TA4", "TAF", "TC1", "TCP", "TCY", "TDY", "TED", "TEE", "TFE", "TFO", "TFT", "TGP",
    "THO", "TKL", "TLB", "TLC", "TLN", "TLX", "TM2", "TP1", "TPC", "TPL", "TPN", "TRW", "TSP", "TT ", "TTD", "TTI",
    "TTM", "TYB", "TYC", "TYE", "TYF", "TYW", "TYZ", "U2L", "U31", "U33", "U34", "U36", "U37", "U8U", "UAR", "UBB",
    "UBI", "UCL", "UD5", "UDP", "UF2", "UFR", "UFT", "UMP", "UMS", "UMX", "UPE", "UPS", "UPV", "UR3", "URE", "URX",
    "US1", "US2", "US3", "US5", "USC", "USM", "UVX", "UZR", "V9C", "VAD", "VAI", "VLM", "VLT", "VME", "VOL", "W6Q",
    "WCR", "X  ", "X9Q", "XAD", "XAL", "XCL", "XCP", "XCR", "XCT", "XCY", "XGL", "XGR", "XGU", "XPB", "XPC", "XSN",
    "XTF", "XTH", "XTL", "XTR", "XUA", "XUG", "XXY", "XY1", "XYG", "XZA", "Y  ", "YAC", "YCO", "YG ", "YYG", "Z  ",
    "ZAD", "ZBC", "ZBU", "ZCY", "ZDU", "ZGL", "ZGU", "ZHP", "ZSC", "ZSN", "ZTH", "ZZJ",
};

// Eight record names, each padded with spaces to the six columns of the PDB record-name field.
// Every one is a record type that the PDB format places after SEQRES, but MODRES, HETSYN, SSBOND
// and LINK, which also follow SEQRES, are not included. A key taken as the first six characters of
// a line, such as "HELIX " from a HELIX record, matches, while an unpadded "HELIX" would not.
// Unlike the four default sets, it has no constructor parameter, so it is shared by every instance
// and cannot be replaced per parser.
std::unordered_set<std::string> const PDB::postSEQRESLinePrefixes{
    "HET   ", "HETNAM", "FORMUL", "HELIX ", "SHEET ", "SITE  ", "ATOM  ", "HETATM",
};

} // namespace Protein::Parser
