#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string_view>
#include <thread>
#include <utility>

#include "support/process.h"

namespace parvola {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

const fs::path kSourceFolder = buildFolder().parent_path().parent_path();
constexpr auto kTitleShown = "Orbelin : MainScreen";

std::string contentOf(const fs::path& file) {
    std::ifstream in{file, std::ios::binary};
    return {std::istreambuf_iterator<char>{in}, {}};
}

/// The width and height that a PNG's header gives.
std::pair<int, int> pngSize(const fs::path& file) {
    const std::string bytes = contentOf(file);
    const auto word = [&](std::size_t at) {
        return static_cast<unsigned char>(bytes.at(at)) << 24 | static_cast<unsigned char>(bytes.at(at + 1)) << 16 |
               static_cast<unsigned char>(bytes.at(at + 2)) << 8 | static_cast<unsigned char>(bytes.at(at + 3));
    };
    return {word(16), word(20)};
}

/// Runs an installed program from the root folder up to its title, and ends it.
void expectToReachTheTitle(const fs::path& program) {
    const TempFolder data;
    Process game{{program, "--verbose", "--data-dir", data.path()}, {"SDL_VIDEODRIVER=offscreen"}};
    ASSERT_TRUE(game.waitForOutput(kTitleShown)) << game.output();
    game.signal(SIGTERM);
    EXPECT_EQ(game.waitForExit(), 0);
    EXPECT_THAT(game.output(), Not(HasSubstr("warning")));
}

/// The menu entry passes the desktops' own check, and starts the program by its whole path.
void expectAValidMenuEntry(const fs::path& entry, const fs::path& program) {
    Process validate{{"desktop-file-validate", entry}};
    EXPECT_EQ(validate.waitForExit(), 0) << validate.output();
    EXPECT_EQ(validate.output(), "");
    EXPECT_THAT(contentOf(entry),
                AllOf(HasSubstr("\nExec=" + program.string() + "\n"), HasSubstr("\nIcon=parvola\n"),
                      HasSubstr("\nCategories=Game;Simulation;\n"), HasSubstr("\nStartupWMClass=parvola\n")));
}

/// The command that a menu entry's Exec= line starts, read as a launcher reads it: first the value's escapes, then the
/// quoting into words, then the doubled percent signs. A field code is kept as <%x>.
std::vector<std::string> commandOf(const std::string& entry) {
    const std::size_t start = entry.find("\nExec=") + 6;
    const std::string value = entry.substr(start, entry.find('\n', start) - start);
    std::string line;
    for (std::size_t at = 0; at < value.size(); ++at) {
        if (value[at] != '\\' || at + 1 == value.size()) {
            line += value[at];
            continue;
        }
        const char escaped = value[++at];
        line += escaped == 's' ? ' ' : escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped == 'r' ? '\r' : escaped;
    }
    std::vector<std::string> words;
    std::optional<std::string> word;
    bool quoted = false;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char letter = line[at];
        const char next = at + 1 < line.size() ? line[at + 1] : '\0';
        if (!quoted && letter == ' ') {
            if (word) words.push_back(*std::exchange(word, std::nullopt));
            continue;
        }
        if (!word) word.emplace();
        if (letter == '"') {
            quoted = !quoted;
        } else if (quoted && letter == '\\' && next != '\0' &&
                   std::string_view{"\"`$\\"}.find(next) != std::string_view::npos) {
            *word += line[++at];
        } else if (letter == '%') {
            *word += next == '%' ? "%" : fmt::format("<%{}>", next);
            ++at;
        } else {
            *word += letter;
        }
    }
    if (word) words.push_back(*word);
    return words;
}

