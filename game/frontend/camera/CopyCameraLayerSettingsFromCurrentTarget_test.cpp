#include "game/frontend/camera/CopyCameraLayerSettingsFromCurrentTarget.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "game/frontend/camera/CameraLayerSettingsHolder.h"

namespace {

using ChangeOn = CameraLayerSettingsHolder::ChangeOn;

class CopyCameraLayerSettingsTest : public ::testing::Test {
protected:
    CopyCameraLayerSettingsTest() {
        engine::GameObject* o = runtime.CreateGameObject("Main");
        o->SetActive(false);
        camera = o->AddComponent<engine::Camera>();
        brain = o->AddComponent<engine::CameraBrain>();
        brain->m_camera = camera;
        brain->m_defaultBlendSeconds = 1.0f;
        copier = o->AddComponent<CopyCameraLayerSettingsFromCurrentTarget>();
        copier->m_targetCamera = camera;
        copier->m_cameraRigBrain = brain;
        o->SetActive(true);
    }
    engine::VirtualCamera* Make(int32_t mask, ChangeOn changeOn, bool holder = true) {
        engine::GameObject* o = runtime.CreateGameObject("V");
        o->GetTransform().SetPosition({static_cast<float>(++made), 0, 0});
        if (holder) {
            auto* h = o->AddComponent<CameraLayerSettingsHolder>();
            h->m_layerSettings = mask;
            h->m_changeOn = changeOn;
        }
        return o->AddComponent<engine::VirtualCamera>();
    }
    void Frame(float seconds) {
        brain->ManualUpdate(seconds);
        copier->LateUpdate();
    }

    engine::Runtime runtime;
    engine::Camera* camera = nullptr;
    engine::CameraBrain* brain = nullptr;
    CopyCameraLayerSettingsFromCurrentTarget* copier = nullptr;
    int made = 0;
};

TEST_F(CopyCameraLayerSettingsTest, InstantLayersApplyAtOnceAndBlendFinishLayersOnlyOnceTheBlendEnds) {
    Make(0b0011, ChangeOn::Instant);
    Frame(0.0f);
    EXPECT_EQ(camera->GetCullingMask(), 0b0011);

    Make(0b1100, ChangeOn::BlendFinish);
    Frame(0.0f);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_TRUE(copier->IsWaitingForBlendFinish());
    Frame(0.6f);
    EXPECT_EQ(camera->GetCullingMask(), 0b0011) << "the previous layers until the blend ends";
    Frame(0.6f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(camera->GetCullingMask(), 0b1100);
    EXPECT_FALSE(copier->IsWaitingForBlendFinish());

    // A camera without settings changes nothing.
    Make(0, ChangeOn::Instant, false);
    Frame(0.0f);
    Frame(2.0f);
    EXPECT_EQ(camera->GetCullingMask(), 0b1100);
}

TEST_F(CopyCameraLayerSettingsTest, ABlendFinishWaitUsesTheCameraLiveWhenTheBlendEnds) {
    Make(0b0001, ChangeOn::Instant);
    Frame(0.0f);
    engine::VirtualCamera* slow = Make(0b0010, ChangeOn::BlendFinish);
    Frame(0.0f);
    // Before the blend into `slow` ends, another camera cuts in instantly.
    slow->SetEnabled(false);
    engine::VirtualCamera* cut = Make(0b0100, ChangeOn::Instant);
    cut->m_blendInSeconds = 0.0f;
    Frame(0.0f);
    EXPECT_EQ(camera->GetCullingMask(), 0b0100);
    Frame(1.0f);
    EXPECT_EQ(camera->GetCullingMask(), 0b0100) << "the stale wait does not bring back the left camera's layers";
}

}  // namespace
