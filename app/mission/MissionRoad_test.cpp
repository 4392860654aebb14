// The first campaign mission played as the executable plays it with --soak-run and a shipped input
// script: the script's taps give the gunner order and take off through the pilot's panel, the soak
// run fights the target area, and the ship comes home and lands. A broken tap point, a fight that
// no longer ends or a home-coming that never lands shows here before it shows in CI.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "app/MissionSoakRun.h"
#include "engine/core/Scene.h"
#include "game/missions/autotest/AutoTestFullWeapons.h"
#include "game/missions/end/MissionEndDetection.h"

namespace {

class MissionRoad : public HeadlessMissionFixture {
protected:
    MissionRoad() : HeadlessMissionFixture("veltranix-mission-road") {}

    // The executable's road: the script and the mission asked for after the first frame, the soak
    // run looked at after every frame; until the home base has taken the record, at most `frames`.
    void PlayScript(const std::string& file, int frames) {
        ASSERT_EQ(script.ParseFile(std::string(VELTRANIX_CONTENT_DIR) + "/input/" + file), std::nullopt);
        ASSERT_EQ(RequestMission(content, "C01_M01", 5), std::nullopt);
        // Only the lines logged since the last frame are looked at: the log grows all the way.
        const std::vector<engine::LogLine>& lines = log.GetLines();
        bool debriefed = false;
        for (int frame = 1, seen = 0; frame < frames && !debriefed; ++frame) {
            runtime.Step(kFrame);
            soak.Update(runtime);
            for (; seen < static_cast<int>(lines.size()) && !debriefed; ++seen)
                debriefed = lines[seen].message.find("GoToDebrief: ") != std::string::npos;
        }
    }
    std::string Line(const std::string& start) const {
        for (const engine::LogLine& line : log.GetLines())
            if (line.message.find(start) != std::string::npos) return line.message;
        return {};
    }
    // Where the first line holding `text` was logged, or -1.
    int At(const std::string& text) const {
        const auto& lines = log.GetLines();
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].message.find(text) != std::string::npos) return static_cast<int>(i);
        return -1;
    }

    MissionSoakRun soak;
};

TEST_F(MissionRoad, TheWonScriptOrdersAGunnerTakesOffFightsComesHomeAndLands) {
    ASSERT_NO_FATAL_FAILURE(PlayScript("C01_M01_Won.txt", 30 * 480));
    const engine::Scene* scene = runtime.GetActiveScene();
    ASSERT_TRUE(scene && scene->GetName() == "InGameBase") << "the mission never ended";
    EXPECT_GE(At("[CONTROL] Order: "), 0);
    EXPECT_NE(Line("[CONTROL] Order: ").find(" to WeaponFront"), std::string::npos) << Line("[CONTROL] Order: ");
    const int takeOff = At("[CONTROL] Pilot panel: take off");
    const int soakStarted = At("[SOAK] The soak run takes the ship to ");
    const int allDown = At(AutoTestFullWeapons::c_completedLog);
    const int home = At("[SOAK] The fight is won");
    const int tagged = At("[SOAK] The home station's landing beacon is tagged");
    const int ended = At(MissionEndDetection::c_endLog);
    ASSERT_GE(takeOff, 0) << "the script's take-off tap missed the panel";
    EXPECT_LT(takeOff, soakStarted) << "the soak run waits for the player's take-off";
    EXPECT_LT(soakStarted, allDown);
    EXPECT_LT(allDown, home) << "home only once the clear objective has listed the way home";
    EXPECT_LT(home, tagged);
    EXPECT_LT(tagged, ended);
    EXPECT_EQ(soak.GetStage(), MissionSoakRun::Stage::Landing);
    EXPECT_NE(Line(MissionEndDetection::c_endLog).find("ended: won, "), std::string::npos)
        << Line(MissionEndDetection::c_endLog);
    const std::string debrief = Line("GoToDebrief: ");
    EXPECT_NE(debrief.find(", complete"), std::string::npos) << debrief;
    EXPECT_NE(debrief.find("dead 0, missing 0"), std::string::npos) << debrief;
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
