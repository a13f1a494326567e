#ifndef VARN_SCHEMES_VARN_CLASSIFIER_TURN_CLASSIFIER_H
#define VARN_SCHEMES_VARN_CLASSIFIER_TURN_CLASSIFIER_H

#include <iosfwd>
#include <string>
#include <vector>

#include "schemes/travo/classifier/turn/Classifier.h"

namespace Schemes::VARN::Classifier::Turn {

// The main scheme's turn stage: adds every turn, documents the extra TURN columns in REMARK 750, and appends
// each chain's runs of alternating open turns to the report file "alpha-sheets.txt". A report that would land on an
// input of the run (Tools::AtomicFile::Irreplaceable::Run), on an output of a directory run (Tools::RunOutputs) or
// on anything but a regular file is not written, and a warning says so once for the stage.
class Classifier : public Schemes::TRAVO::Classifier::Turn::Classifier {
public:
    static char const* const reportFileName;

    // Loads the maps under the prefix (throws when they cannot be read); contacts by the Dahiyat energy and the
    // CA-CA distance window. The report is appended in reportDirectory ("" for the working directory).
    explicit Classifier(std::string const& esomPath, std::string const& reportDirectory = std::string());
    ~Classifier() override = default;

    using Schemes::TRAVO::Classifier::Turn::Classifier::classify;
    // Adds every turn, then reports the chain's runs of more than three alternating open turns.
    void addTurnsToChain(Protein::Chain& chain,
                         std::vector<Schemes::TRAVO::Classifier::Turn::Categories::Turn> const& turns) const override;
    void addRemarks(Protein::Protein& protein) const override;

    // The report file's path.
    std::string const& getReportPath() const { return reportPath; }

private:
    std::string reportPath;
    // Whether a refused report has been told, under reportAlphaSheet.
    mutable bool reportRefused = false;
};

} // namespace Schemes::VARN::Classifier::Turn

namespace Protein {

// One line of the alternating-run report: both residues, the comment, category, length, class and energy. Leaves
// the stream in fixed format with precision 3 and right adjustment.
std::ostream& operator<<(std::ostream& out, Turn const& turn);

} // namespace Protein

#endif
