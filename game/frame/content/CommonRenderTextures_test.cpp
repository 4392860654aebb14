/*
 * Runs a runtime with a start-up loader, a texture pool and a table of two render textures, and
 * checks what is there after a few frames. The first test looks at the textures themselves and at
 * whether the pool keeps them. The others attach a setter component to a scene object, fill its
 * fields by name, step one frame and look at the renderer, the camera or the log. In those tests
 * the start-up frames come first, because GetRenderTexture answers nullptr until the table's
 * textures are made.
 */
#include "game/frame/content/CommonRenderTextures.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/frame/content/SetCommonRenderTexture.h"
#include "game/frame/startup/SystemLoader.h"
#include "game/frame/testing/TestFields.h"
#include "game/frame/content/TexturePool.h"

namespace {

using OstervaineCommon::TexturePool;

class CommonRenderTexturesTest : public ::testing::Test {
protected:
    // The three components share one object, and the table is set before any frame is stepped, so
    // the start-up step finds both rows when it runs.
    CommonRenderTexturesTest() {
        scene = runtime.CreateScene("InitialLoad");
        engine::GameObject* system = runtime.CreateGameObject("SystemPrefab", scene);
        system->AddComponent<SystemLoader>();
        pool = system->AddComponent<TexturePool>();
        textures = system->AddComponent<CommonRenderTextures>();
        textures->SetTable({{"ShipPreview", 512, 256, {}}, {"Portrait", 128, 128, {}}});
    }

    // Declared before the runtime, so it is built first and destroyed last, and outlives whatever
    // the runtime does while it is torn down.
    engine::LogCapture log;
    engine::Runtime runtime;
    engine::Scene* scene = nullptr;
    TexturePool* pool = nullptr;
    CommonRenderTextures* textures = nullptr;
};

TEST_F(CommonRenderTexturesTest, TheStartUpStepMakesEachTextureOfTheTableOnceAndKeepsIt) {
    // The system is registered as soon as the fixture is built, but nothing is made yet: the
    // lookup of a known id still answers nullptr.
    EXPECT_TRUE(log.Contains("[SYSTEM LOADER] Registering system: Constant Render Textures"));
    EXPECT_EQ(textures->GetRenderTexture("ShipPreview"), nullptr);
    runtime.StepFrames(3, 1.0 / 30);
    ASSERT_TRUE(textures->IsLoadComplete());
    struct Expected {
        const char* id;
        int32_t width, height;
    };
    // A row names just the id and the size, so the depth, format, mip, filter and wrap values
    // below are what both textures get without asking.
    for (const Expected& e : {Expected{"ShipPreview", 512, 256}, Expected{"Portrait", 128, 128}}) {
        SCOPED_TRACE(e.id);
        engine::RenderTexture* texture = textures->GetRenderTexture(e.id);
        // ASSERT ends the test here on nullptr, as the checks below go through the pointer.
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->GetWidth(), e.width);
        EXPECT_EQ(texture->GetHeight(), e.height);
        EXPECT_EQ(texture->GetDepth(), 24);
        EXPECT_EQ(texture->GetFormat(), engine::RenderTextureFormat::ARGB32);
        EXPECT_FALSE(texture->GetUseMipMap());
        EXPECT_FALSE(texture->GetAutoGenerateMips());
        EXPECT_EQ(texture->GetFilterMode(), engine::FilterMode::Bilinear);
        EXPECT_EQ(texture->GetWrapMode(), engine::TextureWrapMode::Clamp);
        EXPECT_TRUE(texture->IsCreated());
    }
    EXPECT_EQ(textures->GetRenderTexture("Unknown"), nullptr);
    EXPECT_EQ(pool->GetTextureCount(), 2u);
    for (const TexturePool::ActiveTexturePtr& entry : pool->GetTextures()) EXPECT_EQ(entry->GetUsers(), 1);

