/*
 * Runs the structure writer and the optional Chimera and PyMOL script writers on one output path.
 * The constructor puts the PDB writer first, and targets() gives one path per writer in the same
 * order, so index 0 is the structure and the rest are scripts, which refusal() relies on. write()
 * judges every script before anything is written, writes the structure, then writes each script
 * not refused, gathering each script's failure so that one bad script does not stop the others.
 */
#include "schemes/varn/writer/Writer.h"

#include <exception>
#include <iostream>
#include <utility>

#include "protein/writer/PDB.h"
#include "schemes/varn/writer/Chimera.h"
#include "schemes/varn/writer/PyMOL.h"
#include "tools/AtomicFile.h"
#include "tools/File.h"
#include "tools/FileError.h"
#include "tools/RunOutputs.h"

namespace Schemes::VARN::Writer {

Writer::Writer(Argument::Arguments const& arguments) {
    writers.push_back(std::make_unique<Protein::Writer::PDB>(arguments.hasFlag("write-hydrogens"),
                                                             !arguments.hasFlag("write-sse-only"), true, true, true));
    // Chimera is added before PyMOL, so when both scripts resolve to one file the Chimera script
    // is the one written.
    if (arguments.hasFlag("write-chimera")) writers.push_back(std::make_unique<Chimera>());
    if (arguments.hasFlag("write-pymol")) writers.push_back(std::make_unique<PyMOL>());
}

namespace {

// Why the script at targets[index] must not be written, or nothing; the targets before it are the structure's
// and the other scripts'.
std::string refusal(std::vector<std::string> const& targets, std::size_t index) {
    std::string const& script = targets[index];
    // The input checks come first, so a script on the input is refused for that reason even when
    // it is also the output.
    if (Tools::AtomicFile::Irreplaceable::isMarked(script)) return "The script would replace the input file";
    if (Tools::AtomicFile::Irreplaceable::Run::isOtherInput(script))
        return "The script would replace another input file";
    // Another input's output taking the file says more than this input's own outputs meeting there.
    std::string const shared = Tools::RunOutputs::refusal(script, "script");
    if (!shared.empty()) return shared;
    if (Tools::File::isSameFile(script, targets.front())) return "The script would replace the output file";
    // Only the targets before index are compared, so of two scripts on one file the earlier is
    // written and the later refused.
    for (std::size_t other = 1; other < index; ++other)
        if (Tools::File::isSameFile(script, targets[other])) return "The script would replace the other script";
    return "";
}

} // namespace

void Writer::write(std::string const& path, Protein::Protein const& protein) const {
    // Judged while every file is as it was: the structure may replace the input, and then takes its inode.
    std::vector<std::string> const files = targets(path);
    std::vector<std::string> refusals(files.size());
    for (std::size_t index = 1; index < files.size(); ++index) refusals[index] = refusal(files, index);
    // The structure is written outside the try: its failure propagates at once and no script is
    // written.
    writers.front()->write(path, protein);
    std::vector<Tools::FileError> failures;
    for (std::size_t index = 1; index < writers.size(); ++index) {
        std::string const& script = files[index];
        // A refused script is never attempted; its reason becomes its failure.
        if (!refusals[index].empty()) {
            failures.emplace_back(script, refusals[index]);
            continue;
        }
        try {
            writers[index]->write(path, protein);
        } catch (std::exception const& e) {
            failures.emplace_back(script, e.what());
        }
    }
    // Every failure, refused or thrown, is raised together only after all scripts have been tried,
    // when the structure is already written.
    if (!failures.empty()) throw Tools::FileErrors(std::move(failures));
}

std::vector<std::string> Writer::targets(std::string const& path) const {
    std::vector<std::string> files;
    for (auto const& writer : writers) files.push_back(writer->target(path));
    return files;
}

void Writer::usage() {
    std::cout << "WRITER" << std::endl;
    std::cout << "  --write-hydrogens   <output artificial hydrogen atoms>" << std::endl;
    std::cout << "  --write-sse-only    <output HELIX, SHEET, and TURN lines only>" << std::endl;
    std::cout << "  --write-chimera     <output Chimera visualization script>" << std::endl;
    std::cout << "  --write-pymol       <output PyMOL visualization script>" << std::endl;
}

void Writer::declare(Argument::Known& known) {
    known.flags.insert({"write-hydrogens", "write-sse-only", "write-chimera", "write-pymol"});
}

} // namespace Schemes::VARN::Writer
