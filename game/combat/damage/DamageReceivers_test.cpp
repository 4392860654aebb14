// The receivers' own rules: what a direct-only record reaches, the non-player hull's invincible
// floor and its damage looks, how much of a hit a hull section lets through, the armour's parts
// falling away, and the beam-disable timer.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "game/combat/damage/BeamDisableableSystem.h"
#include "game/combat/damage/DamageableEngine.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/combat/damage/DamageableShipHullSection.h"
#include "game/combat/damage/DamageableStandard.h"
#include "game/combat/damage/HullArmourPlatingNonPlayerShip.h"
#include "game/combat/damage/testing/DamagePhysicsScene.h"
#include "game/combat/services/SpaceCombatServices.h"
#include "game/frame/core/DamageInformation.h"

namespace {

// A record with only the fields these tests vary; the rest keep DamageInformation's defaults, and
// a test that needs more, such as m_armourMultiplier or m_minDamage, sets it on the result.
DamageInformation Hit(float damage, DamageType type = DamageType::InitialDoSplash, float splash = 0.0f) {
    DamageInformation di;
    di.m_maxDamage = damage;
    di.m_damageType = type;
    di.m_splashSize = splash;
    return di;
}

// A direct-only record raises the receiver's event and does nothing more; a non-player hull
// still loses health.
TEST(DamageReceivers, ADirectOnlyRecordOnlyRaisesTheEventExceptOnANonPlayerHull) {
    engine::Runtime runtime;
    struct Case {
        const char* name;
        std::function<DamageReceiver*(engine::GameObject&)> make;
    };
    const Case cases[] = {
        {"standard", [](engine::GameObject& o) { return o.AddComponent<DamageableStandard>(); }},
        {"engine", [](engine::GameObject& o) { return o.AddComponent<DamageableEngine>(); }},
        {"hull section", [](engine::GameObject& o) { return o.AddComponent<DamageableShipHullSection>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* o = runtime.CreateGameObject(c.name);
        DamageReceiver* r = c.make(*o);
        int raised = 0;
        r->GetDamageEvent()->Subscribe(
            [&](const DamageInformation&, float amount, engine::Vector3, engine::Vector3, bool direct) {
                ++raised;
                EXPECT_FLOAT_EQ(amount, 25.0f);
                EXPECT_TRUE(direct);
            });
        // The event must come during this call, as no frame is stepped. Both the amount and the
        // direct flag are checked inside the subscriber, and the count shows it ran exactly once.
        r->DoDirectDamage({}, Hit(25.0f, DamageType::DirectOnly));
        EXPECT_EQ(raised, 1);
        if (auto* section = dynamic_cast<DamageableShipHullSection*>(r)) {
            EXPECT_FLOAT_EQ(section->GetHealthNormalised(), 1.0f);
        }
    }
    auto* hull = runtime.CreateGameObject("Fighter")->AddComponent<DamageableFighterShipHull>();
    hull->m_startingHealth = 100.0f;
    // Both scalings are off, so 100 is the real starting health and 100 - 25 leaves 75.
    hull->m_useDifficultySettings = hull->m_useOverallDifficultySettings = false;
    hull->DoDirectDamage({}, Hit(25.0f, DamageType::DirectOnly));
    EXPECT_FLOAT_EQ(hull->GetCurrentHealth(), 75.0f);
}

// The enemy health scaling a mission would answer.
class ScaledHealth : public SpaceCombatServices {
public:
    explicit ScaledHealth(float difficulty, float overall) : m_difficulty(difficulty), m_overall(overall) {}
    float GetDifficultyEnemyHealthMultiplier() const override { return m_difficulty; }
    float GetEnemyHealthMultiplier(bool) const override { return m_overall; }
    float m_difficulty, m_overall;
};

// With the first flag on, 100 * 2 * 0.9 * 1.5 gives 270 whether or not the second is set: the
// overall multiplier is already part of that path. With only the second, 100 * 1.5 gives 150; with
// neither, the authored 100 stays.
TEST(DamageableFighterShipHull, TheDifficultyScalesTheStartingHealth) {
    engine::Runtime runtime;
    ScaledHealth scaling(2.0f, 1.5f);
    SpaceCombatServices::Provide(&scaling);
    struct Case {
        bool difficulty, overall;
        float expected;
    };
    for (const Case& c : {Case{true, true, 100.0f * 2.0f * 0.9f * 1.5f}, Case{true, false, 270.0f},
                          Case{false, true, 150.0f}, Case{false, false, 100.0f}}) {
        auto* hull = runtime.CreateGameObject("Hull")->AddComponent<DamageableFighterShipHull>();
        hull->m_startingHealth = 100.0f;
        hull->m_useDifficultySettings = c.difficulty;
        hull->m_useOverallDifficultySettings = c.overall;
        EXPECT_FLOAT_EQ(hull->GetHealthNormalised(), 1.0f);
        EXPECT_FLOAT_EQ(hull->GetTrueStartingHealth(), c.expected) << c.difficulty << c.overall;
    }
    // The scaling is a local that the services reach by pointer, so it is withdrawn before it goes
    // out of scope.
    SpaceCombatServices::Withdraw(&scaling);
}

// An invincible hull loses the share of a hit its health stands above 5 %, and keeps 1.
TEST(DamageableFighterShipHull, AnInvincibleHullFadesTowardsItsFloorAndKeepsOne) {
    engine::Runtime runtime;
    struct Case {
        float healthBefore, damage, healthAfter;
    };
    // At 100 the share above the floor is 0.95, so a hit of 10 costs 9.5 and leaves 90.5. At 5 and
    // at 4 the share is nothing and the health stays put, without rising back to 5. At 50 a hit of
    // 1000 is still far more than the hull has, and it stops at 1.
    for (const Case& c :
         {Case{100.0f, 10.0f, 90.5f}, Case{5.0f, 10.0f, 5.0f}, Case{4.0f, 10.0f, 4.0f}, Case{50.0f, 1000.0f, 1.0f}}) {
        auto* hull = runtime.CreateGameObject("Hull")->AddComponent<DamageableFighterShipHull>();
        hull->m_startingHealth = 100.0f;
        hull->m_useDifficultySettings = hull->m_useOverallDifficultySettings = false;
        // Brought down with an ordinary hit before SetInvincible, as afterwards the hit itself
        // would be reduced. A hull meant to start at 100 takes none.
        if (c.healthBefore < 100.0f) hull->DoDirectDamage({}, Hit(100.0f - c.healthBefore));
        hull->SetInvincible();
        int destroyed = 0;
        hull->OnDestroyed.Subscribe([&](const DamageInformation*) { ++destroyed; });
        hull->DoDirectDamage({}, Hit(c.damage));
        EXPECT_NEAR(hull->GetCurrentHealth(), c.healthAfter, 1e-4f) << c.healthBefore;
        EXPECT_EQ(destroyed, 0);
    }
}

// The smoke starts at half and the fire at a quarter of the authored health, so a hull whose
// difficulty leaves it under half never smokes; the fatal hit's record goes with the destroy
// event, once.
TEST(DamageableFighterShipHull, ItsLooksFollowTheAuthoredHealth) {
    engine::Runtime runtime;
    struct Case {
        const char* name;
        float scale;
        bool smokesAfterFirstHit;
    };
    // Scale 1 starts the hull at 100, scale 0.4 at 40, which is already under the half mark of 50
    // but not yet under the quarter at 25.
    for (const Case& c : {Case{"authored health", 1.0f, true}, Case{"scaled below half", 0.4f, false}}) {
        SCOPED_TRACE(c.name);
        ScaledHealth scaling(1.0f, c.scale);
        SpaceCombatServices::Provide(&scaling);
        engine::GameObject* o = runtime.CreateGameObject("Fighter");
        auto* smoke = runtime.CreateGameObject("Smoke")->AddComponent<engine::ParticleSystem>();
        auto* fire = runtime.CreateGameObject("Fire")->AddComponent<engine::ParticleSystem>();
        smoke->SetEmissionEnabled(false);
        fire->SetEmissionEnabled(false);
        auto* hull = o->AddComponent<DamageableFighterShipHull>();
        hull->m_startingHealth = 100.0f;
        hull->m_useDifficultySettings = false;
        hull->m_fiftyPercentHpParticles = {smoke};
        hull->m_twentyFivePercentHpParticles = {fire};
        const DamageInformation* fatal = nullptr;
        int destroyed = 0;
        hull->OnDestroyed.Subscribe([&](const DamageInformation* record) {
            fatal = record;
            ++destroyed;
        });
        // From the scaled start to just above a quarter of the authored health.
        hull->DoDirectDamage({}, Hit(hull->GetTrueStartingHealth() - 30.0f));
        // Both hulls now stand at 30, the first after losing 70 and the second after losing 10.
        // Only the first crossed 50 on the way, so only it smokes: the look depends on crossing
        // the mark and not on being below it.
        EXPECT_EQ(smoke->IsEmissionEnabled(), c.smokesAfterFirstHit);
        // 30 to 20 crosses the quarter at 25: fire takes over and the smoke stops.
        hull->DoDirectDamage({}, Hit(10.0f));
        EXPECT_FALSE(smoke->IsEmissionEnabled());
        EXPECT_TRUE(fire->IsEmissionEnabled());
        // A named record, so that the subscriber's pointer can be compared with its address. The
        // second hit lands on a destroyed hull and must not raise the event again.
        const DamageInformation last = Hit(100.0f);
        hull->DoDirectDamage({}, last);
        hull->DoDirectDamage({}, last);
        EXPECT_TRUE(hull->IsDestroyed());
        EXPECT_EQ(destroyed, 1);
        EXPECT_EQ(fatal, &last);
        hull->ForceDestroy();
        EXPECT_EQ(destroyed, 2);
        EXPECT_EQ(fatal, nullptr) << "a forced destroy carries no record";
        SpaceCombatServices::Withdraw(&scaling);
    }
}

// What a hull section does not absorb passes on to the receivers around the hit, clamped to the
// whole of it; one that absorbs all passes nothing on, even at no health left.
TEST(DamageableShipHullSection, ItsAbsorbanceDecidesTheSplashIntoTheInterior) {
    struct Case {
        const char* name;
        float absorbMin, absorbMax;
        float damageFirst;  // taken before the measured hit
        bool reached;
        float ratio;
    };
    // The share passed on is 1 minus the absorbance, held between 0 and 1: an absorbance of 1.5
    // passes nothing and -0.5 passes all 20. Worn out, the section absorbs its minimum 0.25 and
    // passes 15. Fresh, the hit leaves 980 of 1000, so it absorbs 0.25 + 0.75 * 0.98 = 0.985 and
    // passes 0.3.
    for (const Case& c : {Case{"absorbs above all", 1.5f, 1.5f, 0.0f, false, 0.0f},
                          Case{"absorbs below nothing", -0.5f, -0.5f, 0.0f, true, 1.0f},
                          Case{"worn to nothing, absorbing the min-health factor", 0.25f, 1.0f, 1000.0f, true, 0.75f},
                          // The hit's own loss comes first: 980 of 1000 left absorbs 0.985.
                          Case{"full, absorbing by the health the hit leaves", 0.25f, 1.0f, 0.0f, true, 0.015f}}) {
        SCOPED_TRACE(c.name);
        DamagePhysicsScene scene;
        engine::GameObject* o = scene.runtime.CreateGameObject("Section");
        // Kept inactive while the fields are set, so the section comes alive with this health and
        // these factors rather than its defaults.
        o->SetActive(false);
        auto* section = o->AddComponent<DamageableShipHullSection>();
        section->m_upgradeHealth = 1000.0f;
        section->m_damageAbsorbFactorMinHealth = c.absorbMin;
        section->m_damageAbsorbFactorMaxHealth = c.absorbMax;
        section->m_damageAbsorbLerpCeiling = 1000.0f;
        o->SetActive(true);
        if (c.damageFirst > 0.0f) section->DoDirectDamage({}, Hit(c.damageFirst));
        // Placed after the wearing hit, so that it records the measured hit alone.
        RecordingDamageReceiver* system = scene.Sphere({1.0f, 0, 0}, 0.5f);
        DamageHitInfo at;
        DamageInformation di = Hit(20.0f, DamageType::InitialDoSplash, 4.0f);
        // The least damage equals the most, so distance within the splash does not lower the
        // amount and the ratio alone decides it.
        di.m_minDamage = 20.0f;
        section->DoDirectDamage(at, di);
        ASSERT_EQ(system->taken.size(), c.reached ? 1u : 0u);
        if (c.reached) {
            EXPECT_NEAR(system->taken[0].amount, 20.0f * c.ratio, 1e-3f);
        }
    }
}

// Parts lost are the rounded parts before minus the rounded parts after. From 0.625 to 0.375 of
// four parts is 2.5 to 1.5, both rounding to 2, so none goes; from 0.375 to 0.125 is 1.5 to 0.5,
// rounding to 2 and 0, so two go. These fractions are exact in binary, so the ties are real ties.
TEST(HullArmourPlatingNonPlayerShip, PartsLostFollowTheHealthRoundedHalfToEven) {
    struct Case {
        float from, to;
        int parts, lost;
    };
    for (const Case& c : {Case{1.0f, 0.6f, 4, 2}, Case{0.625f, 0.375f, 4, 0}, Case{1.0f, 0.0f, 4, 4},
                          Case{0.375f, 0.125f, 4, 2}, Case{1.0f, 0.9f, 3, 0}}) {
        EXPECT_EQ(HullArmourPlatingNonPlayerShip::PartsLost(c.from, c.to, c.parts), c.lost) << c.from << " " << c.to;
    }
}

// Armour of four parts takes the hits until it is gone, shedding two parts at 60 %, then hands
// every hit to the hull beneath; with both gone queries pass it over.
TEST(HullArmourPlatingNonPlayerShip, ItShedsPartsAndThenShieldsTheHullNoLonger) {
    engine::Runtime runtime;
    engine::GameObject* ship = runtime.CreateGameObject("Ship");
    auto* hull = runtime.CreateGameObject("Hull")->AddComponent<DamageableFighterShipHull>();
    hull->m_startingHealth = 50.0f;
    hull->m_useDifficultySettings = hull->m_useOverallDifficultySettings = false;
    engine::GameObject* o = runtime.CreateGameObject("Armour");
    o->SetActive(false);
    auto* armour = o->AddComponent<HullArmourPlatingNonPlayerShip>();
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* part = runtime.CreateGameObject("Part" + std::to_string(i));
        part->GetTransform().SetParent(&ship->GetTransform(), false);
        armour->m_destroyableParts.emplace_back(part);
        armour->m_localReparentablePositions.push_back({});
    }
    armour->m_startingHealth = 100.0f;
    armour->m_mainHullDamageable = hull;
    o->SetActive(true);
    runtime.Step(1.0 / 60);

    DamageInformation di = Hit(40.0f);
    di.m_armourMultiplier = 1.0f;
    armour->DoDirectDamage({}, di);
    runtime.Step(1.0 / 60);
    EXPECT_FLOAT_EQ(armour->GetHealthNormalised(), 0.6f);
    EXPECT_EQ(armour->GetRemainingPartCount(), 2u);
    int shown = 0;
    for (const auto& part : armour->m_destroyableParts) shown += part->GetActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 2) << "without debris pieces a lost part only goes";
    EXPECT_FLOAT_EQ(hull->GetCurrentHealth(), 50.0f);

    // More than the 60 left, yet the excess goes nowhere: the hull is still at 50, as the 30 taken
    // below leaves it at 20.
    armour->DoDirectDamage({}, Hit(100.0f));
    runtime.Step(1.0 / 60);
    EXPECT_EQ(armour->GetRemainingPartCount(), 0u);
    EXPECT_TRUE(armour->AcceptsDamage()) << "the hull beneath still has health";
    armour->DoDirectDamage({}, Hit(30.0f));
    EXPECT_FLOAT_EQ(hull->GetCurrentHealth(), 20.0f);
    armour->DoDirectDamage({}, Hit(30.0f));
    // The second 30 is more than the hull's last 20, so neither layer has health left to take a
    // hit.
    EXPECT_FALSE(armour->AcceptsDamage());
}

// Two beams on one system: it stays disabled until both have left, and the time it was held
// starts again from nothing.
TEST(BeamDisableableSystem, TwoBeamsHoldItUntilBothLeave) {
    engine::Runtime runtime;
    auto* system = runtime.CreateGameObject("System")->AddComponent<BeamDisableableSystem>();
    // 30 frames of 1/60 s are half of this second, so each stretch below adds 0.5.
    system->m_timeToFullDestroy = 1.0f;
    system->SetDisableBeamActive(true);
    system->SetDisableBeamActive(true);
    runtime.StepFrames(30, 1.0 / 60);
    EXPECT_TRUE(system->GetIsDisabledByBeam());
    EXPECT_NEAR(system->GetCurrentT(), 0.5f, 0.02f);
    system->SetDisableBeamActive(false);
    runtime.StepFrames(30, 1.0 / 60);
    EXPECT_TRUE(system->GetIsDisabledByBeam()) << "one beam still holds it";
    EXPECT_NEAR(system->GetCurrentT(), 1.0f, 0.02f);
    system->SetDisableBeamActive(false);
    // The count is zero after the call, but the held time is cleared by the next Update.
    runtime.Step(1.0 / 60);
    EXPECT_FALSE(system->GetIsDisabledByBeam());
    EXPECT_FLOAT_EQ(system->GetDisabledForTime(), 0.0f);
    // A leave with no beam on stays at 0 instead of -1, so the one arrival after it makes 1 and
    // disables the system.
    system->SetDisableBeamActive(false);
    system->SetDisableBeamActive(true);
    EXPECT_TRUE(system->GetIsDisabledByBeam()) << "a stray leave does not leave a debt";
    runtime.Step(1.0 / 60);
    EXPECT_NEAR(system->GetDisabledForTime(), 1.0f / 60, 1e-4f);
}

}  // namespace
