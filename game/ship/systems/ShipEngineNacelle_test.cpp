/*
 * Tests the nacelle against a real ShipSystemHealth and a real engine slot, with recorders in
 * place of the radiation source and the interior services. The fixture's tests destroy and repair
 * the engine through its health, let time pass in fixed steps and compare the recorded strength
 * and radius with the ramp. The last test spawns an engine model from a template under a slot and
 * follows it to the flight and to the nacelle's damage flash.
 */
#include "game/ship/systems/ShipEngineNacelle.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/frame/DamageFlash.h"
#include "game/frame/FlashManager.h"
#include "game/ship/systems/ShipEngineFlashManagers.h"
#include "game/ship/systems/ShipUpgradeSystemReference.h"
#include "game/ship/rooms/IShipRadiationSource.h"
#include "game/ship/testing/ShipInteriorTestServices.h"
#include "game/ship/systems/ShipSystemHealth.h"

namespace {

// The starting value of -1 lies outside both ramps, so it shows that the nacelle has not set
// anything yet.
class RecordedRadiation : public engine::Component, public IShipRadiationSource {
public:
    void SetDamageEnabled(bool) override {}
    void SetStrength(float s) override { strength = s; }
    void SetRadius(float r) override { radius = r; }
    float strength = -1.0f, radius = -1.0f;
};

class NacelleTest : public ::testing::Test {
protected:
    // Awake reads the handles to subscribe and to set the look, so they are filled in before the
    // creation batch ends.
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
        // The strength gets a ramp of 1 to 5 over 60 seconds, while the radius keeps the class
        // defaults of 6 to 35 over 240 seconds.
        nacelle->m_radiationDamageMin = 1.0f;
        nacelle->m_radiationDamageMax = 5.0f;
        nacelle->m_radiationDamageIncreaseTime = 60.0f;
        runtime.EndCreationBatch();
        runtime.Step(dt);
    }
    // Adding a half rounds to the nearest whole step: 120 seconds are 1200 steps even if the
    // division comes out slightly below that.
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
    // Still the recorder's starting value: an intact nacelle never touches the source.
    EXPECT_EQ(radiation->radius, -1.0f);
}

TEST_F(NacelleTest, ADestroyedEngineLeaksRadiationFrom6To35MetresOver240Seconds) {
    // No step follows, so the checks below cover what the destroy event does by itself.
    health->ForceDestroy();
    EXPECT_TRUE(nacelle->IsDamaged());
    EXPECT_FALSE(intact->GetActiveSelf());
    EXPECT_TRUE(broken->GetActiveSelf());
    EXPECT_EQ(services.CountSpeech(ShipSpeechTrigger::EnginesDamaged), 1);
    EXPECT_FLOAT_EQ(radiation->radius, 6.0f);
    EXPECT_FLOAT_EQ(radiation->strength, 1.0f);

    Seconds(120.0f);
    // Half of 240 seconds gives 6 + 14.5 = 20.5. The radius grows by about 0.012 per step, so the
    // tolerance covers the one-step lag and the rounding of 1200 added times.
    EXPECT_NEAR(radiation->radius, 6.0f + 29.0f * 0.5f, 0.2f);
    EXPECT_FLOAT_EQ(radiation->strength, 5.0f);  // its own ramp is 60 s
    Seconds(120.0f);
    EXPECT_NEAR(radiation->radius, 35.0f, 0.2f);
    Seconds(100.0f);
    // Well past the end of the ramp the clamp makes the value exact, so no tolerance is needed.
    EXPECT_FLOAT_EQ(radiation->radius, 35.0f);
}

TEST_F(NacelleTest, ARepairShowsTheIntactLookAndADestroyAgainRestartsTheRamp) {
    health->ForceDestroy();
    // Long enough for the timer to be far from 0, which makes the restart further down visible.
    Seconds(100.0f);
    health->Repair();
    EXPECT_FALSE(nacelle->IsDamaged());
    EXPECT_TRUE(intact->GetActiveSelf());
    EXPECT_FALSE(broken->GetActiveSelf());
    // After 100 seconds this is about 6 + 29 * 100 / 240 = 18.1, clearly apart from both ends of
    // the ramp.
    const float radiusAtRepair = radiation->radius;
    Seconds(10.0f);
    EXPECT_EQ(radiation->radius, radiusAtRepair);  // the ramp stands still while intact

    // The radius jumps back to the minimum inside the event, and the timer is back near 0 instead
    // of carrying on from 100.
    health->ForceDestroy();
    EXPECT_FLOAT_EQ(radiation->radius, 6.0f);
    EXPECT_LT(nacelle->GetTimeDestroyed(), 0.5f);
}

