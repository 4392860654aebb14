// The objectives on capital ships: the frigate's (its destruction and its generators, with their
// bar and count) and the specific-targets one over a set of parts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/combat/capital/DamageableHierarchy.h"
#include "game/combat/capital/ReravidFrigate.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/frame/core/DamageInformation.h"
#include "game/missions/objectives/MissionObjectiveDestroyFrigate.h"
#include "game/missions/objectives/MissionObjectiveDestroySpecificTargets.h"
#include "game/combat/testing/CapitalShipTestWorld.h"
#include "game/ship/hull/ShipShieldRechargeSettingBase.h"

namespace {

using CapitalWorld = CapitalShipTestWorld;

TEST(CapitalShipObjectives, TheFrigateObjectivesFollowItsEventsAndCounts) {
    CapitalWorld world;
    ReravidFrigate* frigate = world.AddFrigate(2);
    world.runtime.BeginCreationBatch();
    engine::GameObject* o = world.runtime.CreateGameObject("Objectives");
    auto* destroy = o->AddComponent<MissionObjectiveDestroyFrigate>();
    // The handle is assigned inside the creation batch, before the first Frame, because Start
    // subscribes through it once.
    destroy->m_frigate = frigate;
    destroy->m_isOptional = false;
    destroy->m_completionReward.m_credits = 50;
    auto* generators = o->AddComponent<MissionObjectiveDestroyFrigateGenerators>();
    generators->m_frigate = frigate;
    world.runtime.EndCreationBatch();
    world.Frame();

    // The two objectives are set up differently on purpose: this one is made required, while the
    // generators one keeps the optional default.
    EXPECT_TRUE(destroy->IsCompletionRequired());
    // The reward of 50 credits is set, yet nothing is reported, because the objective is not
    // optional.
    EXPECT_FALSE(destroy->GetOptionalObjectiveCompletion(false).has_value());
    EXPECT_TRUE(generators->CategoriseAsOptional());
    EXPECT_FLOAT_EQ(destroy->GetHealthBar(), 1.0f);
    EXPECT_EQ(generators->GetProgressMaxValue(), 2);
    EXPECT_EQ(generators->GetProgressValue(), 0);

    // One of two generators down gives 2 - 1 = 1, and the state must stay in progress until the
    // shields-disabled event.
    CapitalWorld::Kill(*frigate->m_shields[0].Get());
    world.Frame();
    EXPECT_EQ(generators->GetProgressValue(), 1);
    EXPECT_EQ(generators->GetCurrentObjectiveState(), MissionObjectiveState::InProgress);
    CapitalWorld::Kill(*frigate->m_shields[1].Get());
    world.Frame();
    EXPECT_EQ(generators->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    // Losing the shields must not complete the destruction objective: the two listen to different
    // events on the same frigate.
    EXPECT_EQ(destroy->GetCurrentObjectiveState(), MissionObjectiveState::InProgress);

    // Destroying the engine core is what brings the frigate down and raises its destroyed event.
    CapitalWorld::Kill(*frigate->m_engineCore.Get());
    world.Frame();
    EXPECT_EQ(destroy->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    EXPECT_FLOAT_EQ(destroy->GetHealthBar(), 0.0f);
}

TEST(CapitalShipObjectives, SpecificTargetsCountTheirDestroyedPartsAndAnEmptyListIsCompleteAtOnce) {
    CapitalWorld world;
    DamageableHierarchy* a = world.AddPart("A", nullptr);
    DamageableHierarchy* b = world.AddPart("B", nullptr);
    world.runtime.BeginCreationBatch();
    engine::GameObject* o = world.runtime.CreateGameObject("Objectives");
    auto* empty = o->AddComponent<MissionObjectiveDestroySpecificTargets>();
    auto* two = o->AddComponent<MissionObjectiveDestroySpecificTargets>();
    two->m_allTargets = {a, b};
    world.runtime.EndCreationBatch();
    // Asked before any update check: zero dead out of zero targets already satisfies the
    // comparison.
    EXPECT_EQ(empty->GetCurrentObjectiveState(), MissionObjectiveState::Complete);

    // The check is called by hand because the dead count changes only there, not when a part is
    // killed.
    two->RunUpdateCheck();
    EXPECT_EQ(two->GetProgressMaxValue(), 2);
    EXPECT_EQ(two->GetCurrentObjectiveState(), MissionObjectiveState::InProgress);
    // One dead of two moves the progress to 1; the second kill makes 2 >= 2 and completes the
    // objective.
    CapitalWorld::Kill(*a);
    two->RunUpdateCheck();
    EXPECT_EQ(two->GetProgressValue(), 1);
    CapitalWorld::Kill(*b);
    two->RunUpdateCheck();
    EXPECT_EQ(two->GetProgressValue(), 2);
    EXPECT_EQ(two->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
}

}  // namespace
