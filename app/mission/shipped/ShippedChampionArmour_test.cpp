// A plated champion met on the shipped mission: hits on its ship reach the plating first, which
// sheds its plates as it weakens; only once it is gone does the hull take damage. The champion's
// health, on its objective's bar, is the mean of both.
#include <gtest/gtest.h>

#include <vector>

#include "app/mission/shipped/ShippedChampionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/combat/damage/HullArmourPlatingNonPlayerShip.h"
#include "game/frame/core/DamageInformation.h"
#include "game/frame/core/DamageReceiver.h"
#include "game/missions/encounters/MissionObjectiveDefeatChampion.h"

namespace {

class ShippedChampionArmour : public ShippedChampionFixture {
protected:
    ShippedChampionArmour() : ShippedChampionFixture("veltranix-shipped-champion-armour") {}
};

TEST_F(ShippedChampionArmour, HitsWearThePlatingAwayPlateByPlateBeforeTheHullTakesAny) {
    ASSERT_NO_FATAL_FAILURE(SummonChampion("Champion_Krennoth"));
    EXPECT_TRUE(champion->m_hasArmour);
    HullArmourPlatingNonPlayerShip* armour = champion->m_armour.Get();
    DamageableFighterShipHull* hull = champion->m_mainHull.Get();
    ASSERT_NE(armour, nullptr);
    ASSERT_NE(hull, nullptr);
    const auto* collider = champion->GetComponent<engine::Collider>();
    ASSERT_NE(collider, nullptr);
    DamageReceiver* struck = DamageReceiver::On(*collider);
    ASSERT_EQ(struck, armour) << "a shot on the ship meets the plating";

    std::vector<engine::GameObject*> plates;
    for (const char* name : {"Parts/PlateTop", "Parts/PlateLeft", "Parts/PlateRight"}) {
        engine::Transform* plate = champion->GetTransform().Find(name);
        ASSERT_NE(plate, nullptr) << name;
        plates.push_back(&plate->GetGameObject());
    }
    // Plates still on the ship: a shed one flies off as debris.
    const engine::Transform* hullParts = champion->GetTransform().Find("Parts");
    const auto platesOn = [&] {
        int n = 0;
        for (engine::GameObject* plate : plates)
            n += plate->IsActiveInHierarchy() && plate->GetTransform().GetParent() == hullParts;
        return n;
    };
    EXPECT_EQ(platesOn(), 3);

    DamageInformation hit;
    hit.m_maxDamage = armour->m_startingHealth / 2.0f;
    struck->DoDirectDamage({}, hit);
    runtime.Step(kFrame);
    EXPECT_NEAR(armour->GetHealthNormalised(), 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(hull->GetHealthNormalised(), 1.0f) << "the hull untouched";
    EXPECT_NEAR(champion->GetHealthNormalised(), 0.75f, 1e-3f);
    EXPECT_NEAR(champion->GetObjective()->GetHealthBar(), 0.75f, 1e-3f);
    EXPECT_LT(platesOn(), 3) << "plates come off as it weakens";

    struck->DoDirectDamage({}, hit);
    runtime.Step(kFrame);
    EXPECT_EQ(platesOn(), 0);
    EXPECT_FLOAT_EQ(hull->GetHealthNormalised(), 1.0f);
    struck->DoDirectDamage({}, hit);
    EXPECT_LT(hull->GetHealthNormalised(), 1.0f) << "bare, the hull takes the hits";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
