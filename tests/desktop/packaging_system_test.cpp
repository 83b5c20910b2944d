#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <iterator>

#include "support/process.h"

namespace parvola {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

const fs::path kSourceFolder = buildFolder().parent_path().parent_path();

std::string contentOf(const fs::path& file) {
    std::ifstream in{file, std::ios::binary};
    return {std::istreambuf_iterator<char>{in}, {}};
}

TEST(Packaging, InstallsUnderAPrefixWhereTheProgramFindsItsResources) {
    const TempFolder prefix;
    Process install{{"cmake", "--install", buildFolder(), "--prefix", prefix.path()}};
    ASSERT_EQ(install.waitForExit(), 0) << install.output();

    for (const char* file : {"bin/parvola", "share/parvola/Multilanguage.plist",
                             "share/parvola/Arial Rounded MT Bold.ttf", "share/parvola/MS_title.png",
                             "share/applications/parvola.desktop", "share/icons/hicolor/256x256/apps/parvola.png"}) {
        EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
    }
    EXPECT_EQ(fs::exists(prefix / "lib/libparvola.so"), fs::exists(buildFolder() / "libparvola.so"));
    EXPECT_FALSE(fs::exists(prefix / "bin/resources"));
    // The fonts' licences go with the fonts.
    for (const char* face : {"Comic Neue", "Dosis", "Quicksand"}) {
        EXPECT_THAT(contentOf(prefix / fmt::format("share/parvola/Licence of {}.txt", face)),
                    testing::AllOf(HasSubstr("OFL-1.1\n"), HasSubstr("PERMISSION & CONDITIONS")))
            << face;
    }
    EXPECT_THAT(contentOf(prefix / "share/parvola/Licence of DejaVu.txt"), HasSubstr("Bitstream Vera"));
    const std::string entry = contentOf(prefix / "share/applications/parvola.desktop");
    EXPECT_THAT(entry, testing::AllOf(HasSubstr("\nExec=parvola\n"), HasSubstr("\nIcon=parvola\n"),
                                      HasSubstr("\nStartupWMClass=parvola\n")));

    const TempFolder data;
    Process program{{prefix / "bin/parvola", "--verbose", "--data-dir", data.path()}, {"SDL_VIDEODRIVER=offscreen"}};
    ASSERT_TRUE(program.waitForOutput("Orbelin : MainScreen")) << program.output();
    program.signal(SIGTERM);
    EXPECT_EQ(program.waitForExit(), 0);
    EXPECT_THAT(program.output(), Not(HasSubstr("warning")));
}

TEST(Packaging, TheProgramsNameNoFolderOfTheirBuild) {
    for (const char* product : {"parvola", "libparvola.so"}) {
        if (!fs::exists(buildFolder() / product)) continue;
        const std::string binary = contentOf(buildFolder() / product);
        EXPECT_EQ(binary.find(kSourceFolder.string() + "/"), std::string::npos) << product;
    }
}

// A packager can leave the tests out, and build without a JDK; both are in by default.
TEST(Packaging, BuildsWithoutTheTestsAndWithoutAJdk) {
    const TempFolder build;
    Process configure{{"cmake", "-S", kSourceFolder, "-B", build.path(), "-G", "Ninja", "-DPARVOLA_TESTS=OFF",
                       "-DPARVOLA_JAVA=OFF", "-DCMAKE_DISABLE_FIND_PACKAGE_JNI=ON",
                       "-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON"}};
    ASSERT_EQ(configure.waitForExit(), 0) << configure.output();
    Process targets{{"ninja", "-C", build.path(), "-t", "targets", "all"}};
    ASSERT_EQ(targets.waitForExit(), 0) << targets.output();
    EXPECT_THAT(targets.output(), testing::AllOf(HasSubstr("\nparvola: "), Not(HasSubstr("libparvola.so")),
                                                 Not(HasSubstr("parvola_tests")), Not(HasSubstr("java"))));

    const std::string cache = contentOf(buildFolder() / "CMakeCache.txt");
    EXPECT_THAT(cache, testing::AllOf(HasSubstr("PARVOLA_TESTS:BOOL=ON"), HasSubstr("PARVOLA_JAVA:BOOL=ON")));
}

}  // namespace
}  // namespace parvola
