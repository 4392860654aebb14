/*
 * Sets up a friendly ship with a shield, a locator in area S and a turret that is switched off,
 * then steps the objective by hand. One test follows the defence from the empty shield to the
 * refill, the other destroys the ship. Attackers are plain targets put into the registry.
 */
#include "game/missions/objectives/MissionObjectiveDefendFriendlyShip.h"

#include <gtest/gtest.h>

#include "game/combat/npc/NonPlayerShip.h"
#include "game/combat/weapons/ShipStandaloneTurret.h"
#include "game/missions/areas/MissionObjectLocator.h"
#include "game/missions/objectives/testing/TaskObjectiveWorld.h"
#include "game/ship/hull/ShipShieldDamageable.h"

namespace {

using State = MissionObjectiveState;

class DefendShipWorld : public testing::Test, public TaskObjectiveWorld {
protected:
    DefendShipWorld() {
        engine::GameObject* friendly = runtime.CreateGameObject("Friendly");
        shipToDefend = friendly->AddComponent<NonPlayerShip>();
        shield = friendly->AddComponent<ShipShieldDamageable>();
        auto* locator = friendly->AddComponent<MissionObjectLocator>();
        locator->SetCurrentAreaData(Area("S"));
        engine::GameObject* holder = runtime.CreateGameObject("Objective");
        // Kept inactive while its fields are set, so that OnEnable finds the shield handle filled
        // in when the object is activated below.
        holder->SetActive(false);
        defend = holder->AddComponent<MissionObjectiveDefendFriendlyShip>();
        defend->m_shipToDefend = shipToDefend;
        defend->m_shield = shield;
        defend->m_locator = locator;
        turret = runtime.CreateGameObject("Turret")->AddComponent<ShipStandaloneTurret>();
        turret->SetAttackEnabled(false);
        defend->m_turretsToEnable = {turret};
        // Filled first, so the empty shield seen at the start of the test must be the objective's
        // doing.
        shield->ReplenishMax();
        holder->SetActive(true);
    }
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.1f + 0.5f); ++i) defend->Check(0.1f);
    }

    NonPlayerShip* shipToDefend = nullptr;
    ShipShieldDamageable* shield = nullptr;
    ShipStandaloneTurret* turret = nullptr;
    MissionObjectiveDefendFriendlyShip* defend = nullptr;
};

TEST_F(DefendShipWorld, TheShieldStartsEmptyAndIsRefilledWithOverdriveAndTheTurretsFireOnceTheAttackersAreCleared) {
    EXPECT_EQ(shield->GetNormalisedHealth(), 0.0f);
    EXPECT_EQ(defend->GetAssociatedArea(), Area("S"));
    // 20 s is more than the 5 s minimum and the 7.5 s of quiet together, so only the missing
    // attack holds it back.
    Seconds(20.0f);
    EXPECT_EQ(defend->GetCurrentObjectiveState(), State::InProgress) << "no attacker seen yet";

    auto* enemy = runtime.CreateGameObject("Enemy")->AddComponent<TargetIdentifier>();
    targets->RegisterTarget(enemy);
    Seconds(1.0f);
    targets->RemoveTarget(enemy);
    Seconds(7.0f);
    EXPECT_EQ(defend->GetCurrentObjectiveState(), State::InProgress);
    EXPECT_EQ(shield->GetNormalisedHealth(), 0.0f);
    EXPECT_FALSE(turret->IsAttackEnabled());
    JumpTo("P");
    defend->Check(0.1f);
    EXPECT_EQ(defend->GetCompletionTime(), 0.0f) << "elsewhere the quiet time starts over";
    JumpTo("S");
    // A full quiet stretch is needed again after the jump, but no new enemy: having seen the
    // attack survives leaving the area.
    Seconds(8.0f);
    EXPECT_EQ(defend->GetCurrentObjectiveState(), State::Complete);
    EXPECT_EQ(shield->GetNormalisedHealth(), 1.0f);
    EXPECT_TRUE(shield->IsOverdriveActive());
    EXPECT_TRUE(turret->IsAttackEnabled());
}

TEST_F(DefendShipWorld, LosingTheShipFailsTheObjectiveAndEmptiesItsHealthBar) {
    // The shield and locator sit on the same object, so they go with the ship.
    runtime.DestroyImmediate(&shipToDefend->GetGameObject());
    EXPECT_EQ(defend->GetCurrentObjectiveState(), State::Failed);
    EXPECT_EQ(defend->GetHealthBar(), 0.0f);
    // Checks must still run with the ship, shield and locator handles all empty.
    Seconds(1.0f);
}

}  // namespace
