/*
 * Runs faces in a small test world stepped in fixed frames of 0.02 s, and reads the eye and mouth
 * offsets back from the material to see which cell is showing. FaceTest holds the world, a dressed
 * rig and its crew face, and its helpers turn seconds into frames. Blink intervals are random, so
 * the idle tests watch long stretches and check bounds instead of exact frames. Later cases change
 * the suit, the active state, the kind of face or the health state, and check what the face does
 * next.
 */
#include "game/crew/appearance/CharacterFacialAnimController.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/crew/testing/CharacterGraphicsTestWorld.h"
#include "game/crew/health/CharacterHealthState.h"

namespace {

using crew_test::CharacterGraphicsWorld;
using V = engine::Vector4;

class FaceTest : public ::testing::Test {
protected:
    FaceTest() {
        rig = w.MakeRig("Face");
        rig.graphics->SetFromMemberData(
            w.Record(CharacterGraphicsWorld::Looks("Male", "Pale", 0, "Short", "Black", "Beard"), {}));
        face = rig.root->AddComponent<CharacterFacialAnimController>();
        face->m_graphics = rig.graphics;
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) w.world.runtime.Step(dt);
    }
    // Rounds to the nearest frame, since the float division may land just under a whole number:
    // 0.9 s gives 45 frames.
    void Seconds(float s) { Frames(static_cast<int>(s / dt + 0.5f)); }
    // The material is asked for at each read, so after a change of suit these two read the suit's.
    V Eyes() const { return rig.graphics->GetMaterial()->GetVector("_UVOffset1"); }
    V Mouth() const { return rig.graphics->GetMaterial()->GetVector("_UVOffset2"); }
    // Frames of the next `seconds` on which the eyes showed the blink cell.
    int ClosedFrames(float seconds) {
        int closed = 0;
        for (int i = 0; i < static_cast<int>(seconds / dt); ++i) {
            Frames(1);
            closed += Eyes() == face->m_eyesBlinkIndex ? 1 : 0;
        }
        return closed;
    }

    static constexpr float dt = 0.02f;
    CharacterGraphicsWorld w;
    CharacterGraphicsWorld::Rig rig;
    CharacterFacialAnimController* face = nullptr;
};

TEST_F(FaceTest, IdleBlinksComeAtRandomIntervalsAndLastABlinksTime) {
    int blinks = 0, closedRun = 0, longestClosed = 0;
    bool wasClosed = false;
    for (int i = 0; i < static_cast<int>(60.0f / dt); ++i) {
        Frames(1);
        const bool closed = Eyes() == face->m_eyesBlinkIndex;
        if (!closed) {
            EXPECT_EQ(Eyes(), face->m_eyesDefaultIndex);
        }
        if (closed && !wasClosed) ++blinks;
        closedRun = closed ? closedRun + 1 : 0;
        longestClosed = std::max(longestClosed, closedRun);
        wasClosed = closed;
    }
    // The longest cycle is 5 + 0.5 = 5.5 s, so 60 s hold at least ten blinks; the shortest is 1 +
    // 0.15 s, about 52 blinks, so 60 is a loose ceiling.
    EXPECT_GE(blinks, 60 / 6);  // one every 1 to 5 s, plus the blink itself
    EXPECT_LE(blinks, 60);
    EXPECT_LE(longestClosed * dt, 0.5f + 2 * dt);
}

TEST_F(FaceTest, ASmileShowsItsFacesThenRestsAndIdleBlinkingResumes) {
    face->Smile(1.0f);
    Frames(1);
    EXPECT_EQ(Eyes(), face->m_eyesWideIndex);
    EXPECT_EQ(Mouth(), face->m_mouthSmileIndex);
    // One frame plus 45 makes 0.92 s, still inside the smile; the next ten frames reach 1.12 s,
    // past its end.
    Seconds(0.9f);
    EXPECT_EQ(Mouth(), face->m_mouthSmileIndex);
    Seconds(0.2f);
    EXPECT_EQ(Eyes(), face->m_eyesDefaultIndex);
    EXPECT_EQ(Mouth(), face->m_mouthDefaultIndex);
    EXPECT_GT(ClosedFrames(12.0f), 0);
}

