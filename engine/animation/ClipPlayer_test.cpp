#include "engine/animation/ClipPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/content/ContentLibrary.h"
#include "engine/model/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

class ClipPlayerTest : public ::testing::Test {
protected:
    ClipPlayerTest() {
        show.SetName("Show");
        show.SetLength(0.5f);
        hide.SetName("Hide");
        hide.SetLength(0.25f);
        player = runtime.CreateGameObject("Splash", runtime.CreateScene("S"))->AddComponent<ClipPlayer>();
        player->AddClip(&show);
        player->AddClip(&hide);
    }

    Runtime runtime;
    AnimationClip show, hide;
    ClipPlayer* player = nullptr;
};

TEST_F(ClipPlayerTest, PlaysANamedClipToItsEndOnScaledTime) {
    EXPECT_TRUE(player->Play("Show"));
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_TRUE(player->IsPlaying("Show"));
    EXPECT_FALSE(player->IsPlaying("Hide"));
    runtime.StepFrames(4, 0.1);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_NEAR(player->GetTime(), 0.4f, 1e-5);
    runtime.StepFrames(1, 0.1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FLOAT_EQ(player->GetTime(), 0.5f);

    Time::SetTimeScale(0.0);
    EXPECT_TRUE(player->Play("Hide"));
    runtime.StepFrames(10, 0.1);
    EXPECT_TRUE(player->IsPlaying("Hide"));
    EXPECT_FLOAT_EQ(player->GetTime(), 0.0f);
}

TEST_F(ClipPlayerTest, SpeedRewindAndSample) {
    player->SetSpeed("Show", 2.0f);
    EXPECT_FLOAT_EQ(player->GetSpeed("Show"), 2.0f);
    EXPECT_FLOAT_EQ(player->GetSpeed("Hide"), 1.0f);
    player->Play("Show");
    runtime.StepFrames(1, 0.1);
    EXPECT_NEAR(player->GetTime(), 0.2f, 1e-5);
    player->Sample();
    EXPECT_EQ(player->GetSampleCount(), 1);
    EXPECT_NEAR(player->GetLastSampledTime(), 0.2f, 1e-5);
    player->Rewind();
    EXPECT_FLOAT_EQ(player->GetTime(), 0.0f);
    runtime.StepFrames(3, 0.1);
    EXPECT_FALSE(player->IsPlaying());

    player->SetSpeed("Hide", -1.0f);
    EXPECT_TRUE(player->SetClip("Hide"));
    player->Rewind();
    EXPECT_FLOAT_EQ(player->GetTime(), 0.25f);  // backwards from the end
    player->Play();
    runtime.StepFrames(3, 0.1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FLOAT_EQ(player->GetTime(), 0.0f);
}

TEST_F(ClipPlayerTest, AnUnknownClipChangesNothing) {
    player->Play("Show");
    EXPECT_FALSE(player->Play("Missing"));
    EXPECT_FALSE(player->SetClip("Missing"));
    EXPECT_TRUE(player->IsPlaying("Show"));
    EXPECT_FALSE(player->HasClip("Missing"));
}

TEST_F(ClipPlayerTest, AClipWithTracksPosesTheNamedChildren) {
    AnimationClip open;
    open.SetName("Open");
    open.SetLength(0.5f);
    AnimationChannel slide;
    slide.m_bone = "Panel";
    slide.m_times = {0.0f, 0.5f};
    slide.m_values = {{0, 0, 0, 0}, {1, 0, 0, 0}};
    open.AddChannel(slide);
    player->AddClip(&open);
    Transform& panel = runtime.CreateGameObject("Panel", nullptr, player->TryGetGameObject())->GetTransform();

    player->Play("Open");
    runtime.StepFrames(1, 0.25);
    EXPECT_NEAR(panel.GetLocalPosition().x, 0.5f, 1e-5f);
    runtime.StepFrames(2, 0.25);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FLOAT_EQ(panel.GetLocalPosition().x, 1.0f);

    // Sampling at a chosen point without playing, as effects driven by a value do.
    player->SetSpeed("Open", 0.0f);
    player->SetNormalizedTime(0.2f);
    player->Sample();
    EXPECT_NEAR(panel.GetLocalPosition().x, 0.2f, 1e-5f);
}

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A ship's rig as the take-off, landing and jump rigs are: a root moved to the ship, a clip player
// on it, and the tracking node the ship is parented to, posed by the shipped clips.
class RigClipTest : public ::testing::Test {
protected:
    RigClipTest() : library(std::filesystem::path(VELTRANIX_SOURCE_DIR) / "content") {
        Scene* scene = runtime.CreateScene("Space");
        GameObject* root = runtime.CreateGameObject("LandingRig", scene);
        rig = &root->GetTransform();
        node = &runtime.CreateGameObject("ShipTrackingNode", scene, root)->GetTransform();
        player = root->AddComponent<ClipPlayer>();
        for (const char* name : {"TakeOff", "Landing"}) {
            AnimationClip* clip = library.Load<AnimationClip>(std::string("animation/clips/") + name + ".json");
            EXPECT_NE(clip, nullptr) << name;
            player->AddClip(clip);
        }
    }

    // The rig's start: moved to the ship, then stop, set the clip, rewind, play and sample at once.
    void StartAnim(const std::string& clip, const Vector3& shipPosition, const Quaternion& shipRotation) {
        rig->SetPositionAndRotation(shipPosition, shipRotation);
        player->Stop();
        ASSERT_TRUE(player->SetClip(clip));
        player->Rewind();
        player->Play();
        player->Sample();
    }

    Runtime runtime;
    ContentLibrary library;
    Transform* rig = nullptr;
    Transform* node = nullptr;
    ClipPlayer* player = nullptr;
};

TEST_F(RigClipTest, StartingAClipPutsTheTrackingNodeOnItsFirstPoseAtOnceAndEvenMidClip) {
    const Vector3 ship{100, -20, 50};
    const Quaternion heading = Quaternion::Euler(0, 90, 0);
    StartAnim("Landing", ship, heading);
    // The landing's first key is 30 up and 120 behind, in the rig's frame.
    ExpectNear(node->GetPosition(), ship + heading * Vector3{0, 30, -120});
    EXPECT_LT(Quaternion::Angle(node->GetRotation(), heading * Quaternion::Euler(10, 0, 0)), 0.01f);

    runtime.StepFrames(45, 1.0 / 30.0);
    EXPECT_TRUE(player->IsPlaying());
    ExpectNear(node->GetLocalPosition(), Vector3{0, 19.2f, -60}, 1e-2f);  // 1.5 s of the 2.5 s to its second key

    // Starting the same clip while it plays goes back to its first pose in the same frame.
    StartAnim("Landing", ship, heading);
    ExpectNear(node->GetPosition(), ship + heading * Vector3{0, 30, -120});
    // And another clip, from where the rig now is.
    StartAnim("TakeOff", node->GetPosition(), heading);
    ExpectNear(node->GetPosition(), ship + heading * Vector3{0, 30, -120});
    EXPECT_TRUE(player->IsPlaying("TakeOff"));
}

TEST_F(RigClipTest, IsPlayingTurnsFalseAtTheClipsEndWithTheNodeOnItsLastPose) {
    StartAnim("TakeOff", Vector3::Zero, Quaternion::Identity);
    // Six seconds at 30 frames a second.
    runtime.StepFrames(175, 1.0 / 30.0);
    EXPECT_TRUE(player->IsPlaying());
    runtime.StepFrames(7, 1.0 / 30.0);
    EXPECT_FALSE(player->IsPlaying());
    ExpectNear(node->GetPosition(), Vector3{0, 30, 120});
    runtime.StepFrames(10, 1.0 / 30.0);
    ExpectNear(node->GetPosition(), Vector3{0, 30, 120});
}

}  // namespace
}  // namespace engine
