// The enemy fighter marker's scanner reveal: a pulse fades the marker in and the reveal runs out
// over four seconds; a stealthed fighter stays dark and loses its tag when the scanner goes off.
#include "game/combat/tagmarkers/EnemyFighterTagMarker.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/control/tagging/TaggableUIMarker.h"
#include "game/frame/core/UpdateList.h"

namespace {

// Sets up a fighter and its marker as two linked objects: the fighter carries the target record
// and the tag, the marker object carries the two marker components with one renderer as a child.
// The tests pulse through the item and step the marker by hand with TickBy, so no real time is
// involved.
class FighterMarkerTest : public ::testing::Test {
protected:
    static constexpr float c_frame = 1.0f / 30.0f;

    FighterMarkerTest() {
        engine::GameObject* fighter = runtime.CreateGameObject("Fighter");
        target = fighter->AddComponent<TargetIdentifier>();
        item = fighter->AddComponent<TaggableItem>();
        // The marker's handles are filled in before the batch ends, so anything that runs at its
        // end already finds the UI marker and the renderer in place.
        runtime.BeginCreationBatch();
        engine::GameObject* markerObject = runtime.CreateGameObject("Marker");
        marker = markerObject->AddComponent<TaggableUIMarker>();
        fighterMarker = markerObject->AddComponent<EnemyFighterTagMarker>();
        fighterMarker->m_uiMarker = marker;
        renderer = runtime.CreateGameObject("Reveal", nullptr, markerObject)->AddComponent<engine::Renderer>();
        fighterMarker->m_scannerDependentSprites.emplace_back(renderer);
        runtime.EndCreationBatch();
        item->m_tagMarker = markerObject;
        marker->SetUp(&fighter->GetTransform(), item);
        item->SetTaggable(true);
    }

    engine::Runtime runtime;
    TargetIdentifier* target = nullptr;
    TaggableItem* item = nullptr;
    TaggableUIMarker* marker = nullptr;
    EnemyFighterTagMarker* fighterMarker = nullptr;
    engine::Renderer* renderer = nullptr;
};

TEST_F(FighterMarkerTest, APulseFadesTheMarkerInAndTheRevealRunsOutOverFourSeconds) {
    item->DoScannerPulse();
    EXPECT_FLOAT_EQ(fighterMarker->GetAlphaTarget(), 1.0f);
    fighterMarker->TickBy(c_frame);
    // The alpha starts at 0 with a target of 1, so the first frame covers a third of a gap of 1.
    EXPECT_NEAR(fighterMarker->GetAlpha(), 1.0f / 3.0f, 1e-5f) << "a third of the gap a frame at 30 per second";
    EXPECT_FALSE(renderer->IsEnabled()) << "the reveal shows from the frame after the alpha rises";
    fighterMarker->TickBy(c_frame);
    // The target sinks by a quarter per second, or 1/120 a frame, so the second step aims at
    // 0.9917: 0.3333 + 0.6583 / 3 is about 0.553.
    EXPECT_NEAR(fighterMarker->GetAlpha(), 1.0f / 3.0f + (1.0f - 1.0f / 120.0f - 1.0f / 3.0f) / 3.0f, 1e-4f);
    EXPECT_TRUE(renderer->IsEnabled());
    int frames = 2;
    // The cap of 200 frames ends the loop if the target never reaches 0. The expected count is
    // 120, and the check below allows two frames for float rounding.
    while (fighterMarker->GetAlphaTarget() > 0.0f && frames < 200) {
        fighterMarker->TickBy(c_frame);
        ++frames;
    }
    EXPECT_NEAR(frames * c_frame, 4.0f, 2 * c_frame);
    EXPECT_TRUE(renderer->IsEnabled()) << "still on while the alpha is above 0";
    // With the target at 0 each frame leaves two thirds of the alpha, so 120 frames shrink it to
    // practically nothing.
    for (int i = 0; i < 120; ++i) fighterMarker->TickBy(c_frame);
    EXPECT_LT(fighterMarker->GetAlpha(), 1e-3f);
}

TEST_F(FighterMarkerTest, AStealthedFighterNeverFadesInAndLosesItsTagWhenTheScannerGoesOff) {
    target->SetStealthMode(true);
    // The tag is given first so that the scanner going off has something to take away.
    item->InstantTag();
    item->DoScannerPulse();
    EXPECT_FLOAT_EQ(fighterMarker->GetAlphaTarget(), 0.0f);
    item->SetScannerOff();
    EXPECT_FALSE(item->IsTagComplete());
    EXPECT_TRUE(item->IsTagEmpty());

    // The fighter is still stealthed here; only the flag differs from the first half, so it alone
    // explains the other outcome.
    fighterMarker->m_ignoreTargetIdentifier = true;
    item->InstantTag();
    item->DoScannerPulse();
    EXPECT_FLOAT_EQ(fighterMarker->GetAlphaTarget(), 1.0f) << "a marker that ignores stealth shows anyway";
    item->SetScannerOff();
    EXPECT_TRUE(item->IsTagComplete());
}

}  // namespace
