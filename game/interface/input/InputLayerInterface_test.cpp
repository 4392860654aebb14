/*
 * Checks the request counting on two layers, "Game" and "Popup", each with its own bare camera
 * component, and on colliders made by the fixture. A layer test needs Step() between a request and
 * a look at the camera, because the switch happens in the component's update, while the counts can
 * be read straight away. Collider results are checked right after the call.
 */
#include "game/interface/input/InputLayerInterface.h"

#include "engine/core/Log.h"
#include "game/interface/testing/InterfaceTestFixture.h"

namespace interface_test {
namespace {

// Stands in for the 2D toolkit's interface camera: only its enabled state matters here.
class ToolkitCamera : public engine::Component {};

class InputLayerTest : public InterfaceFixture {
protected:
    void SetUp() override {
        layers = runtime.CreateGameObject("Layers")->AddComponent<InputLayerInterface>();
        gameCamera = runtime.CreateGameObject("GameUI")->AddComponent<ToolkitCamera>();
        popupCamera = runtime.CreateGameObject("PopupUI")->AddComponent<ToolkitCamera>();
        // The counts are built from this list on first use, so both layers start at 0.
        layers->SetInputLayers({{"Game", gameCamera}, {"Popup", popupCamera}});
    }
    InputLayerInterface* layers = nullptr;
    ToolkitCamera* gameCamera = nullptr;
    ToolkitCamera* popupCamera = nullptr;
};

TEST_F(InputLayerTest, ALayerWorksAgainOnlyWhenItsLastRequestIsGone) {
    layers->DisableLayerInput("Game");
    layers->DisableLayerInput("Game");
    // Two requests less one leaves 1, so the camera has to stay off after the step, while the
    // popup camera, never named, stays on.
    layers->EnableLayerInput("Game");
    Step();
    EXPECT_EQ(layers->GetLayerStates().at("Game"), 1);
    EXPECT_FALSE(gameCamera->IsEnabled());
    EXPECT_TRUE(popupCamera->IsEnabled());
    layers->EnableLayerInput("Game");
    EXPECT_FALSE(gameCamera->IsEnabled());  // switched at the next pass
    Step();
    EXPECT_TRUE(gameCamera->IsEnabled());
    // One enable more than there were disables: the count is held at 0 instead of going to -1.
    layers->EnableLayerInput("Game");
    EXPECT_EQ(layers->GetLayerStates().at("Game"), 0);
}

TEST_F(InputLayerTest, AllLayersAtOnceAndACameraSwitchedOffElsewhereComesBack) {
    layers->DisableAllLayers();
    Step();
    EXPECT_FALSE(gameCamera->IsEnabled());
    EXPECT_FALSE(popupCamera->IsEnabled());
    layers->EnableAllLayers();
    Step();
    EXPECT_TRUE(gameCamera->IsEnabled() && popupCamera->IsEnabled());
    // No request stands behind this, so the count is still 0 and the next update writes the camera
    // enabled again.
    gameCamera->SetEnabled(false);
    Step();
    EXPECT_TRUE(gameCamera->IsEnabled());
}

TEST_F(InputLayerTest, AnUnknownLayerIsAnErrorThatChangesNothing) {
    engine::LogCapture log;
    layers->DisableLayerInput("Nope");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[InputLayerInterface] No input layer \"Nope\""));
    // The failed lookup must not insert the id, so the map keeps its two entries.
    EXPECT_EQ(layers->GetLayerStates().size(), 2u);
    EXPECT_EQ(layers->GetLayerIDs(), (std::vector<std::string>{"Game", "Popup"}));
    EXPECT_EQ(layers->LayerForID("Popup")->UICamera.Get(), popupCamera);
    EXPECT_EQ(layers->LayerForID("Nope"), nullptr);
}

TEST_F(InputLayerTest, ColliderRequestsAreCountedAndTakeEffectAtOnce) {
    auto* item = Make("Item", {100, 100}, ui);
    auto* collider = item->GetGameObject().GetComponent<engine::BoxCollider>();
    layers->DisableCollider(*collider);
    layers->DisableCollider(*collider);
    EXPECT_FALSE(collider->IsEnabled());
    layers->EnableCollider(*collider);
    EXPECT_FALSE(collider->IsEnabled());
    layers->EnableCollider(*collider);
    EXPECT_TRUE(collider->IsEnabled());
    EXPECT_TRUE(collider->IsInWorld());
    // The third enable against two disables must not leave a negative count, which would swallow a
    // later disable.
    layers->EnableCollider(*collider);
    EXPECT_EQ(layers->GetColliderCount(*collider), 0);

    auto* other = Make("Other", {300, 100}, ui)->GetGameObject().GetComponent<engine::BoxCollider>();
    other->SetEnabled(false);
    engine::LogCapture log;
    layers->EnableCollider(*other, true);  // never disabled here: entered at 0 and switched on
    EXPECT_TRUE(other->IsEnabled());
    EXPECT_TRUE(log.Contains("[InputLayerInterface] Collider enabled, count 0"));
}

}  // namespace
}  // namespace interface_test
