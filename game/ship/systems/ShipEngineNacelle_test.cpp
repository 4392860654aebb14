#include "game/ship/systems/ShipEngineNacelle.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/ship/rooms/IShipRadiationSource.h"
#include "game/ship/testing/ShipInteriorTestServices.h"
#include "game/ship/systems/ShipSystemHealth.h"

namespace {

class RecordedRadiation : public engine::Component, public IShipRadiationSource {
public:
    void SetDamageEnabled(bool) override {}
    void SetStrength(float s) override { strength = s; }
    void SetRadius(float r) override { radius = r; }
    float strength = -1.0f, radius = -1.0f;
};

class NacelleTest : public ::testing::Test {
protected:
    NacelleTest() {
        runtime.CreateGameObject("Ticks")->AddComponent<UpdateList>();
        runtime.BeginCreationBatch();
        engine::GameObject* o = runtime.CreateGameObject("Engine");
        intact = runtime.CreateGameObject("Intact", nullptr, o);
        broken = runtime.CreateGameObject("Broken", nullptr, o);
        health = o->AddComponent<ShipSystemHealth>();
        radiation = o->AddComponent<RecordedRadiation>();
        nacelle = o->AddComponent<ShipEngineNacelle>();
        nacelle->m_repairedHierarchy = intact;
        nacelle->m_damagedHierarchy = broken;
        nacelle->m_systemHealth = health;
        nacelle->m_radiationSource = radiation;
        nacelle->m_radiationDamageMin = 1.0f;
        nacelle->m_radiationDamageMax = 5.0f;
        nacelle->m_radiationDamageIncreaseTime = 60.0f;
        runtime.EndCreationBatch();
        runtime.Step(dt);
    }
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s / dt + 0.5f); ++i) runtime.Step(dt);
    }

    static constexpr float dt = 0.1f;
    engine::Runtime runtime;
    ShipInteriorTestServices services;
    engine::GameObject *intact = nullptr, *broken = nullptr;
    ShipSystemHealth* health = nullptr;
    RecordedRadiation* radiation = nullptr;
    ShipEngineNacelle* nacelle = nullptr;
};

TEST_F(NacelleTest, StartsIntactWithoutRadiation) {
    EXPECT_TRUE(intact->GetActiveSelf());
    EXPECT_FALSE(broken->GetActiveSelf());
    EXPECT_FALSE(nacelle->IsDamaged());
    Seconds(1.0f);
    EXPECT_EQ(radiation->radius, -1.0f);
}

TEST_F(NacelleTest, ADestroyedEngineLeaksRadiationFrom6To35MetresOver240Seconds) {
    health->ForceDestroy();
    EXPECT_TRUE(nacelle->IsDamaged());
    EXPECT_FALSE(intact->GetActiveSelf());
    EXPECT_TRUE(broken->GetActiveSelf());
    EXPECT_EQ(services.CountSpeech(ShipSpeechTrigger::EnginesDamaged), 1);
    EXPECT_FLOAT_EQ(radiation->radius, 6.0f);
    EXPECT_FLOAT_EQ(radiation->strength, 1.0f);

    Seconds(120.0f);
    EXPECT_NEAR(radiation->radius, 6.0f + 29.0f * 0.5f, 0.2f);
    EXPECT_FLOAT_EQ(radiation->strength, 5.0f);  // its own ramp is 60 s
    Seconds(120.0f);
    EXPECT_NEAR(radiation->radius, 35.0f, 0.2f);
    Seconds(100.0f);
    EXPECT_FLOAT_EQ(radiation->radius, 35.0f);
}

TEST_F(NacelleTest, ARepairShowsTheIntactLookAndADestroyAgainRestartsTheRamp) {
    health->ForceDestroy();
    Seconds(100.0f);
    health->Repair();
    EXPECT_FALSE(nacelle->IsDamaged());
    EXPECT_TRUE(intact->GetActiveSelf());
    EXPECT_FALSE(broken->GetActiveSelf());
    const float radiusAtRepair = radiation->radius;
    Seconds(10.0f);
    EXPECT_EQ(radiation->radius, radiusAtRepair);  // the ramp stands still while intact

    health->ForceDestroy();
    EXPECT_FLOAT_EQ(radiation->radius, 6.0f);
    EXPECT_LT(nacelle->GetTimeDestroyed(), 0.5f);
}

}  // namespace