TEST_F(FaceTest, AnExpressionCutsShortTheOneBeforeAndRestoresOnlyWhatItChanged) {
    face->Smile(5.0f);
    Frames(2);
    face->Blink(0.2f);
    Frames(1);
    EXPECT_EQ(Eyes(), face->m_eyesBlinkIndex);
    Seconds(0.5f);
    EXPECT_EQ(Eyes(), face->m_eyesDefaultIndex);
    EXPECT_EQ(Mouth(), face->m_mouthSmileIndex);  // the smile's own reset never came
}

TEST_F(FaceTest, TheLooksBlinkBeforeAndAfter) {
    // The checks fall at 0.02, 0.22, 0.72 and 0.84 s: the opening blink, the look itself, the
    // closing blink, then rest.
    face->LookLeft(0.5f);
    Frames(1);
    EXPECT_EQ(Eyes(), face->m_eyesBlinkIndex);
    Seconds(0.2f);
    EXPECT_EQ(Eyes(), face->m_lookLeftIndex);
    Seconds(0.5f);
    EXPECT_EQ(Eyes(), face->m_eyesBlinkIndex);
    Seconds(0.12f);
    EXPECT_EQ(Eyes(), face->m_eyesDefaultIndex);
}

TEST_F(FaceTest, TheDeadRefuseExpressionsUntilRevived) {
    face->SetDead();
    EXPECT_EQ(Eyes(), face->m_eyesBlinkIndex);
    face->Smile(1.0f);
    Seconds(0.1f);
    EXPECT_EQ(Mouth(), face->m_mouthDefaultIndex);
    EXPECT_EQ(ClosedFrames(8.0f), static_cast<int>(8.0f / dt));  // no idle blinking opens them
    // This overload clears the flag and writes no material, so the eyes stay shut until an
    // expression runs.
    face->SetDead(false);
    face->Frown(0.3f);
    Frames(1);
    EXPECT_EQ(Mouth(), face->m_mouthFrownIndex);
    Seconds(0.4f);
    EXPECT_EQ(Mouth(), face->m_mouthDefaultIndex);
    EXPECT_GT(ClosedFrames(12.0f), 0);  // and idle blinking is back
}

TEST_F(FaceTest, TalkOpensAndClosesTheMouthUntilItsTimeIsUsed) {
    face->Talk(0.0f);
    Frames(1);
    EXPECT_EQ(Mouth(), face->m_mouthDefaultIndex);

    face->Talk(1.0f);
    int changes = 0;
    V last = face->m_mouthDefaultIndex;
    for (int i = 0; i < static_cast<int>(2.0f / dt); ++i) {
        Frames(1);
        const V now = Mouth();
        EXPECT_TRUE(now == face->m_mouthDefaultIndex || now == face->m_mouthTalkIndex);
        if (!(now == last)) ++changes;
        last = now;
    }
    // One second in steps of 0.2 s gives 5 changes and in steps of 0.05 s gives 20; the ceiling
    // leaves two to spare.
    EXPECT_GE(changes, 5);  // steps of 0.05 to 0.2 s over a second
    EXPECT_LE(changes, 22);
    EXPECT_EQ(Mouth(), face->m_mouthDefaultIndex);
}

TEST_F(FaceTest, PuttingOnTheSuitMidExpressionFinishesItOnTheSuit) {
    face->Smile(0.5f);
    // The suit goes on at 0.04 s, with the smile already written to the body's material. The reset
    // at 0.5 s goes to whichever material is current then, so the body's keeps the smile.
    Frames(2);
    rig.graphics->SetSpacesuit(true);
    Seconds(0.6f);
    engine::Material* suit = rig.graphics->GetSpaceSuitMaterial();
    ASSERT_NE(suit, rig.graphics->GetBodyMaterial());
    EXPECT_EQ(suit->GetVector("_UVOffset2"), face->m_mouthDefaultIndex);
    // The default cell is all zeros, so equality alone might not tell a written offset from one
    // that was never set.
    EXPECT_TRUE(suit->HasVector(engine::Material::PropertyToID("_UVOffset2")));
    EXPECT_EQ(rig.graphics->GetBodyMaterial()->GetVector("_UVOffset2"), face->m_mouthSmileIndex);
}

