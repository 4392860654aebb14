/*
 * Feeds argument lists to Parse and checks the fields, the error texts or the answers that follow
 * from them. The cases in tables each start from a fresh GameOptions, since Parse resets nothing,
 * and a failure prints the arguments or the option to show which case it was. Only the folder test
 * writes to disk, under the temporary folder. The last test ties the options to MainRoadRun by
 * parsing the arguments it builds for its launches.
 */
#include "app/GameOptions.h"
#include "app/MainRoadRun.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// One command line and the four answers expected of it. WantsWindow and FrameLimit are asked both
// ways for each line, whether or not a real run would combine them so.
struct Case {
    std::vector<std::string> args;
    bool windowWithDisplay;     // WantsWindow(true)
    bool windowWithoutDisplay;  // WantsWindow(false)
    int windowedLimit;          // FrameLimit(true)
    int headlessLimit;          // FrameLimit(false)
};

TEST(GameOptions, TheDisplayAndTheFrameLimitFollowTheOptions) {
    // Without --frames a window gets 0, no limit, and a headless run 900; with --frames both get
    // the number given. FrameLimit looks at its argument and not at the display option, so the
    // --headless line still expects 0 for a window.
    const std::vector<Case> cases = {
        {{}, true, false, 0, 900},
        {{"--headless"}, false, false, 0, 900},
        {{"--headless", "--frames", "300"}, false, false, 300, 300},
        {{"--windowed"}, true, true, 0, 900},
        {{"--frames", "60"}, true, false, 60, 60},
        // A screenshot needs a window, even without a display (it is drawn off screen).
        {{"--frames", "5", "--screenshot", "shot.png"}, true, true, 5, 5},
    };
    for (const Case& c : cases) {
        GameOptions options;
        ASSERT_EQ(GameOptions::Parse(c.args, options), std::nullopt) << ::testing::PrintToString(c.args);
        EXPECT_EQ(options.WantsWindow(true), c.windowWithDisplay) << ::testing::PrintToString(c.args);
        EXPECT_EQ(options.WantsWindow(false), c.windowWithoutDisplay) << ::testing::PrintToString(c.args);
        EXPECT_EQ(options.FrameLimit(true), c.windowedLimit) << ::testing::PrintToString(c.args);
        EXPECT_EQ(options.FrameLimit(false), c.headlessLimit) << ::testing::PrintToString(c.args);
    }
}

TEST(GameOptions, TheScaleIsAPercentageUpTo400) {
    for (const auto& [text, percent] :
         std::vector<std::pair<std::string, int>>{{"50", 50}, {"150%", 150}, {"400", 400}}) {
        GameOptions options;
        ASSERT_EQ(GameOptions::Parse({"--scale", text}, options), std::nullopt) << text;
        EXPECT_EQ(options.scalePercent, percent);
    }
    // 49 and 401 lie just outside the range. "1.5" fails because reading stops at the dot with
    // text left over, and "%" because nothing remains once the sign is cut off.
    for (const std::string bad : {"49", "401", "1.5", "big", "%"}) {
        GameOptions options;
        const auto error = GameOptions::Parse({"--scale", bad}, options);
        ASSERT_TRUE(error) << bad;
        EXPECT_NE(error->find("--scale"), std::string::npos);
    }
}

TEST(GameOptions, ContradictionsAndMissingValuesAreRefused) {
    // The seed lines separate two failures: -2147483649 is one below the smallest int and so out
    // of range, while "12x" and a lone "-" are no numbers at all.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--headless", "--windowed"}, "cannot be used together"},
        {{"--headless", "--frames", "5", "--screenshot", "a.png"}, "needs a window"},
        {{"--screenshot", "a.png"}, "needs --frames"},
        {{"--screenshot"}, "needs a value"},
        {{"--frames", "0"}, "positive whole number"},
        {{"--scale"}, "needs a value"},
        {{"--fullscreen"}, "unknown option"},
        // A mission name becomes part of a content path: nothing that could leave the folder.
        {{"--mission", "../scenes/MainMenu"}, "mission name"},
        {{"--mission", "a/b"}, "mission name"},
        {{"--mission", "C01.M01"}, "mission name"},
        {{"--scene", "../missions/Nope"}, "scene name"},
        {{"--scene"}, "needs a scene name"},
        {{"--scene", "DesignSectorMap_C01", "--mission"}, "cannot be used with"},
        // A seed too big for the game is out of range, and the message says which range.
        {{"--seed", "99999999999"},
         "--seed 99999999999 is out of range: a seed is a whole number from -2147483648 to 2147483647"},
        {{"--seed", "-2147483649"}, "out of range"},
        {{"--seed", "12x"}, "needs a whole number, not '12x'"},
        {{"--seed", "-"}, "needs a whole number"},
    };
    for (const auto& [args, expected] : cases) {
        GameOptions options;
        const auto error = GameOptions::Parse(args, options);
        // ASSERT and not EXPECT, because the next line dereferences the error.
        ASSERT_TRUE(error) << ::testing::PrintToString(args);
        EXPECT_NE(error->find(expected), std::string::npos) << *error;
    }
}

