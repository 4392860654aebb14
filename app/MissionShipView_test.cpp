// The shipped mission's two views of the player ship: inside (the scene's top-down camera, where
// the crew show and the hull and sky are left out) and outside (Z: the follow camera, in
// perspective, with the hull, its exhaust flames and the sky), read from what the main camera
// would paint.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "HeadlessMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/window/DrawList.h"
#include "game/frontend/EffectEngineExhaustController.h"
#include "game/frontend/ShipFollowCamera.h"
#include "game/frontend/ShipViewSwitch.h"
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
    auto* view = runtime.FindObjectOfType<ShipViewSwitch>();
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
    // The follow camera holds the ship in the middle of the screen, in front of it.
    const engine::Vector2Int size = engine::Camera::GetScreenSize();
    const auto* follow = runtime.FindObjectOfType<ShipFollowCamera>();
    ASSERT_NE(follow, nullptr);
    const engine::Vector3 onScreen = camera->WorldToScreenPoint(shipRoot.TransformPoint(follow->m_lookAt));
    EXPECT_GT(onScreen.z, 0.0f);
    EXPECT_NEAR(onScreen.x, size.x / 2.0f, 1.0f);
    EXPECT_NEAR(onScreen.y, size.y / 2.0f, 1.0f);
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

    // Z again: back inside, with the scene's own camera.
    PressZ();
    EXPECT_FALSE(view->IsExterior());
    EXPECT_TRUE(camera->IsOrthographic());
    EXPECT_TRUE(engine::Vector3::ApproximatelyEqual(camera->GetTransform().GetLocalPosition(), insidePosition, 1e-4f));
    EXPECT_TRUE(Paints(crew).under);
    EXPECT_FALSE(Paints(*hull).under);
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
