// The shipped mission's two views of the player ship: inside (the top-down interior camera, where
// the crew show and the hull and sky are left out) and outside (Z: the exterior camera, in
// perspective, with the hull, its exhaust flames and the sky), read from what the main camera
// would paint.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/CameraRigBodies.h"
#include "engine/render/ShadowQuality.h"
#include "engine/render/VirtualCamera.h"
#include "engine/render/Renderer.h"
#include "engine/window/DrawList.h"
#include "game/frontend/EffectEngineExhaustController.h"
#include "game/frontend/camera/CameraLayerSettingsHolder.h"
#include "game/frontend/camera/LayerSettings.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/SystemData.h"
#include "game/frontend/camera/FreeLookCamera.h"
#include "game/frontend/camera/ShipCameraController.h"
#include "game/ship/comms/ShipCCTVCameras.h"
#include "game/frontend/camera/TargetingCameraAdjust.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

class MissionShipView : public HeadlessMissionFixture {
protected:
    MissionShipView() : HeadlessMissionFixture("veltranix-mission-view") {}

    void PressZ() {
        script.Key(engine::KeyCode::Z, true).Wait(1).Key(engine::KeyCode::Z, false).Wait(1);
        while (!script.IsFinished()) runtime.Step(kFrame);
    }
    // Whether the main camera paints a renderer under `root`, and whether its first item is a sky.
    struct Painted {
        bool under = false;
        bool skyFirst = false;
    };
    Painted Paints(const engine::Transform& root) {
        engine::DrawList list;
        list.Gather(*ContextControl::Instance()->GetMainCamera(), runtime);
        Painted p;
        for (const engine::DrawItem& item : list.GetItems()) {
            const engine::Transform& t = item.renderer->GetTransform();
            p.under = p.under || &t == &root || t.IsChildOf(&root);
        }
        p.skyFirst = !list.GetItems().empty() && list.GetItems().front().background;
        return p;
    }
};

