/*
 * Tests the outline clone on skinned and plain renderers: when it is made, what it copies, which
 * layer and materials it gets, and when it shows or goes away. A FlashManagerOutline on the
 * model's root object colours the clones of the renderers below it. Each test builds a body or
 * prop under that root, changes the source and calls UpdateMesh, since the clone does not follow
 * by itself. The tests then check both the clone and that the source and the template material
 * were left alone.
 */
#include "game/frame/OutlineMesh.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/frame/FlashManagerOutline.h"

namespace {

class OutlineMeshTest : public ::testing::Test {
protected:
    OutlineMeshTest() {
        scene = runtime.CreateScene("Outlines");
        runtime.SetActiveScene(scene);
        // Two triangles that differ only in size. The tests compare mesh addresses, so any two
        // distinct meshes would do.
        for (engine::Mesh* m : {&small, &big}) {
            const float h = m == &small ? 1.0f : 2.0f;
            m->SetVertices({{-h, -h, 0}, {h, -h, 0}, {0, h, 0}});
            m->SetTriangles({0, 2, 1});
            m->RecalculateBounds();
        }
        model = runtime.CreateGameObject("Model", scene);
        // Sits on the parent of every outlined object, so it has to find the outlines among its
        // children.
        flashes = model->AddComponent<FlashManagerOutline>();
    }
    // The outline's colour, or clear while its clone does not draw.
    static engine::Color OutlineColour(engine::Renderer* r) {
        // Clear has alpha 0, so a hidden clone cannot be confused with one that draws black.
        if (!r->IsEnabled()) return {0, 0, 0, 0};
        return r->GetSharedMaterial()->GetColor("_Color");
    }

    engine::Runtime runtime;
    engine::Scene* scene = nullptr;
    engine::Mesh small, big;
    engine::GameObject* model = nullptr;
    FlashManagerOutline* flashes = nullptr;
};

TEST_F(OutlineMeshTest, ASkinnedCopyFollowsItsRendererWhenToldAndOnlyTheOutlineFlashesColourIt) {
    engine::GameObject* body = runtime.CreateGameObject("Body", scene, model);
    // No outline layer is set on this outline, so the clone should take over this 4.
    body->SetLayer(4);
    engine::GameObject* bone = runtime.CreateGameObject("Bone", scene, model);
    auto* skinned = body->AddComponent<engine::SkinnedMeshRenderer>();
    skinned->SetSharedMesh(&small);
    skinned->SetBones({&bone->GetTransform()});
    skinned->SetRootBone(&bone->GetTransform());
    // The tint marks the template: finding it on the clone's material proves that material was
    // copied from this one and not made from nothing.
    engine::Material look;
    look.SetColor("_Tint", {0.5f, 0.5f, 0.5f, 1});
    auto* outline = body->AddComponent<OutlineMesh>();
    outline->m_outlineMaterial = &look;
    // The first step runs Start, which makes the clone. The material had to be set before that,
    // because it is copied only once.
    runtime.Step(0.1);  // made when it starts

    auto* copy = dynamic_cast<engine::SkinnedMeshRenderer*>(outline->GetClonedRenderer());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, skinned);
    EXPECT_EQ(copy->GetTransform().GetParent(), &body->GetTransform());  // shows and hides with it
    EXPECT_EQ(copy->GetGameObject().GetLayer(), 4);
    EXPECT_EQ(copy->GetSharedMesh(), &small);
    EXPECT_EQ(copy->GetRootBone(), &bone->GetTransform());
    ASSERT_EQ(copy->GetBones().size(), 1u);
    EXPECT_EQ(copy->GetBones()[0].Get(), &bone->GetTransform());
    engine::Material* own = copy->GetSharedMaterial();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, &look);  // a copy of the template's
    EXPECT_EQ(own->GetColor("_Tint"), engine::Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_FLOAT_EQ(own->GetFloat("_OutlineWidth"), 0.04f);
    // The width was written to the copy alone; on the shared template it would reach everything
    // else that uses it.
    EXPECT_FALSE(look.HasFloat(engine::Material::PropertyToID("_OutlineWidth")));

    // A second material on the renderer (a hat's overlay): the clone outlines every slot.
    engine::Material first, second;
    // The source goes from one slot to two, and the clone must then carry its own material twice,
    // not the source's pair.
    skinned->SetSharedMaterials({&first, &second});
    outline->UpdateMesh();
    EXPECT_EQ(copy->GetSharedMaterials(), (std::vector<engine::Material*>{own, own}));

    skinned->SetSharedMesh(&big);
    // Still the old mesh: a change on the source shows on the clone only after UpdateMesh.
    EXPECT_EQ(copy->GetSharedMesh(), &small);
    outline->UpdateMesh();
    EXPECT_EQ(copy->GetSharedMesh(), &big);
    EXPECT_EQ(outline->GetClonedRenderer(), copy) << "made once";

    EXPECT_FALSE(copy->IsEnabled()) << "drawn only once flashed";
    // An endless, steady white flash. The tick must switch the clone on and colour the clone's own
    // material, leaving the body without a property block and the template without a colour.
    FlashManager::FlashPtr flash = flashes->AddOrUpdateFlash(0, 0, 0, 1, 0, {1, 1, 1, 1});
    flashes->Tick(0.1f);
    EXPECT_EQ(OutlineColour(copy), engine::Color(1, 1, 1, 1));
    EXPECT_TRUE(skinned->IsEnabled());
    EXPECT_FALSE(skinned->HasPropertyBlock()) << "the body itself is not outlined";
    EXPECT_FALSE(look.HasColor(engine::Material::PropertyToID("_Color")));
    flashes->RemoveFlash(flash);
    // With no flash left, this tick turns the clone's renderer off again, which OutlineColour
    // reports as clear.
    flashes->Tick(0.1f);
    EXPECT_EQ(OutlineColour(copy), engine::Color(0, 0, 0, 0));
}

