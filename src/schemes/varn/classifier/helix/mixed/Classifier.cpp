#include "schemes/varn/classifier/helix/mixed/Classifier.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "schemes/varn/classifier/helix/mixed/classes/leftHanded/Classifier.h"
#include "schemes/varn/classifier/helix/mixed/classes/para/Classifier.h"
#include "schemes/varn/classifier/helix/mixed/classes/ribbon/Classifier.h"
#include "schemes/varn/classifier/helix/mixed/classes/rightHanded/Classifier.h"

namespace Schemes::VARN::Classifier::Helix::Mixed {

namespace {
unsigned long const remarkNumber = 650;
}

Classifier::Classifier(bool splitKinkedHelices, unsigned long minHelixLength, unsigned long minKinkDistance)
    : minHelixLength(minHelixLength), minKinkDistance(minKinkDistance) {
    classifiers.push_back(std::make_unique<Classes::RightHanded::Classifier>(splitKinkedHelices));
    classifiers.push_back(std::make_unique<Classes::LeftHanded::Classifier>(splitKinkedHelices));
    classifiers.push_back(std::make_unique<Classes::Ribbon::Classifier>(splitKinkedHelices));
    classifiers.push_back(std::make_unique<Classes::Para::Classifier>(splitKinkedHelices));
}

Classifier::~Classifier() = default;

void Classifier::classify(Protein::Protein& protein) const {
    HelicesPerChain helicesPerChain;
    for (auto const& [chainId, chain] : protein.getChains()) {
        helicesPerChain.emplace_back(chainId, std::vector<Classes::Helix>());
        classify(*chain, helicesPerChain.back().second);
    }
    addRemarks(protein, helicesPerChain);
}

void Classifier::classify(Protein::Chain& chain, std::vector<Classes::Helix>& helices) const {
    for (auto const& classifier : classifiers) {
        classifier->classify(helices, chain);
    }
    removeTooShortHelices(helices, chain);
    // Stable, so that helices of the same range keep the order of the classifiers.
    std::stable_sort(helices.begin(), helices.end(),
                     [](Classes::Helix const& a, Classes::Helix const& b) { return a < b; });
    addHelicesToChain(chain, helices);
}

void Classifier::removeTooShortHelices(std::vector<Classes::Helix>& helices, Protein::Chain const&) const {
    // Written without the length itself, which wraps for a piece that ends before it starts.
    auto const tooShort = [this](Classes::Helix const& helix) {
        return helix.getBackResidueId() + 1 < helix.getFrontResidueId() + minHelixLength;
    };
    helices.erase(std::remove_if(helices.begin(), helices.end(), tooShort), helices.end());
}

void Classifier::addHelicesToChain(Protein::Chain& chain, std::vector<Classes::Helix> const& helices) const {
    auto const& residues = chain.getResidues();
    for (Classes::Helix const& helix : helices) {
        unsigned long const first = helix.getFrontResidueId();
        unsigned long const last = helix.getBackResidueId();
        Protein::Helix& element =
            chain.addHelix(first, last, helix.getClassification(), helix.getClassifications().front().purity, "");
        if (last < minKinkDistance) {
            continue;
        }
        for (auto const& kink : helix.getKinks()) {
            if (kink.getBackResidueId() >= first + minKinkDistance &&
                kink.getFrontResidueId() <= last - minKinkDistance) {
                element.addKink(*residues.at(kink.getFrontResidueId()), *residues.at(kink.getBackResidueId()),
                                kink.getClassification(), "");
            }
        }
    }
}

void Classifier::addRemarks(Protein::Protein& protein, HelicesPerChain const& helicesPerChain) const {
    protein.removeRemark(remarkNumber);
    for (char const* line : {"", "HELIX", "DETERMINATION METHOD: VARN", "", "KINKS",
                             "HELX HELX FRONT RES   BACK RES    CLASS"}) {
        protein.addRemarkLine(remarkNumber, line);
    }
    auto const numbers = [](std::ostringstream& line, unsigned long number) {
        line << std::setw(4) << number << ' ' << std::setw(4) << number << ' ';
    };
    for (auto const& entry : protein.getChains()) {
        unsigned long number = 0;
        for (auto const& helix : entry.second->getHelices()) {
            ++number;
            for (Protein::Kink const& kink : helix->getKinks()) {
                std::ostringstream line;
                numbers(line, number);
                line << kink.getFrontResidue() << ' ' << kink.getBackResidue() << ' ' << kink.getClassification();
                protein.addRemarkLine(remarkNumber, line.str());
            }
        }
    }
    for (char const* line : {"", "HELIX CLASS PURITY", "HELX HELX C CLS PURITY"}) {
        protein.addRemarkLine(remarkNumber, line);
    }
    for (auto const& [chainId, helices] : helicesPerChain) {
        // Numbered as the chain's HELIX records, after any helices the chain held before.
        unsigned long number = protein.getChain(chainId).getHelices().size() - helices.size();
        for (Classes::Helix const& helix : helices) {
            ++number;
            for (auto const& classification : helix.getClassifications()) {
                std::ostringstream line;
                numbers(line, number);
                line << chainId << ' ' << std::setw(3) << classification.code << ' ' << std::fixed
                     << std::setprecision(3) << classification.purity;
                protein.addRemarkLine(remarkNumber, line.str());
            }
        }
    }
}

} // namespace Schemes::VARN::Classifier::Helix::Mixed
