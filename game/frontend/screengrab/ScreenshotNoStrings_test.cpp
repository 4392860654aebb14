/*
 * Checks the screen grab from its file names through to the pictures on disk. The fixture plays
 * both ends: Build sets up the version flags and a grabbing component with a settable clock, and
 * PressK sends the key through scripted input, then answers the queued requests as a drawing
 * window would. Build must run before PressK, because it makes the component and declares a
 * screen. Results are read back from the folder and the captured log.
 */
#include "game/frontend/screengrab/ScreenshotNoStrings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/frame/startup/VersionInfo.h"
#include "game/frame/testing/TestFields.h"
#include "game/frontend/screengrab/ScreenCaptureRequests.h"
#include "game/interface/testing/InterfaceTestFixture.h"

namespace {

using namespace std::chrono;

// Takes year, month, day in that order, unlike the names, which print the day before the month.
ScreenshotNoStrings::LocalTime At(int y, unsigned m, unsigned d, int h, int min, int s, int ms) {
    return local_days{year{y} / month{m} / day{d}} + hours{h} + minutes{min} + seconds{s} + milliseconds{ms};
}

TEST(ScreenshotNames, TheDayComesBeforeTheMonthWithoutItsLeadingZeroAndTheTimeToTheMillisecond) {
    struct Case {
        ScreenshotNoStrings::LocalTime time;
        const char* name;
    };
    // The cases cover a one-digit month, a one-digit day with milliseconds that need two zeros,
    // and midnight on the last day of a month.
    for (const Case& c : {Case{At(2025, 3, 14, 9, 41, 7, 123), "2025-14-3--09-41-07-123_STEAM.png"},
                          Case{At(2026, 12, 5, 23, 5, 9, 4), "2026-05-12--23-05-09-004_STEAM.png"},
                          Case{At(2027, 1, 31, 0, 0, 0, 0), "2027-31-1--00-00-00-000_STEAM.png"}})
        EXPECT_EQ(ScreenshotNoStrings::FileName(c.time), c.name);
    EXPECT_EQ(ScreenshotNoStrings::Folder("/games/veltranix/data"),
              std::filesystem::path("/games/veltranix/Screenshots"));
    EXPECT_EQ(ScreenshotNoStrings::Folder("/games/veltranix/data/"),
              std::filesystem::path("/games/veltranix/Screenshots"));
}

// K pressed in a build whose flags are given, over a data folder of its own, with a screen that
// writes a stand-in picture for each request once the frame is over.
class ScreenGrab : public interface_test::InterfaceFixture {
protected:
    ScreenGrab() {
        // The process id keeps test runs going on side by side out of each other's folder; the
        // removal clears what an earlier process with the same id may have left.
        root = std::filesystem::temp_directory_path() / ("screen-grab-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        engine::Application::SetPersistentDataPath(root / "data");
    }
    ~ScreenGrab() override {
        // The error-code form reports a failed removal without throwing, since an exception
        // leaving a destructor would end the whole test program.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    void Build(const std::string& flags) {
        engine::GameObject* build = runtime.CreateGameObject("Build");
        // The object is switched on only after its fields and text are filled in.
        build->SetActive(false);
        auto* info = build->AddComponent<VersionInfo>();
        TestFields fields;
        EXPECT_EQ(fields.Apply(*info, {{"m_doNotReleaseFlags", {"DEVELOPMENT"}}}), "");
        info->InitFromText("13100\n0.1.0\n" + flags);
        build->SetActive(true);
        // Made after the version component because its Awake reads the kind of build once and
        // keeps the answer.
        grab = runtime.CreateGameObject("ScreenGrab")->AddComponent<ScreenshotNoStrings>();
        grab->SetTimeSource([this] { return now; });
        ScreenCaptureRequests::Of(runtime).SetHasScreen(true);
    }
    void PressK() {
        script.Key(engine::KeyCode::K, true).Wait(1).Key(engine::KeyCode::K, false);
        for (int i = 0; i < 3; ++i) {
            Step();
            // Requests are taken after each step, so a picture is written only once the frame that
            // asked for it is over.
            for (ScreenCaptureRequests::Request& r : ScreenCaptureRequests::Of(runtime).Take()) {
                // The running number shows which press wrote a file. Opening the stream empties a
                // file of the same name first.
                std::ofstream(r.file, std::ios::binary) << "picture " << ++pictures;
                r.done(true, "");
            }
        }
    }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        std::error_code ec;
        // With the error code, a missing folder gives an empty listing where the plain form would
        // throw.
        for (const auto& entry : std::filesystem::directory_iterator(root / "Screenshots", ec))
            names.push_back(entry.path().filename().string());
        // Directory order is unspecified, so the names are sorted before tests compare them.
        std::sort(names.begin(), names.end());
        return names;
    }
    // Counts log lines, not files, so two grabs that share one file still count as two.
    int Saved() const {
        int n = 0;
        for (const engine::LogLine& line : capture.GetLines())
            n += line.message == "Screenshots saved to: " + (root / "Screenshots").string() ? 1 : 0;
        return n;
    }

    engine::LogCapture capture;
    std::filesystem::path root;
    ScreenshotNoStrings* grab = nullptr;
    ScreenshotNoStrings::LocalTime now = At(2026, 3, 14, 9, 41, 7, 123);
    int pictures = 0;
};

// The clock stands still between the presses, so both build the same name.
TEST_F(ScreenGrab, TwoPressesInOneMillisecondWriteOneFileTheLaterPictureAndEachIsLogged) {
    Build("DESKTOP;DEVELOPMENT");
    PressK();
    PressK();
    EXPECT_EQ(Files(), std::vector<std::string>{"2026-14-3--09-41-07-123_STEAM.png"});
    std::ifstream in(root / "Screenshots" / "2026-14-3--09-41-07-123_STEAM.png");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "picture 2") << "the second replaces the first";
    EXPECT_EQ(Saved(), 2);
    // One millisecond is the smallest step a name can show, and it is enough for a second file.
    now += milliseconds{1};
    PressK();
    EXPECT_EQ(Files().size(), 2u);
}

TEST_F(ScreenGrab, AReleasableBuildGrabsNothing) {
    Build("DESKTOP");
    EXPECT_FALSE(grab->IsActiveInThisBuild());
    PressK();
    // Calls past the key check in Update, to show that DoScreenGrab refuses by itself.
    grab->DoScreenGrab();
    EXPECT_TRUE(ScreenCaptureRequests::Of(runtime).IsEmpty());
    // The build check comes before the folder is made, so not even an empty folder appears.
    EXPECT_FALSE(std::filesystem::exists(root / "Screenshots"));
    EXPECT_EQ(Saved(), 0);
}

TEST_F(ScreenGrab, ARunWithoutAScreenGrabsNothingAndSaysSoOnce) {
    Build("DESKTOP;DEVELOPMENT");
    // Must follow Build, which switches the screen on.
    ScreenCaptureRequests::Of(runtime).SetHasScreen(false);
    PressK();
    PressK();
    EXPECT_TRUE(Files().empty());
    int told = 0;
    for (const engine::LogLine& line : capture.GetLines())
        told += line.message.find("No screen is drawn") != std::string::npos ? 1 : 0;
    // Two presses were made, but the component remembers that it has already warned.
    EXPECT_EQ(told, 1);
}

}  // namespace
