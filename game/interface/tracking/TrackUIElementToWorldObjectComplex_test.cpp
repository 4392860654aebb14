/*
 * Checks the lifted-point tracker by placing objects where the main camera shows them at chosen
 * interface points, stepping a frame and reading the marker's position back. The fixture leaves
 * the tracker without a target, so each test calls SetUp before its first step.
 */
#include "game/interface/tracking/TrackUIElementToWorldObjectComplex.h"

#include <gtest/gtest.h>

#include "game/interface/testing/TrackingTestWorld.h"

namespace {

using tracking_test::Near;

class TrackUIElementToWorldObjectComplexTest : public tracking_test::TrackingTestWorld {
protected:
    TrackUIElementToWorldObjectComplexTest() {
        tracker = runtime.CreateGameObject("StatusOverlay")->AddComponent<TrackUIElementToWorldObjectComplex>();
    }
    engine::Vector3 MarkerPosition() const { return tracker->GetTransform().GetPosition(); }

    TrackUIElementToWorldObjectComplex* tracker = nullptr;
};

TEST_F(TrackUIElementToWorldObjectComplexTest, TheMarkerSitsOverThePointLiftedAlongTheUpTransform) {
    engine::Transform& body = MakeObject("Crew", WorldAt(0, 0, 10));
    engine::Transform& head = MakeObject("Head");
    head.SetEulerAngles({0, 0, -90});  // its up is world +x
    tracker->SetUp(&body, &head, 1.5f);
    Step();
    // Subtracting 960 and 540, half of the 1920 x 1080 screen, turns screen pixels into interface
    // units measured from the centre.
    const engine::Vector3 lifted = MainCamera().WorldToScreenPoint(body.GetPosition() + engine::Vector3(1.5f, 0, 0));
    EXPECT_TRUE(Near(MarkerPosition(), {lifted.x - 960.0f, lifted.y - 540.0f, 0}));
    // The unlifted body would show at x = 0, so this fails if the lift is dropped.
    EXPECT_GT(MarkerPosition().x, 100.0f);

    head.SetEulerAngles({0, 0, 0});
    // The body stands 1.5 units below the wanted point, and the lift along world +y makes up
    // exactly that distance.
    body.SetPosition(WorldAt(-200, -100, 10) - engine::Vector3(0, 1.5f, 0));
    Step();
    EXPECT_TRUE(Near(MarkerPosition(), {-200, -100, 0}));
}

TEST_F(TrackUIElementToWorldObjectComplexTest, WithoutItsTransformsATickDoesNothing) {
    engine::Transform& body = MakeObject("Crew", WorldAt(100, 100, 10));
    engine::Transform& head = MakeObject("Head");
    tracker->SetUp(&body, &head, 0.0f);
    Step();
    // Only the up transform goes. The body lives on and moves to the centre, so a marker still at
    // (100, 100) shows that the tick needs both.
    runtime.DestroyImmediate(&head.GetGameObject());
    body.SetPosition(WorldAt(0, 0, 10));
    Step();
    EXPECT_TRUE(Near(MarkerPosition(), {100, 100, 0}));
    EXPECT_TRUE(tracker->IsSetUp()) << "only the simple tracker gives up by itself";
}

}  // namespace
