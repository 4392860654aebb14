/*
 * Tests that a part's renderer ends up bound to the bones of the skeleton copy made for the same
 * character, and what remains bound when that fails. The fixture loads two models, and its builder
 * assembles a character whose part wakes before the skeleton's placement, so waking the part has
 * to trigger the copy. The tests then inspect the shared mesh, the bone list and the baked
 * vertices. The last test builds its second character by hand, because the builder adds a
 * ModelPlacement to the characters it makes.
 */
#include "game/frame/content/SkinnedMeshPlacement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/math/Quaternion.h"
#include "engine/model/Model.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/frame/content/ModelPlacement.h"

namespace {

// The shipped crew rig and crew parts: a skeleton placed from one model, parts from the other.
class SkinnedMeshPlacementTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = runtime.CreateScene("Parts");
        runtime.SetActiveScene(scene);
        runtime.SetContent(&content);
        rig = content.Load<engine::Model>("models/Crew.gltf");
        parts = content.Load<engine::Model>("models/CrewParts.gltf");
        ASSERT_TRUE(rig && parts);
    }

    // A character whose part object is created (and so woken) before the skeleton's placement.
    engine::SkinnedMeshRenderer* Character(const std::string& mesh, bool hideMeshes = true,
                                           const std::string& partName = "Part") {
        // SkinnedMeshPlacement::Awake reads m_model, m_mesh and m_skeleton, which are assigned
        // only after AddComponent. The batch therefore has to stay open until the last field is
        // set.
        runtime.BeginCreationBatch();
        character = runtime.CreateGameObject("Character", scene);
        engine::GameObject* part = runtime.CreateGameObject(partName, scene, character);
        auto* renderer = part->AddComponent<engine::SkinnedMeshRenderer>();
        auto* placement = part->AddComponent<SkinnedMeshPlacement>();
        placement->m_model = parts;
        placement->m_mesh = mesh;
        // The skeleton handle names the character itself, which is also the part's parent. The
        // part is thus among the character's descendants, next to the bones.
        placement->m_skeleton = character;
        auto* skeleton = character->AddComponent<ModelPlacement>();
        skeleton->m_model = rig;
        skeleton->m_hideMeshes = hideMeshes;
        runtime.EndCreationBatch();
        return renderer;
    }

    // Searches breadth first below the character and returns the first object with the name,
    // skipping the character itself. A part named like a bone sits directly under the character
    // and would be found before the bone, so such a test must not look bones up this way.
    engine::Transform* Bone(const std::string& name) const {
        std::vector<engine::Transform*> all{&character->GetTransform()};
        // The list grows while it is walked, so the loop uses an index; push_back may reallocate
        // and would invalidate an iterator.
        for (size_t i = 0; i < all.size(); ++i) {
            if (all[i]->GetGameObject().GetName() == name && all[i] != &character->GetTransform()) return all[i];
            for (size_t c = 0; c < all[i]->GetChildCount(); ++c) all.push_back(all[i]->GetChild(c));
        }
        return nullptr;
    }

    engine::Runtime runtime;
    engine::Scene* scene = nullptr;
    engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};
    engine::Model* rig = nullptr;
    engine::Model* parts = nullptr;
    engine::GameObject* character = nullptr;
};

TEST_F(SkinnedMeshPlacementTest, PartFollowsTheBonesOfTheSkeletonPlacedAfterIt) {
    engine::SkinnedMeshRenderer* boots = Character("Gear_Boots_Work");
    ASSERT_NE(boots->GetSharedMesh(), nullptr);
    EXPECT_EQ(boots->GetSharedMesh()->GetName(), "Gear_Boots_Work");
    ASSERT_TRUE(boots->IsSkinned());
    // Bound in the skin's joint order, to the copy's own bones, once (the skeleton is placed once).
    const engine::ModelSkin& skin = rig->GetSkins().at(0);
    // The bones were bound from the joint names of the parts model, while the expectation uses the
    // rig's skin. The check therefore also requires both models to list the same joints in the
    // same order.
    ASSERT_EQ(boots->GetBones().size(), skin.m_joints.size());
    for (size_t i = 0; i < skin.m_joints.size(); ++i)
        EXPECT_EQ(boots->GetBones()[i].Get(), Bone(rig->GetNodes()[static_cast<size_t>(skin.m_joints[i])].m_name)) << i;
    std::vector<engine::SkinnedMeshRenderer*> skinned;
    character->GetComponentsInChildren(skinned, true);
    // A second copy of the skeleton would bring another body renderer and make this three.
    ASSERT_EQ(skinned.size(), 2u) << "the part and the rig's own body, placed once";
    for (engine::SkinnedMeshRenderer* r : skinned)
        if (r != boots) {
            EXPECT_FALSE(r->IsEnabled()) << "the rig's own body is hidden";
        }

    // Raising one foot lifts that boot alone.
    std::vector<engine::Vector3> rest, lifted;
    // Baked before the bone moves, so the differences below come from the foot alone.
    boots->BakeMesh(rest);
    engine::Transform* foot = Bone("Foot_L");
    ASSERT_NE(foot, nullptr);
    foot->SetLocalPosition(foot->GetLocalPosition() + engine::Vector3(0, 0.3f, 0));
    boots->BakeMesh(lifted);
    ASSERT_EQ(rest.size(), lifted.size());
    int raised = 0, still = 0;
    // Vertices are sorted by how far they rose: by 0.3 within 0.001, or not at all within 0.0001.
    // One that follows the foot only partly, say by 0.15, falls into neither count and makes the
    // halves below come up short.
    for (size_t i = 0; i < rest.size(); ++i) {
        const float dy = lifted[i].y - rest[i].y;
        if (std::abs(dy - 0.3f) < 1e-3f) ++raised;
        if (std::abs(dy) < 1e-4f) ++still;
    }
    EXPECT_EQ(raised, static_cast<int>(rest.size()) / 2);
    EXPECT_EQ(still, static_cast<int>(rest.size()) / 2);
}

