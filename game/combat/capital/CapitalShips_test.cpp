// Multi-part damageables and the frigate built from them: when a part's fall is seen, what its
// looks and target record do, how generator losses are counted, what the engine core's loss does
// to the frigate and to the enemies still about, and the objectives that watch them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/combat/capital/DamageableHierarchy.h"
#include "game/combat/capital/ReravidFrigate.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/combat/npc/NonPlayerShipStandardAIPlaylist.h"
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

bool Registered(const TargetManager& targets, const TargetIdentifier* record) {
    const auto& list = targets.GetTargetList(TargetIdentifier::TargetType::EnemyTeam);
    return std::find(list.begin(), list.end(), record) != list.end();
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

    NonPlayerShipStandardAIPlaylist* AddEnemy(bool fleesOnHoldOff) {
        runtime.BeginCreationBatch();
        engine::GameObject* o = runtime.CreateGameObject("Enemy");
        auto* record = o->AddComponent<TargetIdentifier>();
        auto* playlist = o->AddComponent<NonPlayerShipStandardAIPlaylist>();
        playlist->m_balanceFleeOnHoldOff = fleesOnHoldOff;
        runtime.EndCreationBatch();
        targets->RegisterTarget(record);
        return playlist;
    }

    void Frame() { runtime.Step(kDt); }

    engine::Runtime runtime;
    TargetManager* targets = nullptr;
    ReravidFrigate* frigate = nullptr;
    ShipShieldRechargeManualSet* power = nullptr;
};

TEST(DamageableHierarchy, IsDestroyedInTheFatalFrameAndRaisesItsEventInTheNextUpdate) {
    CapitalWorld world;
    world.runtime.BeginCreationBatch();
    DamageableHierarchy* part = world.AddPart("Generator", nullptr);
    world.runtime.EndCreationBatch();
    world.Frame();
    auto* record = part->m_targetIdentifier.Get();
    ASSERT_TRUE(Registered(*world.targets, record));
    EXPECT_TRUE(part->m_activeHierarchy->IsActiveInHierarchy());
    EXPECT_FALSE(part->m_destroyedHierarchy->IsActiveInHierarchy());
    int raised = 0;
    part->OnDestroyed.Subscribe([&] { ++raised; });

    Kill(*part);
    EXPECT_TRUE(part->IsDestroyed());
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(Registered(*world.targets, record));

    world.Frame();
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(Registered(*world.targets, record));
    EXPECT_FALSE(part->m_activeHierarchy->IsActiveInHierarchy());
    EXPECT_TRUE(part->m_destroyedHierarchy->IsActiveInHierarchy());
    world.Frame();
    EXPECT_EQ(raised, 1);

    // Hidden while down, shown again: a wreck stays out of the registry.
    part->GetGameObject().SetActive(false);
    part->GetGameObject().SetActive(true);
    EXPECT_FALSE(Registered(*world.targets, record));

    // Revived: intact again and a target again, and its next fall is raised again.
    part->GetDamageable()->Revive();
    world.Frame();
    EXPECT_TRUE(Registered(*world.targets, record));
    EXPECT_TRUE(part->m_activeHierarchy->IsActiveInHierarchy());
    EXPECT_FALSE(part->m_destroyedHierarchy->IsActiveInHierarchy());
    Kill(*part);
    world.Frame();
    EXPECT_EQ(raised, 2);
}

TEST(ReravidFrigate, EveryGeneratorFallCountsAndTheShieldGoesWhenTheCountFirstReachesTheTotal) {
    CapitalWorld world;
    ReravidFrigate* frigate = world.AddFrigate(2);
    world.Frame();
    int disabled = 0;
    frigate->OnShieldsDisabled.Subscribe([&] { ++disabled; });
    DamageableHierarchy* first = frigate->m_shields[0].Get();
    DamageableHierarchy* second = frigate->m_shields[1].Get();
    EXPECT_EQ(frigate->GetNumberShieldGeneratorsAlive(), 2);

    Kill(*first);
    world.Frame();
    EXPECT_EQ(frigate->m_shieldsDestroyed, 1);
    EXPECT_TRUE(world.power->IsPowered());

    // The same generator revived and destroyed again counts a second time.
    first->GetDamageable()->Revive();
    world.Frame();
    Kill(*first);
    world.Frame();
    EXPECT_EQ(frigate->m_shieldsDestroyed, 2);
    EXPECT_EQ(disabled, 1);
    EXPECT_FALSE(world.power->IsPowered());
    EXPECT_EQ(frigate->GetNumberShieldGeneratorsAlive(), 0);

    // The count passes the total: the event is not raised again.
    Kill(*second);
    world.Frame();
    EXPECT_EQ(frigate->m_shieldsDestroyed, 3);
    EXPECT_EQ(disabled, 1);
    EXPECT_FALSE(frigate->IsDestroyed());
}

TEST(ReravidFrigate, TheEngineCoreTakesEveryPartWithItAndSendsTheEnemiesOffUnlessToldNotTo) {
    for (const bool forceFlee : {true, false}) {
        SCOPED_TRACE(forceFlee ? "flee on destroy" : "keep fighting");
        CapitalWorld world;
        ReravidFrigate* frigate = world.AddFrigate(2);
        frigate->m_forceEnemyFleeOnDestroy = forceFlee;
        NonPlayerShipStandardAIPlaylist* flees = world.AddEnemy(true);
        NonPlayerShipStandardAIPlaylist* stays = world.AddEnemy(false);
        world.Frame();
        int destroyed = 0;
        frigate->OnFrigateDestroyed.Subscribe([&] {
            ++destroyed;
            // Every part is already down when the frigate's loss is raised.
            for (const auto& part : frigate->m_allDamageables) EXPECT_TRUE(part->IsDestroyed());
        });
        ASSERT_EQ(frigate->m_allDamageables.size(), 3u);

        Kill(*frigate->m_engineCore.Get());
        world.Frame();
        EXPECT_EQ(destroyed, 1);
        EXPECT_TRUE(frigate->IsDestroyed());
        EXPECT_TRUE(frigate->m_fakeHull->IsDestroyed());
        EXPECT_EQ(flees->IsFleeing(), forceFlee);
        EXPECT_FALSE(stays->IsFleeing());
        world.Frame();
        EXPECT_EQ(destroyed, 1);
        for (const auto& part : frigate->m_allDamageables)
            EXPECT_FALSE(Registered(*world.targets, part->m_targetIdentifier.Get()));
    }
}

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
