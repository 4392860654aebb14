#include "game/interface/widgets/ScaleRepeatSprite.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace {

TEST(ScaleRepeatSprite, TheSharedMaterialRepeatsTheTextureByTheNodeScaleOverTheRepeatSize) {
    engine::Runtime runtime;
    engine::Material shared;
    engine::GameObject* o = runtime.CreateGameObject("Strip");
    o->AddComponent<engine::Renderer>()->SetSharedMaterial(&shared);
    auto* repeat = o->AddComponent<ScaleRepeatSprite>();
    struct Case {
        engine::Vector3 scale;
        engine::Vector2 repeatSize, expected;
    };
    for (const Case c :
         {Case{{3, 1, 1}, {1, 1}, {3, 1}}, Case{{3, 2, 1}, {0.25f, 0.5f}, {3, 2}}, Case{{6, 4, 1}, {2, 4}, {3, 1}}}) {
        o->GetTransform().SetLocalScale(c.scale);
        repeat->SetRepeatSize(c.repeatSize);
        runtime.Step(1.0 / 30);
        EXPECT_EQ(shared.GetMainTextureScale(), c.expected);
    }
    // A copy keeps the scale; the offset stays untouched.
    EXPECT_EQ(shared.Clone()->GetMainTextureScale(), engine::Vector2(3, 1));
    EXPECT_EQ(shared.GetTextureOffset(engine::Material::MainTextureID()), engine::Vector2());
}

// Without a renderer or material there is nothing to set; a renderer added later and the
// material it gets later still are found, and only that material changes.
TEST(ScaleRepeatSprite, ARendererAndMaterialThatComeLaterAreFound) {
    engine::Runtime runtime;
    engine::GameObject* o = runtime.CreateGameObject("Bare");
    o->GetTransform().SetLocalScale({4, 2, 1});
    auto* repeat = o->AddComponent<ScaleRepeatSprite>();
    repeat->SetRepeatSize({2, 2});
    runtime.Step(1.0 / 30);
    auto* renderer = o->AddComponent<engine::Renderer>();
    runtime.Step(1.0 / 30);
    engine::Material shared, untouched;
    renderer->SetSharedMaterial(&shared);
    runtime.Step(1.0 / 30);
    EXPECT_EQ(shared.GetMainTextureScale(), engine::Vector2(2, 1));
    EXPECT_EQ(untouched.GetMainTextureScale(), engine::Vector2(1, 1));
}

}  // namespace
