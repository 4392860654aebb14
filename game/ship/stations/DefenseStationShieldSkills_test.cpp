/*
 * Exercises the shield skills directly, without a station or timers, on two real shield sections,
 * a generator and a recharger. The fixture leaves everything full and intact, and each test then
 * damages or switches what it needs and reads the effect back from the components.
 */
#include "game/ship/stations/DefenseStationShieldSkills.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "game/ship/testing/ShipInteriorTestServices.h"
#include "game/ship/hull/ShipShieldDamageable.h"
#include "game/ship/hull/ShipShieldRechargeReactorPower.h"
#include "game/ship/hull/ShipShieldRechargeSettingBase.h"
#include "game/ship/systems/ShipSystemHealth.h"

namespace {

class DefenseShieldSkillsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* object = runtime.CreateGameObject("Shield");
            object->AddComponent<engine::BoxCollider>();
            auto* policy = object->AddComponent<ShipShieldRechargeManualSet>();
            shields[i] = object->AddComponent<ShipShieldDamageable>();
            shields[i]->m_rechargeInfo = policy;
            // With scaling off a hit takes exactly its amount, which the checks on remaining
            // health depend on.
            shields[i]->m_useDifficultyScaling = false;
            skills.m_shields.push_back(shields[i]);
        }
        generator = runtime.CreateGameObject("Generator")->AddComponent<ShipSystemHealth>();
        // Health above zero keeps the generator from counting as destroyed, which would refuse
        // every replenish.
        generator->m_currentHealth = 100.0f;
        skills.m_shieldGeneratorHealth = generator;
        recharger = runtime.CreateGameObject("Recharger")->AddComponent<ShipShieldRechargeReactorPower>();
        skills.m_shieldRecharger = recharger;
        // Stands in for the radiation source by recording the last switch it was given.
        skills.m_setRadiationDamageEnabled = [this](bool on) { radiation = on; };
        runtime.GetTime().deltaTime = 0.1f;
        runtime.Step(0.1f);
    }
    // Calls the damage handler directly, so no projectile or collision is needed.
    void Hit(ShipShieldDamageable* shield, float amount) {
        shield->OnDamageTaken(DamageInformation{}, amount, {}, {}, true);
    }

    engine::Runtime runtime;
    ShipInteriorTestServices services;
    ShipShieldDamageable* shields[2] = {};
    ShipSystemHealth* generator = nullptr;
    ShipShieldRechargeReactorPower* recharger = nullptr;
    DefenseStationShieldSkills skills;
    bool radiation = false;
};

TEST_F(DefenseShieldSkillsTest, ReplenishIsRefusedWhenFullAndRefillsEverySectionAtTheFinish) {
    EXPECT_FALSE(skills.CanStartReplenishShields());
    // The second section is hit while the first stays full, so a check that looked at the first
    // section alone would fail.
    Hit(shields[1], 400.0f);
    EXPECT_TRUE(skills.CanStartReplenishShields());
    skills.ReplenishShieldsMax();
    EXPECT_FLOAT_EQ(shields[1]->GetNormalisedHealth(), 1.0f);
    // Once refilled, the skill is refused again, as at the start.
    EXPECT_FALSE(skills.CanStartReplenishShields());
}

TEST_F(DefenseShieldSkillsTest, ADestroyedGeneratorRefusesReplenishAndMakesTheFinishDoNothing) {
    Hit(shields[0], 400.0f);
    // The generator goes down after the hit, so the refusal comes from the generator and not from
    // full shields.
    generator->m_currentHealth = 0.0f;
    EXPECT_FALSE(skills.CanStartReplenishShields());
    skills.ReplenishShieldsMax();
    // The 400 hit left 600, and an unchanged 600 shows that the finish did not touch the section.
    EXPECT_FLOAT_EQ(shields[0]->GetHealth(), 600.0f);
}

TEST_F(DefenseShieldSkillsTest, OverdriveAndBackupPowerSwitchTheirEffectsBothWays) {
    skills.SetOverdrive(true);
    EXPECT_TRUE(radiation);
    EXPECT_TRUE(shields[0]->IsOverdriveActive());
    // Both sections are checked, since overdrive has to reach the whole list.
    EXPECT_TRUE(shields[1]->IsOverdriveActive());
    skills.SetOverdrive(false);
    EXPECT_FALSE(radiation);
    EXPECT_FALSE(shields[1]->IsOverdriveActive());
    skills.SetBackupPower(true);
    EXPECT_TRUE(recharger->IsBackupPowerOn());
    skills.SetBackupPower(false);
    EXPECT_FALSE(recharger->IsBackupPowerOn());
}

}  // namespace
