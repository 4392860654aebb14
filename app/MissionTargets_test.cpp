// The registry of targets in space and the dynamic difficulty in the shipped mission: the player
// ship's record registers on its team, the ship's troubles move the difficulty, and the balance
// log shows the adjust moving.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "HeadlessMissionFixture.h"
#include "game/campaign/difficulty/MissionShapingDifficultyModifier.h"
#include "game/campaign/difficulty/RecentDeathsDifficultyModifier.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/combat/balance/BalanceLog.h"
#include "game/combat/balance/BalanceReactionState.h"
#include "game/combat/targets/PlayerShipTargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/frame/core/DamageInformation.h"
#include "game/ship/systems/ShipInteriorServices.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

// Adds only a name of its own to the base: PlayMission, the ship, the runtime, Seconds and Errors
// all come from HeadlessMissionFixture.
class MissionTargets : public HeadlessMissionFixture {
protected:
    MissionTargets() : HeadlessMissionFixture("veltranix-mission-targets") {}
};

// One mission carries every step in order: the ship's own record, then an added enemy, then the
// difficulty of a whole ship, then that of a broken one. Later checks build on what earlier steps
// left, so their order matters.
TEST_F(MissionTargets, ThePlayerShipRegistersAndTheDifficultyRisesAsTheShipSuffers) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    TargetManager* targets = TargetManager::Instance();
    ASSERT_NE(targets, nullptr);
    EXPECT_EQ(targets->m_fightersPresentHigh, "FightersPresentHigh");
    auto* record = ship->GetGameObject().GetComponent<PlayerShipTargetIdentifier>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(targets->GetPlayerShip(), record);
    const auto& players = targets->GetTargetList(TargetIdentifier::TargetType::PlayerTeam);
    // Counted rather than merely found: a record registered twice on its team's list would fail
    // here.
    EXPECT_EQ(std::count(players.begin(), players.end(), record), 1);
    EXPECT_EQ(record->GetPosition(), ship->GetTransform().GetPosition());

    // A ship placed in space joins its team's list and is counted.
    engine::GameObject* docker = runtime.CreateGameObject("Docker", ship->GetGameObject().GetScene());
    docker->GetTransform().SetPosition({0, 0, 600});
    auto* enemy = docker->AddComponent<TargetIdentifier>();
    // The countable type is set before the target is registered, so the registry never sees it
    // with another type.
    enemy->m_shipRegisterType = TargetIdentifier::CountableShipTypeRegister::Docker;
    targets->RegisterTarget(enemy);
    runtime.Step(kFrame);
    EXPECT_EQ(targets->GetNumOfCountableType(TargetIdentifier::CountableShipTypeRegister::Docker), 1);
    EXPECT_TRUE(targets->IsLowTriggerRaised());
    EXPECT_EQ(targets->GetNumNonDroneEnemies(), 1);

    BalanceReactionState* balance = BalanceReactionState::Instance();
    BalanceLog* log = BalanceLog::Instance();
    ASSERT_NE(balance, nullptr);
    ASSERT_NE(log, nullptr);
    // Only the ship's say counts here: the campaign's two influences step aside.
    for (engine::Component* campaign :
         std::initializer_list<engine::Component*>{runtime.FindObjectOfType<MissionShapingDifficultyModifier>(),
                                                   runtime.FindObjectOfType<RecentDeathsDifficultyModifier>()})
        if (campaign) campaign->GetGameObject().SetActive(false);
    // A frame with the two campaign influences switched off, so that the values read next no
    // longer hold their say.
    runtime.Step(kFrame);
    EXPECT_GE(ShipInteriorServices::Get().GetDifficultyAdjust01(), 0.0f) << "the mission answers the ship";
    EXPECT_FLOAT_EQ(balance->GetCurrentDifficulty(), -1.0f) << "a whole ship: the player is doing well";

    std::vector<ShipSystemHealth*> systems;
    runtime.FindObjectsOfType(systems);
    int broken = 0;
    for (ShipSystemHealth* system : systems) {
        // Systems that take no part in the balance are left whole. Only those damaged here are
        // counted, because the log is later expected to hold exactly one kick for each.
        if (!system->m_doBalanceReactionInfluence) continue;
        system->OnDamage(DamageInformation{}, 1e6f, system->GetTransform().GetPosition(), {0, 1, 0}, true);
        ++broken;
    }
    ASSERT_GT(broken, 0);
    // Read after the last break and before time passes, so the rise checked below is what the ten
    // seconds add, not the breaking itself.
    const float atBreak = balance->GetDifficultyAdjust();
    // The value expected after this wait is the mean of the two influences: (1 + 2/3) / 2 = 5/6,
    // about 0.833.
    Seconds(10.0f);
    // The broken systems say 1; their kicks have faded to two thirds.
    EXPECT_NEAR(balance->GetCurrentDifficulty(), 5.0f / 6.0f, 0.01f);
    EXPECT_GT(balance->GetDifficultyAdjust(), atBreak + 0.2f);
    const auto& messages = log->GetAllMessages();
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const BalanceLog::BalanceLogEntry& e) { return e.m_message == "System Break Kick"; }),
              broken);
    // A fresh entry puts the balance of this moment at the end of the log, to be compared with the
    // oldest entry's.
    log->LogMessage("after");
    EXPECT_GT(log->GetAllMessages().back().m_balanceCurrent, log->GetAllMessages().front().m_balanceCurrent);
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
