// The briefing room's small displays: the campaign progress bar, the ship computer's bleeps, the
// hologram drone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioLayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/SharedRandom.h"
#include "game/campaign/CampaignMissionData.h"
#include "game/campaign/briefing/BriefingRoomAmbientBleeps.h"
#include "game/campaign/briefing/CampaignProgressBar.h"
#include "game/campaign/briefing/CampaignProgressMarker.h"
#include "game/campaign/briefing/HologramDroneAnimation.h"
#include "game/frame/persistence/SaveData.h"

namespace {

// A marker's look as one letter: L locked, A available, C complete, ? anything else.
char Look(const CampaignProgressMarker& m) {
    const bool locked = m.m_lockedOptional.Get()->GetActiveSelf();
    const bool available = m.m_available.Get()->GetActiveSelf();
    const bool complete = m.m_complete.Get()->GetActiveSelf();
    // Exactly one object may be on. Two at once, such as an old mark left on beside the new one,
    // give ? and fail the comparison.
    if (complete && !available && !locked) return 'C';
    if (available && !complete && !locked) return 'A';
    if (locked && !complete && !available) return 'L';
    return '?';
}

// One bar over three missions: a mark for each mission, two bar marks, the second of which names
// M1 and M3, and M3 as the mission that completes the game.
class ProgressBar : public ::testing::Test {
protected:
    ProgressBar() {
        bar = runtime.CreateGameObject("Bar")->AddComponent<CampaignProgressBar>();
        for (const char* reference : {"M1", "M2", "M3"}) bar->m_markersMissions.push_back({reference, Marker()});
        bar->m_markersBar.push_back({"", "M1", Marker()});
        bar->m_markersBar.push_back({"M1", "M3", Marker()});
        done = runtime.CreateGameObject("Done");
        bar->m_fullCampaignCompleteOptional = done;
        bar->m_fullGameCompleteMission = "M3";
        for (const char* reference : {"M1", "M2", "M3"}) {
            missions.push_back(std::make_unique<CampaignMissionData>());
            missions.back()->Configure({.reference = reference});
        }
    }
    CampaignProgressMarker* Marker() {
        engine::GameObject* o = runtime.CreateGameObject("Marker");
        auto* m = o->AddComponent<CampaignProgressMarker>();
        m->m_lockedOptional = runtime.CreateGameObject("Locked");
        m->m_available = runtime.CreateGameObject("Available");
        m->m_complete = runtime.CreateGameObject("Complete");
        return m;
    }
    // Runs SetUp with a new save but on the same bar, so each call also checks that SetUp
    // overwrites the marks of the call before. The answer has the mission marks, a line, then the
    // bar marks.
    std::string Looks(const std::vector<std::string>& offered, const std::vector<std::string>& completed) {
        SaveData save;
        for (const std::string& c : completed) save.AddMissionCompleted(c);
        std::vector<CampaignMissionData*> available;
        for (auto& m : missions)
            if (std::find(offered.begin(), offered.end(), m->GetUniqueReference()) != offered.end())
                available.push_back(m.get());
        bar->SetUp(available, &save);
        std::string looks;
        for (const auto& pair : bar->m_markersMissions) looks += Look(*pair.m_marker.Get());
        looks += '|';
        for (const auto& pair : bar->m_markersBar) looks += Look(*pair.m_marker.Get());
        return looks;
    }

