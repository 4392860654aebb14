/*
 * Tests how the brain picks, blends and cuts between virtual cameras, how it follows cameras and
 * rig parts that come and go, and who may withdraw the rig's input provider. The brain tests share
 * a fixture with one real camera and call ManualUpdate by hand with chosen time steps, so blend
 * positions can be worked out exactly. A step of 0 picks and places without advancing a blend.
 */
#include "engine/render/CameraBrain.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRigBodies.h"
#include "engine/render/VirtualCamera.h"

namespace engine {
namespace {

class CameraBrainTest : public ::testing::Test {
protected:
    // The default blend is set to one second, so the time steps in the tests are also fractions of
    // a blend. The subscription records each activation in order.
    CameraBrainTest() {
        GameObject* o = runtime.CreateGameObject("Main");
        camera = o->AddComponent<Camera>();
        brain = o->AddComponent<CameraBrain>();
        brain->m_camera = camera;
        brain->m_defaultBlendSeconds = 1.0f;
        brain->OnCameraActivated.Subscribe([this](VirtualCamera* c) { activated.push_back(c); });
    }
    // Priority and lens are set after the component is added, which is early enough because the
    // brain reads them only when it updates.
    VirtualCamera* Make(const Vector3& position, int priority = 10, float fov = 60.0f) {
        GameObject* o = runtime.CreateGameObject("V");
        o->GetTransform().SetPosition(position);
        VirtualCamera* v = o->AddComponent<VirtualCamera>();
        v->m_priority = priority;
        v->m_lens.fieldOfView = fov;
        return v;
    }
    Vector3 Eye() const { return camera->GetTransform().GetPosition(); }

