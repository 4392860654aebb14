// Damage in space on the shipped mission: a fighter from its shipped template is shot to pieces,
// counted, and breaks into drifting debris that explodes; hits on the player ship's hull leak
// through to the systems behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/combat/balance/BalanceReactionState.h"
#include "game/combat/damage/DamageUtils.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/combat/damage/DamageableShipHullSection.h"
#include "game/combat/damage/DamageableStandard.h"
#include "game/combat/debris/DetachableDestroyableObject.h"
#include "game/combat/debris/FighterDestroyDivider.h"
#include "game/combat/debris/HandleFighterDeath.h"
#include "game/combat/effects/CommonObjectPoolReferences.h"
#include "game/combat/weapons/CombatWeaponServices.h"
#include "game/frame/achievements/AchievementSystem.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/persistence/GameplayStatistics.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/pools/PoolManager.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

// Follows the chain from save access to campaign container to save data and gives null as soon as
// one link is missing. The result points into the save data itself, so a later read through the
// same pointer sees new counts and the caller must not free it.
GameplayStatistics* Campaign() {
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
    SaveData* save = campaign ? campaign->GetData() : nullptr;
    return save ? &save->GetStats() : nullptr;
}

class MissionSpaceDamage : public HeadlessMissionFixture {
protected:
    MissionSpaceDamage() : HeadlessMissionFixture("veltranix-mission-space-damage") {}
};

