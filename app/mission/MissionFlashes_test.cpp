// The shipped crew's health flashes in the default test mission: a hit, low and critical health,
// lack of air and radiation each light the crew member's body with their catalogue colour.
#include <gtest/gtest.h>

#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/frame/DamageFlash.h"
#include "game/frame/FlashCatalogue.h"
#include "game/frame/FlashManagerFlashSetting.h"

namespace {

// Takes one crew member through hits, falling health, lack of air and radiation in a running
// mission, and compares each flash record its DamageFlash holds with the catalogue setting
// expected for it. SetUp follows the chain from `free` to its health state, damage flash and flash
// manager, asserting each link so that the test body needs no null checks. The test is one
// continuous sequence on the same crew member, so each stage starts from what the stage before
// left behind.
class MissionFlashes : public HeadlessMissionFixture {
protected:
    MissionFlashes() : HeadlessMissionFixture("veltranix-mission-flashes") {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PlayMission());
        health = free->GetHealthState();
        ASSERT_NE(health, nullptr);
        flash = health->GetDamageFlash();
        ASSERT_NE(flash, nullptr) << "the shipped crew member has its damage flash";
        manager = flash->GetFlashManager();
        ASSERT_NE(manager, nullptr);
        catalogue = FlashCatalogue::Instance();
        ASSERT_NE(catalogue, nullptr) << "the mission has its flash catalogue";
    }
    // The flash colour on the crew member's body as drawn.
    float BodyRed() const {
        std::vector<engine::Renderer*> renderers = manager->GetRenderers();
        for (engine::Renderer* r : renderers) {
            // A renderer hidden through a parent is passed over, as its property block says
            // nothing about what is drawn. The first active one that carries the colour decides.
            if (!r->GetGameObject().IsActiveInHierarchy()) continue;
            engine::Color c;
            if (r->GetPropertyBlock().TryGetColor(engine::Material::PropertyToID("_FlashAddition"), c)) return c.r;
        }
        // A calm body may have no such property yet. A calm reading of -1 then still lets the
        // greater-than check pass once the hit writes a red of 0 or more.
        return -1.0f;
    }
    // The held record shows, in the colour of `setting`.
    void ExpectShowing(const FlashManager::FlashPtr& held, const FlashManagerFlashSetting* setting, const char* what) {
        // A failed ASSERT leaves only this helper: the test is marked failed, but the caller runs
        // on to its next stage.
        ASSERT_NE(setting, nullptr) << what;
        ASSERT_NE(held, nullptr) << what;
        EXPECT_TRUE(manager->IsActive(held)) << what;
        EXPECT_EQ(held->m_maxColor, setting->m_maxColor) << what;
    }

    CharacterHealthState* health = nullptr;
    DamageFlash* flash = nullptr;
    FlashManager* manager = nullptr;
    const FlashCatalogue* catalogue = nullptr;
};

TEST_F(MissionFlashes, TheHealthStatesFlashesShowOnTheShippedCrew) {
    EXPECT_EQ(flash->m_lowHealthFlash, nullptr) << "healthy: no low-health flash";
    const float calm = BodyRed();

    DamageInformation hit;
    health->OnDamage(hit, 5.0f, free->GetTransform().GetPosition(), {0, 1, 0}, true);
    ExpectShowing(flash->m_activeFlash, catalogue->GetDamageHit(), "hit");
    Seconds(0.1f);
    EXPECT_GT(BodyRed(), calm) << "the body lights up";

    // Health is written directly, so the frames that follow must notice the change, not a damage
    // call. 0.4 of the maximum falls in the low band and 0.2 in the critical one, both held in the
    // same record.
    health->m_currentHealth = 0.4f * health->GetMaxHealth();
    Seconds(0.2f);
    ExpectShowing(flash->m_lowHealthFlash, catalogue->GetLowHealthFlash(), "low");
    health->m_currentHealth = 0.2f * health->GetMaxHealth();
    Seconds(0.2f);
    ExpectShowing(flash->m_lowHealthFlash, catalogue->GetLowHealthCritical(), "critical");
    health->m_currentHealth = health->GetMaxHealth();
    Seconds(0.2f);
    EXPECT_EQ(flash->m_lowHealthFlash, nullptr) << "healed: it fades out";

    health->SetOxygenProbe([] { return CharacterHealthState::OxygenReading{true, 0.0f, false}; });
    Seconds(health->GetOxygenResist() + 1.0f);  // the crew member holds its breath first
    ExpectShowing(flash->m_oxygenDamageFlash, catalogue->GetOxygenDamageFlash(), "no air");
    health->SetOxygenProbe(nullptr);

    // One dose lights two separate records, and both are checked before another frame runs.
    health->DoRadiationDamage(20.0f);
    ExpectShowing(flash->m_activeRadiationFlash, catalogue->GetBeingIrradiatedFlash(), "radiation");
    ExpectShowing(flash->m_isIrradiatedFlash, catalogue->GetIrradiatedState(), "irradiated");
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
