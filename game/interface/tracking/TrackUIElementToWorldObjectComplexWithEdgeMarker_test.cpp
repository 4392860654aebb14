#include "game/interface/tracking/TrackUIElementToWorldObjectComplexWithEdgeMarker.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/interface/testing/TrackingTestWorld.h"

namespace {

using tracking_test::Near;

class EdgeMarkerTest : public tracking_test::TrackingTestWorld {
protected:
    EdgeMarkerTest() {
        runtime.BeginCreationBatch();
        engine::GameObject* marker = runtime.CreateGameObject("HintArrow");
        tracker = marker->AddComponent<TrackUIElementToWorldObjectComplexWithEdgeMarker>();
        normal = runtime.CreateGameObject("Normal", nullptr, marker)->AddComponent<SetActiveWrapper>();
        // Not under the marker, so the pin's world position shows only what the tracker set.
        engine::GameObject* edgeObject = runtime.CreateGameObject("Edge");
        edge = edgeObject->AddComponent<SetActiveWrapper>();
        edgePosition = &runtime.CreateGameObject("EdgePin", nullptr, edgeObject)->GetTransform();
        runtime.EndCreationBatch();
        tracker->SetHierarchies(normal, edge, edgePosition);
        target = &MakeObject("Target");
        up = &MakeObject("Up");
        tracker->SetUp(target, up, 0.0f);
    }

    // Places the target where the main camera shows interface point (x, y) at `depth`, and ticks.
    void ShowAt(float x, float y, float depth) {
        target->SetPosition(WorldAt(x, y, depth));
        Step();
    }
    bool OffScreen() const { return edge->GetGameObject().GetActiveSelf(); }

    TrackUIElementToWorldObjectComplexWithEdgeMarker* tracker = nullptr;
    SetActiveWrapper* normal = nullptr;
    SetActiveWrapper* edge = nullptr;
    engine::Transform* edgePosition = nullptr;
    engine::Transform* target = nullptr;
    engine::Transform* up = nullptr;
};

// On 1920 x 1080 interface units with the default offset of 32: hw = 928, hh = 508.
TEST_F(EdgeMarkerTest, OffScreenPointsPinTheEdgeMarkerToTheInsetBorder) {
    struct Case {
        float x, y, depth;
        engine::Vector3 edge;
    };
    const std::vector<Case> cases{
        {0, 5000, 10, {0, 508, 0}},  // straight above the centre
        {0, -5000, 10, {0, -508, 0}},
        {5000, 0, 10, {928, 0, 0}},       // right, at the centre's height
        {-929, 0, 10, {-928, 0, 0}},      // just past the left inset
        {1856, 1016, 10, {928, 508, 0}},  // on the diagonal of the inset box: its corner
        {1856, 508, 10, {928, 254, 0}},
        {-1856, -1016, 10, {-928, -508, 0}},
        // Behind the camera the same projection points the other way.
        {5000, 0, -10, {-928, 0, 0}},
        {0, 5000, -10, {0, -508, 0}},
        {1856, 508, -10, {-928, -254, 0}},
    };
    for (const Case& c : cases) {
        ShowAt(c.x, c.y, c.depth);
        EXPECT_TRUE(OffScreen()) << c.x << ", " << c.y << ", " << c.depth;
        EXPECT_FALSE(normal->GetGameObject().GetActiveSelf());
        EXPECT_TRUE(Near(edgePosition->GetPosition(), c.edge, 0.01f)) << c.x << ", " << c.y << ", " << c.depth;
        EXPECT_TRUE(Near(tracker->GetTransform().GetPosition(), {c.x, c.y, 0}, 0.05f)) << "the marker still moves";
    }
}

TEST_F(EdgeMarkerTest, InsideTheInsetBoxTheNormalMarkerShowsAndTheEdgeMarkerStays) {
    ShowAt(5000, 0, 10);
    const engine::Vector3 pinned = edgePosition->GetPosition();
    struct Case {
        float x, y, depth;
    };
    // The box's own border counts as inside; behind the camera counts as on screen when it
    // projects inside.
    for (const Case c :
         {Case{0, 0, 10}, Case{927, 507, 10}, Case{-928, -508, 10}, Case{0, 0, -10}, Case{400, -300, -5}}) {
        ShowAt(c.x, c.y, c.depth);
        EXPECT_FALSE(OffScreen()) << c.x << ", " << c.y << ", " << c.depth;
        EXPECT_TRUE(normal->GetGameObject().GetActiveSelf());
        EXPECT_TRUE(Near(edgePosition->GetPosition(), pinned));
    }
}

TEST_F(EdgeMarkerTest, TheInsetFollowsTheOffsetAndTheZoomedExtents) {
    tracker->SetEdgeOffset(0.0f);
    ShowAt(5000, 0, 10);
    EXPECT_TRUE(Near(edgePosition->GetPosition(), {960, 0, 0}, 0.01f));

    toolkitCamera->SetZoomFactor(0.75f);  // 2560 x 1440 units visible
    ShowAt(0, 5000, 10);
    EXPECT_TRUE(Near(edgePosition->GetPosition(), {0, 720, 0}, 0.01f));
}

TEST_F(EdgeMarkerTest, AnInterfaceCameraAwayFromTheOriginKeepsTheMarkerOnItsOwnBorder) {
    InterfaceCameraTransform().SetPosition({100, -50, -10});
    ShowAt(5000, 0, 10);
    EXPECT_TRUE(Near(edgePosition->GetPosition(), {100 + 928, -50, 0}, 0.01f));
    ShowAt(0, 0, 10);
    EXPECT_FALSE(OffScreen()) << "the screen centre is on screen wherever the camera is";
    EXPECT_TRUE(Near(tracker->GetTransform().GetPosition(), {100, -50, 0}));
}

}  // namespace
