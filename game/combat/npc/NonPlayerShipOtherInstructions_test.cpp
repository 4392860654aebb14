/*
 * Checks the remaining behaviours by their effects in a small simulated world. Most tests add a
 * fighter, let its playlist choose the behaviour or switch the playlist off and queue one by hand,
 * step frames or seconds, then read the runner's head, the wished velocity or the behaviour's own
 * fields. Behaviours act while frames run, so a check placed before the step would see the old
 * state. The experience tests also need a pool manager and an inactive label template.
 */
#include "game/combat/npc/NonPlayerShipOtherInstructions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/content/ContentLibrary.h"
#include "engine/math/Quaternion.h"
#include "game/combat/npc/EvasivenessHelpers.h"
#include "game/combat/npc/testing/NonPlayerShipTestWorld.h"
#include "game/control/panels/InMissionXPGainedOverlay.h"
#include "game/control/services/MissionExperienceServices.h"
#include "game/frame/pools/PoolManager.h"

namespace {

using engine::Vector3;
using npc_test::Fighter;

// A multiplier of 1.5 turns odd experience into exact halves (5 gives 7.5, 3 gives 4.5), which is
// what exposes the rounding rule.
class FixedMultiplier : public MissionExperienceServices {
public:
    float GetCurrentXPMultiplier() const override { return multiplier; }
    float multiplier = 1.5f;
};

// Members are destroyed in reverse order, so the world goes before the content library its runtime
// points to. The multiplier is withdrawn in the destructor's body, while it still exists.
class OtherBehaviours : public ::testing::Test {
protected:
    OtherBehaviours() {
        MissionExperienceServices::Provide(&multiplier);
        world.runtime.SetContent(&content);  // the pool copies the label through it
    }
    ~OtherBehaviours() override { MissionExperienceServices::Withdraw(&multiplier); }

    std::vector<InMissionXPGainedOverlay*> ShowingLabels() {
        std::vector<InMissionXPGainedOverlay*> all, showing;
        world.runtime.FindObjectsOfType(all, true);
        for (InMissionXPGainedOverlay* o : all)
            if (o->GetGameObject().IsActiveInHierarchy()) showing.push_back(o);
        return showing;
    }

    engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};
    npc_test::World world;
    FixedMultiplier multiplier;
};

TEST_F(OtherBehaviours, AFleeingShipDropsOutAt750AndIsRemovedBeyond1500) {
    Fighter& f = world.AddFighter({0.0f, 0.0f, 700.0f});
    f.playlist->Flee();
    // Flee() just clears the runner and changes the state; the playlist queues the flee behaviour
    // when it ticks, so a frame must pass first.
    world.Frame();
    EXPECT_EQ(f.Head(), f.flee);
    EXPECT_FALSE(f.record->IsFleeingMidDistance());
    f.object->GetTransform().SetPosition({0.0f, 0.0f, 800.0f});
    world.Frame();
    EXPECT_TRUE(f.record->IsFleeingMidDistance()) << "no longer an active enemy";
    EXPECT_GT(f.movement->GetTargetVelocity().z, 0.0f) << "flies away from the player ship";
    f.object->GetTransform().SetPosition({0.0f, 0.0f, 1499.0f});
    world.Frame();
    EXPECT_TRUE(f.Alive());
    f.object->GetTransform().SetPosition({0.0f, 0.0f, 1501.0f});
    world.Frame();
    EXPECT_FALSE(f.Alive());
}

TEST_F(OtherBehaviours, AFleeingShipLeavesItsWing) {
    std::vector<Fighter*> wing = world.AddWing(2, {0.0f, 0.0f, 700.0f});
    wing[0]->playlist->Flee();
    world.Frame();
    EXPECT_EQ(wing[1]->wing->GetFighterWing().GetLeadMember(), wing[1]->wing) << "the next member leads";
}