TEST_F(SkinnedMeshPlacementTest, APartNamedLikeABoneIsNotTakenForIt) {
    // The part takes the bone's name and is created before the skeleton is copied. Collect keeps
    // the first object it meets for a name, so gathering names from the whole character could bind
    // the part to itself.
    engine::SkinnedMeshRenderer* part = Character("Hair_Short", true, "Head");
    std::vector<engine::Transform*> heads;
    for (const auto& bone : part->GetBones())
        if (bone->GetGameObject().GetName() == "Head") heads.push_back(bone.Get());
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_NE(heads[0], &part->GetTransform());
    // The parent tells the skeleton's bone from the part, whose parent is the character.
    EXPECT_EQ(heads[0]->GetParent()->GetGameObject().GetName(), "Neck");
}

TEST_F(SkinnedMeshPlacementTest, ShownModelKeepsItsOwnMeshes) {
    Character("Hair_Short", false);
    std::vector<engine::SkinnedMeshRenderer*> skinned;
    character->GetComponentsInChildren(skinned, true);
    for (engine::SkinnedMeshRenderer* r : skinned) EXPECT_TRUE(r->IsEnabled());
}

TEST_F(SkinnedMeshPlacementTest, NoMeshNameBindsBonesForAMeshChosenLater) {
    // With an empty name Awake never calls SetSharedMesh, and JointNames falls back to the first
    // skin of the parts model. Hence there is no mesh yet but a full bone list.
    engine::SkinnedMeshRenderer* headgear = Character("");
    EXPECT_EQ(headgear->GetSharedMesh(), nullptr);
    EXPECT_EQ(headgear->GetBones().size(), rig->GetSkins().at(0).m_joints.size());
    for (const auto& bone : headgear->GetBones()) EXPECT_NE(bone.Get(), nullptr);
}

TEST_F(SkinnedMeshPlacementTest, UnknownMeshOrMissingBoneIsAnErrorAndLeavesThePartRigid) {
    {
        // This capture ends with the block, so the checks further down see only messages from the
        // second character.
        engine::LogCapture log;
        engine::SkinnedMeshRenderer* r = Character("Gear_Boots_Nonexistent");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Gear_Boots_Nonexistent"));
        // An unknown mesh name makes Awake return before it touches the renderer, so neither mesh
        // nor bones are set.
        EXPECT_EQ(r->GetSharedMesh(), nullptr);
        EXPECT_TRUE(r->GetBones().empty());
    }
    // A skeleton of another shape: no bone named as the skin's joints.
    engine::LogCapture log;
    runtime.BeginCreationBatch();
    // This object has no ModelPlacement, so names are collected from the object and its
    // descendants, which gives just "Other" and "Part".
    engine::GameObject* other = runtime.CreateGameObject("Other", scene);
    engine::GameObject* part = runtime.CreateGameObject("Part", scene, other);
    auto* renderer = part->AddComponent<engine::SkinnedMeshRenderer>();
    auto* placement = part->AddComponent<SkinnedMeshPlacement>();
    placement->m_model = parts;
    placement->m_mesh = "Gear_Boots_Work";
    placement->m_skeleton = other;
    runtime.EndCreationBatch();
    // Awake stops at the first joint it cannot find and logs that one name, so this also fixes
    // "Hips" as the first joint of the skin.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Hips"));
    // The mesh is assigned before the bones are looked up, so it stays although the binding was
    // given up.
    EXPECT_NE(renderer->GetSharedMesh(), nullptr);
    EXPECT_FALSE(renderer->IsSkinned()) << "drawn rigidly, not with half its bones";
}

}  // namespace
