/*
 * Owns the chains of one structure, keyed and ordered by chain id, along with its pockets, REMARK
 * lines, kept input lines and warnings. Pockets hold raw pointers to residues inside the chains,
 * which is why the destructor clears pockets before chains. addPocket turns residue ids per chain
 * into those pointers.
 */
#include "protein/Protein.h"

namespace Protein {

Protein::~Protein() {
    // Pockets refer to residues of the chains.
    pockets.clear();
    chains.clear();
}

Chain& Protein::addChain(char chainId) {
    auto& chain = chains[chainId];
    // A second call with the same id returns the chain already made and leaves its residues
    // intact.
    if (!chain) chain = std::make_unique<Chain>(chainId, proteinId);
    return *chain;
}

std::vector<std::string> Protein::getRemarkLines(unsigned long const& number) const {
    std::vector<std::string> texts;
    // The RemarkLine text is returned without its original input line.
    for (RemarkLine const& line : remarks.at(number)) texts.push_back(line.text);
    return texts;
}

unsigned long Protein::size() const {
    unsigned long total = 0;
    for (auto const& entry : chains) total += entry.second->size();
    return total;
}

Pocket& Protein::addPocket(std::unordered_map<char, std::unordered_set<unsigned long>> const& residueIds) {
    std::vector<Residue*> residues;
    for (auto const& [chainId, ids] : residueIds) {
        Chain const& chain = getChain(chainId);
        // Ids are collected from unordered containers, so the pocket's residue order follows hash
        // order, not chain order.
        for (unsigned long id : ids) residues.push_back(chain.getResidues().at(id).get());
    }
    pockets.push_back(std::make_unique<Pocket>(pockets.size(), residues, proteinId));
    return *pockets.back();
}

} // namespace Protein
