#include "workflow/Main.h"

#include <omp.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "argument/Arguments.h"
#include "tools/File.h"
#include "tools/Timer.h"
#include "workflow/Workflow.h"

namespace Workflow {

namespace {

// A positive whole number in decimal, octal (leading 0) or hexadecimal (0x); anything else, such as a
// forgotten count that leaves a path in its place, is rejected rather than handed to the runtime.
bool readThreadCount(std::string const& text, int& threads) {
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) return false;
    errno = 0;
    char* end = nullptr;
    unsigned long const value = std::strtoul(text.c_str(), &end, 0);
    if (errno == ERANGE || *end != '\0' || value == 0 || value > INT_MAX) return false;
    threads = static_cast<int>(value);
    return true;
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
    if (!readThreadCount(items.back(), threads)) {
        std::cerr << "Error parsing arguments: Invalid number of threads: " << items.back() << "." << std::endl;
        return 2;
    }

    Tools::Timer const timer(true);
    std::cout << "Initializing" << std::endl;
    try {
        std::string const inputPath = Tools::File::getAbsolutePath(items[1]);
        // A single path is both input and output: the result replaces the input.
        std::string const outputPath = items.size() == 3 ? inputPath : Tools::File::getAbsolutePath(items[2]);
        omp_set_num_threads(threads);
        Workflow().run(scheme, inputPath, outputPath, *arguments);
    } catch (std::exception const& e) {
        std::cerr << e.what() << std::endl;
        return 1;
    }

    std::cout << std::endl << "Finished after ";
    timer.getTime(std::cout, timer.getElapsedTime()) << std::endl;
    return 0;
}

} // namespace Workflow
