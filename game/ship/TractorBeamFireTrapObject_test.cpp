/*
 * Moves a trapped crate in and out of a ship and checks its count-down, sounds and fires, then
 * does the same in brief for the radiation trap. The grabbable object is grabbed and released
 * directly, without a tractor beam. Frames have a fixed length, the audio layer keeps the names of
 * posted events, and a counting service takes the place of real fires, so each expected moment can
 * be worked out in frames.
 */
#include "game/ship/TractorBeamFireTrapObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/AudioLayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/ship/TractorBeamGrabbableObject.h"
#include "game/ship/TractorBeamRadiationTrapObject.h"
#include "game/ship/TractorBeamServices.h"

namespace {

class CountingFires : public TractorBeamServices {
public:
    // Takes the place of the installed service for its lifetime; the destructor puts the previous
    // one back, so later tests do not reach a dead object.
    CountingFires() : m_previous(Install(this)) {}
    ~CountingFires() override { Install(m_previous); }
    bool StartFireAt(const engine::Vector3&) override {
        ++fires;
        // Reports that the fire took hold, which sends the trap through its big spark burst.
        return true;
    }
    int fires = 0;

private:
    TractorBeamServices* m_previous;
};

class FireTrap : public ::testing::Test {
protected:
    FireTrap() {
        engine::Scene* scene = runtime.CreateScene("Mission");
        runtime.SetActiveScene(scene);
        ship = runtime.CreateGameObject("Ship", scene);
        engine::GameObject* crate = runtime.CreateGameObject("Crate", scene);
        object = crate->AddComponent<TractorBeamGrabbableObject>();
        trap = crate->AddComponent<TractorBeamFireTrapObject>();
        trap->m_tractorBeamObject = object;
        // Equal bounds take the chance out of the draw: the count-down is 12 s.
        trap->m_minTime = trap->m_maxTime = 12.0f;
        trap->m_startBeepingEvent = "TRAP_BEEP_START";
        trap->m_stopBeepingEvent = "TRAP_BEEP_STOP";
        trap->m_openEvent = "TRAP_OPEN";
        // The first frame runs the trap's Start. Before that it is not subscribed and would miss a
        // grab or release.
        Step(1);
    }
    // Four frames make a second, and 0.25 is exact in binary, so the counter gathers no rounding
    // error.
    void Step(int frames) { runtime.StepFrames(frames, 0.25); }
    void BringIn() {
        object->SetGrabbed(&ship->GetTransform());
        object->SetReleased(&ship->GetTransform(), true);
    }
    void TakeOut() {
        // The grab is what stops the count-down and the beeping; the release with false leaves it
        // stopped.
        object->SetGrabbed(&ship->GetTransform());
        object->SetReleased(nullptr, false);
    }
    int Posted(const std::string& name) const {
        const auto names = audio.GetPostedEventNames();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }

    engine::Runtime runtime;
    engine::AudioLayer audio;
    CountingFires fires;
    engine::GameObject* ship = nullptr;
    TractorBeamGrabbableObject* object = nullptr;
    TractorBeamFireTrapObject* trap = nullptr;
};

TEST_F(FireTrap, CountsOnlyAboardAndResumesFromWhereItWasGrabbedOut) {
    Step(10);
    EXPECT_FLOAT_EQ(trap->GetCounter(), 12.0f) << "in space it waits";
    BringIn();
    Step(28);  // 7 s: 5 s left
    EXPECT_NEAR(trap->GetCounter(), 5.0f, 1e-4f);
    // The beeping began on the ninth frame aboard, at 9.75 s; the eighth stood at exactly 10,
    // which is not yet below the limit.
    EXPECT_EQ(Posted("TRAP_BEEP_START"), 1);
    TakeOut();
    EXPECT_EQ(Posted("TRAP_BEEP_STOP"), 1);
    Step(40);
    EXPECT_NEAR(trap->GetCounter(), 5.0f, 1e-4f) << "paused while out";
    BringIn();
    // Twenty frames bring the counter from 5 to exactly 0, and the trap opens only below that.
    Step(20);  // 5 s: not yet below zero
    EXPECT_FALSE(trap->HasOpened());
    EXPECT_EQ(Posted("TRAP_BEEP_START"), 1) << "not started again";
    Step(1);
    EXPECT_TRUE(trap->HasOpened());
    EXPECT_EQ(Posted("TRAP_OPEN"), 1);
    // The frame that opens the trap does not start a fire; that work begins on the next one.
    EXPECT_EQ(fires.fires, 0);
    Step(1);
    EXPECT_EQ(fires.fires, 1) << "the first fire comes at once";
    Step(100);  // 25 s: the next comes 30 to 45 s later
    EXPECT_EQ(fires.fires, 1);
    // Now 184 frames, or 46 s, have passed since the first fire. That is beyond the longest gap of
    // 45 s and short of two gaps of 30 s, so there is exactly one more.
    Step(84);
    EXPECT_EQ(fires.fires, 2);
}

// The radiation trap shares the count-down; opening shows the source and nothing further follows.
TEST(RadiationTrap, OpensOnlyAfterItsTimeAboardAndShowsTheRadiation) {
    engine::Runtime runtime;
    engine::AudioLayer audio;
    engine::Scene* scene = runtime.CreateScene("Mission");
    runtime.SetActiveScene(scene);
    engine::GameObject* ship = runtime.CreateGameObject("Ship", scene);
    engine::GameObject* crate = runtime.CreateGameObject("Crate", scene);
    engine::GameObject* radiation = runtime.CreateGameObject("Radiation", scene);
    // Hidden first, so that the check at the end can only pass if the trap shows it.
    radiation->SetActive(false);
    auto* object = crate->AddComponent<TractorBeamGrabbableObject>();
    auto* trap = crate->AddComponent<TractorBeamRadiationTrapObject>();
    trap->m_tractorBeamObject = object;
    trap->m_radiationHierarchy = radiation;
    trap->m_minTime = trap->m_maxTime = 2.0f;
    runtime.StepFrames(1, 0.25);
    object->SetGrabbed(&ship->GetTransform());
    object->SetReleased(&ship->GetTransform(), true);
    runtime.StepFrames(4, 0.25);  // 1 s aboard
    object->SetGrabbed(&ship->GetTransform());
    // Five seconds in the beam, far more than the one second left, would open a trap that kept
    // counting.
    runtime.StepFrames(20, 0.25);
    EXPECT_FALSE(trap->HasOpened());
    object->SetReleased(&ship->GetTransform(), true);
    // The fifth frame takes the remaining second to -0.25, which opens the trap.
    runtime.StepFrames(5, 0.25);
    EXPECT_TRUE(trap->HasOpened());
    EXPECT_TRUE(radiation->IsActiveInHierarchy());
}

}  // namespace