// A prefix that holds a space, a percent sign or quotes still gives a menu entry that starts the installed program.
TEST(Packaging, TheMenuEntryStartsTheProgramUnderAPrefixOfAnyName) {
    const struct {
        const char* prefix;
        bool glibReadsIt;
    } cases[]{{"my games", true}, {"games%f", false}, {"say \"cheese\" to `date` and $HOME's (friends)", true}};
    for (const auto& [name, glibReadsIt] : cases) {
        const TempFolder folder;
        const fs::path prefix = folder / name;
        Process install{{"cmake", "--install", buildFolder(), "--prefix", prefix}};
        ASSERT_EQ(install.waitForExit(), 0) << install.output();
        const fs::path entry = prefix / "share/applications/parvola.desktop";
        Process validate{{"desktop-file-validate", entry}};
        EXPECT_EQ(validate.waitForExit(), 0) << validate.output();
        EXPECT_EQ(validate.output(), "") << name;
        EXPECT_THAT(commandOf(contentOf(entry)), testing::ElementsAre((prefix / "bin/parvola").string())) << name;

        // GLib's launcher looks for the program by the command's first word before it expands the doubled percent
        // sign, so a GLib desktop refuses a prefix with a % in it.
        if (!glibReadsIt) continue;
        std::ofstream{prefix / "bin/parvola"}
            << "#!/bin/sh\nprintf %s \"$0\" >\"$0.up\" && mv \"$0.up\" \"$0.started\"\n";
        Process launch{{"gio", "launch", entry}};
        EXPECT_EQ(launch.waitForExit(), 0) << launch.output();
        const fs::path started = prefix / "bin/parvola.started";
        for (int wait = 0; wait < 1000 && !fs::exists(started); ++wait) std::this_thread::sleep_for(10ms);
        EXPECT_EQ(contentOf(started), (prefix / "bin/parvola").string()) << name;
    }
}

TEST(Packaging, InstallsUnderAPrefixApartFromTheSaveWithItsMenuEntryAndIcons) {
    const TempFolder prefix;
    Process install{{"cmake", "--install", buildFolder(), "--prefix", prefix.path()}};
    ASSERT_EQ(install.waitForExit(), 0) << install.output();

    for (const char* file :
         {"bin/parvola", "share/games/parvola/Multilanguage.plist", "share/games/parvola/Arial Rounded MT Bold.ttf",
          "share/games/parvola/MS_title.png", "share/games/parvola/parvola_icon.png",
          "share/applications/parvola.desktop", "share/man/man6/parvola.6"}) {
        EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
    }
    // The save's folder under a user's prefix is share/parvola: nothing of the install goes there.
    EXPECT_FALSE(fs::exists(prefix / "share/parvola"));
    EXPECT_FALSE(fs::exists(prefix / "bin/resources"));
    EXPECT_EQ(fs::exists(prefix / "lib/parvola/libparvola.so"), fs::exists(buildFolder() / "libparvola.so"));
    EXPECT_FALSE(fs::exists(prefix / "lib/libparvola.so"));

    for (const int size : {48, 64, 128, 256}) {
        const fs::path icon = prefix / fmt::format("share/icons/hicolor/{0}x{0}/apps/parvola.png", size);
        ASSERT_TRUE(fs::is_regular_file(icon)) << icon;
        EXPECT_EQ(pngSize(icon), std::pair(size, size));
    }
    EXPECT_THAT(
        contentOf(prefix / "share/icons/hicolor/scalable/apps/parvola.svg"),
        AllOf(HasSubstr("<svg"), HasSubstr("viewBox="), HasSubstr("parvola_icon.png"), Not(HasSubstr("MS_Play"))));
    EXPECT_FALSE(fs::exists(prefix / "share/games/parvola/parvola_icon-48.png"));

    // The fonts' licences go with the fonts.
    for (const char* face : {"Comic Neue", "Dosis", "Quicksand"}) {
        EXPECT_THAT(contentOf(prefix / fmt::format("share/games/parvola/Licence of {}.txt", face)),
                    AllOf(HasSubstr("OFL-1.1\n"), HasSubstr("PERMISSION & CONDITIONS")))
            << face;
    }
    EXPECT_THAT(contentOf(prefix / "share/games/parvola/Licence of DejaVu.txt"), HasSubstr("Bitstream Vera"));

    expectAValidMenuEntry(prefix / "share/applications/parvola.desktop", prefix / "bin/parvola");
    expectToReachTheTitle(prefix / "bin/parvola");
}

/// Each option that a usage text (`--help`, or a manual page's OPTIONS) lists, as its names and argument, then what it
/// does; "-h, --help" and "-h,--help" alike give "-h,--help".
std::vector<std::pair<std::string, std::string>> optionsIn(const std::string& text) {
    static const std::regex kOption{R"(^ +(-[^ ,\n]+(?:, ?-[^ ,\n]+)*(?: [A-Z]+)?)(?:  +|\n +)([^ ].*)$)",
                                    std::regex::multiline};
    std::vector<std::pair<std::string, std::string>> options;
    for (std::sregex_iterator found{text.begin(), text.end(), kOption}, end; found != end; ++found) {
        options.emplace_back(std::regex_replace((*found)[1].str(), std::regex{", "}, ","), (*found)[2]);
    }
    return options;
}

