/*
 * Runs DrawList::Gather and DrawMaterial::From without a window and checks which items come out,
 * in what order and with what values. The fixture sets up a runtime with one camera and a shared
 * triangle; most tests add objects, then compare the names returned by Order with the expected
 * painting sequence. The DrawMaterial tests need no scene and read the flattened struct directly.
 * Since Gather rebuilds the list, a test can change the camera or an object and simply ask again.
 */
#include "engine/window/DrawList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/InstancedDraws.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/model/Skybox.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "engine/model/Model.h"

namespace engine {
namespace {

// The shared triangle has no normals, so objects made by Drawn are unlit and land in the blended
// pass, where depth decides. Tests that need opaque items bring their own mesh with normals.
class DrawListTest : public ::testing::Test {
protected:
    DrawListTest() {
        mesh.SetVertices({{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}});
        mesh.SetTriangles({0, 1, 2});
        // The bounds centre is the origin of the triangle's space, so an object's depth follows
        // directly from its position.
        mesh.RecalculateBounds();
        camera = runtime.CreateGameObject("Camera")->AddComponent<Camera>();
    }

    // The position is set after parenting and is a world position, so a child placed at {2, 0, 0}
    // under a parent at the same place does not end up at 4.
    GameObject* Drawn(const std::string& name, Vector3 position, GameObject* parent = nullptr) {
        GameObject* o = runtime.CreateGameObject(name, nullptr, parent);
        o->GetTransform().SetPosition(position);
        o->AddComponent<MeshFilter>()->SetSharedMesh(&mesh);
        o->AddComponent<Renderer>();
        return o;
    }
    // Gathers afresh on each call and gives one name per item, so an object with several material
    // slots appears several times. It reads the renderer of every item and so cannot be used with
    // instanced draws, which have none.
    std::vector<std::string> Order() {
        list.Gather(*camera, runtime);
        std::vector<std::string> names;
        for (const DrawItem& item : list.GetItems()) names.push_back(item.renderer->GetGameObject().GetName());
        return names;
    }