    // Never dropped, however many idle textures come and go.
    engine::RenderTexture* preview = textures->GetRenderTexture("ShipPreview");
    OstervaineCommon::TextureOwner owners[30];
    // These 30 come on top of the table's two, and 15 are left after the clear. Comparing the
    // pointer as well shows that ShipPreview is still the same object and was not dropped and made
    // anew.
    for (auto& owner : owners) pool->AssociateRenderTexture(owner, std::make_unique<engine::RenderTexture>(8, 8, 16));
    pool->ClearTextures();
    EXPECT_EQ(pool->GetTextureCount(), 15u);
    EXPECT_EQ(textures->GetRenderTexture("ShipPreview"), preview);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(CommonRenderTexturesTest, SetCommonRenderTextureShowsTheTextureThroughACopyOfTheMaterial) {
    runtime.StepFrames(3, 1.0 / 30);
    engine::Material shared;
    runtime.BeginCreationBatch();
    engine::GameObject* screen = runtime.CreateGameObject("Screen", scene);
    auto* renderer = screen->AddComponent<engine::Renderer>();
    auto* camera = screen->AddComponent<engine::Camera>();
    auto* setter = screen->AddComponent<SetCommonRenderTexture>();
    TestFields fields;
    fields.Name("renderer", renderer).Name("camera", camera);
    EXPECT_EQ(fields.Apply(*setter, {{"m_renderer", {"renderer"}},
                                     {"m_materialIndex", 0},
                                     {"m_camera", {"camera"}},
                                     {"m_reference", "ShipPreview"},
                                     {"m_textureName", "_ScreenTex"}}),
              "");
    renderer->SetSharedMaterial(&shared);
    // Turned off first, so the check for an enabled camera below shows that the setter turned it
    // on.
    camera->SetEnabled(false);
    runtime.EndCreationBatch();
    runtime.Step(1.0 / 30);

    // The renderer no longer answers the material set above but a copy that holds the texture;
    // shared keeps nothing in that property, so other users of it would not change.
    engine::Texture* shown = renderer->GetSharedMaterial()->GetTexture(engine::Material::PropertyToID("_ScreenTex"));
    EXPECT_EQ(shown, textures->GetRenderTexture("ShipPreview")->GetColorTexture());
    EXPECT_NE(renderer->GetSharedMaterial(), &shared);
    EXPECT_EQ(shared.GetTexture(engine::Material::PropertyToID("_ScreenTex")), nullptr);
    EXPECT_TRUE(camera->IsEnabled());
    EXPECT_EQ(camera->GetTargetTexture(), textures->GetRenderTexture("ShipPreview"));
}

TEST_F(CommonRenderTexturesTest, SetCommonRenderTextureFillsTheNamedMaterialSlotOnly) {
    runtime.StepFrames(3, 1.0 / 30);
    engine::Material first, second;
    engine::GameObject* screen = runtime.CreateGameObject("Screen", scene);
    auto* renderer = screen->AddComponent<engine::Renderer>();
    renderer->SetSharedMaterials({&first, &second});
    auto* setter = screen->AddComponent<SetCommonRenderTexture>();
    TestFields fields;
    fields.Name("renderer", renderer);
    // Index 1 is the second of two slots, so slot 0 must stay without the texture. The material
    // second stays unchanged too, since the texture goes into a copy.
    EXPECT_EQ(fields.Apply(*setter, {{"m_renderer", {"renderer"}},
                                     {"m_materialIndex", 1},
                                     {"m_reference", "Portrait"},
                                     {"m_textureName", "_ScreenTex"}}),
              "");
    runtime.Step(1.0 / 30);
    const int32_t property = engine::Material::PropertyToID("_ScreenTex");
    const std::vector<engine::Material*> slots = renderer->GetMaterials();
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[0]->GetTexture(property), nullptr);
    EXPECT_EQ(slots[1]->GetTexture(property), textures->GetRenderTexture("Portrait")->GetColorTexture());
    EXPECT_EQ(second.GetTexture(property), nullptr);

    // A slot past the renderer's materials is an error, not an out-of-range write.
    engine::GameObject* other = runtime.CreateGameObject("Other", scene);
    auto* single = other->AddComponent<engine::Renderer>();
    single->SetSharedMaterial(&first);
    auto* wrong = other->AddComponent<SetCommonRenderTexture>();
    TestFields more;
    more.Name("renderer", single);
    // The renderer has one material, so 0 is the one index in range and 3 must end in the logged
    // error.
    EXPECT_EQ(more.Apply(*wrong, {{"m_renderer", {"renderer"}}, {"m_materialIndex", 3}, {"m_reference", "Portrait"}}),
              "");
    runtime.Step(1.0 / 30);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "A renderer has no material at index 3"));
}

TEST_F(CommonRenderTexturesTest, AnUnknownIdentifierIsAnError) {
    runtime.StepFrames(3, 1.0 / 30);
    engine::GameObject* screen = runtime.CreateGameObject("Screen", scene);
    auto* setter = screen->AddComponent<SetCommonRenderTexture>();
    // No renderer or camera is given: the unknown reference is enough for the error.
    EXPECT_EQ(TestFields().Apply(*setter, {{"m_reference", "Nowhere"}}), "");
    runtime.Step(1.0 / 30);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No constant render texture \"Nowhere\""));
}

}  // namespace