// Ties go to the even neighbour: 7.5 shows 8, 4.5 shows 4 and 1.5 shows 2. Rounding halves up
// would show 5 for the second row.
TEST_F(OtherBehaviours, DestructionAwardsExperienceThroughTheLabelRoundedTiesToEven) {
    PoolManager* pools = world.runtime.CreateGameObject("PoolManager")->AddComponent<PoolManager>();
    (void)pools;
    engine::GameObject* label = world.runtime.CreateGameObject("XPGainedLabel");
    // The four rows take about 4.4 s, so a delay of 100 s keeps earlier labels showing and the
    // count grows by one per labelled row.
    label->AddComponent<InMissionXPGainedOverlay>()->m_destroyDelay = 100.0f;
    label->SetActive(false);
    const struct {
        int xp;
        bool labelled;
        int shown;
    } rows[] = {{5, true, 8}, {3, true, 4}, {1, true, 2}, {0, false, 0}};
    int credited = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.xp);
        const size_t before = ShowingLabels().size();
        Fighter& f = world.AddFighter({0.0f, 0.0f, 700.0f});
        f.hull->xp = row.xp;
        f.destroy->m_fighterDestroyedOverlay = PoolTemplate(label);
        world.Frame();
        f.hull->Kill();
        world.Seconds(0.4f);
        EXPECT_TRUE(f.Alive()) << "the end waits for its random delay";
        world.Seconds(0.7f);
        EXPECT_FALSE(f.Alive());
        const std::vector<InMissionXPGainedOverlay*> labels = ShowingLabels();
        ASSERT_EQ(labels.size(), before + (row.labelled ? 1 : 0));
        if (row.labelled) {
            bool found = false;
            // Labels of earlier rows are still up, so one match among them suffices; the amounts
            // 8, 4 and 2 differ, so an old label can't pass for a new one.
            for (const InMissionXPGainedOverlay* l : labels) found |= l->GetShownAmount() == row.shown;
            EXPECT_TRUE(found);
        }
        // The mission is credited with the unmultiplied amount: the tally runs 5, 8, 9, 9 while
        // the labels show 8, 4, 2.
        credited += row.xp;
        EXPECT_EQ(world.mission.xp, credited);
    }
}

TEST_F(OtherBehaviours, AMothershipShowsItsLabelEvenForNoExperienceAndStaysAtTheHead) {
    world.runtime.CreateGameObject("PoolManager")->AddComponent<PoolManager>();
    engine::GameObject* label = world.runtime.CreateGameObject("XPGainedLabel");
    label->AddComponent<InMissionXPGainedOverlay>()->m_destroyDelay = 100.0f;
    label->SetActive(false);
    Fighter& f = world.AddFighter({0.0f, 0.0f, 700.0f});
    auto* end = f.object->AddComponent<NonPlayerShipInstructionDestroySelfMothership>();
    end->m_ship = f.ship;
    end->m_fighterDestroyedOverlay = PoolTemplate(label);
    f.playlist->m_destroyInstruction = end;
    world.Frame();
    f.hull->Kill();
    world.Seconds(3.0f);
    EXPECT_EQ(f.Head(), end);
    EXPECT_TRUE(end->m_hasDoneDestroy);
    // One label after 3 s of frames shows that the award isn't repeated while the behaviour stays
    // at the head.
    EXPECT_EQ(ShowingLabels().size(), 1u);
}

TEST_F(OtherBehaviours, ABreakAwayTurnsOffACourseThroughThePlayerAndHoldsItsTimeWhenClose) {
    Fighter& f = world.AddFighter({0.0f, 0.0f, 400.0f});
    f.usePlaylist = false;
    f.away->m_maxTimeToOperate = 1.0f;
    f.away->m_verticalBalance = 0.0f;  // straight through the player, unbent
    f.runner->QueueAction(f.away->AsQueued(), true);
    world.Frame();
    const Vector3 course = f.away->m_targetDirection;
    EXPECT_NEAR(Vector3::Dot(course.Normalized(), Vector3::Up), 0.0f, 1e-4f);
    EXPECT_LT(std::fabs(Vector3::Dot(course.Normalized(), Vector3::Forward)), 0.05f) << "turned sideways";

    f.object->GetTransform().SetPosition({0.0f, 0.0f, 100.0f});
    const float time = f.away->m_time;
    world.Seconds(1.0f);
    // The second that passes equals m_maxTimeToOperate, so a running clock would show; exact
    // equality means nothing was added.
    EXPECT_EQ(f.away->m_time, time) << "too close: the time stands still";
    EXPECT_GT(f.movement->GetTargetVelocity().z, 0.0f);
}

