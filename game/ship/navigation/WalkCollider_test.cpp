/*
 * Sends scripted touches at a deck and checks two records: the world points that OnClickWalk
 * delivers, kept in walks, and the calls the test hub logs. Screen and world x and y agree in this
 * setup, so a tap at {400, 300} lands on that world point. The deck measures 400 by 300 around
 * {400, 300}, so {250, 300} is on it and {20, 20} is not. Touches take effect only as Step runs
 * frames, so each script is followed by enough of them.
 */
#include "game/ship/navigation/WalkCollider.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "game/interface/testing/InterfaceTestFixture.h"
#include "game/ship/testing/ShipInteractionTestHub.h"

namespace interface_test {
namespace {

// A deck seen by the world camera, under a ship moved away from the origin, with a selected crew
// member.
class WalkColliderTest : public InterfaceFixture {
protected:
    // The ship stands at x = 100 so that world and ship coordinates differ and a mix-up would
    // show. Walking has to be switched on because m_canWalk starts out false.
    WalkColliderTest() {
        MakeCamera("WorldCamera", engine::LayerMask::GetMask({"Default"}));
        ship = runtime.CreateGameObject("Ship");
        ship->GetTransform().SetPosition({100, 0, 0});
        hub.m_ship = ship;
        hub.m_selected = runtime.CreateGameObject("Crew")->AddComponent<ship_test::TestUser>();
        deck = Make<WalkCollider>("Deck", {400, 300}, 0, {400, 300}, 30, ship);
        deck->SetCanWalk(true);
        deck->OnClickWalk.Subscribe([this](const engine::Vector3& p) { walks.push_back(p); });
    }
    // Press, pause and release are spread over frames, and the three steps let the script run to
    // its end.
    void Tap(engine::Vector2 at) {
        script.TouchDown(0, at).Wait(1).TouchUp(0);
        Step(3);
    }
    // A plain collider of some layer under the finger, in front of the deck.
    engine::GameObject* Panel(const std::string& name, int layer, engine::Vector2 at,
                              engine::GameObject* parent = nullptr) {
        // The 100 by 100 box reaches 50 to each side of the given point. Transforms are synced at
        // once so that the next raycast finds it there.
        engine::GameObject* o = runtime.CreateGameObject(name, nullptr, parent);
        o->SetLayer(layer);
        o->GetTransform().SetPosition({at.x, at.y, 10});
        o->AddComponent<engine::BoxCollider>()->SetSize({100, 100, 1});
        engine::Physics::SyncTransforms();
        return o;
    }

