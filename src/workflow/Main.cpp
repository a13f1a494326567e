#include "workflow/Main.h"

#include <omp.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "argument/Arguments.h"
#include "tools/AtomicFile.h"
#include "tools/File.h"
#include "tools/Timer.h"
#include "workflow/Workflow.h"

namespace Workflow {

namespace {

// Far more than the cores of any machine the program runs on, and few enough that the OpenMP runtime can start
// them all: beyond some ten thousand threads it aborts or crashes.
constexpr unsigned long maxThreads = 1024;

// A positive whole number up to maxThreads in decimal, octal (leading 0) or hexadecimal (0x); anything else, such
// as a forgotten count that leaves a path in its place, is rejected with std::invalid_argument rather than handed to
// the runtime.
int readThreadCount(std::string const& text) {
    errno = 0;
    char* end = nullptr;
    unsigned long const value = std::strtoul(text.c_str(), &end, 0);
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0])) || *end != '\0' || value == 0)
        throw std::invalid_argument("Invalid number of threads: " + text + ".");
    if (errno == ERANGE || value > maxThreads)
        throw std::invalid_argument("Too many threads: " + text + " (at most " + std::to_string(maxThreads) + ").");
    return static_cast<int>(value);
}

} // namespace

int main(Scheme::Scheme const& scheme, int argc, char** argv) {
    Argument::Known known = scheme.known();
    known.flags.insert("help");
    std::unique_ptr<Argument::Arguments> arguments;
    try {
        arguments = std::make_unique<Argument::Arguments>(argc, argv, false, &known);
    } catch (std::exception const& e) {
        std::cerr << "Error parsing arguments: " << e.what() << std::endl;
        return 2;
    }

    if (arguments->hasFlag("help")) {
        scheme.usage();
        return 0;
    }

    std::vector<std::string> const& items = arguments->getArguments();
    if (items.size() != 3 && items.size() != 4) {
        std::cerr << "Unsupported number arguments. Type --help for help." << std::endl;
        return 1;
    }
    int threads = 0;
    try {
        threads = readThreadCount(items.back());
    } catch (std::invalid_argument const& e) {
        std::cerr << "Error parsing arguments: " << e.what() << std::endl;
        return 2;
    }

    Tools::Timer const timer(true);
    std::cout << "Initializing" << std::endl;
    bool done = false;
    try {
        Tools::AtomicFile::SignalCleanup const cleanup;
        std::string const inputPath = Tools::File::getAbsolutePath(items[1]);
        // A single path is both input and output: the result replaces the input.
        std::string const outputPath = items.size() == 3 ? inputPath : Tools::File::getAbsolutePath(items[2]);
        omp_set_num_threads(threads);
        done = Workflow().run(scheme, inputPath, outputPath, *arguments);
    } catch (std::exception const& e) {
        std::cerr << e.what() << std::endl;
        return 1;
    }

    std::cout << std::endl << "Finished after ";
    timer.getTime(std::cout, timer.getElapsedTime()) << std::endl;
    return done ? 0 : 3;
}

} // namespace Workflow