TEST_F(OtherBehaviours, ASwarmEndsAfterItsDurationThoughItsTargetStays) {
    Fighter& f = world.AddFighter({0.0f, 0.0f, 400.0f});
    f.usePlaylist = false;
    auto* swarm = f.object->AddComponent<NonPlayerShipInstructionControlSwarm>();
    swarm->m_ship = f.ship;
    swarm->m_targetIdentifier = f.finder;
    swarm->m_swarmDuration = 3.0f;
    f.finder->See(world.playerRecord);
    f.runner->QueueAction(swarm->AsQueued(), true);
    // The steps, 2.9 s and then 3.1 s in total, straddle the 3 s duration.
    world.Seconds(2.9f);
    EXPECT_EQ(f.Head(), swarm);
    world.Seconds(0.2f);
    EXPECT_EQ(f.Head(), nullptr);
}

TEST_F(OtherBehaviours, AnAmbientLeaderCirclesAtItsFirstRadiusAndHeight) {
    Fighter& f = world.AddFighter({400.0f, 30.0f, 0.0f});
    f.usePlaylist = false;
    auto* ambient = f.object->AddComponent<NonPlayerShipInstructionAmbientInMission>();
    ambient->m_ship = f.ship;
    ambient->m_minDistanceFromPlayer = 100.0f;
    f.runner->QueueAction(ambient->AsQueued(), true);
    world.Frame();
    // The radius is measured from the vertical axis: 400, not the 401.1 to the origin that a
    // height of 30 would give.
    EXPECT_FLOAT_EQ(ambient->m_currentOrbitSize, 400.0f);
    EXPECT_FLOAT_EQ(ambient->m_currentY, 30.0f);
    // At (400, 30, 0) Right points straight out from the axis, so a dot product near 0 means
    // flying along the circle.
    const Vector3 wish = f.movement->GetTargetVelocity().Normalized();
    EXPECT_NEAR(Vector3::Dot(wish, Vector3::Right), 0.0f, 0.05f) << "tangential in the middle of its band";
    world.playerRecord->GetGameObject().GetTransform().SetPosition(f.Position() + Vector3{0.0f, 0.0f, 50.0f});
    world.Frame();
    EXPECT_FLOAT_EQ(ambient->m_flyAwayTime, 5.0f);
}

TEST(EvasivenessHelpers, AimErrorNeedsEvasionAndNeverTurnsNaN) {
    engine::Runtime runtime;
    EvasivenessHelpers* helpers = runtime.CreateGameObject("Aim")->AddComponent<EvasivenessHelpers>();
    const struct {
        float evasiveness, accuracy, draw;
        bool error;
    } rows[] = {{0.0f, 1.0f, 0.0f, false}, {0.0f, 1.0f, 0.5f, false},  {0.8f, 1.0f, 0.1f, true},
                {0.8f, 1.0f, 0.9f, false}, {0.3f, 0.2f, 0.45f, false}, {0.3f, 0.2f, 0.2f, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.evasiveness << " / " << row.accuracy << " / " << row.draw);
        // Both functions get the same fixed draw: at 0.8 / 1.0 a draw of 0.1 gives an error and
        // 0.9 gives none.
        helpers->m_attackRunThreshold = row.draw;
        helpers->m_t = row.draw;
        const float run = helpers->AimInaccurateAmountForAttackRun(row.evasiveness, row.accuracy);
        EXPECT_FALSE(std::isnan(run));
        EXPECT_EQ(run > 0.0f, row.error);
        const float phase = helpers->AimInaccurateAmountForPhase(row.evasiveness, row.accuracy);
        EXPECT_FALSE(std::isnan(phase));
        if (row.evasiveness == 0.0f && row.accuracy == 1.0f) {
            EXPECT_EQ(phase, 0.0f);
        }
    }
    // Above a half the excess is eased: 0.25 to the power 1.5 is 0.125, so 0.75 becomes 0.625,
    // while 0.4 passes unchanged.
    EXPECT_FLOAT_EQ(EvasivenessHelpers::EaseEvasiveness(0.75f), std::pow(0.25f, 1.5f) + 0.5f);
    EXPECT_FLOAT_EQ(EvasivenessHelpers::EaseEvasiveness(0.4f), 0.4f);
}

}  // namespace
