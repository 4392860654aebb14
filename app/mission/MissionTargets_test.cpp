// The registry of targets in space and the dynamic difficulty in the shipped mission: the player
// ship's record and every shipped ship placed in space register on their team and are counted, the
// ship's troubles (a broken system, an unreliable one, a reactor gone subcritical) move the
// difficulty, and the balance log shows the adjust moving.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/mission/EnemyWingSpawn.h"
#include "app/HeadlessMissionFixture.h"
#include "game/campaign/difficulty/MissionShapingDifficultyModifier.h"
#include "game/campaign/difficulty/RecentDeathsDifficultyModifier.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/combat/balance/BalanceLog.h"
#include "game/combat/balance/BalanceReactionState.h"
#include "game/combat/targets/PlayerShipTargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/frame/core/DamageInformation.h"
#include "game/combat/npc/NonPlayerShip.h"
#include "game/ship/reactor/ShipSystemHealthReactor.h"
#include "game/ship/systems/ShipInteriorServices.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

class MissionTargets : public HeadlessMissionFixture {
protected:
    MissionTargets() : HeadlessMissionFixture("veltranix-mission-targets") {}

    // One ship of a shipped template, placed in space `ahead` units off the player ship's bow.
    NonPlayerShip* Place(const std::string& name, float ahead) {
        const auto* source = content.Load<engine::Template>("templates/space/ships/" + name + ".json");
        engine::GameObject* made = source ? content.Instantiate(*source) : nullptr;
        if (!made) return nullptr;
        const engine::Transform& hull = ship->GetTransform();
        made->GetTransform().SetPosition(hull.GetPosition() + hull.GetForward() * ahead + engine::Vector3{0, 50, 0});
        return made->GetComponent<NonPlayerShip>();
    }
    // Only the ship's say counts: the campaign's two influences step aside.
    void SetCampaignInfluencesAside() {
        for (engine::Component* campaign :
             std::initializer_list<engine::Component*>{runtime.FindObjectOfType<MissionShapingDifficultyModifier>(),
                                                       runtime.FindObjectOfType<RecentDeathsDifficultyModifier>()})
            if (campaign) campaign->GetGameObject().SetActive(false);
    }
    static int Logged(const BalanceLog& log, const std::string& message) {
        const auto& messages = log.GetAllMessages();
        return static_cast<int>(
            std::count_if(messages.begin(), messages.end(),
                          [&](const BalanceLog::BalanceLogEntry& e) { return e.m_message == message; }));
    }
};

TEST_F(MissionTargets, ThePlayerShipRegistersAndTheDifficultyRisesAsTheShipSuffers) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    TargetManager* targets = TargetManager::Instance();
    ASSERT_NE(targets, nullptr);
    EXPECT_EQ(targets->m_fightersPresentHigh, "FightersPresentHigh");
    auto* record = ship->GetGameObject().GetComponent<PlayerShipTargetIdentifier>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(targets->GetPlayerShip(), record);
    const auto& players = targets->GetTargetList(TargetIdentifier::TargetType::PlayerTeam);
    EXPECT_EQ(std::count(players.begin(), players.end(), record), 1);
    EXPECT_EQ(record->GetPosition(), ship->GetTransform().GetPosition());

    // A ship placed in space joins its team's list and is counted.
    engine::GameObject* docker = runtime.CreateGameObject("Docker", ship->GetGameObject().GetScene());
    docker->GetTransform().SetPosition({0, 0, 600});
    auto* enemy = docker->AddComponent<TargetIdentifier>();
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
    runtime.Step(kFrame);
    EXPECT_GE(ShipInteriorServices::Get().GetDifficultyAdjust01(), 0.0f) << "the mission answers the ship";
    EXPECT_FLOAT_EQ(balance->GetCurrentDifficulty(), -1.0f) << "a whole ship: the player is doing well";

    std::vector<ShipSystemHealth*> systems;
    runtime.FindObjectsOfType(systems);
    int broken = 0;
    for (ShipSystemHealth* system : systems) {
        if (!system->m_doBalanceReactionInfluence) continue;
        system->OnDamage(DamageInformation{}, 1e6f, system->GetTransform().GetPosition(), {0, 1, 0}, true);
        ++broken;
    }
    ASSERT_GT(broken, 0);
    const float atBreak = balance->GetDifficultyAdjust();
    Seconds(10.0f);
    // The broken systems say 1; their kicks have faded to two thirds.
    EXPECT_NEAR(balance->GetCurrentDifficulty(), 5.0f / 6.0f, 0.01f);
    EXPECT_GT(balance->GetDifficultyAdjust(), atBreak + 0.2f);
    const auto& messages = log->GetAllMessages();
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const BalanceLog::BalanceLogEntry& e) { return e.m_message == "System Break Kick"; }),
              broken);
    log->LogMessage("after");
    EXPECT_GT(log->GetAllMessages().back().m_balanceCurrent, log->GetAllMessages().front().m_balanceCurrent);
    EXPECT_TRUE(Errors().empty());
}

}  // namespace

