#include "engine/window/DrawList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

class DrawListTest : public ::testing::Test {
protected:
    DrawListTest() {
        mesh.SetVertices({{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}});
        mesh.SetTriangles({0, 1, 2});
        mesh.RecalculateBounds();
        camera = runtime.CreateGameObject("Camera")->AddComponent<Camera>();
    }

    GameObject* Drawn(const std::string& name, Vector3 position, GameObject* parent = nullptr) {
        GameObject* o = runtime.CreateGameObject(name, nullptr, parent);
        o->GetTransform().SetPosition(position);
        o->AddComponent<MeshFilter>()->SetSharedMesh(&mesh);
        o->AddComponent<Renderer>();
        return o;
    }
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
    EXPECT_EQ(Order(), (std::vector<std::string>{"Backdrop", "Panel", "Label", "Later", "Kept", "Cursor"}));
    ASSERT_FALSE(list.GetItems().empty());
    EXPECT_FLOAT_EQ(list.GetItems().front().depth, 30.0f);

    // Depth is along the camera's own axis: turned to look down +x, x is what counts.
    camera->GetTransform().SetPosition({-10, 0, 0});
    camera->GetTransform().SetEulerAngles({0, 90, 0});
    EXPECT_EQ(Order(), (std::vector<std::string>{"Later", "Panel", "Label", "Backdrop", "Cursor", "Kept"}));
}

TEST_F(DrawListTest, OnlyEnabledRenderersOfActiveCulledInObjectsWithTrianglesAreDrawn) {
    Drawn("Shown", {0, 0, 0});
    Drawn("Inactive", {0, 0, 0})->SetActive(false);
    GameObject* parent = Drawn("Inactive parent", {0, 0, 0});
    Drawn("Under an inactive parent", {0, 0, 0}, parent);
    parent->SetActive(false);
    Drawn("Disabled", {0, 0, 0})->GetComponent<Renderer>()->SetEnabled(false);
    Drawn("Layer 9", {0, 0, 0})->SetLayer(9);
    Mesh empty;
    Drawn("Empty mesh", {0, 0, 0})->GetComponent<MeshFilter>()->SetSharedMesh(&empty);
    runtime.CreateGameObject("No filter")->AddComponent<Renderer>();
    camera->SetCullingMask(~(1 << 9));
    EXPECT_EQ(Order(), (std::vector<std::string>{"Shown"}));
    camera->SetCullingMask(1 << 9);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Layer 9"}));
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
    EXPECT_EQ(DrawMaterial::From(&tinted).tint, Color(0.5f, 0.5f, 1, 0.5f));
    EXPECT_EQ(DrawMaterial::From(&textured).kind, DrawMaterial::Kind::Textured);
    EXPECT_EQ(DrawMaterial::From(&textured).mainTexture, &picture);
    const DrawMaterial glyphs = DrawMaterial::From(&font);
    EXPECT_EQ(glyphs.kind, DrawMaterial::Kind::Font);
    EXPECT_EQ(glyphs.fonts[4], &atlas);
    EXPECT_EQ(glyphs.fonts[0], nullptr);
}

}  // namespace
}  // namespace engine