// The manual page reads without a warning, and lists the options that the program's own help lists, in its words.
TEST(Packaging, TheManualPageListsTheOptionsOfTheHelp) {
    const TempFolder prefix;
    Process install{{"cmake", "--install", buildFolder(), "--prefix", prefix.path()}};
    ASSERT_EQ(install.waitForExit(), 0) << install.output();
    const fs::path page = prefix / "share/man/man6/parvola.6";

    Process check{{"man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", page}};
    EXPECT_EQ(check.waitForExit(), 0) << check.output();
    EXPECT_THAT(check.output(), Not(HasSubstr("warning")));
    Process read{{"man", "-l", "-P", "cat", page}, {"MANWIDTH=250"}};
    ASSERT_EQ(read.waitForExit(), 0) << read.output();
    const std::string text = read.output();
    std::smatch section;
    ASSERT_TRUE(std::regex_search(text, section, std::regex{"\nOPTIONS\n((?: .*\n|\n)*)"})) << text;
    Process version{{prefix / "bin/parvola", "--version"}};
    ASSERT_EQ(version.waitForExit(), 0) << version.output();
    EXPECT_THAT(text, AllOf(HasSubstr("parvola - run four dessert shops against the clock"),
                            HasSubstr(version.output().substr(0, version.output().find('\n')))));

    Process help{{prefix / "bin/parvola", "--help"}};
    ASSERT_EQ(help.waitForExit(), 0) << help.output();
    ASSERT_THAT(optionsIn(help.output()), testing::SizeIs(testing::Ge(5))) << help.output();
    EXPECT_EQ(optionsIn(section[1]), optionsIn(help.output()));
}

// A copy whose resources are gone names every folder that it looked in, and says what to do.
TEST(Packaging, AnInstalledCopyWithoutItsResourcesSaysWhereItLookedAndToInstallAgain) {
    const TempFolder prefix;
    Process install{{"cmake", "--install", buildFolder(), "--prefix", prefix.path()}};
    ASSERT_EQ(install.waitForExit(), 0) << install.output();
    fs::remove_all(prefix / "share/games/parvola");

    Process program{{prefix / "bin/parvola", "--data-dir", prefix.path()}, {"SDL_VIDEODRIVER=offscreen"}};
    EXPECT_EQ(program.waitForExit(), 1);
    EXPECT_THAT(program.output(), AllOf(HasSubstr((prefix / "bin/resources").string()),
                                        HasSubstr((prefix / "share/games/parvola").string()),
                                        HasSubstr("install the game again"), Not(HasSubstr("./dev"))));
}

TEST(Packaging, TheProgramsNameNoFolderOfTheirBuild) {
    for (const char* product : {"parvola", "libparvola.so"}) {
        if (!fs::exists(buildFolder() / product)) continue;
        const std::string binary = contentOf(buildFolder() / product);
        EXPECT_EQ(binary.find(kSourceFolder.string() + "/"), std::string::npos) << product;
    }
}

/// What lies under a folder, a folder's name ending in /.
std::vector<std::string> everythingIn(const fs::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        found.push_back(fs::relative(entry.path(), folder).string() + (entry.is_directory() ? "/" : ""));
    }
    std::ranges::sort(found);
    return found;
}

// What ./dev install puts under a prefix, ./dev uninstall takes away with the folders that it made, and nothing else.
TEST(Packaging, UninstallingRemovesWhatTheInstallPutThereAndLeavesTheSave) {
    const TempFolder prefix;
    prefix.write("share/parvola/save.db", "the player's save");
    prefix.write("bin/another-program", "#!/bin/sh\n");

    Process install{{kSourceFolder / "tools/prefix-install", "add", buildFolder(), prefix.path()}};
    ASSERT_EQ(install.waitForExit(), 0) << install.output();
    ASSERT_TRUE(fs::exists(prefix / "bin/parvola"));
    ASSERT_TRUE(fs::exists(prefix / "share/icons/hicolor/48x48/apps/parvola.png"));

    Process uninstall{{kSourceFolder / "dev", "uninstall", prefix.path()}};
    ASSERT_EQ(uninstall.waitForExit(), 0) << uninstall.output();
    EXPECT_THAT(everythingIn(prefix.path()), testing::ElementsAre("bin/", "bin/another-program", "share/",
                                                                  "share/parvola/", "share/parvola/save.db"));
    EXPECT_EQ(prefix.read("share/parvola/save.db"), "the player's save");

    Process again{{kSourceFolder / "dev", "uninstall", prefix.path()}};
    EXPECT_EQ(again.waitForExit(), 1);
    EXPECT_THAT(again.output(), HasSubstr("Nothing of the game is installed under"));
}

