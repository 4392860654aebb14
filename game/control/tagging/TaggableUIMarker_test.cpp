// Where a tag marker goes: over its object on screen, on the inset border when the object is off
// screen, mirrored onto the border when it is behind the camera, hidden once its object is gone.
#include "game/control/tagging/TaggableUIMarker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/Quaternion.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/interface/testing/TrackingTestWorld.h"

namespace {

using tracking_test::Near;

class TagMarkerTest : public tracking_test::TrackingTestWorld {
protected:
    TagMarkerTest() {
        engine::GameObject* object = runtime.CreateGameObject("Beacon");
        item = object->AddComponent<TaggableItem>();
        tracked = runtime.CreateGameObject("Tracked");
        item->m_trackingTransform = &tracked->GetTransform();
        engine::GameObject* markerObject = runtime.CreateGameObject("Marker");
        marker = markerObject->AddComponent<TaggableUIMarker>();
        item->m_tagMarker = markerObject;
        marker->SetUp(&tracked->GetTransform(), item);
    }
    engine::Vector3 Shown() const {
        const engine::Vector3 p = marker->GetTransform().GetPosition();
        return {p.x, p.y, 0.0f};
    }

    TaggableItem* item = nullptr;
    engine::GameObject* tracked = nullptr;
    TaggableUIMarker* marker = nullptr;
};

// 1920 x 1080 interface units with the default inset of 10: the border box is 950 x 530.
TEST_F(TagMarkerTest, OnScreenObjectsAreCoveredAndOthersSitOnTheBorderBehindOnesMirrored) {
    struct Case {
        engine::Vector3 world;
        engine::Vector3 shown;
        bool edge;
    };
    const std::vector<Case> cases{
        {WorldAt(200, -100, 50), {200, -100, 0}, false},
        {WorldAt(3000, 0, 50), {950, 0, 0}, true},
        {WorldAt(1900, 1060, 50), {950, 530, 0}, true},
        // Behind: right and behind shows on the right border, above and behind on the top one.
        {{100, 0, -100}, {950, 0, 0}, true},
        {{0, 100, -100}, {0, 530, 0}, true},
    };
    for (const Case& c : cases) {
        tracked->GetTransform().SetPosition(c.world);
        Step();
        EXPECT_EQ(marker->IsEdge(), c.edge) << c.world.x << ", " << c.world.y << ", " << c.world.z;
        EXPECT_TRUE(Near(Shown(), c.shown, 0.5f)) << c.world.x << ", " << c.world.y << ", " << c.world.z;
    }
    // Left, below and behind: on the left border, below the centre, its height squashed.
    tracked->GetTransform().SetPosition({-100, -100, -100});
    Step();
    EXPECT_NEAR(Shown().x, -950.0f, 0.5f);
    EXPECT_LT(Shown().y, -300.0f);
    EXPECT_GT(Shown().y, -530.0f);
}

TEST_F(TagMarkerTest, StraightBehindKeepsAQuarterOfTheHeight) {
    EXPECT_FLOAT_EQ(TaggableUIMarker::BehindHeightScale(-1.0f), 0.25f);
    EXPECT_FLOAT_EQ(TaggableUIMarker::BehindHeightScale(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(TaggableUIMarker::BehindHeightScale(-0.25f), 0.625f);
    EXPECT_TRUE(Near(TaggableUIMarker::BorderPoint(0, 0, 950, 530), {0, 0, 0})) << "no direction, no infinity";
}

// The marker keeps its item's cast, its camera's toolkit and an unchanged position between
// frames: none of that may keep it from following what changes after it sat idle.
TEST_F(TagMarkerTest, AnIdleMarkerFollowsItsTargetItsCameraAndANewItem) {
    tracked->GetTransform().SetPosition(WorldAt(200, -100, 50));
    Step(4);
    EXPECT_TRUE(Near(Shown(), {200, -100, 0}, 0.5f));

    tracked->GetTransform().SetPosition(WorldAt(-300, 120, 50));
    Step();
    EXPECT_TRUE(Near(Shown(), {-300, 120, 0}, 0.5f)) << "the target moved after idle frames";

    // The interface camera moves: the marker keeps its offset from the screen centre.
    InterfaceCameraTransform().SetPosition({40, -20, -10});
    Step();
    EXPECT_TRUE(Near(Shown(), {-260, 100, 0}, 0.5f));

    // A camera without a sprite toolkit places nothing; the old camera's toolkit is not used.
    const engine::Handle<engine::Camera> previous = hub.ui;
    engine::GameObject* bare = runtime.CreateGameObject("BareCamera");
    hub.ui = bare->AddComponent<engine::Camera>();
    tracked->GetTransform().SetPosition(WorldAt(100, 100, 50));
    Step();
    EXPECT_TRUE(Near(Shown(), {-260, 100, 0}, 0.5f));
    hub.ui = previous;
    Step();
    EXPECT_TRUE(Near(Shown(), {140, 80, 0}, 0.5f));

    // The main camera turns with the target still: the marker follows what the camera now sees.
    MainCamera().GetTransform().SetRotation(engine::Quaternion::Euler(2, 3, 0));
    Step();
    const engine::Vector3 seen = MainCamera().WorldToScreenPoint(tracked->GetTransform().GetPosition());
    EXPECT_FALSE(Near(Shown(), {140, 80, 0}, 0.5f));
    EXPECT_TRUE(Near(Shown(), {seen.x - 960.0f + 40.0f, seen.y - 540.0f - 20.0f, 0}, 0.5f))
        << "offset by the interface camera";

    // Handed another item, it shows that item's state.
    engine::GameObject* other = runtime.CreateGameObject("Other");
    TaggableItem* second = other->AddComponent<TaggableItem>();
    second->m_trackingTransform = &tracked->GetTransform();
    second->InstantTag();
    Step();
    EXPECT_FALSE(marker->IsShownFullyTagged());
    marker->SetUp(&tracked->GetTransform(), second);
    Step();
    EXPECT_TRUE(marker->IsShownFullyTagged());
}

TEST_F(TagMarkerTest, AMarkerWhoseObjectIsDestroyedHidesInsteadOfGoingToNaN) {
    tracked->GetTransform().SetPosition(WorldAt(100, 100, 50));
    Step();
    ASSERT_TRUE(marker->HasBeenPlaced());
    runtime.Destroy(tracked);
    Step(2);
    EXPECT_FALSE(marker->GetGameObject().GetActiveSelf());
    const engine::Vector3 p = marker->GetTransform().GetPosition();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_GT(item->GetDistanceFromScreenCentre(), 1e6f) << "a hidden marker is never under the centre";
}

TEST_F(TagMarkerTest, DistancesReadInWholeMetresUpToOneKilometreThenInKilometres) {
    struct Case {
        float distance;
        bool km;
        int metres;
        float kilometres;
    };
    for (const Case& c : std::vector<Case>{{999.5f, false, 1000, 0},
                                           {998.5f, false, 998, 0},
                                           {1000.0f, false, 1000, 0},
                                           {1000.1f, true, 0, 1.0001f},
                                           {12345.0f, true, 0, 12.345f},
                                           {-5.0f, false, -5, 0}}) {
        const TaggableUIMarker::DistanceReading reading = TaggableUIMarker::ReadDistance(c.distance);
        EXPECT_EQ(reading.kilometres, c.km) << c.distance;
        if (c.km) {
            EXPECT_NEAR(reading.km, c.kilometres, 1e-4f) << c.distance;
        } else {
            EXPECT_EQ(reading.metres, c.metres) << c.distance;
        }
    }
}

TEST_F(TagMarkerTest, TheLooksFollowTheEdgeAndTaggedStates) {
    engine::GameObject* centre = runtime.CreateGameObject("Centre");
    engine::GameObject* edge = runtime.CreateGameObject("Edge");
    engine::GameObject* taggedCentre = runtime.CreateGameObject("TaggedCentre");
    marker->m_variesOnEdge = true;
    marker->m_variesWhenTagged = true;
    marker->m_centreMarkerHierarchy = centre;
    marker->m_edgeMarkerHierarchy = edge;
    marker->m_fullyTaggedHierarchyCentre = taggedCentre;
    marker->SetUp(&tracked->GetTransform(), item);
    EXPECT_TRUE(centre->GetActiveSelf());
    EXPECT_FALSE(edge->GetActiveSelf());
    marker->SetState(true, false);
    EXPECT_FALSE(centre->GetActiveSelf());
    EXPECT_TRUE(edge->GetActiveSelf());
    marker->SetState(false, true);
    EXPECT_FALSE(edge->GetActiveSelf());
    EXPECT_TRUE(taggedCentre->GetActiveSelf());
    marker->SetState(true, true);  // no fully tagged edge look: skipped
    EXPECT_FALSE(taggedCentre->GetActiveSelf());
    EXPECT_FALSE(centre->GetActiveSelf());
}

}  // namespace
