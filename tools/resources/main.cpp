// Turns the text sources in assets/ into the files that the game loads. See assets/README.md.

#include <algorithm>
#include <cstdio>

#include "jobs.h"
#include "support.h"

namespace parvola::tools {
namespace {

Jobs planResources(const fs::path& assets) {
    Jobs all;
    // The slow ones first, so that no core is left with one of them at the end.
    for (const auto plan : {planMusic, planPictures, planSounds, planParticles, planTexts, planFonts}) {
        std::ranges::move(plan(assets), std::back_inserter(all));
    }
    return all;
}

void run(const Words& arguments) {
    const bool contactSheets = arguments.size() == 3 && arguments[2] == "--contact-sheets";
    if (arguments.size() != 2 && !contactSheets) fail("usage: parvola_resources ASSETS OUTPUT [--contact-sheets]");
    if (!fs::is_directory(arguments[0])) fail("there is no folder {}", arguments[0]);

    const Jobs jobs = contactSheets ? planContactSheets(arguments[0]) : planResources(arguments[0]);
    const int made = build(jobs, arguments[1]);
    if (made > 0) fmt::print("{}: made {} of {}\n", fs::path{arguments[1]}.filename().string(), made, jobs.size());
}

}  // namespace
}  // namespace parvola::tools

int main(int argc, char** argv) {
    try {
        parvola::tools::run({argv + 1, argv + argc});
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