// An empty value (an unset variable in a script) would otherwise mean the default: the player's
// own data folder, for a command that writes saves.
TEST(GameOptions, AnEmptyValueIsAnErrorNotTheDefault) {
    for (const std::string option :
         {"--content", "--data-dir", "--input-script", "--screenshot", "--audio-file", "--export-texts",
          "--import-texts", "--frames", "--scale", "--seed", "--generate-crew"}) {
        GameOptions options;
        // The 0 is taken as the slot, so the option under test is read next, with the empty text
        // as its value. The refusal comes before the option's own number check, which is why
        // --frames and --scale give this same text too.
        const auto error = GameOptions::Parse({"--new-campaign", "0", option, ""}, options);
        ASSERT_TRUE(error) << option;
        EXPECT_EQ(*error, "option " + option + " was given an empty value: leave it out for the default");
    }
    GameOptions options;
    // A mission name does not go through the empty-value check: the empty text is taken as a name
    // and refused by IsValidMissionName, with another message.
    EXPECT_TRUE(GameOptions::Parse({"--mission", ""}, options));
}

TEST(GameOptions, TheFoldersOfTheRunAreCheckedBeforeItStarts) {
    // The process id keeps test runs at the same time out of each other's folder.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("vx-options-folders-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "game" / "scenes");
    // The check asks only whether the file is there, so its contents do not matter.
    std::ofstream(root / "game" / "scenes" / "InitialLoad.json") << "{}";
    std::filesystem::create_directories(root / "sheets");
    const std::string game = (root / "game").string();
    // An empty expected text means that the folders are accepted. Parse takes all of these lines,
    // as it does not look at the disk; the refusing is left to CheckFolders. /proc serves as a
    // folder that exists on Linux but holds no game, and the last case names a file that exists
    // but is no folder.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--check-content", "--content", game}, ""},
        {{"--check-content", "--content", "/proc"},
         "--content /proc does not hold the game's content (no scenes/InitialLoad.json)"},
        {{"--check-content", "--content", (root / "missing").string()}, "does not hold the game's content"},
        {{"--content", "/proc"}, ""},  // only the check is refused; a run says what it misses
        {{"--import-texts", (root / "sheets").string()}, ""},
        {{"--import-texts", (root / "missing").string()},
         "--import-texts " + (root / "missing").string() + " is not a folder: nothing was imported"},
        {{"--import-texts", game + "/scenes/InitialLoad.json"}, "is not a folder"},
    };
    for (const auto& [args, expected] : cases) {
        GameOptions options;
        ASSERT_EQ(GameOptions::Parse(args, options), std::nullopt) << ::testing::PrintToString(args);
        const auto error = options.CheckFolders();
        if (expected.empty()) {
            // The message is put together only when the comparison fails, and then error holds a
            // text to dereference.
            EXPECT_EQ(error, std::nullopt) << ::testing::PrintToString(args) << ": " << *error;
        } else {
            ASSERT_TRUE(error) << ::testing::PrintToString(args);
            EXPECT_NE(error->find(expected), std::string::npos) << *error;
        }
    }
    std::filesystem::remove_all(root);
}

TEST(GameOptions, TheEarlierOptionsStillParse) {
    GameOptions options;
    ASSERT_EQ(GameOptions::Parse({"--content", "c", "--data-dir", "d", "--input-script", "s", "--check-content",
                                  "--fail-on-error", "--help"},
                                 options),
              std::nullopt);
    EXPECT_EQ(options.contentDir, "c");
    EXPECT_EQ(options.dataDir, "d");
    EXPECT_EQ(options.inputScript, "s");
    EXPECT_TRUE(options.checkContent && options.failOnError && options.help);
    EXPECT_EQ(options.display, GameOptions::Display::Auto);

    GameOptions crew;
    ASSERT_EQ(GameOptions::Parse({"--generate-crew", "12", "--seed", "-3"}, crew), std::nullopt);
    EXPECT_EQ(crew.generateCrew, 12);
    // A negative seed is accepted because no mission is asked for; the mission range starts at 0.
    EXPECT_EQ(crew.seed, -3);
    EXPECT_TRUE(GameOptions::Parse({"--generate-crew", "0"}, crew));
    EXPECT_TRUE(GameOptions::Parse({"--seed", "x"}, crew));

    GameOptions texts;
    ASSERT_EQ(GameOptions::Parse({"--export-texts", "out", "--import-texts", "in"}, texts), std::nullopt);
    EXPECT_EQ(texts.exportTextsDir, "out");
    EXPECT_EQ(texts.importTextsDir, "in");
    EXPECT_TRUE(GameOptions::Parse({"--import-texts"}, texts));
}

