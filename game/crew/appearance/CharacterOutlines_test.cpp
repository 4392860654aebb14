/*
 * Loads the PlayerShipInterior scene, finds the crew member named Engineer and checks its outlines
 * in two steps. The first compares each OutlineMesh's clone with the renderer it copies; the
 * second counts the clones that reach a camera's draw list before, during and after selection.
 * Frames are stepped after each selection change because SetSelected only stores a request, and
 * what is shown is kept in a separate flag.
 */
#include "game/crew/appearance/CharacterOutlines.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/window/DrawList.h"
#include "game/crew/appearance/CharacterGraphics.h"
#include "game/frame/FlashManagerOutline.h"
#include "game/frame/OutlineMesh.h"

namespace {

// The shipped crew member: every part renderer has an outline that follows it, and selecting the
// crew member draws the outlines of the parts it shows, deselecting draws none.
TEST(CharacterOutlinesAboard, TheShippedCrewMemberIsOutlinedWhileSelected) {
    engine::ContentLibrary content(VELTRANIX_CONTENT_DIR);
    engine::Runtime runtime;
    runtime.SetContent(&content);
    runtime.LoadScene("PlayerShipInterior");
    runtime.StepFrames(2, 1.0 / 30);
    engine::GameObject* engineer = engine::GameObject::Find("Engineer");
    ASSERT_NE(engineer, nullptr);
    auto* outlines = engineer->GetComponent<CharacterOutlines>();
    ASSERT_NE(outlines, nullptr);
    // The handle has the base type FlashManager, so only the cast tells that the scene wired the
    // outline kind.
    ASSERT_NE(dynamic_cast<FlashManagerOutline*>(outlines->m_outlineFlashManager.Get()), nullptr);
    ASSERT_NE(engineer->GetComponent<CharacterGraphics>(), nullptr);
    EXPECT_TRUE(engineer->GetComponent<CharacterGraphics>()->m_hasOutlines);

    std::vector<OutlineMesh*> parts;
    engineer->GetComponentsInChildren(parts, true);
    EXPECT_EQ(parts.size(), 9u);
    for (OutlineMesh* part : parts) {
        SCOPED_TRACE(part->GetGameObject().GetName());
        auto* source = dynamic_cast<engine::SkinnedMeshRenderer*>(part->GetRendererToClone());
        auto* clone = dynamic_cast<engine::SkinnedMeshRenderer*>(part->GetClonedRenderer());
        ASSERT_TRUE(source && clone);
        EXPECT_EQ(clone->GetSharedMesh(), source->GetSharedMesh());
        EXPECT_EQ(clone->GetBones().size(), source->GetBones().size());
        EXPECT_EQ(clone->GetRootBone(), source->GetRootBone());
        // Equal bone counts would also pass at 0 and 0, so one part known to bend proves that the
        // rig is there.
        if (part->GetGameObject().GetName() == "Body_Male") {
            EXPECT_FALSE(clone->GetBones().empty()) << "bent by the rig";
        }
    }

    engine::Camera* camera = runtime.CreateGameObject("Camera")->AddComponent<engine::Camera>();
    engine::DrawList list;
    // Counts only the clones under this character, so another crew member's outline in the same
    // scene can't alter the result. Each call gathers again to see the frame just stepped.
    auto outlined = [&] {
        list.Gather(*camera, runtime);
        int count = 0;
        for (const engine::DrawItem& item : list.GetItems())
            if (item.renderer->GetGameObject().GetName() == "OutlineClone" &&
                item.renderer->GetGameObject().GetComponentInParent<CharacterOutlines>() == outlines)
                ++count;
        return count;
    };
    // Without this zero, a clone that is drawn all the time would pass the check after selection.
    EXPECT_EQ(outlined(), 0);
    outlines->SetSelected(true);
    runtime.StepFrames(2, 1.0 / 30);
    EXPECT_GT(outlined(), 0);
    outlines->SetSelected(false);
    runtime.StepFrames(2, 1.0 / 30);
    EXPECT_EQ(outlined(), 0);
}

}  // namespace
