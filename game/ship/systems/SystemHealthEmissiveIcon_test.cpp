/*
 * Checks the light's colour by reading "_Color" back from the material the icon itself uses. Make
 * builds a light whose renderer starts from one shared material, and the tests then call the
 * setters directly, without stepping the runtime. They cover separate material copies, the power
 * rule and the skipping of repeated settings.
 */
#include "game/ship/systems/SystemHealthEmissiveIcon.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace {

// Standard is green here, unlike the component's white default, so a passing check shows that the
// configured colour was used.
const engine::Color standard{0, 1, 0, 1}, damaged{1, 0.5f, 0, 1}, destroyed{1, 0, 0, 1};

class EmissiveIconTest : public ::testing::Test {
protected:
    SystemHealthEmissiveIcon* Make(bool usePower) {
        runtime.BeginCreationBatch();
        engine::GameObject* o = runtime.CreateGameObject("Light");
        auto* renderer = o->AddComponent<engine::Renderer>();
        renderer->SetSharedMaterial(&shared);
        auto* icon = o->AddComponent<SystemHealthEmissiveIcon>();
        icon->m_renderer = renderer;
        icon->m_colorStandard = standard;
        icon->m_colorDamaged = damaged;
        icon->m_colorDestroyed = destroyed;
        icon->m_usePower = usePower;
        runtime.EndCreationBatch();
        return icon;
    }
    // Needs an icon with a renderer, which Make always gives it; otherwise the material would be
    // null.
    static engine::Color Shown(SystemHealthEmissiveIcon* icon) { return icon->GetLightMaterial()->GetColor("_Color"); }

    engine::Runtime runtime;
    engine::Material shared;
};

TEST_F(EmissiveIconTest, EachLightColoursItsOwnCopyOfTheMaterial) {
    SystemHealthEmissiveIcon* a = Make(false);
    SystemHealthEmissiveIcon* b = Make(false);
    a->SetColorDestroyed();
    b->SetColorStandard();
    EXPECT_NE(a->GetLightMaterial(), &shared);
    EXPECT_NE(a->GetLightMaterial(), b->GetLightMaterial());
    EXPECT_EQ(Shown(a), destroyed);
    EXPECT_EQ(Shown(b), standard);
    // The colour went to the lights' copies, so the shared material never gained the property.
    EXPECT_FALSE(shared.HasColor(engine::Material::PropertyToID("_Color")));
}

TEST_F(EmissiveIconTest, OnlyTheStandardSettingFollowsPower) {
    SystemHealthEmissiveIcon* icon = Make(true);
    icon->SetColorStandard();
    icon->SetHasPower(false);
    EXPECT_EQ(Shown(icon), damaged);
    icon->SetHasPower(true);
    EXPECT_EQ(Shown(icon), standard);

    // Power goes and returns while damaged; the return must not bring the standard colour back.
    icon->SetColorDamaged();
    icon->SetHasPower(false);
    icon->SetHasPower(true);
    EXPECT_EQ(Shown(icon), damaged);
    icon->SetColorDestroyed();
    icon->SetHasPower(false);
    EXPECT_EQ(Shown(icon), destroyed);
    // Back to standard while unpowered shows the damaged colour.
    icon->SetColorStandard();
    // The loss of power at the destroyed setting changed no colour but was remembered, and it
    // decides the colour here.
    EXPECT_EQ(Shown(icon), damaged);
}

TEST_F(EmissiveIconTest, ALightThatNeedsNoPowerStaysStandardWithoutIt) {
    SystemHealthEmissiveIcon* icon = Make(false);
    // Power is lost before any setting was made, so this only stores the flag.
    icon->SetHasPower(false);
    icon->SetColorStandard();
    EXPECT_EQ(Shown(icon), standard);
    icon->SetHasPower(true);
    icon->SetHasPower(false);
    EXPECT_EQ(Shown(icon), standard);
}

// A repeated setting writes nothing: a colour changed behind its back stays until the look changes.
TEST_F(EmissiveIconTest, ARepeatedSettingWritesNothing) {
    SystemHealthEmissiveIcon* icon = Make(false);
    icon->SetColorDamaged();
    // Blue is none of the three configured colours, so it survives only if the second
    // SetColorDamaged writes nothing.
    icon->GetLightMaterial()->SetColor("_Color", engine::Color(0, 0, 1, 1));
    icon->SetColorDamaged();
    EXPECT_EQ(Shown(icon), engine::Color(0, 0, 1, 1));
    icon->SetColorStandard();
    EXPECT_EQ(Shown(icon), standard);
}

}  // namespace
