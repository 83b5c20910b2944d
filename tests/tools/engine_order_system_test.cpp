/*
 * Runs the `engine-order` tool as a process on small source trees in a temporary folder, and
 * checks its exit status and what it prints. `SmallEngine` writes a tree that the tool must
 * accept. The second test spoils one file of such a tree for each case and expects status 1 with
 * the fault named.
 */
#include <gmock/gmock.h>

#include "support/process.h"

namespace parvola {
namespace {

using testing::HasSubstr;

const std::filesystem::path kCheck = buildFolder().parent_path().parent_path() / "tools/engine-order";

/// A small source tree whose engine stands in order, with game code beside it.
struct SmallEngine {
    // Each file includes only from its own level or below: base, services, widgets, window, then
    // `engine.h` on top.
    TempFolder sources;

    SmallEngine() {
        sources.write("engine/base/owned.h", "#pragma once\n#include <memory>\n");
        // The same header twice, by its full path and relative to this file's folder; both must
        // resolve to `engine/base`.
        sources.write("engine/services/store.h", "#include \"engine/base/owned.h\"\n#include \"../base/owned.h\"\n");
        // A header beside the file and two from outside the tree, none of which may be reported.
        sources.write("engine/services/store.cpp", "#include \"store.h\"\n#include <vector>\n#include <sqlite3.h>\n");
        sources.write("engine/widgets/label.h", "#include \"engine/services/store.h\"\n");
        sources.write("engine/window/window.h", "#  include <engine/widgets/label.h>\n");
        sources.write("engine/engine.h", "#include \"engine/window/window.h\"\n");
        sources.write("engine/engine.cpp", "#include \"engine/engine.h\"\n#include \"widgets/label.h\"\n");
        // Code outside `engine` may include the engine; only the other direction is a fault.
        sources.write("kit/palette.h", "#include \"engine/engine.h\"\n");
    }

    /// The check's exit status and what it printed.
    std::pair<int, std::string> check() const {
        Process tool{{kCheck, sources.path()}};
        const int status = tool.waitForExit();
        return {status, tool.output()};
    }
};

TEST(EngineOrder, AnEngineInOrderPassesAndSoDoesTheGames) {
    // A pass is silent: the output must be empty as well as the status 0.
    EXPECT_EQ(SmallEngine{}.check(), std::pair(0, std::string{}));
    Process real{{kCheck}};
    EXPECT_EQ(real.waitForExit(), 0) << real.output();
}

// Each include is judged by the file that it names, however it is written.
TEST(EngineOrder, AnIncludeFromAboveOrOfTheGameIsCaughtInEachForm) {
    // From `engine/services`, `../widgets/label.h` names `engine/widgets/label.h`, which stands
    // higher. In the last case the include is harmless and the folder `engine/sound` is itself the
    // fault.
    const struct {
        const char* file;
        const char* line;
        const char* fault;
    } cases[]{
        {"engine/services/audio.cpp", "#include \"../widgets/label.h\"",
         "engine/services/audio.cpp:2 includes engine/widgets/label.h, above engine/services"},
        {"engine/services/audio.cpp", "#include \"engine/services/../widgets/label.h\"",
         "audio.cpp:2 includes engine/widgets/label.h"},
        {"engine/services/audio.cpp", "#include <engine/widgets/label.h>",
         "audio.cpp:2 includes engine/widgets/label.h"},
        {"engine/services/audio.cpp", "#include  \"engine/widgets/label.h\"",
         "audio.cpp:2 includes engine/widgets/label.h"},
        {"engine/services/audio.cpp", "\t# include\t\"engine/engine.h\"", "audio.cpp:2 includes engine/engine.h"},
        {"engine/base/owned.cpp", "#include \"kit/palette.h\"",
         "engine/base/owned.cpp:2 includes kit/palette.h, which is the game's"},
        {"engine/engine.cpp", "#include <kit/palette.h>",
         "engine/engine.cpp:2 includes kit/palette.h, which is the game's"},
        {"engine/sound/player.h", "#include <vector>", "engine/sound has no place in the engine's order"},
    };
    for (const auto& [file, line, fault] : cases) {
        // A fresh tree for each case, so that an earlier fault cannot account for a later report.
        const SmallEngine engine;
        const std::string before = engine.sources.read(file);
        engine.sources.write(
            file, (before.empty() ? "#pragma once\n" : before.substr(0, before.find('\n') + 1)) + line + "\n");
        const auto [status, output] = engine.check();
        EXPECT_EQ(status, 1) << line;
        EXPECT_THAT(output, HasSubstr(fault)) << line;
    }
}

}  // namespace
}  // namespace parvola