namespace {

TEST_F(MissionTargets, EveryShippedShipPlacedInSpaceRegistersByTeamAndIsCounted) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    TargetManager* targets = TargetManager::Instance();
    ASSERT_NE(targets, nullptr);
    const engine::Transform& hull = ship->GetTransform();
    std::vector<NonPlayerShip*> enemies =
        SpawnEnemyWing(content, 3, hull.GetPosition() + hull.GetForward() * 2500.0f, -hull.GetForward());
    ASSERT_EQ(enemies.size(), 3u);
    for (const auto& [name, ahead] :
         {std::pair<const char*, float>{"LightCruiser", 3000.0f}, {"Mothership", 4000.0f}}) {
        enemies.push_back(Place(name, ahead));
        ASSERT_NE(enemies.back(), nullptr) << name;
    }
    NonPlayerShip* friendly = Place("FriendlyFighter", 300.0f);
    ASSERT_NE(friendly, nullptr);
    runtime.Step(kFrame);

    const auto& enemyList = targets->GetTargetList(TargetIdentifier::TargetType::EnemyTeam);
    const auto& playerList = targets->GetTargetList(TargetIdentifier::TargetType::PlayerTeam);
    for (const NonPlayerShip* enemy : enemies) {
        EXPECT_EQ(std::count(enemyList.begin(), enemyList.end(), enemy->GetTargetIdentifier()), 1);
        EXPECT_EQ(std::count(playerList.begin(), playerList.end(), enemy->GetTargetIdentifier()), 0);
    }
    EXPECT_EQ(std::count(playerList.begin(), playerList.end(), friendly->GetTargetIdentifier()), 1);
    EXPECT_EQ(std::count(enemyList.begin(), enemyList.end(), friendly->GetTargetIdentifier()), 0);
    EXPECT_NE(std::find(playerList.begin(), playerList.end(), targets->GetPlayerShip()), playerList.end());
    // Three fighters and the cruiser count one each, the mothership ten.
    EXPECT_EQ(targets->GetNumOfCountableType(TargetIdentifier::CountableShipTypeRegister::Mothership), 1);
    EXPECT_EQ(targets->GetNumNonDroneEnemies(), 14);
    EXPECT_TRUE(targets->IsLowTriggerRaised());
    EXPECT_TRUE(targets->IsMidTriggerRaised()) << "five enemies are more than four";
    EXPECT_FALSE(targets->IsHighTriggerRaised());

    // Gone from space, gone from the counts: destroying the mothership removes its record once
    // (its ship on disable, the record on destroy) and its kind's count stays at zero.
    runtime.Destroy(&enemies.back()->GetGameObject());
    enemies.pop_back();
    runtime.Step(kFrame);
    runtime.Step(kFrame);
    EXPECT_EQ(targets->GetNumOfCountableType(TargetIdentifier::CountableShipTypeRegister::Mothership), 0);
    EXPECT_EQ(targets->GetNumNonDroneEnemies(), 4);
    EXPECT_EQ(enemyList.size(), enemies.size());
    // A ship hidden with its area leaves the list and is back when shown.
    enemies.front()->GetGameObject().SetActive(false);
    runtime.Step(kFrame);
    EXPECT_EQ(targets->GetNumNonDroneEnemies(), 3);
    enemies.front()->GetGameObject().SetActive(true);
    runtime.Step(kFrame);
    EXPECT_EQ(targets->GetNumNonDroneEnemies(), 4);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(MissionTargets, AnUnreliableSystemAndASubcriticalReactorKickTheDifficultyUp) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    BalanceReactionState* balance = BalanceReactionState::Instance();
    BalanceLog* log = BalanceLog::Instance();
    ASSERT_NE(balance, nullptr);
    ASSERT_NE(log, nullptr);
    SetCampaignInfluencesAside();
    Seconds(2.0f);
    const float calm = balance->GetDifficultyAdjust();
    const float calmSay = balance->GetCurrentDifficulty();

    std::vector<ShipSystemHealth*> systems;
    runtime.FindObjectsOfType(systems);
    auto unreliable = std::find_if(systems.begin(), systems.end(), [](const ShipSystemHealth* s) {
        return s->m_doReliability && s->UnreliableIsActive() && !s->IsDestroyed();
    });
    ASSERT_NE(unreliable, systems.end()) << "in flight a shipped system can turn unreliable";
    (*unreliable)->SetUnreliable(true);
    ASSERT_TRUE((*unreliable)->IsUnreliable());
    EXPECT_EQ(Logged(*log, "Unreliable Kick"), 1);

    auto* reactor = runtime.FindObjectOfType<ShipSystemHealthReactor>();
    ASSERT_NE(reactor, nullptr);
    // Each hit takes one section at most; the last one sends the reactor subcritical.
    for (int hit = 0; hit < 20 && reactor->GetCurrentState() == ShipSystemHealthReactor::CurrentState::Normal; ++hit)
        reactor->OnDamage(DamageInformation{}, 1e6f);
    ASSERT_EQ(reactor->GetCurrentState(), ShipSystemHealthReactor::CurrentState::SubCritical);
    EXPECT_EQ(Logged(*log, "Reactor Subcritical"), 1);

    runtime.Step(kFrame);
    // A whole ship says -1; the unreliable system now says 0 and the kicks 1 (weights 1 and 2).
    EXPECT_GT(balance->GetCurrentDifficulty(), calmSay + 0.5f) << "both kicks count";
    Seconds(3.0f);
    EXPECT_GT(balance->GetDifficultyAdjust(), calm + 0.3f) << "the tracer follows the kicks";
    // The log's moments read the adjust as it moved.
    log->LogMessage("after");
    EXPECT_GT(log->GetAllMessages().back().m_balanceCurrent, log->GetAllMessages().front().m_balanceCurrent);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