// Runs in two halves. The shooting passes no simulated time, so the fighter stays where it was
// placed and the counters can be checked at once; after that the clock runs in steps to follow the
// wreck, its pieces and their end.
TEST_F(MissionSpaceDamage, AFighterShotToPiecesBreaksIntoDebrisThatExplodes) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    DamageUtils* utils = DamageUtils::Instance();
    CommonObjectPoolReferences* effects = CommonObjectPoolReferences::Instance();
    ASSERT_NE(utils, nullptr);
    ASSERT_NE(effects, nullptr);

    auto* shipped = content.Load<engine::Template>("templates/space/ships/EnemyFighter.json");
    ASSERT_NE(shipped, nullptr);
    engine::GameObject* fighter = content.Instantiate(*shipped, nullptr, ship->GetGameObject().GetScene());
    // The offset is along the world's z axis, not the ship's heading. The rays and the expected
    // hit point below are worked out from this same position.
    const engine::Vector3 at = ship->GetTransform().GetPosition() + engine::Vector3{0, 0, 200};
    fighter->GetTransform().SetPosition(at);
    fighter->SetActive(true);
    Seconds(0.1f);
    // The damage rays query the physics world, so the position set from code has to reach it
    // before the first shot.
    engine::Physics::SyncTransforms();
    auto* hull = fighter->GetComponent<DamageableFighterShipHull>();
    auto* divider = fighter->GetComponent<FighterDestroyDivider>();
    ASSERT_NE(hull, nullptr);
    ASSERT_NE(divider, nullptr);
    ASSERT_NE(fighter->GetComponent<HandleFighterDeath>(), nullptr);

    // The three counters are read before the first shot because the test checks their increase by
    // one, not their absolute values. A missing campaign gives 0 here and is caught by the
    // assertion after the loop, before the pointer is used.
    GameplayStatistics* campaign = Campaign();
    const int campaignBefore = campaign ? campaign->GetEnemyShipsDestroyed().Get() : 0;
    const int fightersBefore = AchievementSystem::GetUserStat("FightersDestroyed")->GetValue();
    const int crewBefore = free->GetCrewMemberData()->GetStats().GetEnemyShipsDestroyed().Get();

    // The crew member at the guns fires on the player's team mask from short range.
    DamageInformation shot;
    shot.m_damageType = DamageType::DirectOnly;
    shot.m_damageTeam = DamageTeam::PlayerSource;
    shot.m_effectHintType = EffectHintType::ProjectileType;
    shot.m_maxDamage = 15.0f;
    shot.m_fromCharacter = free;
    int shots = 0;
    // The cap of 100 turns a hull that never dies into a failed test instead of an endless loop.
    while (!hull->IsDestroyed() && shots < 100) {
        engine::Vector3 hitPoint;
        // Each ray starts 20 short of the fighter's centre and reaches 50, so it covers the hull
        // from the near side to 30 past the centre.
        ASSERT_TRUE(utils->DoRaycastDamageExternal(at - engine::Vector3{0, 0, 20}, {0, 0, 1}, 50.0f, shot, hitPoint));
        // The near face of the hull lies 3.7 before its centre: with the fighter at z 200 the ray
        // starts at 180 and should hit at about 196.3.
        EXPECT_NEAR(hitPoint.z, at.z - 3.7f, 0.1f);
        ++shots;
    }
    EXPECT_TRUE(hull->IsDestroyed());
    // Each shot must take its full 15, with the last one rounded up. A hull of 100 would need 100
    // / 15 = 6.67, so 7 shots.
    EXPECT_EQ(shots, static_cast<int>(std::ceil(hull->GetTrueStartingHealth() / 15.0f)));
    ASSERT_NE(campaign, nullptr);
    EXPECT_EQ(campaign->GetEnemyShipsDestroyed().Get(), campaignBefore + 1);
    EXPECT_EQ(AchievementSystem::GetUserStat("FightersDestroyed")->GetValue(), fightersBefore + 1);
    EXPECT_EQ(free->GetCrewMemberData()->GetStats().GetEnemyShipsDestroyed().Get(), crewBefore + 1);

    // Its playlist hands the wreck to the self-destroy, which has the divider break it up within
    // its short delay.
    EXPECT_TRUE(divider->GetLastPieces().empty());
    // A handle turns false once its object is destroyed, while the raw pointer would dangle. It
    // has to be taken before time moves on and the wreck is removed.
    const engine::Handle<engine::GameObject> wreck(fighter);
    Seconds(0.5f);
    EXPECT_FALSE(wreck.Get()) << "the fighter is gone, its parts flying apart";
    std::vector<DetachableDestroyableObject*> found;
    // The search covers the whole runtime, so the expected two pieces also mean that no other
    // object of this type is around.
    runtime.FindObjectsOfType(found);
    std::vector<engine::Handle<DetachableDestroyableObject>> pieces(found.begin(), found.end());
    ASSERT_EQ(pieces.size(), 2u);
    // Kept in the same order as the pieces, so that one index pairs a piece with its starting
    // position.
    std::vector<engine::Vector3> starts;
    for (const auto& piece : pieces) starts.push_back(piece->GetTransform().GetPosition());
    Seconds(2.0f);
    for (size_t i = 0; i < pieces.size(); ++i) {
        // This stops the test if a piece has already ended, since the next line reads its
        // transform.
        ASSERT_TRUE(pieces[i]);
        EXPECT_GT((pieces[i]->GetTransform().GetPosition() - starts[i]).Magnitude(), 1.0f) << "drifting";
    }
    PoolManager* pools = PoolManager::Instance();
    // The three sizes are summed so that it doesn't matter which one a piece uses. The baseline is
    // taken after the break-up and the drift, which keeps effects of the fighter's own death out
    // of the comparison.
    const int32_t explosionsBefore =
        pools->GetAllCount(effects->Template(CommonObjectPoolReferences::Fx::ExplosionMed)) +
        pools->GetAllCount(effects->Template(CommonObjectPoolReferences::Fx::ExplosionLarge)) +
        pools->GetAllCount(effects->Template(CommonObjectPoolReferences::Fx::ExplosionHuge));
    Seconds(8.0f);
    for (const auto& piece : pieces) EXPECT_FALSE(piece) << "each piece ended";
    const int32_t explosionsAfter =
        pools->GetAllCount(effects->Template(CommonObjectPoolReferences::Fx::ExplosionMed)) +
        pools->GetAllCount(effects->Template(CommonObjectPoolReferences::Fx::ExplosionLarge)) +
        pools->GetAllCount(effects->Template(CommonObjectPoolReferences::Fx::ExplosionHuge));
    EXPECT_GT(explosionsAfter, explosionsBefore) << "the pieces exploded";
    EXPECT_TRUE(Errors().empty());
}