    ship_test::TestHub hub;
    engine::GameObject* ship = nullptr;
    WalkCollider* deck = nullptr;
    std::vector<engine::Vector3> walks;
};

// The finger comes down at x 350 and lifts at 420. The walk must go to 420, which is 320 seen from
// the ship at 100.
TEST_F(WalkColliderTest, AWholePressOnTheDeckWalksToWhereItEndsWithThePreviewFollowing) {
    script.TouchDown(0, {350, 300}).Wait(1).TouchMove(0, {420, 310}).Wait(1).TouchUp(0);
    Step(4);
    ASSERT_EQ(walks.size(), 1u);
    EXPECT_NEAR(walks[0].x, 420, 0.01);
    EXPECT_NEAR(walks[0].y, 310, 0.01);
    const Log calls = hub.TakeCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "ShowPath");
    EXPECT_EQ(calls.back(), "ShowPath flash");
    // Path points are in the ship's frame.
    EXPECT_NEAR(hub.m_paths.back().point.x, 320, 0.01);
    EXPECT_EQ(hub.m_paths.back().area, deck->GetNavMeshArea());
    EXPECT_FALSE(deck->IsDown());
}

// Began happens at {20, 20}, off the deck, so m_isDown stays false and the later move and release
// over the deck find no press to finish.
TEST_F(WalkColliderTest, APressThatBeganOffTheDeckNeverWalks) {
    script.TouchDown(0, {20, 20}).Wait(1).TouchMove(0, {400, 300}).Wait(1).TouchUp(0);
    Step(4);
    EXPECT_TRUE(walks.empty());
    EXPECT_FALSE(deck->IsDown());
}

class InterfaceLayerInFront : public WalkColliderTest, public ::testing::WithParamInterface<int> {};

// The panel covers x 350 to 450. The walk count goes 1, 1, 2: the first tap passes because no
// camera shows the layer, the second is refused, and the third at x 250 misses the panel.
TEST_P(InterfaceLayerInFront, RefusesTheTouchWhileItsCameraExists) {
    const int layer = GetParam();
    Panel("Panel", layer, {400, 300});
    Tap({400, 300});
    EXPECT_EQ(walks.size(), 1u) << "no camera shows the layer: the deck walks";
    MakeCamera("LayerCamera", 1 << layer, -50);
    Tap({400, 300});
    EXPECT_EQ(walks.size(), 1u) << "the element in front refuses the walk";
    Tap({250, 300});
    EXPECT_EQ(walks.size(), 2u) << "beside the element the deck walks again";
}

INSTANTIATE_TEST_SUITE_P(Layers, InterfaceLayerInFront, ::testing::Values(5, 10, 16));

// The outside floor lies on layer 11, for which no camera is made. The deck is switched off so
// that it cannot take the touch. Press, move and release each reach the camera check, yet one line
// may be logged.
TEST_F(WalkColliderTest, AFloorWhoseLayerHasNoCameraLogsOnceAndNeverWalks) {
    engine::LogCapture capture;
    deck->GetGameObject().SetActive(false);
    WalkCollider* outside = Make<WalkCollider>("Outside", {400, 300}, 11, {400, 300}, 20);
    outside->SetCanWalk(true);
    int outsideWalks = 0;
    outside->OnClickWalk.Subscribe([&](const engine::Vector3&) { ++outsideWalks; });
    script.TouchDown(0, {400, 300}).Wait(1).TouchMove(0, {410, 300}).Wait(1).TouchUp(0);
    Step(4);
    EXPECT_EQ(outsideWalks, 0);
    size_t lines = 0;
    for (const std::string& message : capture.Messages())
        if (message == "No camera found for WalkCollider.") ++lines;
    EXPECT_EQ(lines, 1u);
}

TEST_F(WalkColliderTest, WalkingSwitchedOffBetweenPressAndReleaseHidesThePreviewAndDoesNotWalk) {
    script.TouchDown(0, {400, 300});
    Step();
    ASSERT_TRUE(deck->IsDown());
    // Empties the log of the preview calls made by the press, so that the next check sees only
    // what SetCanWalk causes.
    hub.TakeCalls();
    deck->SetCanWalk(false);
    EXPECT_EQ(hub.TakeCalls(), (Log{"HidePath"}));
    EXPECT_FALSE(deck->IsDown());
    script.TouchUp(0);
    Step(2);
    EXPECT_TRUE(walks.empty());
    deck->SetCanWalk(true);
    Tap({400, 300});
    EXPECT_EQ(walks.size(), 1u);
}

// Three taps tell the conditions apart: off the deck with the flag unset, on a hull part whose
// root is the ship, and on nothing at all. Only the last may deselect.
TEST_F(WalkColliderTest, ATapBesideTheShipDeselectsOnlyOnFloorsThatAskForIt) {
    Tap({20, 20});
    EXPECT_TRUE(hub.HasSelectedCrewMember());
    deck->m_bclickOutsideTarget = true;
    Panel("Hull", 0, {60, 60}, ship);
    Tap({60, 60});
    EXPECT_TRUE(hub.HasSelectedCrewMember()) << "a tap on another part of the ship changes nothing";
    Tap({20, 580});
    EXPECT_FALSE(hub.HasSelectedCrewMember());
    EXPECT_EQ(hub.TakeCalls(), (Log{"Deselect"}));
}

// The button sits in the far corner at {780, 20}, so the tap never touches it; the refusal comes
// from its group depth of 1 alone. Switching it off and on enables it again with that depth
// already set.
TEST_F(WalkColliderTest, AnInterfaceGroupInFrontOccludesTheDeck) {
    auto* popup = Make<RecordingSelectable>("PopupButton", {780, 20}, popUp, {10, 10});
    popup->SetVisualGroupDepth(1);
    popup->GetGameObject().SetActive(false);
    popup->GetGameObject().SetActive(true);
    Tap({400, 300});
    EXPECT_TRUE(walks.empty());
    popup->GetGameObject().SetActive(false);
    Tap({400, 300});
    EXPECT_EQ(walks.size(), 1u);
}

}  // namespace
}  // namespace interface_test