// The right engine's slot spawns its engine model under its node: the nacelle hears the slot's
// update, hands the node's exhaust to the flight and flashes through the model's flash manager.
TEST(NacelleEngineSlot, AModelSpawnedUnderTheSlotGivesTheFlightItsExhaustAndTheNacelleItsFlashes) {
    // The engine part comes from test data on disk, so the spawned model is built the way the
    // content describes it.
    engine::ContentLibrary content(std::filesystem::path(VELTRANIX_SOURCE_DIR) /
                                   "game/ship/systems/testdata/UpgradeParts");
    engine::Runtime runtime;
    runtime.SetContent(&content);
    ShipInteriorTestServices services;
    runtime.BeginCreationBatch();
    engine::GameObject* ship = runtime.CreateGameObject("Ship");
    engine::GameObject* flight = runtime.CreateGameObject("Flight", nullptr, ship);
    engine::GameObject* slotObject = runtime.CreateGameObject("Engines", nullptr, ship);
    engine::GameObject* node = runtime.CreateGameObject("RightEngineNode", nullptr, slotObject);
    auto* slot = slotObject->AddComponent<ShipUpgradeSystemReference>();
    slot->m_dontAutoSet = true;
    slot->m_spawnTemplateUnder.emplace_back(&node->GetTransform());
    slot->m_partTemplates = {content.Load<engine::Template>("templates/parts/Engine.json")};
    // Stops here if the template did not load, since the checks below all need a spawned model.
    ASSERT_NE(slot->m_partTemplates[0], nullptr);
    engine::GameObject* nacelleObject = runtime.CreateGameObject("RightNacelle", nullptr, ship);
    auto* flash = nacelleObject->AddComponent<DamageFlash>();
    auto* nacelle = nacelleObject->AddComponent<ShipEngineNacelle>();
    nacelle->m_systemReference = slot;
    nacelle->m_damageFlash = flash;
    // The nacelle passes this handle on without using it, so any component will do; a Transform is
    // at hand on each object.
    nacelle->m_motionController = &flight->GetTransform();
    nacelle->m_isRight = true;
    runtime.EndCreationBatch();
    EXPECT_TRUE(services.engineModels.empty()) << "nothing spawned yet";

    runtime.Step(0.1);  // the slot spawns its fittings when it starts
    ASSERT_EQ(slot->GetCreatedObjects().size(), 1u);
    engine::GameObject* model = slot->GetCreatedObjects()[0].Get();
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(services.engineModels.size(), 1u);
    EXPECT_EQ(services.engineModels[0].motionController, &flight->GetTransform());
    EXPECT_TRUE(services.engineModels[0].right);
    // The flight gets the spawn node, not the model under it, as OnSlotUpdated passes the node's
    // own object.
    EXPECT_EQ(services.engineModels[0].model, node);
    // Here the flash manager sits on the model's root, and the nacelle must have found it through
    // the model's ShipEngineFlashManagers.
    auto* modelFlashes = model->GetComponent<FlashManager>();
    ASSERT_NE(modelFlashes, nullptr);
    EXPECT_EQ(nacelle->GetDamageFlashManager(), modelFlashes);
    EXPECT_EQ(flash->GetFlashManager(), modelFlashes) << "the nacelle's damage flash shows on the model";

    // Once the nacelle is gone the slot's later updates reach nobody.
    runtime.Destroy(nacelleObject);
    // Lets the destruction go through, so that the nacelle's OnDestroy has removed its
    // subscription before the event is raised by hand.
    runtime.Step(0.1);
    // A subscription left behind would run OnSlotUpdated again and record a second engine model.
    slot->OnUpdateSystem.Invoke();
    EXPECT_EQ(services.engineModels.size(), 1u);
}

}  // namespace