TEST(GameOptions, AMissionIsAskedForWithOrWithoutAName) {
    GameOptions named;
    ASSERT_EQ(GameOptions::Parse({"--mission", "C01_M01", "--seed", "7", "--headless"}, named), std::nullopt);
    EXPECT_TRUE(named.missionAsked);
    EXPECT_EQ(named.missionName, "C01_M01");
    EXPECT_EQ(named.seed, 7);
    EXPECT_TRUE(named.seedGiven);
    EXPECT_EQ(named.display, GameOptions::Display::Headless);

    // Without a name the next option is not taken for one: the default test mission.
    GameOptions unnamed;
    ASSERT_EQ(GameOptions::Parse({"--mission", "--headless"}, unnamed), std::nullopt);
    EXPECT_TRUE(unnamed.missionAsked);
    EXPECT_EQ(unnamed.missionName, "");
    EXPECT_EQ(unnamed.display, GameOptions::Display::Headless);
    EXPECT_FALSE(unnamed.seedGiven);

    GameOptions last;
    // With nothing after it, --mission must not read past the end of the arguments.
    ASSERT_EQ(GameOptions::Parse({"--mission"}, last), std::nullopt);
    EXPECT_TRUE(last.missionAsked);
    EXPECT_FALSE(last.soakRun);

    GameOptions soak;
    ASSERT_EQ(GameOptions::Parse({"--soak-run", "--mission", "C01_M01"}, soak), std::nullopt);
    EXPECT_TRUE(soak.soakRun);
    EXPECT_EQ(soak.missionName, "C01_M01") << "the switch before --mission still counts";
}

// The answer turns on two things: no window may open, and none of the options PlaysMainRoad tests
// may be given. The empty line shows the first, taking the road without a display and a window
// with one; "--headless" takes the road even where there is a display.
TEST(GameOptions, OnlyAHeadlessRunAskingForNothingElsePlaysTheMainRoad) {
    // Arguments, whether a display is there, and whether the run plays the main road.
    const std::vector<std::tuple<std::vector<std::string>, bool, bool>> cases = {
        {{}, false, true},
        {{"--headless"}, true, true},
        {{"--content", "elsewhere", "--fail-on-error"}, false, true},
        {{"--seed", "7"}, false, true},  // the road's launches take it
        {{}, true, false},               // a window opens
        {{"--frames", "600"}, false, false},
        {{"--data-dir", "d"}, false, false},
        {{"--input-script", "s.txt"}, false, false},
        {{"--mission"}, false, false},
        {{"--base", "0"}, false, false},
        {{"--soak-run"}, false, false},
        {{"--audio-file", "a.wav"}, false, false},
        {{"--scene", "DesignSectorMap_C01"}, false, false},
    };
    for (const auto& [args, display, road] : cases) {
        GameOptions options;
        ASSERT_EQ(GameOptions::Parse(args, options), std::nullopt) << ::testing::PrintToString(args);
        EXPECT_EQ(options.PlaysMainRoad(display), road) << ::testing::PrintToString(args) << " display " << display;
    }
}

// Passes the road's arguments through the real parser, so a name or value that Parse would refuse
// shows up here and not in a launch.
TEST(GameOptions, TheMainRoadsLaunchesAreBoundedHeadlessRunsOnTheRoadsOwnDataFolder) {
    const std::vector<MainRoadRun::Launch>& launches = MainRoadRun::Launches();
    ASSERT_EQ(launches.size(), 2u);
    EXPECT_EQ(launches[0].script, "MainRoad.txt");
    EXPECT_TRUE(launches[0].soakRun) << "the first launch wins its mission";
    EXPECT_EQ(launches[1].script, "MainRoadContinue.txt");
    EXPECT_FALSE(launches[1].soakRun);
    for (const MainRoadRun::Launch& launch : launches) {
        const std::vector<std::string> args = MainRoadRun::Arguments(launch, "content", "/tmp/road", 3, true);
        GameOptions options;
        ASSERT_EQ(GameOptions::Parse(args, options), std::nullopt) << ::testing::PrintToString(args);
        // A data folder, a script or a frame limit is each enough to make PlaysMainRoad false.
        // With none of them or its other conditions, a launch would count as the default headless
        // run, which is the road itself.
        EXPECT_FALSE(options.PlaysMainRoad(false)) << "a launch never starts the road again";
        EXPECT_FALSE(options.WantsWindow(true));
        EXPECT_EQ(options.dataDir, "/tmp/road");
        EXPECT_EQ(options.inputScript, (std::filesystem::path("content") / "input" / launch.script).string());
        EXPECT_EQ(options.FrameLimit(false), launch.frames);
        EXPECT_EQ(options.soakRun, launch.soakRun);
        EXPECT_TRUE(options.seedGiven);
        EXPECT_EQ(options.seed, 3);
        EXPECT_TRUE(options.failOnError);
    }
}

}  // namespace