TEST_F(FaceTest, ACrewFaceBlinksAgainAfterBeingHiddenAndAPhotoBoothFaceNeverBlinksAlone) {
    rig.root->SetActive(false);
    rig.root->SetActive(true);
    EXPECT_GT(ClosedFrames(12.0f), 0);

    face->m_isPhotobooth = true;
    rig.root->SetActive(false);
    rig.root->SetActive(true);
    EXPECT_EQ(ClosedFrames(12.0f), 0);
    face->EyesWide(0.3f);
    Frames(1);
    EXPECT_EQ(Eyes(), face->m_eyesWideIndex);
}

TEST_F(FaceTest, AnNpcFaceColoursItsOwnCopyAndStaysStillAfterBeingHidden) {
    engine::GameObject* npc = w.world.runtime.CreateGameObject("Npc", w.world.scene);
    auto* renderer = npc->AddComponent<engine::Renderer>();
    renderer->SetSharedMaterial(&w.characterMaterial);
    auto* npcFace = npc->AddComponent<CharacterFacialAnimControllerNPC>();
    npcFace->m_specifiedRenderer = renderer;
    Frames(1);
    engine::Material* own = npcFace->GetInstancedMaterial();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(renderer->GetSharedMaterial(), own);
    int blinks = 0;
    for (int i = 0; i < static_cast<int>(12.0f / dt); ++i) {
        Frames(1);
        blinks += own->GetVector("_UVOffset1") == npcFace->m_eyesBlinkIndex ? 1 : 0;
    }
    EXPECT_GT(blinks, 0);
    EXPECT_FALSE(w.characterMaterial.HasVector(engine::Material::PropertyToID("_UVOffset1")));

    npc->SetActive(false);
    npc->SetActive(true);
    // Hiding may have caught the eyes in mid-blink, so they are opened by hand; a blink in the
    // next 12 s would then show as a change.
    own->SetVector("_UVOffset1", npcFace->m_eyesDefaultIndex);
    for (int i = 0; i < static_cast<int>(12.0f / dt); ++i) {
        Frames(1);
        EXPECT_EQ(own->GetVector("_UVOffset1"), npcFace->m_eyesDefaultIndex);
    }
}

}  // namespace

namespace {

// The health state closes the eyes of a character that goes down and opens them on revival.
TEST_F(FaceTest, GoingDownClosesTheEyesAndRevivalOpensThemAgain) {
    auto* health = rig.root->AddComponent<CharacterHealthState>();
    // With false the character goes down but can be revived, and the face uses its dead flag for
    // this too. The call with true further down reaches Dead, which Revive does not undo.
    health->InstantIncapacitate(false);
    EXPECT_TRUE(face->IsDead());
    EXPECT_EQ(ClosedFrames(8.0f), static_cast<int>(8.0f / dt));  // shut, no idle blinking

    health->Revive(false);
    EXPECT_FALSE(face->IsDead());
    EXPECT_EQ(Eyes(), face->m_eyesDefaultIndex);
    const int closed = ClosedFrames(12.0f);
    EXPECT_GT(closed, 0);  // blinking again
    // At most 0.5 s shut in a 1.5 s cycle is about a third of the 600 frames, so half is a limit
    // that eyes left shut would break.
    EXPECT_LT(closed, static_cast<int>(12.0f / dt) / 2);

    health->InstantIncapacitate(true);
    EXPECT_EQ(health->GetCurrentState(), CharacterHealthState::CharacterState::Dead);
    EXPECT_EQ(ClosedFrames(8.0f), static_cast<int>(8.0f / dt));
    health->Revive(false);  // the dead stay dead
    EXPECT_TRUE(face->IsDead());
}

}  // namespace
