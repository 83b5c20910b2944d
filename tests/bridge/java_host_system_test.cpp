/*
 * Starts a JVM on a copy of the Java test classes, hands it the built library and a task, and
 * checks what reached the Java side. run() waits for the exit, keeps the whole output in log and
 * returns just the marked lines, so a test reads log after run(), which replaces it at each call.
 * Two checks read the library's symbol table with nm instead.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "support/process.h"

namespace parvola {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

struct JavaHosting : testing::Test {
    TempFolder folder;
    std::string log;

    // The classes are copied for each test, so that a test can delete some of them without
    // touching the build folder.
    JavaHosting() { fs::copy(buildFolder() / "java", folder / "classes", fs::copy_options::recursive); }

    /// Runs the test host in a JVM that checks every JNI call, and returns what the Java side noted.
    std::vector<std::string> run(const std::string& library, const std::string& task, Process::Words environment = {}) {
        // The parameter is a copy, so this adds the offscreen driver for this run alone. A test's
        // own entries follow it.
        environment.insert(environment.begin(), "SDL_VIDEODRIVER=offscreen");
        Process jvm{{"java", "-Xcheck:jni", "-cp", folder / "classes", "HostDriver", buildFolder() / library,
                     buildFolder() / "resources", folder / "data", task},
                    environment};
        EXPECT_EQ(jvm.waitForExit(), 0) << jvm.output();
        log = jvm.output();
        // -Xcheck:jni reports misuse as WARNING lines and can leave the exit code at 0, so the
        // output has to be searched too.
        EXPECT_THAT(log, testing::Not(HasSubstr("WARNING")));

        std::vector<std::string> notes;
        std::istringstream lines{log};
        for (std::string line; std::getline(lines, line);) {
            // Cuts the five characters of the mark: "java hideMore" is noted as "hideMore". Other
            // lines stay in log only.
            if (line.starts_with("java ")) notes.push_back(line.substr(5));
        }
        return notes;
    }
};

TEST_F(JavaHosting, TheLibraryRunsToItsTitleAndTakesEveryNativeWithNulls) {
    EXPECT_THAT(run("libparvola.so", "play"),
                ElementsAre("taskbarRemoveCallback", "hideMore", "resuming", "sendScreen pellumar : AchievementPopup",
                            "mainScreenFalse", "hideMore", "adshow", "sendScreen Orbelin : MainScreen",
                            "mainScreenFalse", "hideMore", "sendScreen Wendrithe : MoreAppBTNCommon", "mainScreenFalse",
                            "hideMore", "mainScreenTrue", "sounds true false false", "digits true"));
    EXPECT_THAT(log, HasSubstr("getMountFilePath : /obb/🍦/Zorvik"));
    EXPECT_THAT(log, HasSubstr("AdColony Video Compelte: AdColony Video Compelte"));
    EXPECT_EQ(
        runSql(folder / "data/save.db", "SELECT * FROM kv WHERE key GLOB 'is*' OR key GLOB '*Service' ORDER BY key"),
        "IsRewardedVideoDisplayFromService|0\nisAdColonyAdAvailable|0\nisAdLoadFirstTimeAtLevelFromService|1\n"
        "isObbLoaded|1\n");
}

TEST_F(JavaHosting, FrameTimesThatNoClockGivesLeaveTheGameRunningOnToItsTitle) {
    EXPECT_THAT(run("libparvola.so", "odd frames"), testing::Contains("sendScreen Orbelin : MainScreen"));
}

TEST_F(JavaHosting, CallsAndTheirAnswersCrossInBothDirections) {
    EXPECT_THAT(
        run("libparvola_probe.so", "probe"),
        ElementsAre("taskbarRemoveCallback", "hideMore", "signin", "signout", "submitScore board 12",
                    "showLeaderboard board", "showVideoAd", "showInterstitialAd", "adhide", "getInstance",
                    "MoreAppBTNOnClickListenerF", "signed in true then false, reward true, newer true, duration 1.25",
                    R"(true true true more.png ["a", "b"] ["c"] ["d"] ["e", ""] [7, 8])"));
}

TEST_F(JavaHosting, ACallToAMissingClassDoesNothingAndLeavesNoException) {
    // Must come before run(), so that the JVM never finds these classes. The notes below then lack
    // signin, adhide and the others, while the two ad calls still arrive.
    fs::remove_all(folder / "classes/org/tessaloom/cpp");
    fs::remove(folder / "classes/org/tessaloom/lib/TessaloomGoogleAnalytics.class");
    // Calls that got no answer give false or 0. The last note, the host state, may be anything,
    // but it must be there.
    EXPECT_THAT(run("libparvola_probe.so", "probe"),
                ElementsAre("taskbarRemoveCallback", "showVideoAd", "showInterstitialAd",
                            "signed in false then false, reward true, newer false, duration 0", testing::_));
    run("libparvola.so", "play");
    EXPECT_THAT(log, HasSubstr("Failed to find static method of sendScreen"));
}

// The library leaves the host's descriptors alone: all that the host writes to its stderr while the game starts
// arrives, also while the sound library looks for a card that is not there.
TEST_F(JavaHosting, WhatTheHostWritesToStderrWhileTheGameStartsArrivesWhole) {
    const auto notes = run("libparvola.so", "chatter", {"SDL_AUDIODRIVER=alsa"});
    const auto wrote = std::ranges::find_if(notes, [](const std::string& note) { return note.starts_with("wrote "); });
    // Stops here if the note is missing, since the next line reads through the iterator.
    ASSERT_NE(wrote, notes.end()) << log;
    const int written = std::stoi(wrote->substr(std::string{"wrote "}.size()));
    // Keeps the comparison below from passing with 0 lines written and 0 arrived.
    EXPECT_GE(written, 100);
    int arrived = 0;
    for (auto at = log.find("host line "); at != std::string::npos; at = log.find("host line ", at + 1)) ++arrived;
    EXPECT_EQ(arrived, written);
    // "without sound" shows that opening the sound device did fail in this run, so the missing
    // "ALSA lib" lines mean something.
    EXPECT_THAT(log, testing::AllOf(HasSubstr("without sound"), testing::Not(HasSubstr("ALSA lib"))));

    // An import of dup2 or dup3 would let the library put another file in place of the host's
    // stderr, so neither name may be among its undefined symbols.
    Process imports{{"nm", "--dynamic", "--undefined-only", buildFolder() / "libparvola.so"}};
    ASSERT_EQ(imports.waitForExit(), 0) << imports.output();
    EXPECT_THAT(imports.output(), testing::AllOf(testing::Not(HasSubstr(" dup2")), testing::Not(HasSubstr(" dup3"))));
}

// A host sees the natives, JNI_OnLoad and the app entry, and nothing of what they are built from.
TEST(JavaLibrary, ExportsOnlyItsEntries) {
    Process nm{{"nm", "--dynamic", "--defined-only", buildFolder() / "libparvola.so"}};
    ASSERT_EQ(nm.waitForExit(), 0) << nm.output();
    std::istringstream lines{nm.output()};
    std::vector<std::string> others;
    int natives = 0;
    // A defined symbol has three columns, as in "0000000000001139 T JNI_OnLoad", so reading by
    // words stays in step.
    for (std::string address, kind, name; lines >> address >> kind >> name;) {
        if (name.starts_with("Java_")) {
            ++natives;
        } else if (name != "JNI_OnLoad" && name != "parvola_app_init") {
            others.push_back(name);
        }
    }
    EXPECT_GT(natives, 20);
    // The leading space and the line end make each match a whole name, not part of a longer one.
    EXPECT_THAT(nm.output(), testing::AllOf(HasSubstr(" JNI_OnLoad\n"), HasSubstr(" parvola_app_init\n"),
                                            HasSubstr(" Java_org_tessaloom_lib_NativeGame_frame\n")));
    EXPECT_THAT(others, testing::IsEmpty());
}

}  // namespace
}  // namespace parvola
