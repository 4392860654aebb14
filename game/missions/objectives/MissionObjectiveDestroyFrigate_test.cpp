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
#include "game/ship/hull/ShipShieldRechargeSettingBase.h"

namespace {

constexpr double kDt = 1.0 / 30.0;

void Kill(DamageableHierarchy& part) {
    DamageInformation hit;
    hit.m_maxDamage = 1.0e6f;
    part.GetDamageable()->DoDirectDamage({}, hit);
}

class CapitalWorld {
public:
    CapitalWorld() {
        runtime.GetTime().deltaTime = kDt;
        runtime.GetTime().fixedDeltaTime = kDt;
        targets = runtime.CreateGameObject("TargetManager")->AddComponent<TargetManager>();
    }

    // A part with its receiver, its record and both looks, under `parent`.
    DamageableHierarchy* AddPart(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* o = runtime.CreateGameObject(name, nullptr, parent);
        auto* hull = o->AddComponent<DamageableFighterShipHull>();
        hull->m_useDifficultySettings = false;
        hull->m_useOverallDifficultySettings = false;
        auto* record = o->AddComponent<TargetIdentifier>();
        auto* part = o->AddComponent<DamageableHierarchy>();
        part->m_damageable = hull;
        part->m_targetIdentifier = record;
        part->m_activeHierarchy = runtime.CreateGameObject("Intact", nullptr, o);
        part->m_destroyedHierarchy = runtime.CreateGameObject("Wreck", nullptr, o);
        return part;
    }

    ReravidFrigate* AddFrigate(int generators) {
        runtime.BeginCreationBatch();
        engine::GameObject* root = runtime.CreateGameObject("Frigate");
        frigate = root->AddComponent<ReravidFrigate>();
        power = root->AddComponent<ShipShieldRechargeManualSet>();
        frigate->m_manualShieldPower = power;
        frigate->m_fakeHull = root->AddComponent<DamageableFighterShipHull>();
        frigate->m_engineCore = AddPart("EngineCore", root);
        for (int i = 0; i < generators; ++i) frigate->m_shields.emplace_back(AddPart("Generator", root));
        runtime.EndCreationBatch();
        return frigate;
    }

    void Frame() { runtime.Step(kDt); }

    engine::Runtime runtime;
    TargetManager* targets = nullptr;
    ReravidFrigate* frigate = nullptr;
    ShipShieldRechargeManualSet* power = nullptr;
};

TEST(CapitalShipObjectives, TheFrigateObjectivesFollowItsEventsAndCounts) {
    CapitalWorld world;
    ReravidFrigate* frigate = world.AddFrigate(2);
    world.runtime.BeginCreationBatch();
    engine::GameObject* o = world.runtime.CreateGameObject("Objectives");
    auto* destroy = o->AddComponent<MissionObjectiveDestroyFrigate>();
    destroy->m_frigate = frigate;
    destroy->m_isOptional = false;
    destroy->m_completionReward.m_credits = 50;
    auto* generators = o->AddComponent<MissionObjectiveDestroyFrigateGenerators>();
    generators->m_frigate = frigate;
    world.runtime.EndCreationBatch();
    world.Frame();

    EXPECT_TRUE(destroy->IsCompletionRequired());
    EXPECT_FALSE(destroy->GetOptionalObjectiveCompletion(false).has_value());
    EXPECT_TRUE(generators->CategoriseAsOptional());
    EXPECT_FLOAT_EQ(destroy->GetHealthBar(), 1.0f);
    EXPECT_EQ(generators->GetProgressMaxValue(), 2);
    EXPECT_EQ(generators->GetProgressValue(), 0);

    Kill(*frigate->m_shields[0].Get());
    world.Frame();
    EXPECT_EQ(generators->GetProgressValue(), 1);
    EXPECT_EQ(generators->GetCurrentObjectiveState(), MissionObjectiveState::InProgress);
    Kill(*frigate->m_shields[1].Get());
    world.Frame();
    EXPECT_EQ(generators->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    EXPECT_EQ(destroy->GetCurrentObjectiveState(), MissionObjectiveState::InProgress);

    Kill(*frigate->m_engineCore.Get());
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
    EXPECT_EQ(empty->GetCurrentObjectiveState(), MissionObjectiveState::Complete);

    two->RunUpdateCheck();
    EXPECT_EQ(two->GetProgressMaxValue(), 2);
    EXPECT_EQ(two->GetCurrentObjectiveState(), MissionObjectiveState::InProgress);
    Kill(*a);
    two->RunUpdateCheck();
    EXPECT_EQ(two->GetProgressValue(), 1);
    Kill(*b);
    two->RunUpdateCheck();
    EXPECT_EQ(two->GetProgressValue(), 2);
    EXPECT_EQ(two->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
}

}  // namespace
