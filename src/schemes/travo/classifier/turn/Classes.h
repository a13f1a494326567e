#ifndef VARN_SCHEMES_TRAVO_CLASSIFIER_TURN_CLASSES_H
#define VARN_SCHEMES_TRAVO_CLASSIFIER_TURN_CLASSES_H

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "esom/ESOM.h"
#include "protein/Chain.h"
#include "schemes/travo/classifier/turn/Categories.h"

namespace Schemes::TRAVO::Classifier::Turn {

// Classifies turn records by their backbone torsion angles against one self-organizing map per category and
// length. Here the features are the angles in degrees, omega shifted by 90 degrees, z-scored with the means and
// standard deviations of a ".msd" file beside each map. Maps are read once, at construction.
class Classes {
public:
    using TurnRecord = Categories::Turn;

    // Loads the twelve maps named from the prefix: prefix + category name + "-" + length + ".cmx"/".wts"/".msd".
    explicit Classes(std::string const& esomPath);
    Classes(Classes const&) = delete;
    Classes& operator=(Classes const&) = delete;

    virtual void loadESOM(std::string const& classMaskPath, std::string const& weightPath,
                          Categories::turnCategories_enum category, unsigned long length);
    // The means (first line) and standard deviations (second line) of the map's features. A file that cannot be
    // opened throws std::ios_base::failure "File not found: " with its path; one with fewer values than the
    // map's turns have features, a value that is no number or no finite one, or a deviation not above 0 is refused.
    virtual void loadMeanStdDev(std::string const& path, Categories::turnCategories_enum category,
                                unsigned long length);
    virtual void loadData(std::string const& esomPath);
    // Appends the turn's run of torsion angles, in degrees.
    virtual void getTorsionAngles(std::vector<double>& angles, Protein::Chain const& chain,
                                  TurnRecord const& turn) const;
    virtual void omegaTransformTorsionAngles(std::vector<double>& angles, TurnRecord const& turn) const;
    virtual void zTransformTorsionAngles(std::vector<double>& angles, TurnRecord const& turn) const;
    virtual ~Classes();
    // Sets the classification (the nearest neuron's class index) and the comment of every record.
    virtual void classify(std::vector<TurnRecord>& turns, Protein::Chain const& chain) const;

protected:
    // The number of features of a turn of this category and length; a map with fewer is refused when it is loaded.
    virtual unsigned long countFeatures(Categories::turnCategories_enum category, unsigned long length) const;

    // Fills the constant tables only. Loading calls overridden steps, which a base constructor cannot reach, so
    // every constructor of a most derived class loads the maps itself.
    Classes();

    // The number of angles in the run of a turn of this category and length; std::out_of_range when none.
    unsigned long countAngles(TurnRecord const& turn) const;
    // Appends count angles in radians, from the turn's first angle on.
    void appendAngles(std::vector<double>& angles, Protein::Chain const& chain, TurnRecord const& turn,
                      unsigned long count) const;
    static void toDegrees(std::vector<double>& angles, std::size_t first);
    // Matches the features against the map of the turn's category and length.
    void setClass(TurnRecord& turn, std::vector<double> const& features) const;

private:
    std::vector<std::map<unsigned long, std::unique_ptr<ESOM::ESOM>>> esoms;
    std::vector<std::map<unsigned long, std::vector<double>>> standardDeviations;
    std::vector<std::map<unsigned long, std::vector<double>>> means;
    std::vector<std::string> categoryNames;
    std::vector<Protein::Residue::torisonAngles_enum> startAngles;
    std::vector<std::map<unsigned long, unsigned long>> angleCounts;
    std::vector<std::pair<unsigned int, unsigned int>> lengthRanges;
};

} // namespace Schemes::TRAVO::Classifier::Turn

#endif
