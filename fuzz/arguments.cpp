// A command line through the program's front door: argument parsing, help, the item count, the thread count
// and path normalisation, up to the point where the scheme is asked for its parts. The input holds the items
// after the program path, separated by zero bytes.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "argument/Arguments.h"
#include "workflow/Main.h"

namespace {

// Asks for every flag and option the real scheme reads, then refuses to build anything, so that no file is read
// or written.
class RefusingScheme : public Workflow::Scheme::Scheme {
public:
    std::unique_ptr<Workflow::Scheme::Parser> parser(Argument::Arguments const& arguments) const override {
        arguments.hasFlag("input-hydrogens");
        arguments.getOption('e', ".");
        throw std::runtime_error("not built while fuzzing");
    }
    std::unique_ptr<Workflow::Scheme::Classifier> classifier(Argument::Arguments const&) const override {
        throw std::runtime_error("not built while fuzzing");
    }
    std::unique_ptr<Workflow::Scheme::Writer> writer(Argument::Arguments const&) const override {
        throw std::runtime_error("not built while fuzzing");
    }
    void usage() const override { std::cout << "usage" << std::endl; }
    Argument::Known known() const override { return {{"input-hydrogens"}, {'e'}}; }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::silenceStreams();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, std::size_t size) {
    std::vector<std::string> items{"varn"};
    std::string item;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            items.push_back(item);
            item.clear();
        } else {
            item += static_cast<char>(data[i]);
        }
    }
    if (size > 0) items.push_back(item);

    std::vector<char*> argv;
    for (std::string& each : items) argv.push_back(each.data());
    argv.push_back(nullptr);
    int const status = Workflow::main(RefusingScheme(), static_cast<int>(items.size()), argv.data());
    if (status < 0 || status > 2) __builtin_trap();

    // The string form splits at white space instead.
    try {
        Argument::Arguments const line(std::string(reinterpret_cast<char const*>(data), size));
        line.getOption('e', "");
    } catch (std::exception const&) {
    }
    return 0;
}
