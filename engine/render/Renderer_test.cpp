#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

TEST(MaterialTest, PropertiesByStableId) {
    EXPECT_EQ(Material::PropertyToID("_Tint"), Material::PropertyToID(std::string("_") + "Tint"));
    EXPECT_NE(Material::PropertyToID("_Tint"), Material::PropertyToID("_MainTex"));
    Material material;
    EXPECT_EQ(material.GetColor("_Tint"), Color(1, 1, 1, 1));
    material.SetColor("_Tint", Color(1, 1, 1, 0.5f));
    EXPECT_TRUE(material.HasColor(Material::PropertyToID("_Tint")));
    EXPECT_EQ(material.GetColor(Material::PropertyToID("_Tint")).a, 0.5f);
    Texture logo;
    logo.SetSize(1024, 512);
    material.SetMainTexture(&logo);
    EXPECT_EQ(material.GetTexture(Material::MainTextureID()), &logo);
}

TEST(RendererTest, SharesItsMaterialUntilItAsksForItsOwn) {
    Runtime runtime;
    Scene* scene = runtime.CreateScene("S");
    Material shared;
    shared.SetColor("_Tint", Color(1, 0, 0, 1));
    auto* a = runtime.CreateGameObject("A", scene)->AddComponent<Renderer>();
    auto* b = runtime.CreateGameObject("B", scene)->AddComponent<Renderer>();
    a->SetSharedMaterial(&shared);
    b->SetSharedMaterial(&shared);
    EXPECT_EQ(a->GetSharedMaterial(), &shared);

    Material* own = a->GetMaterial();
    ASSERT_NE(own, &shared);
    EXPECT_EQ(own->GetColor("_Tint"), Color(1, 0, 0, 1));
    own->SetColor("_Tint", Color(0, 0, 1, 1));
    EXPECT_EQ(shared.GetColor("_Tint"), Color(1, 0, 0, 1));
    EXPECT_EQ(a->GetMaterial(), own);
    EXPECT_EQ(a->GetSharedMaterial(), own);
    EXPECT_FALSE(b->HasMaterialInstance());

    a->SetEnabled(false);
    EXPECT_FALSE(a->IsEnabled());
    Renderer* none = runtime.CreateGameObject("C", scene)->AddComponent<Renderer>();
    EXPECT_EQ(none->GetMaterial(), nullptr);
}

}  // namespace
}  // namespace engine
