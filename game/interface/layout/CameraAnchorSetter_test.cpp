/*
 * Checks which camera an anchor ends up with after its setter is enabled, and where the anchored
 * object then stands. MakeSetter builds an anchor and setter on one object and enables them fully
 * configured. The tests then change cameras or layers and enable again, because the setter does
 * its lookup only at that moment.
 */
#include "game/interface/layout/CameraAnchorSetter.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/sprites/CameraAnchor.h"
#include "game/interface/interaction/UIInteractionCamera.h"
#include "game/interface/testing/InterfaceTestFixture.h"

namespace interface_test {
namespace {

class CameraAnchorSetterTest : public InterfaceFixture {
protected:
    CameraAnchorSetter* MakeSetter(const std::string& layer) {
        engine::GameObject* o = runtime.CreateGameObject("Corner");
        // Inactive while the fields are filled, since on an active object OnEnable would run with
        // no anchor set and do nothing.
        o->SetActive(false);
        anchor = o->AddComponent<engine::CameraAnchor>();
        anchor->m_anchorPoint = engine::CameraAnchor::AnchorPoint::UpperRight;
        auto* setter = o->AddComponent<CameraAnchorSetter>();
        setter->m_layerName = layer;
        setter->m_anchorToSet = anchor;
        o->SetActive(true);
        return setter;
    }
    engine::CameraAnchor* anchor = nullptr;
};

TEST_F(CameraAnchorSetterTest, EachEnableAimsTheAnchorAtTheCameraOfItsLayer) {
    UIInteractionCamera* mission = MakeCamera("Mission", engine::LayerMask::FromLayer(ui));
    UIInteractionCamera* popups = MakeCamera("Popups", engine::LayerMask::FromLayer(popUp));
    // Placed far from the other camera, so the resulting x position tells which one the anchor
    // followed.
    popups->GetGameObject().GetTransform().SetPosition({5000, 300, -100});
    CameraAnchorSetter* setter = MakeSetter("PopUp");
    EXPECT_EQ(anchor->GetAnchorCamera(), popups->GetCamera());
    Step();
    // The right edge lies half the 800 pixel screen width, 400, from the camera's x.
    EXPECT_FLOAT_EQ(anchor->GetGameObject().GetTransform().GetPosition().x, 5000 + 400);

    // Another scene's camera takes the layer over: the next enable follows it.
    popups->SetEnabled(false);
    mission->SetLayerMask(engine::LayerMask::FromLayer(ui) | engine::LayerMask::FromLayer(popUp));
    // Changing the cameras does not move the anchor; switching the object off and on repeats the
    // lookup.
    setter->GetGameObject().SetActive(false);
    setter->GetGameObject().SetActive(true);
    EXPECT_EQ(anchor->GetAnchorCamera(), mission->GetCamera());
    Step();
    EXPECT_FLOAT_EQ(anchor->GetGameObject().GetTransform().GetPosition().x, 400 + 400);
}

TEST_F(CameraAnchorSetterTest, ALayerNoCameraHandlesLeavesTheAnchorsCameraAndWarns) {
    UIInteractionCamera* mission = MakeCamera("Mission", engine::LayerMask::FromLayer(ui));
    engine::LogCapture capture;
    MakeSetter("UI");
    // Establishes a known camera first, so that the later check can tell a kept camera from one
    // never set.
    ASSERT_EQ(anchor->GetAnchorCamera(), mission->GetCamera());
    auto* late = runtime.CreateGameObject("Late")->AddComponent<CameraAnchorSetter>();
    late->m_layerName = "SystemUI";
    late->m_anchorToSet = anchor;
    // The component was added to an active object and was enabled before its fields were set, so
    // it is switched off and on to run with them.
    late->SetEnabled(false);
    late->SetEnabled(true);
    EXPECT_EQ(anchor->GetAnchorCamera(), mission->GetCamera());
    bool warned = false;
    // Searches all captured lines, as other messages may be logged too; the quotes tie the match
    // to the layer name as the warning prints it.
    for (const engine::LogLine& line : capture.GetLines())
        warned |= line.level == engine::LogLevel::Warning && line.message.find("\"SystemUI\"") != std::string::npos;
    EXPECT_TRUE(warned);
}

}  // namespace
}  // namespace interface_test
