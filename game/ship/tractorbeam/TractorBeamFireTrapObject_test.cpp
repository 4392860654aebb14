/*
 * Steps a simulated ship and crate frame by frame and checks when a trap crate opens and what
 * follows. The crate's grabbable component is driven by hand through SetGrabbed and SetReleased in
 * place of the beam, and the trap beside it counts down only while the crate is aboard. Fires and
 * mission events land in a recording service, sounds in the audio layer's list of posted names,
 * and the assertions read both. A fixture step lasts 0.25 s a frame, so 12 s is 48 frames.
 */
#include "game/ship/tractorbeam/TractorBeamFireTrapObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioLayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"
#include "game/ship/tractorbeam/TractorBeamRadiationTrapObject.h"
#include "game/ship/tractorbeam/TractorBeamServices.h"

namespace {

// Registers itself as the services on construction and withdraws on destruction, so it must live
// through the frames whose calls it is to record. The point and offset hold just the latest fire,
// while performed keeps the actions in call order.
class CountingFires : public TractorBeamServices {
public:
    CountingFires() { Provide(this); }
    ~CountingFires() override { Withdraw(this); }
    bool StartFireAt(const engine::Vector3& world, const engine::Vector3& shipLocalOffset) override {
        ++fires;
        at = world;
        offset = shipLocalOffset;
        return true;
    }
    void PerformMissionEvent(engine::Component* action) override { performed.push_back(action); }
    int fires = 0;
    engine::Vector3 at, offset;
    std::vector<engine::Component*> performed;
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
        // Equal bounds leave no spread in the trap's time, so the countdown is exactly 12 s and
        // the tests can count frames against it.
        trap->m_minTime = trap->m_maxTime = 12.0f;
        trap->m_startBeepingEvent = "TRAP_BEEP_START";
        trap->m_stopBeepingEvent = "TRAP_BEEP_STOP";
        trap->m_openEvent = "TRAP_OPEN";
        // One frame lets the components start before a test touches them. The crate is still in
        // space, so the counter stays at 12.
        Step(1);
    }
    void Step(int frames) { runtime.StepFrames(frames, 0.25); }
    // The same pair of calls the beam's instructions make for a crate pulled inside: the grab
    // clears grabbable, and the release with true sets the on-board flag and tells listeners
    // through its event.
    void BringIn() {
        object->SetGrabbed(&ship->GetTransform());
        object->SetReleased(&ship->GetTransform(), true);
    }
    // A null parent sends the crate to the services' space hierarchy, and false clears the
    // on-board flag.
    void TakeOut() {
        object->SetGrabbed(&ship->GetTransform());
        object->SetReleased(nullptr, false);
    }
    // Counts over the whole list since the test began, so an unchanged number after a step means
    // the event was not posted again.
    int Posted(const std::string& name) const {
        const auto names = audio.GetPostedEventNames();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }

    // Members are built in this order and destroyed in reverse: the runtime exists before the
    // services register and is still there when they withdraw.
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
    EXPECT_EQ(Posted("TRAP_BEEP_START"), 1);
    TakeOut();
    EXPECT_EQ(Posted("TRAP_BEEP_STOP"), 1);
    Step(40);
    EXPECT_NEAR(trap->GetCounter(), 5.0f, 1e-4f) << "paused while out";
    BringIn();
    // 0.25 is exact in binary, so 28 and 20 frames aboard take exactly 12 s and leave 0. The trap
    // opens only below zero, hence the extra frame that follows.
    Step(20);  // 5 s: not yet below zero
    EXPECT_FALSE(trap->HasOpened());
    EXPECT_EQ(Posted("TRAP_BEEP_START"), 1) << "not started again";
    Step(1);
    EXPECT_TRUE(trap->HasOpened());
    EXPECT_EQ(Posted("TRAP_OPEN"), 1);
    EXPECT_EQ(fires.fires, 0);
    Step(1);
    EXPECT_EQ(fires.fires, 1) << "the first fire comes at once";
    // Asked at the crate's own point, spread in the ship's axes (not added in the world's).
    EXPECT_EQ(fires.at, trap->GetTransform().GetPosition());
    EXPECT_LE(std::abs(fires.offset.x), 1.0f);
    EXPECT_LE(std::abs(fires.offset.z), 1.0f);
    EXPECT_EQ(fires.offset.y, 0.0f);
    // 25 s falls short of the 30 s minimum. The 84 frames after it make 46 s in all, past the 45 s
    // maximum but before a third fire could come at 60 s.
    Step(100);  // 25 s: the next comes 30 to 45 s later
    EXPECT_EQ(fires.fires, 1);
    Step(84);
    EXPECT_EQ(fires.fires, 2);
}