    engine::Runtime runtime;
    CampaignProgressBar* bar = nullptr;
    engine::GameObject* done = nullptr;
    std::vector<std::unique_ptr<CampaignMissionData>> missions;
};

TEST_F(ProgressBar, MarksShowDoneOfferedOrLockedAndTheCompletionMissionCompletesEveryMark) {
    struct Case {
        std::vector<std::string> offered, completed;
        const char* looks;
        bool allDone;
    };
    // In the third case M1 and M2 are done and M3 is offered, giving CCA; the second bar mark,
    // with M1 done and M3 not, is open but not complete, giving CA.
    const Case cases[] = {
        // A fresh campaign: the first chapter is open though nothing is done.
        {{"M1"}, {}, "ALL|AL", false},
        {{"M2"}, {"M1"}, "CAL|CA", false},
        {{"M2", "M3"}, {"M1", "M2"}, "CCA|CA", false},
        // The completion mission done: every mark complete, whatever else was skipped.
        {{}, {"M3"}, "CCC|CC", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Looks(c.offered, c.completed), c.looks) << c.looks;
        EXPECT_EQ(done->GetActiveSelf(), c.allDone) << c.looks;
    }
}

TEST(AmbientBleeps, BurstsOfThreeToSixBleepsFourTenthsApartWithPausesOfOneAndAHalfToThreeSeconds) {
    engine::Runtime runtime;
    engine::AudioLayer audio;
    auto* bleeps = runtime.CreateGameObject("Computer")->AddComponent<BriefingRoomAmbientBleeps>();
    // A fixed state makes the draws, and so the sizes checked below, the same on each run.
    engine::SharedRandom::InitState(11);
    const float dt = 0.01f;
    std::vector<float> times;
    size_t posted = 0;
    for (int step = 0; step < 100 * 120; ++step) {
        bleeps->Step(dt);
        // The list grows over the whole run; posted carries on where the last step ended, so each
        // bleep is timed once.
        const auto names = audio.GetPostedEventNames();
        for (; posted < names.size(); ++posted)
            if (names[posted] == BriefingRoomAmbientBleeps::c_bleepEvent) times.push_back(step * dt);
    }
    // Split into bursts at gaps longer than the spacing.
    std::vector<std::vector<float>> bursts;
    for (size_t i = 0; i < times.size(); ++i) {
        // 1 s lies between the spacing of 0.4 s and the shortest gap between bursts, 0.4 + 1.5 =
        // 1.9 s.
        if (i == 0 || times[i] - times[i - 1] > 1.0f) bursts.emplace_back();
        bursts.back().push_back(times[i]);
    }
    // The longest round is 6 bleeps of 0.4 s and a pause of 3 s, 5.4 s in all, so the 120 s of the
    // run hold about 22 rounds even at worst.
    ASSERT_GE(bursts.size(), 20u);
    std::vector<int> sizes;
    for (size_t b = 0; b < bursts.size(); ++b) {
        const auto& burst = bursts[b];
        // The last burst may be cut off by the end of the run, so its size is not counted, and it
        // has no pause to measure.
        if (b + 1 < bursts.size()) {
            sizes.push_back(static_cast<int>(burst.size()));
            const float pause = bursts[b + 1].front() - burst.back();
            // The pause runs from the burst's last spacing on, a frame's slack either side.
            EXPECT_GE(pause, 0.4f + 1.5f - 2 * dt);
            EXPECT_LE(pause, 0.4f + 3.0f + 2 * dt);
        }
        for (size_t i = 1; i < burst.size(); ++i) EXPECT_NEAR(burst[i] - burst[i - 1], 0.4f, 2 * dt);
    }
    EXPECT_EQ(*std::min_element(sizes.begin(), sizes.end()), 3);
    EXPECT_EQ(*std::max_element(sizes.begin(), sizes.end()), 6) << "the upper bound is exclusive";
}

TEST(HologramDrone, RestsThenSwellsThenDriftsFullyOutAndSnapsBackEachCycle) {
    engine::Runtime runtime;
    engine::GameObject* object = runtime.CreateGameObject("Drone");
    auto* drone = object->AddComponent<HologramDroneAnimation>();
    const float dt = 1.0f / 30;
    auto z = [&] { return object->GetTransform().GetLocalPosition().z; };
    // 29 steps of 1/30 s end at 0.97 s, just inside the rest.
    for (int i = 0; i < 29; ++i) drone->Step(dt);
    EXPECT_FLOAT_EQ(z(), 0.0f) << "at rest for the first second";
    float deepest = 0.0f;
    int restartStep = -1;
    // Runs until the cycle time falls, at most to step 260 or 8.67 s, a little past one cycle of 8
    // s. If it never falls, restartStep stays -1 and the last check fails.
    for (int step = 29; step < 260 && restartStep < 0; ++step) {
        const float before = drone->GetCycleTime();
        drone->Step(dt);
        // The step in which the time wraps only marks the restart: its position belongs to the new
        // cycle and is not measured.
        if (drone->GetCycleTime() < before)
            restartStep = step + 1;
        else
            deepest = std::min(deepest, z());
    }
    // Out is towards negative z, so the bounds are -0.9 and -1 times the amplitude.
    EXPECT_LT(deepest, -0.9f * drone->m_amplitude) << "drifts nearly fully out by the cycle's end";
    EXPECT_GE(deepest, -drone->m_amplitude);
    // 240 steps make 8 s; the slack of one and a half steps allows for rounding in the summed
    // time.
    EXPECT_NEAR(restartStep * dt, drone->m_time, 1.5f * dt) << "the cycle starts again after 8 s";
}

}  // namespace