TEST_F(MissionShipView, ZShowsTheShipFromOutsideInSpaceAndTakesTheViewBackInside) {
    PlayMission();
    ASSERT_NO_FATAL_FAILURE(TakeOff());  // the outside views of a ship in flight
    auto* view = runtime.FindObjectOfType<ShipCameraController>();
    ASSERT_NE(view, nullptr);
    engine::Camera* camera = ContextControl::Instance()->GetMainCamera();
    ASSERT_NE(camera, nullptr);
    const engine::Transform& shipRoot = ship->GetTransform();
    const engine::Transform* hull = shipRoot.Find("Exterior/Hull");
    ASSERT_NE(hull, nullptr);
    const engine::Transform& crew = free->GetTransform();
    // The interior camera rides with the ship: its pose is the ship's.
    const engine::Vector3 insidePosition = camera->GetTransform().GetLocalPosition();

    // Inside: the crew are painted; the hull, which would hide them, and the sky are not.
    EXPECT_FALSE(view->IsExterior());
    EXPECT_TRUE(camera->IsOrthographic());
    EXPECT_TRUE(Paints(crew).under);
    EXPECT_FALSE(Paints(*hull).under);
    EXPECT_FALSE(Paints(shipRoot).skyFirst);

    PressZ();
    ASSERT_TRUE(view->IsExterior());
    EXPECT_FALSE(camera->IsOrthographic());
    EXPECT_TRUE(Paints(*hull).under);
    EXPECT_TRUE(Paints(shipRoot).skyFirst) << "the sky behind everything";
    // The exterior camera holds the ship in the middle of the screen, in front of it (within the
    // few pixels of the view's gentle shake).
    runtime.Step(kFrame);
    const engine::Vector2Int size = engine::Camera::GetScreenSize();
    const engine::Vector3 onScreen = camera->WorldToScreenPoint(shipRoot.GetPosition());
    EXPECT_GT(onScreen.z, 0.0f);
    EXPECT_NEAR(onScreen.x, size.x / 2.0f, 8.0f);
    EXPECT_NEAR(onScreen.y, size.y / 2.0f, 8.0f);
    EXPECT_GT(camera->WorldToScreenPoint(shipRoot.GetPosition()).z, 0.0f);
    // Both exhausts have eased up to their idle burn, their flames stretched behind the nacelles.
    std::vector<EffectEngineExhaustController*> exhausts;
    ship->GetGameObject().GetComponentsInChildren(exhausts);
    ASSERT_EQ(exhausts.size(), 2u);
    for (const EffectEngineExhaustController* exhaust : exhausts) {
        EXPECT_GT(exhaust->GetTargetAmount(), 0.0f);
        EXPECT_EQ(exhaust->GetCurrentAmount(), exhaust->GetTargetAmount());
        const engine::GameObject* flame = exhaust->m_flame.Get();
        ASSERT_NE(flame, nullptr);
        EXPECT_TRUE(flame->IsActiveInHierarchy());
        EXPECT_NEAR(flame->GetTransform().GetLocalScale().z, exhaust->m_flameLength * exhaust->GetCurrentAmount(),
                    1e-4f);
        EXPECT_TRUE(Paints(flame->GetTransform()).under);
    }

    // Z again: back inside, with the interior camera where it was.
    PressZ();
    EXPECT_FALSE(view->IsExterior());
    EXPECT_TRUE(camera->IsOrthographic());
    EXPECT_TRUE(engine::Vector3::ApproximatelyEqual(camera->GetTransform().GetLocalPosition(), insidePosition, 1e-4f));
    EXPECT_TRUE(Paints(crew).under);
    EXPECT_FALSE(Paints(*hull).under);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(MissionShipView, TaggingModeLooksFromBehindTheShipAndGivesTheViewBackAfterwards) {
    PlayMission();
    ASSERT_NO_FATAL_FAILURE(TakeOff());  // tagging is locked while landed
    auto* cameras = runtime.FindObjectOfType<ShipCameraController>();
    ASSERT_NE(cameras, nullptr);
    ContextControl* hub = ContextControl::Instance();
    engine::Camera* camera = hub->GetMainCamera();
    auto* brain = camera->GetGameObject().GetComponent<engine::CameraBrain>();
    ASSERT_NE(brain, nullptr);
    cameras->SetCameraMode(ShipCameraController::CameraMode::Exterior03);
    runtime.StepFrames(30, kFrame);

    hub->SetTaggingMode(true);
    runtime.StepFrames(30, kFrame);
    ASSERT_EQ(cameras->GetMode(), ShipCameraController::CameraMode::TaggingMode);
    const auto* tagging = dynamic_cast<const TargetingCameraAdjust*>(cameras->GetCurrentCamera());
    ASSERT_NE(tagging, nullptr);
    ASSERT_NE(brain->GetActiveVirtualCamera(), nullptr);
    EXPECT_TRUE(brain->GetActiveVirtualCamera()->GetTransform().IsChildOf(&tagging->GetTransform()));
    // The ship in front of the camera, the camera a good way off.
    const engine::Vector3 ship = runtime.FindGameObject("PlayerShip01")->GetTransform().GetPosition();
    EXPECT_GT(camera->WorldToScreenPoint(ship).z, 10.0f);
    const auto* layers = brain->GetActiveVirtualCamera()->GetGameObject().GetComponent<CameraLayerSettingsHolder>();
    ASSERT_NE(layers, nullptr);
    ASSERT_NE(layers->GetLayerSettings(), nullptr) << "the views from outside share one shipped layer choice";
    EXPECT_EQ(camera->GetCullingMask(), layers->GetLayerSettings()->GetLayerMask())
        << "the tagging view's layers: space and the hull";
    EXPECT_NE(camera->GetCullingMask() & (1 << 17), 0);

    hub->SetTaggingMode(false);
    runtime.StepFrames(30, kFrame);
    EXPECT_EQ(cameras->GetMode(), ShipCameraController::CameraMode::Exterior03);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(MissionShipView, TheFreeLookCameraLocksTaggingAndTheSecurityCamerasWhileItFlies) {
    PlayMission();
    ASSERT_NO_FATAL_FAILURE(TakeOff());  // tagging is locked while landed
    auto* look = runtime.FindObjectOfType<FreeLookCamera>();
    ASSERT_NE(look, nullptr);
    auto* cctv = runtime.FindObjectOfType<ShipCCTVCameras>();
    ContextControl* hub = ContextControl::Instance();
    engine::Camera* camera = hub->GetMainCamera();
    auto* brain = camera->GetGameObject().GetComponent<engine::CameraBrain>();
    hub->SetTaggingMode(true);
    runtime.StepFrames(5, kFrame);
    ASSERT_TRUE(hub->IsInTaggingMode());

    look->SetEnabled(true);
    runtime.StepFrames(30, kFrame);
    EXPECT_FALSE(hub->IsInTaggingMode()) << "free look leaves tagging mode";
    hub->ToggleTaggingModeIfEligible();
    EXPECT_FALSE(hub->IsInTaggingMode()) << "and keeps it locked";
    if (cctv) {
        EXPECT_TRUE(cctv->IsLocked());
        EXPECT_EQ(cctv->GetState(), ShipCCTVCameras::State::Inactive);
    }
    ASSERT_NE(brain->GetActiveVirtualCamera(), nullptr);
    EXPECT_EQ(brain->GetActiveVirtualCamera()->GetGameObject().GetName(), "FreeLookCamera");
    // The free look and its view share the views-from-outside layer settings.
    const auto* view = brain->GetActiveVirtualCamera()->GetGameObject().GetComponent<CameraLayerSettingsHolder>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(look->m_cameraLayerSettings, nullptr);
    EXPECT_EQ(view->GetLayerSettings(), look->m_cameraLayerSettings);

    look->SetEnabled(false);
    runtime.StepFrames(30, kFrame);
    if (cctv) {
        EXPECT_FALSE(cctv->IsLocked());
    }
    EXPECT_NE(brain->GetActiveVirtualCamera()->GetGameObject().GetName(), "FreeLookCamera");
    hub->ToggleTaggingModeIfEligible();
    EXPECT_TRUE(hub->IsInTaggingMode()) << "unlocked again";
    EXPECT_TRUE(Errors().empty());
}

TEST_F(MissionShipView, EachViewBringsItsShadowsTheJumpViewCirclesTheShipAndTheShakeFollowsTheOption) {
    PlayMission();
    ASSERT_NO_FATAL_FAILURE(TakeOff());  // the outside views of a ship in flight
    auto* view = runtime.FindObjectOfType<ShipCameraController>();
    ASSERT_NE(view, nullptr);
    engine::Camera* camera = ContextControl::Instance()->GetMainCamera();
    const engine::ShadowQuality& shadows = engine::ShadowQuality::Of(runtime);
    // Inside: short, sharp shadows over the decks; outside, the long ones of open space.
    EXPECT_FLOAT_EQ(shadows.distance, 60.0f);
    EXPECT_EQ(shadows.cascadeCount, 2);
    PressZ();
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(shadows.distance, 300.0f);
    EXPECT_EQ(shadows.cascadeCount, 4);

    // The exterior view shakes gently while the option allows it, and holds still once it is off.
    auto wobble = [&] {
        float most = 0.0f;
        engine::Vector3 last = camera->GetTransform().GetPosition() - ship->GetTransform().GetPosition();
        for (int frame = 0; frame < 30; ++frame) {
            runtime.Step(kFrame);
            const engine::Vector3 now = camera->GetTransform().GetPosition() - ship->GetTransform().GetPosition();
            most = std::max(most, (now - last).Magnitude());
            last = now;
        }
        return most;
    };
    EXPECT_GT(wobble(), 1e-3f);
    SystemData* options = SaveTypeAccess::CurrentSystemData();
    ASSERT_NE(options, nullptr);
    options->ToggleCameraShake();
    runtime.Step(kFrame);
    EXPECT_LT(wobble(), 1e-4f) << "the ship holds still relative to the view";
    options->ToggleCameraShake();

    // The hyperjump view circles the ship at ten degrees a second, looking at it.
    view->SetCameraMode(ShipCameraController::CameraMode::Hyperjump);
    auto* orbit = runtime.FindObjectOfType<engine::CameraOrbitalBody>();
    ASSERT_NE(orbit, nullptr);
    const float start = orbit->m_horizontalAxisValue;
    Seconds(2.0f);
    const float turned = std::remainder(orbit->m_horizontalAxisValue - start, 360.0f);
    EXPECT_NEAR(turned, 20.0f, 1.0f);
    const engine::Vector3 toShip =
        (ship->GetTransform().GetPosition() - camera->GetTransform().GetPosition()).Normalized();
    EXPECT_GT(engine::Vector3::Dot(camera->GetTransform().GetRotation() * engine::Vector3::Forward, toShip), 0.99f);
}

}  // namespace
