// The level-wide floor: a press on it holds (walking allowed), an interface element on layer 5 or
// 10 in front of it takes the touch away, and without a camera for its layer it says so.
#include "game/awayteam/AwayTeamWalkCollider.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "game/interface/testing/InterfaceTestFixture.h"

namespace interface_test {
namespace {

class AwayFloor : public InterfaceFixture {
protected:
    AwayFloor() {
        floor = Make<AwayTeamWalkCollider>("LevelFloor", {400, 300}, 0, {400, 300}, 30);
        floor->SetCanWalk(true);
    }
    void Press(engine::Vector2 at) {
        script.TouchDown(0, at);
        Step();
    }
    void Lift() {
        script.TouchUp(0);
        Step(2);
        floor->Release();
    }
    // A plain collider on an interface layer in front of the floor, and a camera that shows it.
    void InFront(int layer, engine::Vector2 at) {
        engine::GameObject* o = runtime.CreateGameObject("Button" + std::to_string(layer));
        o->SetLayer(layer);
        o->GetTransform().SetPosition({at.x, at.y, 10});
        o->AddComponent<engine::BoxCollider>()->SetSize({100, 100, 1});
        engine::Physics::SyncTransforms();
        MakeCamera("Camera" + std::to_string(layer), 1 << layer, -50);
    }

    AwayTeamWalkCollider* floor = nullptr;
};

TEST_F(AwayFloor, APressHoldsOnlyWhileWalkingIsAllowedAndElementsOnTheInterfaceLayersTakeTheTouch) {
    MakeCamera("LevelCamera", engine::LayerMask::GetMask({"Default"}));
    Press({400, 300});
    EXPECT_TRUE(floor->IsDown());
    EXPECT_TRUE(floor->IsHover());
    Lift();
    floor->SetCanWalk(false);
    Press({400, 300});
    EXPECT_FALSE(floor->IsDown()) << "walking not allowed";
    Lift();
    floor->SetCanWalk(true);
    for (int layer : {5, 10}) {
        InFront(layer, {400, 300});
        Press({400, 300});
        EXPECT_FALSE(floor->IsDown()) << "under an element of layer " << layer;
        Lift();
        Press({250, 250});
        EXPECT_TRUE(floor->IsDown()) << "beside it, layer " << layer;
        Lift();
    }
}

TEST_F(AwayFloor, WithoutACameraForItsLayerItLogsAndTakesNoTouch) {
    engine::LogCapture capture;
    Press({400, 300});
    EXPECT_FALSE(floor->IsDown());
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "No camera found for AwayTeamWalkCollider."));
    Lift();
}

}  // namespace
}  // namespace interface_test
