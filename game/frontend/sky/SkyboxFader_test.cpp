/*
 * Tests the mixing by calling MixFaders directly, then the per-frame writes through a fake scene
 * that counts them. The mixing tests need no scene, because the area's colour is passed in. The
 * frame tests step a runtime that holds an UpdateList, and there the order of setup matters: the
 * fader joins the ticks in OnEnable, and only if its scene is already set.
 */
#include "game/frontend/sky/SkyboxFader.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/frame/core/UpdateList.h"
#include "game/frontend/sky/SkyboxFaderScene.h"
#include "game/interface/widgets/SetActiveWrapper.h"

namespace {

using Record = SkyboxFader::SkyboxFaderCurrent;
using engine::Color;

// The fader here has no scene and no frames are stepped, so its records are mixed only when a test
// asks for it.
class SkyboxFaderTest : public ::testing::Test {
protected:
    static std::shared_ptr<Record> Storm(float fogMultiplier, float lerp, Color to, Color tint = {0, 0, 0, 0}) {
        auto r = std::make_shared<Record>();
        r->m_fogDistanceMultiplier = fogMultiplier;
        r->m_fogColorLerp = lerp;
        r->m_fogColorLerpTo = to;
        r->m_colorTarget = tint;
        return r;
    }
    static void ExpectColor(const Color& c, const Color& e) {
        EXPECT_FLOAT_EQ(c.r, e.r);
        EXPECT_FLOAT_EQ(c.g, e.g);
        EXPECT_FLOAT_EQ(c.b, e.b);
        EXPECT_FLOAT_EQ(c.a, e.a);
    }

