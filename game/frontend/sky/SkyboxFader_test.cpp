#include "game/frontend/sky/SkyboxFader.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

using Record = SkyboxFader::SkyboxFaderCurrent;
using engine::Color;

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
    SkyboxFader* fader = runtime.CreateGameObject("Sky")->AddComponent<SkyboxFader>();
    const Color areaFog{0.2f, 0.2f, 0.2f, 1.0f};
};

TEST_F(SkyboxFaderTest, ContributionsMixInRegistrationOrder) {
    auto ion = Storm(0.5f, 0.5f, {1, 0, 0, 1}, {0.1f, 0, 0, 0.25f});
    auto neutrino = Storm(0.4f, 0.5f, {0, 0, 1, 1}, {0, 0, 0.3f, 0.25f});
    fader->RegisterFader(ion);
    fader->RegisterFader(neutrino);
    fader->RegisterFader(ion);  // once only

    SkyboxFader::Mix mix = fader->MixFaders(areaFog);
    EXPECT_FLOAT_EQ(mix.m_fogDistanceFactor, 0.2f);
    // Halfway to red, then halfway from there to blue.
    ExpectColor(mix.m_fogColor, {0.3f, 0.05f, 0.55f, 1.0f});
    ExpectColor(mix.m_tint, {0.1f, 0, 0.3f, 0.5f});

    fader->RemoveFader(ion);
    mix = fader->MixFaders(areaFog);
    EXPECT_FLOAT_EQ(mix.m_fogDistanceFactor, 0.4f);
    ExpectColor(mix.m_fogColor, {0.1f, 0.1f, 0.6f, 1.0f});

    fader->RemoveFader(neutrino);
    mix = fader->MixFaders(areaFog);
    EXPECT_FLOAT_EQ(mix.m_fogDistanceFactor, 1.0f) << "no records: the area's own fog";
    ExpectColor(mix.m_fogColor, areaFog);
}

TEST_F(SkyboxFaderTest, LerpsOutsideZeroToOneAreClampedAndARecordLetGoNoLongerCounts) {
    auto comet = Storm(1.0f, 3.0f, {0, 1, 0, 1});
    fader->RegisterFader(comet);
    {
        auto shower = Storm(0.5f, -2.0f, {1, 1, 1, 1});
        fader->RegisterFader(shower);
        EXPECT_EQ(fader->GetFaderCount(), 2u);
    }  // the shower's owner went without removing its record
    EXPECT_EQ(fader->GetFaderCount(), 1u);
    const SkyboxFader::Mix mix = fader->MixFaders(areaFog);
    ExpectColor(mix.m_fogColor, {0, 1, 0, 1});
    EXPECT_FLOAT_EQ(mix.m_fogDistanceFactor, 1.0f);
}

}  // namespace