    Runtime runtime;
    Mesh mesh;
    Camera* camera = nullptr;
    DrawList list;
};

TEST_F(DrawListTest, FartherFirstThenSceneOrderWithChildrenAfterTheirParents) {
    camera->GetTransform().SetPosition({0, 0, -10});
    GameObject* panel = Drawn("Panel", {0, 0, 0});
    Drawn("Label", {0, 0, 0}, panel);
    Drawn("Backdrop", {0, 0, 20});
    Drawn("Cursor", {0, 0, -5});
    Drawn("Later", {3, 0, 0});
    GameObject* kept = Drawn("Kept", {0, 0, 0});
    runtime.DontDestroyOnLoad(kept);
    // From z = -10 the depths are 30 for Backdrop, 10 for Panel, Label, Later and Kept, and 5 for
    // Cursor. The four ties fall back to scene order.
    EXPECT_EQ(Order(), (std::vector<std::string>{"Backdrop", "Panel", "Label", "Later", "Kept", "Cursor"}));
    ASSERT_FALSE(list.GetItems().empty());
    EXPECT_FLOAT_EQ(list.GetItems().front().depth, 30.0f);

    // Depth is along the camera's own axis: turned to look down +x, x is what counts.
    camera->GetTransform().SetPosition({-10, 0, 0});
    // A quarter turn built from floats is not exact, so objects at z = 20 and z = -5 may differ
    // slightly in depth. Comparing in steps is what keeps them tied.
    camera->GetTransform().SetEulerAngles({0, 90, 0});
    // Later is now 13 away and the others 10, so the rest keep their scene order whatever their z.
    EXPECT_EQ(Order(), (std::vector<std::string>{"Later", "Panel", "Label", "Backdrop", "Cursor", "Kept"}));
}

// Each object except the first fails for one reason of its own, so a filter that stops working
// shows up by name in the result.
TEST_F(DrawListTest, OnlyEnabledRenderersOfActiveCulledInObjectsWithTrianglesAreDrawn) {
    Drawn("Shown", {0, 0, 0});
    Drawn("Inactive", {0, 0, 0})->SetActive(false);
    GameObject* parent = Drawn("Inactive parent", {0, 0, 0});
    // This child is active itself and is left out only because of its parent, which is switched
    // off afterwards.
    Drawn("Under an inactive parent", {0, 0, 0}, parent);
    parent->SetActive(false);
    Drawn("Disabled", {0, 0, 0})->GetComponent<Renderer>()->SetEnabled(false);
    Drawn("Layer 9", {0, 0, 0})->SetLayer(9);
    Mesh empty;
    Drawn("Empty mesh", {0, 0, 0})->GetComponent<MeshFilter>()->SetSharedMesh(&empty);
    runtime.CreateGameObject("No filter")->AddComponent<Renderer>();
    camera->SetCullingMask(~(1 << 9));
    EXPECT_EQ(Order(), (std::vector<std::string>{"Shown"}));
    // Turning the mask round shows that the object on layer 9 was missing because of its layer
    // alone.
    camera->SetCullingMask(1 << 9);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Layer 9"}));
}

TEST_F(DrawListTest, TheSkyPaintsFirstAroundTheCameraForCamerasThatHoldItsLayer) {
    Model sky;
    ModelPrimitive& triangle = sky.GetMeshes().emplace_back().m_primitives.emplace_back();
    triangle.m_positions = {{-1, -1, 1}, {1, -1, 1}, {0, 1, 1}};
    triangle.m_indices = {0, 1, 2};
    // The index points at the model's first material, added below; the Skybox names no materials
    // of its own, so Gather falls back to the model's.
    triangle.m_material = 0;
    ModelMaterial night;
    night.m_baseColor = Color(0, 0, 0.2f, 1);
    sky.GetMaterials().push_back(night);
    GameObject* skyObject = runtime.CreateGameObject("Sky");
    skyObject->SetLayer(10);
    skyObject->GetTransform().SetPosition({500, 0, 0});  // the sky is centred on the eye, not here
    auto* skybox = skyObject->AddComponent<Skybox>();
    skybox->m_model = &sky;
    skybox->m_distance = 100;
    camera->GetTransform().SetPosition({0, 0, -10});
    // The far plane at 50 is nearer than the sky's distance of 100, so the sky is pulled in to
    // 47.5. Seen from z = -10, the model point at z = 1 then lands at 37.5.
    camera->SetFarClipPlane(50);
    // Nearer the camera than the sky's centre (the eye itself), yet painted after it.
    Drawn("Near", {0, 0, 0});
    // By depth alone Near, at 10, would be painted before the sky, at 0; the background pass is
    // what puts the sky first.
    EXPECT_EQ(Order(), (std::vector<std::string>{"Sky", "Near"}));
    const DrawItem& item = list.GetItems().front();
    EXPECT_TRUE(item.background);
    EXPECT_FALSE(item.opaque) << "it writes no depth";
    // Kept just inside the far plane: 0.95 x 50 in front of the camera.
    EXPECT_TRUE(
        Vector3::ApproximatelyEqual(item.localToWorld.MultiplyPoint3x4({0, 0, 1}), Vector3(0, 0, 37.5f), 1e-3f));
    // The base colour comes through unchanged, so the sky tint in force here has to be white.
    EXPECT_EQ(item.material.tint, Color(0, 0, 0.2f, 1)) << "the model's own material";
    camera->SetCullingMask(~(1 << 10));
    EXPECT_EQ(Order(), (std::vector<std::string>{"Near"}));
}

TEST_F(DrawListTest, ATrailIsDrawnFromItsObjectBackAlongItsPoints) {
    GameObject* ship = runtime.CreateGameObject("Ship");
    auto* trail = ship->AddComponent<TrailRenderer>();
    // The ship moves 1 unit at a time, more than this minimum, so the moves are long enough to
    // leave points behind.
    trail->m_minVertexDistance = 0.5f;
    for (float z : {0.0f, 1.0f, 2.0f}) {
        ship->GetTransform().SetPosition({0, 0, z});
        // The step after each move gives the trail a chance to record the new position; moving the
        // object alone would not advance it.
        runtime.Step(0.1);
    }
    // The trail runs along z, so the camera looks down on it from above and sees it from the side,
    // not end on.
    camera->GetTransform().SetPosition({0, 10, 0});
    camera->GetTransform().SetEulerAngles({90, 0, 0});
    EXPECT_EQ(Order(), (std::vector<std::string>{"Ship"}));
    trail->Clear();
    // The renderer is still there and enabled; the item disappears because no strip can be built
    // from it.
    EXPECT_EQ(Order(), (std::vector<std::string>{})) << "a cleared trail draws nothing";
}

TEST(DrawMaterial, KindAndTintComeFromTheNamedProperties) {
    Texture atlas, picture;
    Material plain;
    Material tinted;
    tinted.SetColor("_Color", Color(0.5f, 1, 1, 1));
    tinted.SetColor("_Tint", Color(1, 0.5f, 1, 0.5f));
    Material textured;
    textured.SetMainTexture(&picture);
    Material font;
    font.SetMainTexture(&picture);  // a font material's main texture is not what it draws
    font.SetTexture(Material::PropertyToID("_Font4"), &atlas);

    EXPECT_EQ(DrawMaterial::From(nullptr).kind, DrawMaterial::Kind::VertexColor);
    EXPECT_EQ(DrawMaterial::From(&plain).kind, DrawMaterial::Kind::VertexColor);
    EXPECT_EQ(DrawMaterial::From(&plain).tint, Color(1, 1, 1, 1));
    // The two colours are multiplied channel by channel: 0.5 x 1, 1 x 0.5, 1 x 1 and 1 x 0.5.
    EXPECT_EQ(DrawMaterial::From(&tinted).tint, Color(0.5f, 0.5f, 1, 0.5f));
    EXPECT_EQ(DrawMaterial::From(&textured).kind, DrawMaterial::Kind::Textured);
    EXPECT_EQ(DrawMaterial::From(&textured).mainTexture, &picture);
    // This material has both a main texture and a font atlas, which checks that fonts are tested
    // first when the kind is chosen.
    const DrawMaterial glyphs = DrawMaterial::From(&font);
    EXPECT_EQ(glyphs.kind, DrawMaterial::Kind::Font);
    EXPECT_EQ(glyphs.fonts[4], &atlas);
    EXPECT_EQ(glyphs.fonts[0], nullptr);

    // A scorch mask rides along with whatever the material draws, and only when it is set.
    Texture mask;
    // The mask goes on the material already shown to be Textured, so the second check proves that
    // adding it leaves the kind alone.
    textured.SetTexture("_DamageMask", &mask);
    EXPECT_EQ(DrawMaterial::From(&textured).damageMask, &mask);
    EXPECT_EQ(DrawMaterial::From(&textured).kind, DrawMaterial::Kind::Textured);
    EXPECT_EQ(DrawMaterial::From(&plain).damageMask, nullptr);
}

TEST_F(DrawListTest, OpaqueLitItemsComeFirstAndEachMaterialSlotIsAnItem) {
    camera->GetTransform().SetPosition({0, 0, -10});
    Mesh lit;
    lit.SetVertices({{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}, {2, 1, 0}});
    // One normal per vertex, four of each, is what makes this mesh count as lit.
    lit.SetNormals(std::vector<Vector3>(4, {0, 0, -1}));
    lit.SetTriangles({0, 2, 1}, 0);
    lit.SetTriangles({1, 2, 3}, 1);
    lit.RecalculateBounds();
    // The first two materials set no colour and so stay white with full alpha, which makes their
    // slots opaque.
    Material a, b, seeThrough;
    seeThrough.SetColor("_Color", Color(1, 1, 1, 0.5f));
    GameObject* flat = Drawn("Flat far", {0, 0, 30});
    GameObject* solid = Drawn("Solid near", {0, 0, 0});
    solid->GetComponent<MeshFilter>()->SetSharedMesh(&lit);
    // Three materials meet two sub-meshes, so the third slot has to reuse sub-mesh 1.
    solid->GetComponent<Renderer>()->SetSharedMaterials({&a, &b, &seeThrough});
    // One object is split between passes: its two solid slots come first, then the flat one at
    // depth 40, then its see-through slot at depth 10.
    EXPECT_EQ(Order(), (std::vector<std::string>{"Solid near", "Solid near", "Flat far", "Solid near"}));
    const auto& items = list.GetItems();
    EXPECT_TRUE(items[0].opaque && items[0].lit);
    EXPECT_EQ(items[0].subMesh, 0);
    EXPECT_EQ(items[1].subMesh, 1);
    EXPECT_FALSE(items[2].opaque) << "no normals: unlit, blended";
    EXPECT_FALSE(items[3].opaque) << "see-through";
    EXPECT_EQ(items[3].subMesh, 1) << "slots past the last sub-mesh draw it again";
    EXPECT_EQ(items[3].materialIndex, 2);
    (void)flat;
}

// An outline draws between the opaque and the blended pass, and only while it has a colour.
TEST_F(DrawListTest, OutlinesDrawBetweenThePassesOnlyWhileColoured) {
    camera->GetTransform().SetPosition({0, 0, -10});
    Mesh lit;
    lit.SetVertices({{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}});
    lit.SetNormals(std::vector<Vector3>(3, {0, 0, -1}));
    lit.SetTriangles({0, 2, 1});
    lit.RecalculateBounds();
    // Neither "_OutlineColor" nor "_Color" is set, so the outline colour falls back to clear and
    // the item is dropped.
    Material outline;
    outline.SetFloat("_OutlineWidth", 0.1f);
    Drawn("Blended far", {0, 0, 30});
    GameObject* solid = Drawn("Solid", {2, 0, 0});
    solid->GetComponent<MeshFilter>()->SetSharedMesh(&lit);
    // The ring uses the same lit mesh at the same place as the solid, so the outline width alone
    // keeps it out of the opaque pass.
    GameObject* ring = Drawn("Outline", {2, 0, 0}, solid);
    ring->GetComponent<MeshFilter>()->SetSharedMesh(&lit);
    auto* renderer = ring->GetComponent<Renderer>();
    renderer->SetSharedMaterial(&outline);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Solid", "Blended far"})) << "clear: not drawn";

    MaterialPropertyBlock block;
    // The colour comes from the block and the width still from the material, so both sources have
    // to be combined for the outline to show.
    block.SetColor("_OutlineColor", Color(1, 1, 1, 1));
    renderer->SetPropertyBlock(block);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Solid", "Outline", "Blended far"}));
    // This reference points into the list and must not be used after the next Order call, which
    // rebuilds it.
    const DrawItem& item = list.GetItems()[1];
    EXPECT_TRUE(item.outline);
    EXPECT_FALSE(item.opaque);
    EXPECT_FLOAT_EQ(item.material.outlineWidth, 0.1f);
    EXPECT_EQ(item.material.outlineColor, Color(1, 1, 1, 1));
    EXPECT_FLOAT_EQ(item.centre.x, 2.0f);  // world space

    // A clear colour that is set still counts as set, so there is no fallback to "_Color" and the
    // ring vanishes again.
    block.SetColor("_OutlineColor", Color(0, 0, 0, 0));
    renderer->SetPropertyBlock(block);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Solid", "Blended far"}));
}

TEST_F(DrawListTest, SkinnedLineAndParticleRenderersMakeTheirOwnGeometry) {
    camera->GetTransform().SetPosition({0, 0, -10});
    GameObject* body = runtime.CreateGameObject("Body");
    auto* skinned = body->AddComponent<SkinnedMeshRenderer>();
    Mesh bent;
    bent.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    bent.SetTriangles({0, 2, 1});
    // Every vertex hangs with full weight on bone 0, and the bind pose is the identity, so the one
    // skin matrix must equal the bone's own world matrix. The body itself serves as that bone.
    bent.SetBoneWeights(std::vector<BoneWeight>(3, BoneWeight{{0, 0, 0, 0}, {1, 0, 0, 0}}));
    bent.SetBindposes({Matrix4x4::Identity});
    bent.RecalculateBounds();
    skinned->SetSharedMesh(&bent);
    skinned->SetBones({&body->GetTransform()});

    auto* line = runtime.CreateGameObject("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 5}});  // one point: nothing to draw
    runtime.CreateGameObject("No particles")->AddComponent<ParticleSystemRenderer>();

    // The line and the particle renderer are enabled but build no geometry, so neither leaves an
    // item behind.
    EXPECT_EQ(Order(), (std::vector<std::string>{"Body"}));
    ASSERT_EQ(list.GetItems().size(), 1u);
    EXPECT_EQ(list.GetItems()[0].skin.size(), 1u);
    EXPECT_EQ(list.GetItems()[0].skin[0], body->GetTransform().GetLocalToWorldMatrix());

    line->SetPositions({{0, 0, 5}, {0, 3, 5}});
    // The line at z = 5 is 15 from the camera and the body 10, so the line is painted first
    // although it was created later.
    EXPECT_EQ(Order(), (std::vector<std::string>{"Line", "Body"}));
    // Each of the two points becomes a pair of vertices, one on either edge of the strip.
    EXPECT_EQ(list.GetItems()[0].mesh->GetVertices().size(), 4u);
    EXPECT_FLOAT_EQ(list.GetItems()[0].depth, 15.0f);
}

TEST(DrawMaterial, RoomAndCharacterPropertiesWithPropertyBlocksWinning) {
    Texture skin, eyes;
    // Slots 1 and 2 are set and slot 0 is left empty, which shows that any numbered texture makes
    // a Character and that a gap stays null.
    Material character;
    character.SetTexture("_Tex1", &skin);
    character.SetTexture("_Tex2", &eyes);
    character.SetVector("_UVOffset1", Vector4(0.5f, -0.25f, 0, 0));
    character.SetColor("_RimColor", Color(1, 1, 1, 1));
    character.SetColor("_HighlightColor", Color(0.25f, 0.25f, 0.25f, 1));
    character.SetColor("_ShadowColor", Color(0, 0.2f, 0.2f, 1));
    DrawMaterial m = DrawMaterial::From(&character);
    EXPECT_EQ(m.kind, DrawMaterial::Kind::Character);
    EXPECT_EQ(m.textures[1], &skin);
    EXPECT_EQ(m.textures[0], nullptr);
    EXPECT_EQ(m.uvOffset1, Vector2(0.5f, -0.25f));
    EXPECT_EQ(m.rim, Color(1, 1, 1, 1));
    EXPECT_EQ(m.shadow, Color(0, 0.2f, 0.2f, 1));

    // Unset colours stay neutral.
    const DrawMaterial plain = DrawMaterial::From(nullptr);
    // With no material and no block From returns early, so these are the defaults declared in the
    // struct.
    EXPECT_EQ(plain.highlight, Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(plain.shadow, Color(1, 1, 1, 1));
    EXPECT_EQ(plain.emission.r, 0.0f);

    // A room's block: its "PRD" colours win over the material's plain ones; the atlas index
    // offset is an integer.
    MaterialPropertyBlock room;
    room.SetColor("_ShadowColorPRD", Color(0.1f, 0, 0, 1));
    room.SetColor("_EmissionColorPRD", Color(0.25f, 0, 0, 1));
    room.SetColor("_FlashAddition", Color(0.5f, 0.5f, 0, 1));
    // Stored as an int but read by From as a float, so this also checks that the block converts
    // between the two.
    room.SetInt("_TexIndexOffset", 2);
    room.SetTexture("_Tex2", &skin);
    m = DrawMaterial::From(&character, &room);
    EXPECT_EQ(m.shadow, Color(0.1f, 0, 0, 1));
    // The block says nothing about the highlight, so the material's plain colour still shows
    // through.
    EXPECT_EQ(m.highlight, Color(0.25f, 0.25f, 0.25f, 1));
    EXPECT_FLOAT_EQ(m.emission.r, 0.25f);
    EXPECT_FLOAT_EQ(m.flash.g, 0.5f);
    EXPECT_FALSE(m.flashEquipmentOnly);
    character.SetFloat("_FlashEquipmentOnly", 1);
    // The flag needs a new From call: the earlier result is a snapshot and does not follow the
    // material.
    EXPECT_TRUE(DrawMaterial::From(&character).flashEquipmentOnly);
    EXPECT_EQ(m.texIndexOffset, 2);
    // The material has the eyes in this slot; the block's texture replaces them for this renderer.
    EXPECT_EQ(m.textures[2], &skin);
    // A block alone, without a material, still draws.
    EXPECT_EQ(DrawMaterial::From(nullptr, &room).shadow, Color(0.1f, 0, 0, 1));
}

TEST_F(DrawListTest, InstancedDrawsOfThisFrameAreOneItemPerCallOnTheCamerasLayers) {
    InstancedDraws& draws = InstancedDraws::Of(runtime);
    // The count is chosen above the limit for one call, so that the first draw below is cut down
    // to it.
    std::vector<Matrix4x4> matrices(1200, Matrix4x4::Translate({0, 0, 5}));
    MaterialPropertyBlock block;
    draws.DrawMeshInstanced(&mesh, 0, nullptr, matrices.data(), matrices.size(), block, 0);
    draws.DrawMeshInstanced(&mesh, 0, nullptr, matrices.data(), 0, block, 0);  // counted, draws nothing
    // Layer 5 is outside the mask set below, so this call is counted but gives no item.
    draws.DrawMeshInstanced(&mesh, 0, nullptr, matrices.data(), 3, block, 5);
    // Headless counts: a call never carries more than the cap.
    EXPECT_EQ(draws.GetCallCount(), 3u);
    // The three calls add the cap, 0 and 3 instances.
    EXPECT_EQ(draws.GetInstanceCount(), InstancedDraws::c_maxInstances + 3);

    camera->SetCullingMask(1 << 0);
    // Gather is called directly because Order would read the null renderer of an instanced item.
    list.Gather(*camera, runtime);
    ASSERT_EQ(list.GetItems().size(), 1u);
    const DrawItem& item = list.GetItems().front();
    EXPECT_EQ(item.renderer, nullptr);
    ASSERT_NE(item.instances, nullptr);
    EXPECT_EQ(item.instances->size(), InstancedDraws::c_maxInstances);

    // The next frame starts with no calls.
    runtime.Step(1.0 / 30.0);
    EXPECT_EQ(draws.GetCallCount(), 0u);
    // The old items point at matrices of the previous frame's calls, so the list has to be
    // gathered again before it is read.
    list.Gather(*camera, runtime);
    EXPECT_TRUE(list.GetItems().empty());
}

}  // namespace
}  // namespace engine