    Runtime runtime;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
    std::vector<VirtualCamera*> activated;
};

TEST_F(CameraBrainTest, TheHighestPriorityIsLiveAndTheLatestEnabledWinsATie) {
    VirtualCamera* low = Make({1, 0, 0}, 5);
    // a and b share the default priority of 10, so the order in which they were enabled decides
    // between them, while low can win only once both are gone.
    VirtualCamera* a = Make({2, 0, 0});
    VirtualCamera* b = Make({3, 0, 0});
    brain->ManualUpdate(0.0f);
    EXPECT_EQ(brain->GetActiveVirtualCamera(), b);
    EXPECT_TRUE(Vector3::ApproximatelyEqual(Eye(), {3, 0, 0}, 1e-5f)) << "the first camera cuts in";
    EXPECT_FALSE(brain->IsBlending());

    // Both go off and on again between two updates, with b last. The brain compares only at its
    // updates, so it finds b still live and reports no new activation.
    b->GetGameObject().SetActive(false);
    a->GetGameObject().SetActive(false);
    a->GetGameObject().SetActive(true);
    b->GetGameObject().SetActive(true);
    brain->ManualUpdate(0.0f);
    EXPECT_EQ(brain->GetActiveVirtualCamera(), b) << "b was enabled after a";
    a->GetGameObject().SetActive(false);
    a->GetGameObject().SetActive(true);
    brain->ManualUpdate(0.0f);
    EXPECT_EQ(brain->GetActiveVirtualCamera(), a);
    a->SetEnabled(false);
    b->SetEnabled(false);
    brain->ManualUpdate(0.0f);
    EXPECT_EQ(brain->GetActiveVirtualCamera(), low);
    // Three entries for four updates: the second update picked b again and raised no event.
    EXPECT_EQ(activated, (std::vector<VirtualCamera*>{b, a, low}));
}

TEST_F(CameraBrainTest, ABlendEasesFromTheLastViewToTheNewCamera) {
    VirtualCamera* from = Make({0, 0, 0}, 10, 40.0f);
    brain->ManualUpdate(0.0f);
    // Same priority as the first camera but enabled later, so it takes over at the next update.
    VirtualCamera* to = Make({10, 0, 0}, 10, 80.0f);
    brain->ManualUpdate(0.0f);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_TRUE(Vector3::ApproximatelyEqual(Eye(), {0, 0, 0}, 1e-5f)) << "starts where the view was";
    // Eased: a quarter of the time covers less than a quarter of the way, half covers half.
    brain->ManualUpdate(0.25f);
    // Smoothstep at 0.25 is 3 * 0.0625 - 2 * 0.015625 = 0.15625, which puts the eye at about 1.56
    // of 10.
    EXPECT_GT(Eye().x, 0.0f);
    EXPECT_LT(Eye().x, 2.5f);
    brain->ManualUpdate(0.25f);
    EXPECT_NEAR(Eye().x, 5.0f, 1e-4f);
    // The lens uses the same eased weight as the position: halfway from 40 to 80 is 60.
    EXPECT_NEAR(camera->GetFieldOfView(), 60.0f, 1e-3f);
    // The live camera moving during the blend is followed to its new place.
    to->GetTransform().SetPosition({20, 0, 0});
    // The steps now add up to 0.25 + 0.25 + 0.5 = 1 second, the whole blend, so the weight is 1
    // and the eye is at the moved target.
    brain->ManualUpdate(0.5f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_FLOAT_EQ(brain->GetBlendProgress(), 1.0f);
    EXPECT_TRUE(Vector3::ApproximatelyEqual(Eye(), {20, 0, 0}, 1e-5f));
    EXPECT_FLOAT_EQ(camera->GetFieldOfView(), 80.0f);
    (void)from;
}

TEST_F(CameraBrainTest, ACameraOwnBlendTimeAndAChangeOfProjectionOverrideTheDefault) {
    Make({0, 0, 0});
    brain->ManualUpdate(0.0f);
    VirtualCamera* instant = Make({5, 0, 0});
    // Zero overrides the fixture's one-second default, so the camera is in place within the same
    // update.
    instant->m_blendInSeconds = 0.0f;
    brain->ManualUpdate(0.0f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_TRUE(Vector3::ApproximatelyEqual(Eye(), {5, 0, 0}, 1e-5f));

    VirtualCamera* flat = Make({7, 0, 0});
    // The blend time is left alone here, so the change of projection is the only reason for the
    // cut.
    flat->m_lens.orthographic = true;
    flat->m_lens.orthographicSize = 3.0f;
    brain->ManualUpdate(0.0f);
    EXPECT_FALSE(brain->IsBlending()) << "orthographic and perspective do not mix";
    EXPECT_TRUE(camera->IsOrthographic());
    EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), 3.0f);
    EXPECT_TRUE(Vector3::ApproximatelyEqual(Eye(), {7, 0, 0}, 1e-5f));
}

TEST_F(CameraBrainTest, ALookAtTargetTurnsTheCameraTowardIt) {
    VirtualCamera* v = Make({0, 0, -10});
    GameObject* target = runtime.CreateGameObject("Target");
    target->GetTransform().SetPosition({10, 0, -10});
    // The target is level with the camera and 10 units along +x, so the view has to turn from +z
    // to Vector3::Right.
    v->m_lookAt = &target->GetTransform();
    brain->ManualUpdate(0.0f);
    EXPECT_TRUE(
        Vector3::ApproximatelyEqual(camera->GetTransform().GetRotation() * Vector3::Forward, Vector3::Right, 1e-5f));
}

// The brain keeps the enabled cameras rather than finding them each frame, and a camera keeps its
// rig parts: each must follow cameras and parts that come and go.
TEST_F(CameraBrainTest, CamerasAndRigPartsThatComeAndGoAreFollowedAtOnce) {
    VirtualCamera* low = Make({1, 0, 0}, 5);
    VirtualCamera* high = Make({2, 0, 0}, 20);
    brain->ManualUpdate(0.0f);
    ASSERT_EQ(brain->GetActiveVirtualCamera(), high);

    // Destroys the camera that is live, so the brain has to drop it from its pick as well as from
    // its own handle.
    runtime.DestroyImmediate(&high->GetGameObject());
    brain->ManualUpdate(0.0f);
    EXPECT_EQ(brain->GetActiveVirtualCamera(), low) << "a destroyed camera is no longer listed";

    VirtualCamera* added = runtime.CreateGameObject("Late")->AddComponent<VirtualCamera>();
    added->m_priority = 30;
    brain->ManualUpdate(0.0f);
    EXPECT_EQ(brain->GetActiveVirtualCamera(), added) << "a camera made later is listed";
    // Drops below low's 5 without being disabled or enabled again, so only a fresh read of the
    // priority can notice it.
    added->m_priority = 1;
    brain->ManualUpdate(0.0f);
    EXPECT_EQ(brain->GetActiveVirtualCamera(), low) << "priorities are read every frame";

    {
        // Disabled while a scratch runtime is current: the listing may not see it go.
        Runtime scratch;
        low->SetEnabled(false);
    }
    // Now both remaining cameras are disabled, and a stale entry for low must not be picked.
    added->SetEnabled(false);
    brain->ManualUpdate(0.0f);
    EXPECT_EQ(brain->GetActiveVirtualCamera(), nullptr);
    low->SetEnabled(true);
    brain->ManualUpdate(0.0f);
    // The brain had no live camera just before, so low cuts in and no blend disturbs the exact
    // positions checked below.
    EXPECT_EQ(brain->GetActiveVirtualCamera(), low);

    // A rig part added after the camera was first placed moves it; once destroyed, it no longer does.
    GameObject* followed = runtime.CreateGameObject("Followed");
    followed->GetTransform().SetPosition({100, 0, 0});
    auto* orbit = low->GetGameObject().AddComponent<CameraOrbitalBody>();
    orbit->m_followTarget = &followed->GetTransform();
    orbit->m_followOffset = {0, 0, -10};
    brain->ManualUpdate(0.0f);
    // The followed object's (100, 0, 0) plus the offset (0, 0, -10).
    EXPECT_TRUE(Vector3::ApproximatelyEqual(Eye(), {100, 0, -10}, 1e-4f));
    auto* second = low->GetGameObject().AddComponent<CameraOrbitalBody>();
    second->m_followTarget = &followed->GetTransform();
    second->m_followOffset = {0, 0, -20};
    brain->ManualUpdate(0.0f);
    EXPECT_TRUE(Vector3::ApproximatelyEqual(Eye(), {100, 0, -10}, 1e-4f)) << "the first part counts";
    // The part in use is destroyed while the other stays, so a remembered pointer to the first
    // would show up here.
    runtime.DestroyImmediate(orbit);
    brain->ManualUpdate(0.0f);
    EXPECT_TRUE(Vector3::ApproximatelyEqual(Eye(), {100, 0, -20}, 1e-4f)) << "then the one behind it";
    runtime.DestroyImmediate(second);
    brain->ManualUpdate(0.0f);
    // With no part left the camera is back at its own object's position, which the parts did not
    // overwrite.
    EXPECT_TRUE(Vector3::ApproximatelyEqual(Eye(), {1, 0, 0}, 1e-4f));
}

TEST(CameraRigInputTest, TheLastProviderAnswersAndOnlyItsOwnerWithdrawsIt) {
    // Only the addresses of these two matter: they serve as the owners' identities.
    int first = 0, second = 0;
    EXPECT_EQ(CameraRigInput::GetAxis("Mouse X"), 0.0f);
    CameraRigInput::SetProvider(&first, [](std::string_view) { return 1.0f; });
    // Answers differently by axis name, which shows that the name reaches the provider.
    CameraRigInput::SetProvider(&second, [](std::string_view name) { return name == "Mouse X" ? 2.0f : 3.0f; });
    EXPECT_EQ(CameraRigInput::GetAxis("Mouse X"), 2.0f);
    EXPECT_EQ(CameraRigInput::GetAxis("Mouse Y"), 3.0f);
    CameraRigInput::ClearProvider(&first);
    EXPECT_EQ(CameraRigInput::GetAxis("Mouse X"), 2.0f) << "a replaced provider cannot silence its successor";
    // The current owner withdraws, so the axis reads 0 again and no provider is left set for tests
    // that run later.
    CameraRigInput::ClearProvider(&second);
    EXPECT_EQ(CameraRigInput::GetAxis("Mouse X"), 0.0f);
}

}  // namespace
}  // namespace engine
