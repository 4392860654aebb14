#include "game/combat/debris/DetachableDestroyableObject.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/combat/damage/DamageableShipHullSection.h"
#include "game/frame/core/DamageInformation.h"

namespace {

// A plate broken off goes under the piece, which drifts away from the push point at the detach
// speed on top of the ship's velocity, and is gone with the plate when its lifetime ends.
TEST(DetachableDestroyableObject, TakesThePartAndDriftsAwayUntilItsLifetimeEnds) {
    engine::Runtime runtime;
    engine::GameObject* hull = runtime.CreateGameObject("Hull");
    engine::GameObject* plate = runtime.CreateGameObject("Plate");
    plate->GetTransform().SetParent(&hull->GetTransform(), false);
    plate->GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    engine::GameObject* from = runtime.CreateGameObject("From");
    from->GetTransform().SetPosition({0.0f, 0.0f, 7.0f});
    auto* piece = runtime.CreateGameObject("Piece")->AddComponent<DetachableDestroyableObject>();
    piece->m_lifetimeMin = piece->m_lifetimeMax = 2.0f;
    piece->m_detachAngularVelocity = 0.0f;
    const engine::Handle<engine::GameObject> plateHandle(plate);

    piece->DoDetach(plate->GetTransform(), {}, &from->GetTransform(), {1.0f, 0.0f, 0.0f}, 1.0f);
    EXPECT_EQ(plate->GetTransform().GetParent(), &piece->GetTransform());
    EXPECT_NEAR(piece->GetTransform().GetPosition().z, 10.0f, 1e-4f);
    EXPECT_NEAR(piece->GetVelocity().x, 1.0f, 1e-4f);
    EXPECT_NEAR(piece->GetVelocity().z, 5.0f, 1e-4f);
    piece->DoDetach(plate->GetTransform(), {}, nullptr, {}, 3.0f);
    EXPECT_NEAR(piece->GetVelocity().z, 5.0f, 1e-4f) << "a second detach does nothing";

    runtime.StepFrames(10, 0.1);
    EXPECT_NEAR(plate->GetTransform().GetPosition().z, 15.0f, 0.6f);
    EXPECT_NEAR(plate->GetTransform().GetPosition().x, 1.0f, 0.2f);
    runtime.StepFrames(12, 0.1);
    EXPECT_FALSE(plateHandle) << "the plate went with its piece";
}

// The armour follows the share of health above the damage-mesh threshold. Hits that pass on
// (splash records) cost health by the hull multiplier; direct-only records only raise the event.
// Crossing the threshold shows the damage mesh once.
TEST(DamageableShipHullSection, TheBufferIsTheHealthAboveTheDamageThreshold) {
    engine::Runtime runtime;
    engine::GameObject* mesh = runtime.CreateGameObject("DamageMesh");
    engine::GameObject* object = runtime.CreateGameObject("Section");
    object->SetActive(false);
    auto* section = object->AddComponent<DamageableShipHullSection>();
    section->m_upgradeHealth = 400.0f;
    section->m_healthShareMultiplier = 0.25f;
    section->m_damageMeshHealthThreshold = 0.25f;
    section->m_hullDamageMesh = mesh;
    object->SetActive(true);
    EXPECT_FLOAT_EQ(section->GetStartingHealth(), 100.0f);
    EXPECT_FALSE(mesh->GetActiveSelf());
    int events = 0;
    section->DoDamage.Subscribe(
        [&](const DamageInformation&, float, engine::Vector3, engine::Vector3, bool) { ++events; });

    DamageInformation direct;
    direct.m_maxDamage = 30.0f;
    section->DoDirectDamage({}, direct);
    EXPECT_EQ(events, 1);
    EXPECT_FLOAT_EQ(section->GetHealthNormalisedDamageBuffer(), 1.0f);

    DamageInformation splash = direct;
    splash.m_damageType = DamageType::InitialDoSplash;
    splash.m_hullMultiplier = 0.5f;
    struct Step {
        float health;
        float buffer;
        bool meshShown;
    };
    for (const Step& step : {Step{85.0f, 0.8f, false}, Step{70.0f, 0.6f, false}, Step{25.0f, 0.0f, false},
                             Step{10.0f, 0.0f, true}, Step{0.0f, 0.0f, true}}) {
        while (section->GetCurrentHealth() > step.health) section->DoDirectDamage({}, splash);
        EXPECT_FLOAT_EQ(section->GetCurrentHealth(), step.health);
        EXPECT_NEAR(section->GetHealthNormalisedDamageBuffer(), step.buffer, 1e-5f);
        EXPECT_EQ(mesh->GetActiveSelf(), step.meshShown) << step.health;
    }
    section->DoDirectDamage({}, splash);
    EXPECT_FLOAT_EQ(section->GetCurrentHealth(), 0.0f);
}

}  // namespace
