/*
 * Checks the shadow's life from creation to destruction on a small three-vertex text. The fixture
 * builds an owner with filter and renderer but assigns no mesh, so each test decides when the mesh
 * appears. The tests cover a mesh arriving late, changes picked up by Refresh, and the
 * subscription to the multi-font text, including what remains once the component is destroyed.
 */
#include "game/interface/widgets/TextMeshShadow.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "game/interface/localisation/MultiFontTextMesh.h"

namespace {

class TextMeshShadowTest : public ::testing::Test {
protected:
    // Layer 5, sorting layer 3 and order 10 are distinctive values, so a shadow that kept defaults
    // instead of copying them would be noticed.
    TextMeshShadowTest() {
        owner = runtime.CreateGameObject("Title");
        owner->SetLayer(5);
        filter = owner->AddComponent<engine::MeshFilter>();
        renderer = owner->AddComponent<engine::Renderer>();
        renderer->SetSharedMaterial(&font);
        renderer->SetSortingLayerID(3);
        renderer->SetSortingOrder(10);
        textMesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        textMesh.SetUV({{0, 0}, {1, 0}, {0, 1}});
        textMesh.SetColors(std::vector<engine::Color32>(3, engine::Color32(255, 255, 255, 255)));
        textMesh.SetTriangles({0, 2, 1});
        textMesh.RecalculateBounds();
    }
    // Goes through the child object, so it needs a shadow component that still exists.
    engine::MeshFilter* ShadowFilter(TextMeshShadow& shadow) const {
        return shadow.GetShadowObject()->GetComponent<engine::MeshFilter>();
    }

    engine::Runtime runtime;
    engine::Material font;
    engine::Mesh textMesh;
    engine::GameObject* owner = nullptr;
    engine::MeshFilter* filter = nullptr;
    engine::Renderer* renderer = nullptr;
};

TEST_F(TextMeshShadowTest, ATextWithoutAMeshYetGetsTheShadowObjectButNoShadowMesh) {
    auto* shadow = owner->AddComponent<TextMeshShadow>();
    engine::GameObject* object = shadow->GetShadowObject();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetName(), "ShadowMesh");
    EXPECT_EQ(object->GetTransform().GetParent(), &owner->GetTransform());
    EXPECT_EQ(object->GetLayer(), 5);
    // The default offset of the component, applied as a local position even though there is no
    // mesh to draw.
    EXPECT_EQ(object->GetTransform().GetLocalPosition(), engine::Vector3(2, -2, 0));
    EXPECT_EQ(ShadowFilter(*shadow)->GetSharedMesh(), nullptr);

    // The next refresh finds the text's mesh.
    filter->SetSharedMesh(&textMesh);
    // The owner has no multi-font text, so nothing raises a refresh event here and the test calls
    // Refresh itself.
    shadow->Refresh();
    // The second refresh must reuse the child made in the first.
    EXPECT_EQ(shadow->GetShadowObject(), object);
    engine::Mesh* copy = ShadowFilter(*shadow)->GetSharedMesh();
    ASSERT_NE(copy, nullptr);
    // The copy must be a mesh of its own, because writing the tint into the shared mesh would
    // recolour the text.
    EXPECT_NE(copy, &textMesh);
    EXPECT_EQ(copy->GetVertices(), textMesh.GetVertices());
    EXPECT_EQ(copy->GetTriangles(), textMesh.GetTriangles());
    // Default tint is black at half alpha: 0.5 of 255 is 127.5, which rounds to 128.
    EXPECT_EQ(copy->GetColors(), std::vector<engine::Color32>(3, engine::Color32(0, 0, 0, 128)));
    // The text keeps its own colours.
    EXPECT_EQ(textMesh.GetColors()[0], engine::Color32(255, 255, 255, 255));
}

TEST_F(TextMeshShadowTest, TheShadowDrawsJustBehindTheTextWithItsMaterialAndFollowsChanges) {
    // Here the mesh is set before the component is added, so the refresh inside Awake already
    // builds the full shadow.
    filter->SetSharedMesh(&textMesh);
    auto* shadow = owner->AddComponent<TextMeshShadow>();
    auto* shadowRenderer = shadow->GetShadowObject()->GetComponent<engine::Renderer>();
    EXPECT_EQ(shadowRenderer->GetSharedMaterial(), &font);
    EXPECT_EQ(shadowRenderer->GetSortingLayerID(), 3);
    EXPECT_EQ(shadowRenderer->GetSortingOrder(), 9);

    // Offset, tint, layer, order and mesh are all changed first, and the single Refresh below must
    // pick up every one of them.
    shadow->SetOffset({1, -1, 0});
    shadow->SetTint({1, 0, 0, 1});
    owner->SetLayer(7);
    renderer->SetSortingOrder(20);
    textMesh.SetVertices({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {2, 2, 0}});
    shadow->Refresh();
    engine::Mesh* copy = ShadowFilter(*shadow)->GetSharedMesh();
    // Growing from three vertices to four shows that the reused copy takes the new size, with a
    // tint for the added vertex as well.
    EXPECT_EQ(copy->GetVertices().size(), 4u);
    EXPECT_EQ(copy->GetColors()[3], engine::Color32(255, 0, 0, 255));
    // The order is taken from the text again at each refresh: 20 - 1 = 19.
    EXPECT_EQ(shadowRenderer->GetSortingOrder(), 19);
    EXPECT_EQ(shadow->GetShadowObject()->GetLayer(), 7);
    EXPECT_EQ(shadow->GetShadowObject()->GetTransform().GetLocalPosition(), engine::Vector3(1, -1, 0));

    // Its own copy goes with it.
    engine::Handle<engine::Mesh> copyHandle(copy);
    // The handle made above tells whether the mesh is still alive, which the raw pointer could
    // not.
    runtime.DestroyImmediate(shadow);
    EXPECT_FALSE(copyHandle);
}

TEST_F(TextMeshShadowTest, ARefreshOfTheMultiFontTextRebuildsTheShadowUntilTheShadowIsGone) {
    engine::GameObject* o = runtime.CreateGameObject("Label");
    auto* labelFilter = o->AddComponent<engine::MeshFilter>();
    o->AddComponent<engine::Renderer>();
    // The text component is added before the shadow, because the shadow subscribes in its Awake.
    auto* text = o->AddComponent<MultiFontTextMesh>();
    auto* shadow = o->AddComponent<TextMeshShadow>();
    EXPECT_EQ(ShadowFilter(*shadow)->GetSharedMesh(), nullptr);

    labelFilter->SetSharedMesh(&textMesh);
    // No direct Refresh call here: the event alone must lead to the copy.
    text->OnRefresh.Invoke();
    ASSERT_NE(ShadowFilter(*shadow)->GetSharedMesh(), nullptr);
    EXPECT_EQ(ShadowFilter(*shadow)->GetSharedMesh()->GetVertices().size(), 3u);

    // Fetched while the component still exists, since the child object outlives it and is examined
    // afterwards.
    engine::GameObject* shadowObject = shadow->GetShadowObject();
    runtime.DestroyImmediate(shadow);
    text->OnRefresh.Invoke();  // must not reach the destroyed shadow
    // The surviving filter must hold no pointer to the destroyed copy, and the event must not have
    // built another one.
    EXPECT_EQ(shadowObject->GetComponent<engine::MeshFilter>()->GetSharedMesh(), nullptr);
}

}  // namespace