/// The install tool alone, as in a checkout whose build is gone.
struct BareInstallTool {
    TempFolder checkout;
    fs::path tool = checkout / "tools/prefix-install";

    BareInstallTool() {
        fs::create_directories(tool.parent_path());
        fs::copy_file(kSourceFolder / "tools/prefix-install", tool);
    }
};

// The record lies with what was installed: with the build gone, uninstalling takes away what every install put there,
// a file that only an earlier version shipped among them, and the folders that they made, the prefix and its parent.
TEST(Packaging, UninstallingNeedsNoBuildAndTakesWhatEachInstallPutThere) {
    const TempFolder folder;
    const fs::path prefix = folder / "opt/parvola";
    // An earlier version of the game, which shipped a file and a folder that this one does not.
    const TempFolder older;
    older.write("NEWS", "what is new");
    older.write("cmake_install.cmake", fmt::format(R"(
        file(INSTALL DESTINATION "${{CMAKE_INSTALL_PREFIX}}/share/doc/parvola" TYPE FILE FILES "{0}/NEWS")
        file(INSTALL DESTINATION "${{CMAKE_INSTALL_PREFIX}}/share/games/parvola" TYPE FILE FILES "{0}/NEWS"))",
                                                   older.path().string()));
    for (const fs::path& build : {older.path(), buildFolder()}) {
        Process install{{kSourceFolder / "tools/prefix-install", "add", build, prefix}};
        ASSERT_EQ(install.waitForExit(), 0) << install.output();
    }
    ASSERT_TRUE(fs::exists(prefix / "share/doc/parvola/NEWS"));
    ASSERT_TRUE(fs::exists(prefix / "bin/parvola"));

    // A record that names a file outside the prefix does not reach it.
    folder.write("the player's.txt", "not the game's");
    std::ofstream{prefix / "share/games/parvola/install-record", std::ios::app} << "../../the player's.txt\n";

    const BareInstallTool bare;
    Process uninstall{{bare.tool, "remove", prefix}};
    ASSERT_EQ(uninstall.waitForExit(), 0) << uninstall.output();
    EXPECT_THAT(everythingIn(folder.path()), testing::ElementsAre("the player's.txt"));
}

// An install that stops halfway (here a file stands where the icons' folder should be) has recorded what it copied.
TEST(Packaging, UninstallingTakesAwayWhatAnInstallThatFailedHalfwayCopied) {
    const TempFolder prefix;
    prefix.write("share/parvola/save.db", "the player's save");
    prefix.write("share/icons", "in the way");

    Process install{{kSourceFolder / "tools/prefix-install", "add", buildFolder(), prefix.path()}};
    ASSERT_NE(install.waitForExit(), 0) << install.output();
    ASSERT_TRUE(fs::exists(prefix / "bin/parvola"));
    ASSERT_TRUE(fs::exists(prefix / "share/games/parvola/MS_title.png"));

    const BareInstallTool bare;
    Process uninstall{{bare.tool, "remove", prefix.path()}};
    ASSERT_EQ(uninstall.waitForExit(), 0) << uninstall.output();
    EXPECT_THAT(everythingIn(prefix.path()),
                testing::ElementsAre("share/", "share/icons", "share/parvola/", "share/parvola/save.db"));
}

// A packager's relative folder for the Java host's library lies under the prefix, as the GNU install folders do, even
// given without a type on the command line of a CMake run from elsewhere (here the root folder).
TEST(Packaging, ARelativeFolderForTheJavaLibraryLiesUnderThePrefix) {
    if (!fs::exists(buildFolder() / "libparvola.so")) GTEST_SKIP() << "built without the Java host's library";
    const TempFolder build;
    Process configure{{"cmake", "-S", kSourceFolder, "-B", build.path(), "-G", "Ninja", "-DPARVOLA_TESTS=OFF",
                       "-DPARVOLA_INSTALL_JNIDIR=lib/jni"}};
    ASSERT_EQ(configure.waitForExit(), 0) << configure.output();
    const auto lineWith = [](const std::string& text, const std::string& part) {
        const std::size_t at = text.rfind('\n', text.find(part)) + 1;
        return text.substr(at, text.find('\n', at) - at);
    };
    EXPECT_EQ(lineWith(contentOf(build / "CMakeCache.txt"), "PARVOLA_INSTALL_JNIDIR:"),
              "PARVOLA_INSTALL_JNIDIR:PATH=lib/jni");
    EXPECT_THAT(lineWith(contentOf(build / "src/cmake_install.cmake"), "TYPE SHARED_LIBRARY"),
                HasSubstr("DESTINATION \"${CMAKE_INSTALL_PREFIX}/lib/jni\""));
}