    engine::Runtime runtime;
    // Declared after the runtime because its initialiser uses it; members are initialised in the
    // order of declaration.
    SkyboxFader* fader = runtime.CreateGameObject("Sky")->AddComponent<SkyboxFader>();
    const Color areaFog{0.2f, 0.2f, 0.2f, 1.0f};
};

TEST_F(SkyboxFaderTest, ContributionsMixInRegistrationOrder) {
    auto ion = Storm(0.5f, 0.5f, {1, 0, 0, 1}, {0.1f, 0, 0, 0.25f});
    auto neutrino = Storm(0.4f, 0.5f, {0, 0, 1, 1}, {0, 0, 0.3f, 0.25f});
    fader->RegisterFader(ion);
    fader->RegisterFader(neutrino);
    fader->RegisterFader(ion);  // once only

    // Red goes 0.2, 0.6, 0.3, green 0.2, 0.1, 0.05 and blue 0.2, 0.1, 0.55. Mixed in the other
    // order, red would end at 0.55 and blue at 0.3, so the colour check pins the order.
    SkyboxFader::Mix mix = fader->MixFaders(areaFog);
    EXPECT_FLOAT_EQ(mix.m_fogDistanceFactor, 0.2f);
    // Halfway to red, then halfway from there to blue.
    ExpectColor(mix.m_fogColor, {0.3f, 0.05f, 0.55f, 1.0f});
    // The alphas add up to 0.25 + 0.25 = 0.5; had the repeated registration counted, the ion
    // storm's share would be in twice and give 0.75.
    ExpectColor(mix.m_tint, {0.1f, 0, 0.3f, 0.5f});

    fader->RemoveFader(ion);
    mix = fader->MixFaders(areaFog);
    EXPECT_FLOAT_EQ(mix.m_fogDistanceFactor, 0.4f);
    // Each mix starts afresh from the area's colour: red is 0.2 + (0 - 0.2) * 0.5 = 0.1 and blue
    // 0.2 + (1 - 0.2) * 0.5 = 0.6.
    ExpectColor(mix.m_fogColor, {0.1f, 0.1f, 0.6f, 1.0f});

    fader->RemoveFader(neutrino);
    mix = fader->MixFaders(areaFog);
    EXPECT_FLOAT_EQ(mix.m_fogDistanceFactor, 1.0f) << "no records: the area's own fog";
    ExpectColor(mix.m_fogColor, areaFog);
}

TEST_F(SkyboxFaderTest, LerpsOutsideZeroToOneAreClampedAndARecordLetGoNoLongerCounts) {
    // A lerp of 3 counts as 1, so the fog becomes exactly the comet's green; unclamped, green
    // would reach 0.2 + 0.8 * 3 = 2.6.
    auto comet = Storm(1.0f, 3.0f, {0, 1, 0, 1});
    fader->RegisterFader(comet);
    {
        // Its multiplier of 0.5 would show in the factor checked at the end if the record were
        // still mixed after this block.
        auto shower = Storm(0.5f, -2.0f, {1, 1, 1, 1});
        fader->RegisterFader(shower);
        EXPECT_EQ(fader->GetFaderCount(), 2u);
    }  // the shower's owner went without removing its record
    EXPECT_EQ(fader->GetFaderCount(), 1u);
    const SkyboxFader::Mix mix = fader->MixFaders(areaFog);
    ExpectColor(mix.m_fogColor, {0, 1, 0, 1});
    EXPECT_FLOAT_EQ(mix.m_fogDistanceFactor, 1.0f);
}

// The scene the fader reads and writes, counting the writes.
struct FakeSky : SkyboxFaderScene {
    bool hasArea = true;
    Color area{0.2f, 0.2f, 0.2f, 1.0f};
    Color fog;
    float start = 10.0f, end = 200.0f;
    int fogColorWrites = 0, distanceWrites = 0;
    // The colour is filled in even without an area, so the fader has to go by the return value.
    bool GetAreaFogColor(Color& out) const override {
        out = area;
        return hasArea;
    }
    void SetFogColor(const Color& c) override {
        fog = c;
        ++fogColorWrites;
    }
    float GetFogStartDistance() const override { return start; }
    float GetFogEndDistance() const override { return end; }
    // The scaled distances replace the scene's own, so a fader that read them back as its base
    // would give wrong figures in the checks below.
    void SetFogDistances(float s, float e) override {
        start = s;
        end = e;
        ++distanceWrites;
    }
};

// Each frame the mix reaches the scene, written only on change: the fog distances scale from
// their base, the tint object shows while the tint has alpha, and with no records all returns.
TEST(SkyboxFaderFrame, TheMixIsWrittenToTheSceneOnlyWhenItChanges) {
    engine::Runtime runtime;
    runtime.CreateGameObject("Ticks")->AddComponent<UpdateList>();
    engine::GameObject* sky = runtime.CreateGameObject("Sky");
    // Kept inactive while it is put together, so that OnEnable runs at SetActive(true), when the
    // handles and the scene are in place.
    sky->SetActive(false);
    engine::GameObject* tintObject = runtime.CreateGameObject("Tint", nullptr, sky);
    auto* tint = tintObject->AddComponent<SetActiveWrapper>();
    auto* renderer = tintObject->AddComponent<engine::Renderer>();
    engine::Material shared;
    renderer->SetSharedMaterial(&shared);
    auto* fader = sky->AddComponent<SkyboxFader>();
    fader->m_fadeHierarchy = tint;
    fader->m_fadeRenderer = renderer;
    FakeSky scene;
    fader->SetScene(&scene);
    sky->SetActive(true);
    ASSERT_TRUE(fader->IsRegistered());

    runtime.StepFrames(2, 1.0 / 30);
    EXPECT_EQ(scene.fogColorWrites, 1) << "the area's colour once, then nothing while it holds";
    // The remembered factor starts at 1, so an unscaled mix has nothing to write.
    EXPECT_EQ(scene.distanceWrites, 0);

    auto ion = std::make_shared<SkyboxFader::SkyboxFaderCurrent>();
    ion->m_fogDistanceMultiplier = 0.5f;
    ion->m_colorTarget = {0.5f, 0, 0, 0.25f};
    auto neutrino = std::make_shared<SkyboxFader::SkyboxFaderCurrent>();
    neutrino->m_fogDistanceMultiplier = 0.4f;
    // The negative alpha cancels the ion storm's 0.25 while the summed colour stays (0.5, 0, 0.5),
    // so only the alpha can be what hides the tint.
    neutrino->m_colorTarget = {0, 0, 0.5f, -0.25f};
    fader->RegisterFader(ion);
    runtime.StepFrames(1, 1.0 / 30);
    EXPECT_FLOAT_EQ(scene.end, 100.0f);
    EXPECT_TRUE(tint->IsActive());
    EXPECT_FLOAT_EQ(renderer->GetMaterial()->GetColor("_Color").r, 0.5f);
    EXPECT_FLOAT_EQ(shared.GetColor("_Color").r, 1.0f) << "the shared material is left alone";
    fader->RegisterFader(neutrino);
    runtime.StepFrames(3, 1.0 / 30);
    // The factor is 0.5 * 0.4 = 0.2, taken from the base of 10 and 200. Scaling the already halved
    // 5 and 100 would give 1 and 20.
    EXPECT_FLOAT_EQ(scene.start, 2.0f);
    EXPECT_FLOAT_EQ(scene.end, 40.0f);
    // One write for each registration; the extra frames with an unchanged mix add none.
    EXPECT_EQ(scene.distanceWrites, 2);
    EXPECT_FALSE(tint->IsActive()) << "alphas summing to 0 hide the tint whatever its colour";

    fader->RemoveFader(ion);
    fader->RemoveFader(neutrino);
    // With no area, Tick returns before mixing, so the removal of both records reaches the scene
    // only once an area is back.
    scene.hasArea = false;
    runtime.StepFrames(1, 1.0 / 30);
    EXPECT_EQ(scene.distanceWrites, 2) << "between areas nothing is written";
    scene.hasArea = true;
    runtime.StepFrames(1, 1.0 / 30);
    EXPECT_FLOAT_EQ(scene.start, 10.0f);
    EXPECT_FLOAT_EQ(scene.end, 200.0f);
}

TEST(SkyboxFaderFrame, AFaderEnabledWithoutItsSceneNeverTicks) {
    engine::Runtime runtime;
    runtime.CreateGameObject("Ticks")->AddComponent<UpdateList>();
    auto* fader = runtime.CreateGameObject("Sky")->AddComponent<SkyboxFader>();
    FakeSky scene;
    // SetScene only stores the pointer; joining the ticks happens in OnEnable, which ran when the
    // component was added to an active object.
    fader->SetScene(&scene);  // too late: it was enabled already
    runtime.StepFrames(3, 1.0 / 30);
    EXPECT_FALSE(fader->IsRegistered());
    EXPECT_EQ(scene.fogColorWrites, 0);
}

}  // namespace