// Sparks fly from the open crate: every system at once with each new fire, one chosen system
// between fires; the trap's line is said as it opens.
TEST_F(FireTrap, SparksBurstFromEverySystemWithAFireAndFromOneBetween) {
    std::vector<engine::ParticleSystem*> sparks;
    for (int i = 0; i < 3; ++i) {
        auto* system =
            runtime.CreateGameObject("Sparks", nullptr, &trap->GetGameObject())->AddComponent<engine::ParticleSystem>();
        // Emptied first, so the counts below come from spark bursts alone.
        system->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
        // Particles that live 1000 s do not expire during the test, so the difference between two
        // counts is the size of a burst.
        system->SetStartLifetime(1000.0f, 1000.0f);
        sparks.push_back(system);
        trap->m_sparkSystems.emplace_back(system);
    }
    trap->m_sparkEvent = "TRAP_SPARK";
    trap->m_speechAction = object;  // any component stands in for the mission event
    BringIn();
    // Skips the 12 s wait: 0.1 less one 0.25 s frame is -0.15, so the next frame opens the trap.
    trap->m_counter = 0.1f;
    Step(1);
    ASSERT_TRUE(trap->HasOpened());
    EXPECT_EQ(fires.performed, std::vector<engine::Component*>{object});
    Step(1);
    ASSERT_EQ(fires.fires, 1);
    std::vector<size_t> counts;
    for (engine::ParticleSystem* system : sparks) {
        EXPECT_GE(system->GetParticleCount(), 6u);
        EXPECT_LE(system->GetParticleCount(), 7u);
        counts.push_back(system->GetParticleCount());
    }
    EXPECT_EQ(Posted("TRAP_SPARK"), 1);
    // The next burst comes 1 to 5 s later, from one system only.
    int frames = 0;
    // 30 frames are 7.5 s, beyond the longest wait for a spark yet well short of the next fire at
    // 30 s. If no burst comes the loop still ends, and the upper bound below fails.
    while (Posted("TRAP_SPARK") == 1 && frames < 30) {
        Step(1);
        ++frames;
    }
    // 1 s is 4 frames and 5 s is 20; one more is allowed for a timer that must pass its end, as
    // the countdown does.
    EXPECT_GE(frames, 4);
    EXPECT_LE(frames, 21);
    EXPECT_EQ(fires.fires, 1);
    int burst = 0;
    for (size_t i = 0; i < sparks.size(); ++i) {
        // Unsigned, so it relies on no system having lost particles since the first burst.
        const size_t added = sparks[i]->GetParticleCount() - counts[i];
        if (added == 0) continue;
        ++burst;
        EXPECT_GE(added, 8u);
        EXPECT_LE(added, 11u);
    }
    EXPECT_EQ(burst, 1);
}

// The radiation trap shares the count-down; opening shows the source and nothing further follows.
TEST(RadiationTrap, OpensOnlyAfterItsTimeAboardAndShowsTheRadiation) {
    engine::Runtime runtime;
    engine::AudioLayer audio;
    CountingFires services;
    engine::Scene* scene = runtime.CreateScene("Mission");
    runtime.SetActiveScene(scene);
    engine::GameObject* ship = runtime.CreateGameObject("Ship", scene);
    engine::GameObject* crate = runtime.CreateGameObject("Crate", scene);
    engine::GameObject* radiation = runtime.CreateGameObject("Radiation", scene);
    radiation->SetActive(false);
    auto* object = crate->AddComponent<TractorBeamGrabbableObject>();
    auto* trap = crate->AddComponent<TractorBeamRadiationTrapObject>();
    trap->m_tractorBeamObject = object;
    trap->m_radiationHierarchy = radiation;
    trap->m_speechAction = object;  // any component stands in for the mission event
    trap->m_minTime = trap->m_maxTime = 2.0f;
    runtime.StepFrames(1, 0.25);
    object->SetGrabbed(&ship->GetTransform());
    object->SetReleased(&ship->GetTransform(), true);
    runtime.StepFrames(4, 0.25);  // 1 s aboard
    // SetGrabbed leaves the on-board flag set, so this checks that the grab itself stops the
    // countdown: 5 s pass, more than the 1 s left, and the trap stays shut.
    object->SetGrabbed(&ship->GetTransform());
    runtime.StepFrames(20, 0.25);
    EXPECT_FALSE(trap->HasOpened());
    object->SetReleased(&ship->GetTransform(), true);
    // With 1 s left, four frames reach exactly zero and the fifth goes below it.
    runtime.StepFrames(5, 0.25);
    EXPECT_TRUE(trap->HasOpened());
    EXPECT_TRUE(radiation->IsActiveInHierarchy());
    EXPECT_EQ(services.performed, std::vector<engine::Component*>{object}) << "its line, as the fire trap's";
    runtime.StepFrames(20, 0.25);
    EXPECT_EQ(services.fires, 0) << "nothing further";
}

// The shipped fire-trap crate: brought aboard it opens within its minute, and its sparks fly with
// the first fire.
TEST(FireTrapAboard, TheShippedCrateOpensAboardAndSparksFlyWithItsFirstFire) {
    engine::ContentLibrary content(VELTRANIX_CONTENT_DIR);
    engine::Runtime runtime;
    runtime.SetContent(&content);
    engine::AudioLayer audio;
    CountingFires fires;
    runtime.SetActiveScene(runtime.CreateScene("Mission"));
    engine::GameObject* ship = runtime.CreateGameObject("Ship");
    engine::GameObject* crate =
        content.Instantiate(*content.Load<engine::Template>("templates/tractorbeam/FireTrapCrate.json"));
    ASSERT_NE(crate, nullptr);
    crate->SetActive(true);
    auto* trap = crate->GetComponent<TractorBeamFireTrapObject>();
    auto* object = crate->GetComponent<TractorBeamGrabbableObject>();
    ASSERT_EQ(trap->m_sparkSystems.size(), 3u);
    runtime.StepFrames(1, 0.5);
    EXPECT_TRUE(object->IsGrabbable()) << "floating in space, waiting for the beam";
    object->SetGrabbed(&ship->GetTransform());
    object->SetReleased(&ship->GetTransform(), true);
    for (int i = 0; i < 300 && !trap->HasOpened(); ++i) runtime.StepFrames(1, 0.25);  // 75 s, past its 60 s at most
    ASSERT_TRUE(trap->HasOpened());
    // At most five frames of 0.02 s, 0.1 s in all, so the sparks are counted soon after the fire
    // that released them.
    for (int i = 0; i < 5 && fires.fires == 0; ++i) runtime.StepFrames(1, 0.02);
    ASSERT_EQ(fires.fires, 1);
    for (const auto& sparks : trap->m_sparkSystems) EXPECT_GE(sparks->GetParticleCount(), 6u);
}

}  // namespace