/// Fills a folder with links to every program on the machine but these.
void linkProgramsBut(std::initializer_list<std::string> programs, const TempFolder& folder) {
    for (const auto& entry : fs::directory_iterator("/usr/bin")) {
        const std::string name = entry.path().filename();
        if (std::ranges::find(programs, name) == programs.end()) fs::create_symlink(entry.path(), folder / name);
    }
}

// A packager builds with a compiler, CMake and Ninja alone, with the flags of the distribution and without the tests
// or a JDK, lays the game out as Debian lays out games, and the installed program runs.
TEST(Packaging, APlainReleaseBuildWithThePackagersFlagsInstallsInDebiansGamesLayout) {
    const TempFolder build;
    const TempFolder package;
    const TempFolder tools;
    linkProgramsBut({"mold", "ld.mold", "ccache"}, tools);
    const Process::Words environment{"PATH=" + tools.path().string(), "LDFLAGS=-Wl,-z,relro -Wl,-z,now"};

    Process configure{{"cmake", "-S", kSourceFolder, "-B", build.path(), "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
                       "-DCMAKE_INSTALL_PREFIX=/usr", "-DCMAKE_INSTALL_BINDIR=games",
                       "-DCMAKE_INSTALL_DATADIR=share/games", "-DPARVOLA_TESTS=OFF", "-DPARVOLA_JAVA=OFF",
                       "-DCMAKE_DISABLE_FIND_PACKAGE_JNI=ON", "-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON"},
                      environment};
    ASSERT_EQ(configure.waitForExit(), 0) << configure.output();
    Process targets{{"ninja", "-C", build.path(), "-t", "targets", "all"}};
    ASSERT_EQ(targets.waitForExit(), 0) << targets.output();
    EXPECT_THAT(targets.output(), AllOf(HasSubstr("\nparvola: "), Not(HasSubstr("libparvola.so")),
                                        Not(HasSubstr("parvola_tests")), Not(HasSubstr("java"))));
    // Both are in by default.
    EXPECT_THAT(contentOf(buildFolder() / "CMakeCache.txt"),
                AllOf(HasSubstr("PARVOLA_TESTS:BOOL=ON"), HasSubstr("PARVOLA_JAVA:BOOL=ON")));

    Process compile{{"cmake", "--build", build.path()}, environment};
    ASSERT_EQ(compile.waitForExit(std::chrono::minutes{12}), 0) << compile.output();
    // The sources build at -O3 without a warning, so that -Werror can stay on for ./dev and CI.
    EXPECT_THAT(compile.output(), Not(HasSubstr("warning:")));
    EXPECT_THAT(contentOf(build / "CMakeCache.txt"), AllOf(Not(HasSubstr("ccache")), Not(HasSubstr("mold"))));

    // The distribution's linker flags were kept: read back from the program.
    Process elf{{"readelf", "--dynamic", "--program-headers", build / "parvola"}};
    ASSERT_EQ(elf.waitForExit(), 0) << elf.output();
    EXPECT_THAT(elf.output(), AllOf(HasSubstr("GNU_RELRO"), HasSubstr("BIND_NOW")));

    Process install{{"cmake", "--install", build.path()}, {"DESTDIR=" + package.path().string()}};
    ASSERT_EQ(install.waitForExit(), 0) << install.output();
    for (const char* file :
         {"usr/games/parvola", "usr/share/games/parvola/Multilanguage.plist", "usr/share/applications/parvola.desktop",
          "usr/share/icons/hicolor/48x48/apps/parvola.png", "usr/share/icons/hicolor/scalable/apps/parvola.svg"}) {
        EXPECT_TRUE(fs::is_regular_file(package / file)) << file;
    }
    EXPECT_THAT(contentOf(package / "usr/share/applications/parvola.desktop"),
                HasSubstr("\nExec=/usr/games/parvola\n"));
    expectToReachTheTitle(package / "usr/games/parvola");
}

}  // namespace
}  // namespace parvola
