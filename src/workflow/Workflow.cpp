#include "workflow/Workflow.h"

#include <omp.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "tools/AtomicFile.h"
#include "tools/File.h"
#include "tools/FileError.h"
#include "tools/RunOutputs.h"

namespace Workflow {

namespace {

constexpr int progressBarCells = 50;

// The caller holds ProgressBarShow.
void printProgressBar(float share) {
    int const percent = static_cast<int>(share * 100);
    int const cells = static_cast<int>(progressBarCells * share);
    std::string bar(progressBarCells, ' ');
    bar.replace(0, cells, cells, '=');
    std::cout << std::setfill(' ') << std::setw(3) << percent << "% [" << bar << "]\r" << std::flush;
}

void showProgressBar(float share) {
#pragma omp critical(ProgressBarShow)
    printProgressBar(share);
}

void reportLine(std::string const& line) {
#pragma omp critical(writeMessage)
    std::cerr << line << std::endl;
}

void reportFailure(std::string const& what, std::string const& path, std::string const& reason) {
    reportLine(what + path + ": " + reason);
}

bool hasAtoms(Protein::Protein const& protein) {
    for (auto const& chain : protein.getChains())
        for (auto const& residue : chain.second->getResidues())
            if (!residue->isMissing()) return true;
    return false;
}

// An mmCIF file opens with its data block; only the first few bytes are read, whatever the file holds.
bool looksLikeMmCif(std::string const& path) {
    std::ifstream in(path, std::ios::binary);
    std::string start(5, '\0');
    in >> std::ws;
    in.read(&start[0], static_cast<std::streamsize>(start.size()));
    return in && start == "data_";
}

// An empty result must not pass for a success.
void reportNoAtoms(std::string const& path, bool leftAsItWas) {
    std::string line = "Warning: no atoms read from " + path;
    if (leftAsItWas) line += ", so the file was left as it was";
    if (looksLikeMmCif(path))
        line += ": the file looks like mmCIF, but this program reads PDB format; gemmi convert turns mmCIF into PDB "
                "(gemmi convert in.cif out.pdb)";
    reportLine(line);
}

// Each factory failure ends the run with its own message.
template <typename Part>
std::unique_ptr<Part> create(std::unique_ptr<Part> (Scheme::Scheme::*factory)(Argument::Arguments const&) const,
                             Scheme::Scheme const& scheme, Argument::Arguments const& arguments,
                             char const* message) {
    try {
        return (scheme.*factory)(arguments);
    } catch (std::exception const& e) {
        throw std::runtime_error(message + std::string(e.what()));
    }
}

} // namespace

bool Workflow::run(Scheme::Scheme const& scheme, std::string const& inputPath, std::string const& outputPath,
                   Argument::Arguments const& arguments) const {
    auto parser = create(&Scheme::Scheme::parser, scheme, arguments, "Error creating parser: ");
    auto classifier = create(&Scheme::Scheme::classifier, scheme, arguments, "Error creating classifier: ");
    auto writer = create(&Scheme::Scheme::writer, scheme, arguments, "Error creating writer: ");

    bool done = false;
    if (Tools::File::isDirectory(inputPath)) {
        std::cout << std::endl;
        Tools::File::Kind const output = Tools::File::kind(outputPath);
        if (output == Tools::File::Kind::Unreadable)
            throw std::runtime_error("Error: The output directory " + outputPath + " does not exist.");
        if (output != Tools::File::Kind::Directory)
            throw std::runtime_error("Error: The input path is a directory but the output path is a file.");
        done = runDirectory(*parser, *classifier, *writer, inputPath, outputPath, ".pdb");
    } else {
        std::string outputFilePath = outputPath;
        bool const intoDirectory = Tools::File::isDirectory(outputPath);
        if (intoDirectory) outputFilePath += inputPath.substr(inputPath.rfind('/') + 1);
        // An output named after its input was not named by the user, as in a directory run: no named pipe.
        std::optional<Tools::AtomicFile::RegularTargetsOnly> regularTargets;
        if (intoDirectory) regularTargets.emplace();
        std::cout << "Classifying (1)" << std::endl;
        showProgressBar(0.0f);
        // The run's one input, on which no script or report may land either.
        Tools::AtomicFile::Irreplaceable::Run const inputs({inputPath});
        done = runFile(*parser, *classifier, *writer, inputPath, outputFilePath);
        showProgressBar(1.0f);
        std::cout << std::endl;
    }

    // Freed in the order of creation.
    parser.reset();
    classifier.reset();
    writer.reset();
    return done;
}

bool Workflow::runDirectory(Scheme::Parser const& parser, Scheme::Classifier const& classifier,
                            Scheme::Writer const& writer, std::string const& inputDirectory,
                            std::string const& outputDirectory, std::string const& extension) const {
    std::vector<std::string> files;
    Tools::File::listFiles(files, inputDirectory, extension);
    std::size_t const total = files.size();
    std::cout << "Classifying (" << total << ")" << std::endl;
    showProgressBar(0.0f);

    // Draw about a hundred times at most, and always at the last file.
    std::size_t const drawEvery = total / 100 + 1;
    std::size_t finished = 0;
    std::size_t drawn = 0;
    std::vector<std::string> inputs;
    for (std::string const& name : files) inputs.push_back(inputDirectory + name);
    Tools::AtomicFile::Irreplaceable::Run const run(inputs);
    // Only regular files are read: opening a named pipe waits for a writer that may never come, and a directory
    // reads as nothing. An entry whose status cannot be read is left to runFile, which reports it.
    std::vector<Tools::File::Kind> kinds;
    std::vector<std::vector<std::string>> outputs(total);
    for (std::size_t i = 0; i < total; ++i) {
        kinds.push_back(Tools::File::kind(inputs[i]));
        if (kinds[i] == Tools::File::Kind::RegularFile) outputs[i] = writer.targets(outputDirectory + files[i]);
    }
    // Judged before any file is written, so that the order in which the threads write them decides nothing.
    Tools::RunOutputs const shared(inputs, outputs);
    // No output of a directory run was named by the user: a named pipe among them is refused, never waited for.
    Tools::AtomicFile::RegularTargetsOnly const regularTargets;
    // A thread without a file to work on would only cost its start.
    std::size_t const threads = std::min<std::size_t>(omp_get_max_threads(), std::max<std::size_t>(total, 1));
    bool allDone = true;
#pragma omp parallel for schedule(dynamic, 1) num_threads(static_cast<int>(threads)) reduction(&& : allDone)
    for (std::size_t i = 0; i < total; ++i) {
        std::string const& input = inputs[i];
        Tools::File::Kind const kind = kinds[i];
        bool done = false;
        if (kind == Tools::File::Kind::Directory)
            reportFailure("Error reading protein file ", input,
                          std::make_error_code(std::errc::is_a_directory).message());
        else if (kind == Tools::File::Kind::Other)
            reportFailure("Error reading protein file ", input, "Not a regular file");
        else
            done = runFile(parser, classifier, writer, input, outputDirectory + files[i]);
        allDone = allDone && done;
        std::size_t count;
#pragma omp critical(increaseCounter)
        count = ++finished;
        if (count == total || count % drawEvery == 0) {
            // Threads reach this point in any order; a count below one already drawn would move the bar back,
            // and could leave it short of 100 percent at the end.
#pragma omp critical(ProgressBarShow)
            if (count > drawn) {
                drawn = count;
                printProgressBar(static_cast<float>(count) / static_cast<float>(total));
            }
        }
    }
    std::cout << std::endl;
    return allDone;
}

bool Workflow::runFile(Scheme::Parser const& parser, Scheme::Classifier const& classifier,
                       Scheme::Writer const& writer, std::string const& inputPath,
                       std::string const& outputPath) const {
    int const readable = ::open(inputPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (readable < 0) {
        // Only a file that is not there is not found; any other reason, such as a permission, is named.
        int const error = errno;
        if (error == ENOENT) std::cerr << "Input file not found at " + inputPath + "\n" << std::flush;
        else reportFailure("Error reading protein file ", inputPath, std::strerror(error));
        return false;
    }
    ::close(readable);

    std::unique_ptr<Protein::Protein> protein;
    try {
        protein = parser.parse(inputPath);
    } catch (std::exception const& e) {
        reportFailure("Error reading protein file ", inputPath, e.what());
        return false;
    }
    if (!protein) return true;
    for (std::string const& warning : protein->getWarnings()) reportLine("Warning: " + warning);
    if (!hasAtoms(*protein)) {
        // Nothing read is nothing to replace the user's file with (mmCIF, or a compressed file under a PDB name):
        // the empty result is written only where it replaces no input.
        bool const inPlace = Tools::File::isSameFile(inputPath, outputPath);
        reportNoAtoms(inputPath, inPlace);
        if (inPlace) return true;
    }

    try {
        classifier.classify(*protein);
    } catch (std::exception const& e) {
        reportFailure("Error during classification of ", inputPath, e.what());
        return false;
    }

    bool written = false;
    try {
        // Earlier outputs can be made again, the input cannot: only a result that replaces it waits for the disk.
        Tools::AtomicFile::Irreplaceable const input(inputPath);
        if (Tools::AtomicFile::Irreplaceable::Run::isOtherInput(outputPath))
            throw std::runtime_error("The output would replace another input file");
        std::string const shared = Tools::RunOutputs::refusal(outputPath, "output");
        if (!shared.empty()) throw std::runtime_error(shared);
        writer.write(outputPath, *protein);
        written = true;
    } catch (Tools::FileErrors const& e) {
        for (Tools::FileError const& error : e.getErrors())
            reportFailure("Error writing protein file ", error.getPath(), error.what());
    } catch (Tools::FileError const& e) {
        reportFailure("Error writing protein file ", e.getPath(), e.what());
    } catch (std::exception const& e) {
        reportFailure("Error writing protein file ", outputPath, e.what());
    }
    for (std::string const& warning : Tools::AtomicFile::takeWarnings()) reportLine("Warning: " + warning);
    return written;
}

} // namespace Workflow