TEST_F(OutlineMeshTest, APlainCopyFollowsTheMeshFilterAndGoesWithItsOutline) {
    engine::GameObject* prop = runtime.CreateGameObject("Prop", scene, model);
    auto* filter = prop->AddComponent<engine::MeshFilter>();
    filter->SetSharedMesh(&small);
    prop->AddComponent<engine::Renderer>();
    auto* outline = prop->AddComponent<OutlineMesh>();
    // No frame has been stepped, so Start has not run; the call itself makes the clone and copies
    // the mesh.
    outline->UpdateMesh();  // made on first use
    engine::Renderer* copy = outline->GetClonedRenderer();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(dynamic_cast<engine::SkinnedMeshRenderer*>(copy), nullptr);
    EXPECT_EQ(copy->GetGameObject().GetComponent<engine::MeshFilter>()->GetSharedMesh(), &small);
    filter->SetSharedMesh(&big);
    outline->UpdateMesh();
    EXPECT_EQ(copy->GetGameObject().GetComponent<engine::MeshFilter>()->GetSharedMesh(), &big);

    flashes->AddOrUpdateFlash(0, 0, 0, 1, 0, {1, 0, 0, 1});
    flashes->Tick(0.1f);
    EXPECT_EQ(OutlineColour(copy), engine::Color(1, 0, 0, 1));

    // The plain pointer is of no use after the destruction below, while the handle can still be
    // asked whether the object lives.
    engine::Handle<engine::GameObject> copyObject(&copy->GetGameObject());
    runtime.Destroy(outline);
    // Gives the component time to be destroyed, and then the clone's object, whose destruction is
    // requested from OnDestroy.
    runtime.StepFrames(2, 0.1);
    EXPECT_FALSE(copyObject) << "the copy goes with its outline";
    // The prop was never given a material, so anything but null would mean the outline's had ended
    // up on it.
    EXPECT_EQ(prop->GetComponent<engine::Renderer>()->GetSharedMaterial(), nullptr) << "the prop is untouched";
}

// The clone goes on the outline layer the mask names, fills as many slots as its source with one
// material, and with m_monitorState hides and shows with its outline component.
TEST_F(OutlineMeshTest, TheCloneIsOnTheOutlineLayerWithOneMaterialInEverySlotAndFollowsItsComponent) {
    engine::GameObject* prop = runtime.CreateGameObject("Prop", scene, model);
    prop->AddComponent<engine::MeshFilter>()->SetSharedMesh(&small);
    engine::Material a, b, c;
    prop->AddComponent<engine::Renderer>()->SetSharedMaterials({&a, &b, &c});
    auto* outline = prop->AddComponent<OutlineMesh>();
    // A mask, not a layer number: bit 19 alone stands for layer 19. It has to be set before the
    // clone is first asked for, as the layer is chosen only then.
    outline->m_outlineLayer = 1 << 19;
    engine::Renderer* copy = outline->GetClonedRenderer();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetGameObject().GetLayer(), 19);
    const std::vector<engine::Material*> slots = outline->GetSharedMaterials();
    // Three materials on the source make three slots, all holding the one outline material, so a
    // single colour change reaches every sub-mesh.
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0], slots[1]);
    EXPECT_EQ(slots[1], slots[2]);

    engine::GameObject& cloneObject = copy->GetGameObject();
    EXPECT_TRUE(cloneObject.IsActiveInHierarchy());
    // The prop itself stays active throughout, so the clone can only have been hidden by its
    // component.
    outline->SetEnabled(false);
    EXPECT_FALSE(cloneObject.IsActiveInHierarchy());
    outline->SetEnabled(true);
    EXPECT_TRUE(cloneObject.IsActiveInHierarchy());
    // Cleared while the clone is showing, so disabling the component now leaves it as it was.
    outline->m_monitorState = false;
    outline->SetEnabled(false);
    EXPECT_TRUE(cloneObject.IsActiveInHierarchy()) << "not monitored";
}

}  // namespace