// An enemy's splash hit on the rear hull: the hull keeps most of it at full health, and once worn
// lets most of it through to the shield generator behind it.
TEST_F(MissionSpaceDamage, HitsOnTheHullLeakIntoTheInterior) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    DamageUtils* utils = DamageUtils::Instance();
    ASSERT_NE(utils, nullptr);
    engine::Transform* rearSection = ship->GetTransform().Find("HullSections/Rear");
    ASSERT_NE(rearSection, nullptr);
    engine::GameObject* rear = &rearSection->GetGameObject();
    auto* section = rear->GetComponent<DamageableShipHullSection>();
    ASSERT_NE(section, nullptr);
    ShipSystemHealth* shields = nullptr;
    std::vector<ShipSystemHealth*> systems;
    runtime.FindObjectsOfType(systems);
    // Many systems share this component type, so the generator is picked by its object's name. No
    // match leaves the pointer null for the assertion below.
    for (ShipSystemHealth* s : systems)
        if (s->GetGameObject().GetName() == "ShieldGenerator") shields = s;
    ASSERT_NE(shields, nullptr);

    DamageInformation blast;
    blast.m_damageType = DamageType::InitialDoSplash;
    blast.m_damageTeam = DamageTeam::EnemySource;
    blast.m_effectHintType = EffectHintType::ExplosiveType;
    blast.m_maxDamage = 30.0f;
    // Equal minimum and maximum leave no range for the damage to vary in, so the two leaks
    // measured below differ through the hull's wear.
    blast.m_minDamage = 30.0f;
    blast.m_splashSize = 12.0f;
    // Where an enemy shot lands on the section (past any shield bubble: the hull's own part).
    DamageHitInfo hit;
    // The section's own origin serves as the impact point, and later as the target of the ray from
    // behind.
    hit.m_sourcePosition = rear->GetTransform().GetPosition();
    hit.m_surfaceNormal = ship->GetTransform().GetForward() * -1.0f;

    const float before = shields->m_currentHealth;
    // The hit is given straight to the section, with no ray involved, so nothing in front of the
    // hull can take it first.
    section->DoDirectDamage(hit, blast);
    const float fullHullLeak = before - shields->m_currentHealth;
    EXPECT_GT(fullHullLeak, 0.0f) << "some splash passes even a whole hull";
    EXPECT_LT(section->GetHealthNormalised(), 1.0f);

    // Worn out, the section passes most of the next blast on.
    for (int i = 0; i < 20 && section->GetCurrentHealth() > 0.0f; ++i) section->DoDirectDamage(hit, blast);
    // The wearing loop gives up after 20 blasts, so this makes sure that the section really is at
    // zero before the second leak is measured.
    ASSERT_FLOAT_EQ(section->GetCurrentHealth(), 0.0f);
    // Puts back what the wearing blasts took from the generator, so both leaks are measured from
    // the same health. Without it a generator already near zero could lose too little. If the
    // first leak was 3, the second must exceed 6.
    shields->m_currentHealth = before;
    section->DoDirectDamage(hit, blast);
    EXPECT_GT(before - shields->m_currentHealth, fullHullLeak * 2.0f);

    // An enemy ray from behind the ship finds the hull section.
    const engine::Vector3 from = hit.m_sourcePosition - ship->GetTransform().GetForward() * 30.0f;
    // All hits are collected, not just the nearest, because another collider may lie in front of
    // the section. The ray starts 30 behind the section's origin and runs 40, ending 10 past it.
    std::vector<engine::RaycastHit> hits = engine::Physics::RaycastAll(
        engine::Ray(from, ship->GetTransform().GetForward()), 40.0f, utils->GetDamageLayersEnemySource());
    EXPECT_TRUE(std::any_of(hits.begin(), hits.end(), [&](const engine::RaycastHit& h) {
        return h.GetCollider() && &h.GetCollider()->GetGameObject() == rear;
    }));
    EXPECT_TRUE(Errors().empty());
}

}  // namespace

namespace {

// The shipped difficulty's first tier (a fresh campaign has no research) on the classic option:
// enemies' health 0.8 of their authored value (trimmed by 0.9), their turrets' damage from 0.8 at
// the hardest dynamic difficulty to 0.5 at the easiest.
TEST_F(MissionSpaceDamage, AFreshCampaignsFirstTierScalesEnemyHealthAndTurretDamage) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    auto* shipped = content.Load<engine::Template>("templates/space/ships/EnemyFighter.json");
    ASSERT_NE(shipped, nullptr);
    engine::GameObject* fighter = content.Instantiate(*shipped, nullptr, ship->GetGameObject().GetScene());
    fighter->GetTransform().SetPosition(ship->GetTransform().GetPosition() + engine::Vector3{0, 0, 300});
    fighter->SetActive(true);
    Seconds(0.1f);
    auto* hull = fighter->GetComponent<DamageableFighterShipHull>();
    ASSERT_NE(hull, nullptr);
    // Both factors apply to the authored value: 100 would become 100 * 0.8 * 0.9 = 72.
    EXPECT_NEAR(hull->GetTrueStartingHealth(), hull->m_startingHealth * 0.8f * 0.9f, 1e-3f);

    const BalanceReactionState* balance = BalanceReactionState::Instance();
    ASSERT_NE(balance, nullptr);
    const float adjust01 = balance->GetDifficultyAdjust01();
    // The dynamic difficulty is read live instead of being assumed, and the expected value is
    // interpolated from it: 0 gives 0.8, 0.5 gives 0.65 and 1 gives 0.5.
    EXPECT_NEAR(CombatWeaponServices::Get().GetEnemyDamageMultiplier(), 0.8f + (0.5f - 0.8f) * adjust01, 1e-4f);
}

}  // namespace
