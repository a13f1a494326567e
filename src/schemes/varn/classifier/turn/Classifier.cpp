#include "schemes/varn/classifier/turn/Classifier.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "criteria/HBondCriterion.h"
#include "schemes/varn/classifier/turn/Categories.h"
#include "schemes/varn/classifier/turn/Classes.h"
#include "tools/AtomicFile.h"
#include "tools/File.h"
#include "tools/RunOutputs.h"

namespace Schemes::VARN::Classifier::Turn {

namespace {

using Base = Schemes::TRAVO::Classifier::Turn::Classifier;

std::unique_ptr<Categories> makeCategories() {
    auto normal = std::make_unique<HBondCriterion::Dahiyat>(-0.5, 2.8, 8.0, 2.5, 3.5, 130.0);
    auto reverse = std::make_unique<HBondCriterion::Dahiyat>(-0.5, 2.8, 8.0, 2.5, 3.5, 130.0);
    auto open = std::make_unique<HBondCriterion::IntraMolecular>(4.0, 10.0);
    return std::make_unique<Categories>(std::move(normal), std::move(reverse), std::move(open));
}

std::string reportPathIn(std::string const& directory) {
    if (directory.empty() || directory.back() == '/') return directory + Classifier::reportFileName;
    return directory + "/" + Classifier::reportFileName;
}

// An open turn of length 4 whose class and its predecessor's are 5 and 6, in either order.
bool alternates(Protein::Turn const& turn, Protein::Turn const& previous) {
    unsigned long const a = turn.getClassification();
    unsigned long const b = previous.getClassification();
    return turn.getCategory() == Protein::OPEN && turn.length() == 4 && ((a == 5 && b == 6) || (a == 6 && b == 5));
}

void reportRun(std::ostringstream& report, Protein::Chain const& chain, std::size_t first, std::size_t count) {
    report << "Protein: " << chain.getProteinId() << '\n' << "Turns: " << count << '\n';
    for (std::size_t i = first; i < first + count; ++i) report << *chain.getTurns()[i] << '\n';
    report << '\n';
}

// Appends the text to the report, but never to an input of the run, whose text would change, nor to a file that an
// output of the run lands on, which it would spoil or be lost in, nor to anything but a regular file: a named pipe
// would hold the run until a reader comes. The file is opened without waiting and looked
// at again once open, as the path may have changed in between. Returns why the report was not written; a file
// that cannot be opened is skipped without a word.
std::string appendReport(std::string const& path, std::string const& text) {
    if (Tools::AtomicFile::Irreplaceable::Run::isInput(path)) return "The report would be appended to an input file";
    if (Tools::RunOutputs::isOutput(path)) return "The report would be appended to an output of the run";
    std::string const notRegular = "Not a regular file";
    Tools::File::Kind const kind = Tools::File::kind(path);
    if (kind == Tools::File::Kind::Other) return notRegular;
    int const fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return "";
    if (kind == Tools::File::Kind::Unreadable) Tools::AtomicFile::Irreplaceable::Run::made(fd);
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return notRegular;
    }
    std::FILE* const file = ::fdopen(fd, "a");
    if (!file) {
        ::close(fd);
        return "";
    }
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
    return "";
}

} // namespace

char const* const Classifier::reportFileName = "alpha-sheets.txt";

Classifier::Classifier(std::string const& esomPath, std::string const& reportDirectory)
    : Base(makeCategories(), std::make_unique<Classes>(esomPath), false), reportPath(reportPathIn(reportDirectory)) {}

void Classifier::addTurnsToChain(Protein::Chain& chain,
                                 std::vector<Schemes::TRAVO::Classifier::Turn::Categories::Turn> const& turns) const {
    Base::addTurnsToChain(chain, turns);

    // Runs of more than three turns; the first turn of the list never takes part, and a run's first member is the
    // turn before its first alternating one, whatever it is.
    auto const& all = chain.getTurns();
    if (all.size() < 2) return;
    std::ostringstream report;
    bool reported = false;
    std::size_t run = 1;
    for (std::size_t index = 2; index <= all.size(); ++index) {
        if (index < all.size() && alternates(*all[index], *all[index - 1])) {
            ++run;
            continue;
        }
        if (run > 3) {
            reportRun(report, chain, index - run, run);
            reported = true;
        }
        run = 1;
    }
    if (!reported) return;

    // A report that cannot be written never fails the structure; one that is refused is told once.
    std::string const text = report.str();
    std::string refusal;
    bool tell = false;
#pragma omp critical(reportAlphaSheet)
    {
        refusal = appendReport(reportPath, text);
        tell = !refusal.empty() && !reportRefused;
        reportRefused = reportRefused || !refusal.empty();
    }
    if (tell) {
#pragma omp critical(writeMessage)
        std::cerr << "Warning: the report " + reportPath + " was not written: " + refusal << std::endl;
    }
}

void Classifier::addRemarks(Protein::Protein& protein) const {
    replaceRemark(protein, {"", "TURN", "DETERMINATION METHOD: VARN", "COLUMN  68:    CATEGORY (0 NORMAL, 1 REVERSE, 2 OPEN)",
                            "COLUMN  70:    LENGTH", "COLUMNS 72-73: CLASS",
                            "COLUMNS 75-80: H-BOND ENERGY (NORMAL, REVERSE), CA-DISTANCE (OPEN)"});
}

} // namespace Schemes::VARN::Classifier::Turn

namespace Protein {

std::ostream& operator<<(std::ostream& out, Turn const& turn) {
    out << turn.getFrontResidue() << ' ' << turn.getBackResidue() << ' ';
    out << std::left << std::setw(27) << turn.getComment();
    out << std::right << std::setw(2) << turn.getCategory() << ' ' << turn.length() << ' ' << std::setw(2)
        << turn.getClassification() << ' ' << std::fixed << std::setprecision(3) << std::setw(6) << turn.getEnergy();
    return out;
}

} // namespace Protein
