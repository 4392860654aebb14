/*
 * Checks materials, property blocks, meshes and the renderer's material slots together, using real
 * objects made by a Runtime. The renderer tests follow a slot from sharing a material, through
 * getting its own instance, to having that instance handed back or replaced. Other tests pin what
 * unset properties read as, what copies carry over, and what remains when a referenced material or
 * texture is destroyed first.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

TEST(MaterialTest, PropertiesByStableId) {
    // The second name is built at run time, so equal ids must come from the characters and not
    // from the address of a literal.
    EXPECT_EQ(Material::PropertyToID("_Tint"), Material::PropertyToID(std::string("_") + "Tint"));
    EXPECT_NE(Material::PropertyToID("_Tint"), Material::PropertyToID("_MainTex"));
    Material material;
    // A colour that was never set reads as opaque white.
    EXPECT_EQ(material.GetColor("_Tint"), Color(1, 1, 1, 1));
    material.SetColor("_Tint", Color(1, 1, 1, 0.5f));
    EXPECT_TRUE(material.HasColor(Material::PropertyToID("_Tint")));
    EXPECT_EQ(material.GetColor(Material::PropertyToID("_Tint")).a, 0.5f);
    Texture logo;
    logo.SetSize(1024, 512);
    material.SetMainTexture(&logo);
    // The main texture is an ordinary texture property stored under MainTextureID, so both ways of
    // access meet.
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
    // The instance starts with the shared material's values; the later change to blue must not
    // reach the shared one, which stays red.
    EXPECT_EQ(own->GetColor("_Tint"), Color(1, 0, 0, 1));
    own->SetColor("_Tint", Color(0, 0, 1, 1));
    EXPECT_EQ(shared.GetColor("_Tint"), Color(1, 0, 0, 1));
    // A second request returns the same instance, so pointers to it and edits made through it
    // persist.
    EXPECT_EQ(a->GetMaterial(), own);
    EXPECT_EQ(a->GetSharedMaterial(), own);
    EXPECT_FALSE(b->HasMaterialInstance());

    a->SetEnabled(false);
    EXPECT_FALSE(a->IsEnabled());
    Renderer* none = runtime.CreateGameObject("C", scene)->AddComponent<Renderer>();
    // With no slots there is nothing to copy, and GetMaterial adds no slot.
    EXPECT_EQ(none->GetMaterial(), nullptr);
}

TEST(MaterialTest, VectorsFloatsAndIntsAreNamedPropertiesThatCopiesCarry) {
    Material material;
    material.SetName("PlayerShip01");
    EXPECT_EQ(material.GetVector("_UVOffset1"), Vector4());
    EXPECT_EQ(material.GetFloat("_FlashEquipmentOnly"), 0.0f);
    // The reads above returned zero defaults without creating the property.
    EXPECT_FALSE(material.HasProperty("_UVOffset1"));
    material.SetVector("_UVOffset1", Vector4(0.5f, -0.25f, 0, 0));
    material.SetFloat("_FlashEquipmentOnly", 1.0f);
    material.SetInt("_TexIndexOffset", 3);
    EXPECT_TRUE(material.HasProperty("_UVOffset1"));
    EXPECT_EQ(material.GetInt("_TexIndexOffset"), 3);
    // Writes a float over the int of the same name: both kinds share one property. Converting 1e30
    // to a 32-bit integer directly would be undefined in C++.
    material.SetFloat("_TexIndexOffset", 1e30f);
    EXPECT_EQ(material.GetInt("_TexIndexOffset"), 2147483647) << "held at the limit, not undefined";

    const auto instance = material.CreateInstance();
    EXPECT_EQ(instance->GetName(), "PlayerShip01 (Instance)");
    EXPECT_EQ(instance->GetVector("_UVOffset1"), Vector4(0.5f, -0.25f, 0, 0));
    EXPECT_EQ(instance->GetFloat("_FlashEquipmentOnly"), 1.0f);
    // Clone keeps the name as it is; only CreateInstance adds the suffix.
    EXPECT_EQ(material.Clone()->GetName(), "PlayerShip01");
}

TEST(RendererTest, SeveralMaterialSlotsEachWithItsOwnInstanceOnRequest) {
    Runtime runtime;
    Material body, gear, visor;
    body.SetName("Body");
    gear.SetName("Gear");
    visor.SetName("Visor");
    auto* r = runtime.CreateGameObject("A")->AddComponent<Renderer>();
    // A new renderer has no slots at all, which differs from having one empty slot.
    EXPECT_EQ(r->GetMaterialCount(), 0);
    EXPECT_EQ(r->GetSharedMaterial(), nullptr);
    r->SetSharedMaterials({&gear, &visor});
    EXPECT_EQ(r->GetSharedMaterials(), (std::vector<Material*>{&gear, &visor}));

    // Slot 0 alone: the other slot stays shared.
    Material* own = r->GetMaterial();
    EXPECT_EQ(own->GetName(), "Gear (Instance)");
    EXPECT_EQ(r->GetSharedMaterials(), (std::vector<Material*>{own, &visor}));
    // Handing the list back keeps the instance alive in its slot.
    r->SetSharedMaterials(r->GetSharedMaterials());
    EXPECT_EQ(r->GetSharedMaterial(), own);
    EXPECT_EQ(own->GetName(), "Gear (Instance)");
    // The single-slot setter has its own check for an instance handed back, so it is tried apart
    // from the list setter.
    r->SetSharedMaterial(own);
    EXPECT_TRUE(r->HasMaterialInstance());

    const std::vector<Material*> all = r->GetMaterials();
    ASSERT_EQ(all.size(), 2u);
    // Slot 0 keeps the instance it already had; only slot 1 gets a new one here.
    EXPECT_EQ(all[0], own);
    EXPECT_EQ(all[1]->GetName(), "Visor (Instance)");

    // Replacing slot 0 keeps slot 1 (and its instance).
    r->SetSharedMaterial(&body);
    // Setting another material destroyed the old instance, so own and all[0] dangle from here on
    // and only all[1] may still be used.
    EXPECT_FALSE(r->HasMaterialInstance());
    EXPECT_EQ(r->GetSharedMaterials(), (std::vector<Material*>{&body, all[1]}));
    // A shorter list removes slot 1 together with its instance, which leaves all[1] dangling too.
    r->SetSharedMaterials({&gear});
    EXPECT_EQ(r->GetMaterialCount(), 1);
}

TEST(RendererTest, PropertyBlocksAreCopiedAndReadBack) {
    Runtime runtime;
    auto* r = runtime.CreateGameObject("A")->AddComponent<Renderer>();
    EXPECT_FALSE(r->HasPropertyBlock());
    MaterialPropertyBlock block;
    block.SetColor("_EmissionColorPRD", Color(1, 0, 0, 1));
    block.SetVector("_UVOffset2", Vector4(0, -0.5f, 0, 0));
    block.SetInt("_TexIndexOffset", 2);
    r->SetPropertyBlock(block);
    block.SetColor("_EmissionColorPRD", Color(0, 1, 0, 1));  // not seen until set again
    MaterialPropertyBlock read;
    r->GetPropertyBlock(read);
    EXPECT_EQ(read.GetColor("_EmissionColorPRD"), Color(1, 0, 0, 1));
    EXPECT_EQ(read.GetVector("_UVOffset2"), Vector4(0, -0.5f, 0, 0));
    // An int property can be read back as a float: 2 becomes 2.0.
    EXPECT_EQ(read.GetFloat("_TexIndexOffset"), 2.0f);
    EXPECT_EQ(read.GetColor("_Unset"), Color(1, 1, 1, 1));
    Color c;
    // GetColor returns white for an unset colour, so TryGetColor is the way to tell unset from
    // white.
    EXPECT_FALSE(read.TryGetColor(Material::PropertyToID("_Unset"), c));
    read.Clear();
    EXPECT_TRUE(read.IsEmpty());
    // Setting an empty block is how a renderer gets rid of its overrides.
    r->SetPropertyBlock(read);
    EXPECT_FALSE(r->HasPropertyBlock());
}

TEST(MeshTest, SubMeshesNormalsAndSkinningData) {
    Mesh mesh;
    // A new mesh already counts one sub-mesh, though it has no triangles.
    EXPECT_EQ(mesh.GetSubMeshCount(), 1);
    EXPECT_TRUE(mesh.GetTriangles().empty());
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}});
    mesh.SetTriangles({0, 1, 2}, 0);
    // The four vertices form a unit square split into two triangles; naming sub-mesh 1 grows the
    // count to 2.
    mesh.SetTriangles({1, 3, 2}, 1);
    EXPECT_EQ(mesh.GetSubMeshCount(), 2);
    EXPECT_EQ(mesh.GetTriangles(1), (std::vector<int32_t>{1, 3, 2}));
    EXPECT_TRUE(mesh.GetTriangles(5).empty());
    EXPECT_TRUE(mesh.GetTriangles(-1).empty());
    // A negative sub-mesh is ignored on writing, as it reads empty above, so the invalid vertex 9
    // is never stored.
    mesh.SetTriangles({9}, -1);
    EXPECT_EQ(mesh.GetSubMeshCount(), 2);

    // Clockwise seen from -z (the camera's usual side): normals point back at it.
    mesh.RecalculateNormals();
    ASSERT_EQ(mesh.GetNormals().size(), 4u);
    // For triangle 0, 1, 2 the edges are (0, 1, 0) and (1, 0, 0), whose cross product is (0, 0,
    // -1). The second triangle gives the same, so the vertices they share agree.
    for (const Vector3& n : mesh.GetNormals()) EXPECT_TRUE(Vector3::Distance(n, {0, 0, -1}) < 1e-5f);

    // Without a sub-mesh index the call replaces all triangles and goes back to one sub-mesh.
    mesh.SetTriangles({0, 1, 2});
    EXPECT_EQ(mesh.GetSubMeshCount(), 1);
    mesh.SetBoneWeights(std::vector<BoneWeight>(4));
    mesh.SetBindposes({Matrix4x4::Identity});
    mesh.Clear();
    EXPECT_TRUE(mesh.GetBoneWeights().empty());
    EXPECT_TRUE(mesh.GetBindposes().empty());
    EXPECT_TRUE(mesh.GetNormals().empty());
    EXPECT_EQ(mesh.GetSubMeshCount(), 1);
}

TEST(RendererTest, DestroyedMaterialsAndTexturesReadAsEmptyInsteadOfDangling) {
    Runtime runtime;
    auto* r = runtime.CreateGameObject("A")->AddComponent<Renderer>();
    auto copy = std::make_unique<Material>();
    auto picture = std::make_unique<Texture>();
    copy->SetMainTexture(picture.get());
    MaterialPropertyBlock block;
    block.SetTexture("_Tex0", picture.get());
    // The same material fills two slots, so its destruction must show in both.
    r->SetSharedMaterials({copy.get(), copy.get()});
    picture.reset();
    EXPECT_EQ(copy->GetMainTexture(), nullptr);
    EXPECT_TRUE(copy->HasTexture(Material::MainTextureID())) << "still set, to nothing";
    EXPECT_EQ(block.GetTexture("_Tex0"), nullptr);
    copy.reset();
    // The slots themselves remain, now empty, so the count does not shrink.
    EXPECT_EQ(r->GetSharedMaterials(), (std::vector<Material*>{nullptr, nullptr}));
    // With its material gone, the slot has nothing to make an instance from.
    EXPECT_EQ(r->GetMaterial(), nullptr);
}

}  // namespace
}  // namespace engine
