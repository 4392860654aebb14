/*
 * Tests that the memo never changes an answer, only how it is reached. Both tests run a list of
 * named changes that add up, with a single memo kept throughout, so an entry that outlives its
 * inputs shows up as a wrong result in a later round. The first changes what a projection reads
 * from the cameras and compares with a projection made without a memo; the second changes the
 * transforms above a marker and checks that its world position holds.
 */
#include "game/interface/tracking/WorldPointProjector.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/SameBits.h"
#include "game/interface/testing/TrackingTestWorld.h"

namespace {

using engine::SameBits;
using tracking_test::Near;

class WorldPointProjectorTest : public tracking_test::TrackingTestWorld {
protected:
    // The action is stored and run later, so the loop can ask once before it and once after it;
    // the name goes into the failure trace.
    struct Change {
        std::string what;
        std::function<void()> apply;
    };

    // Projected with the memo and afresh: both must read the same bits.
    engine::Vector3 ProjectBoth(const engine::Vector3& point) {
        WorldPointProjector::Projection kept;
        WorldPointProjector::Projection fresh;
        EXPECT_TRUE(WorldPointProjector::Project(point, kept, &memo));
        // Called without a memo, this does the sums again every time and serves as the reference
        // for the kept answer.
        EXPECT_TRUE(WorldPointProjector::Project(point, fresh));
        EXPECT_TRUE(SameBits(kept.interfacePoint, fresh.interfacePoint));
        EXPECT_TRUE(SameBits(kept.depth, fresh.depth));
        EXPECT_EQ(kept.interfaceCamera, fresh.interfaceCamera);
        return kept.interfacePoint;
    }

    // Lives as long as the test, so each ask meets what the previous one left behind.
    WorldPointProjector::Memo memo;
};

// Each input the projection reads, changed on its own between two asks of the same point.
TEST_F(WorldPointProjectorTest, AKeptProjectionFollowsEveryCameraChange) {
    const engine::Vector3 point = WorldAt(300, -200, 40);
    engine::Transform& eye = MainCamera().GetTransform();
    engine::GameObject* rig = runtime.CreateGameObject("Rig");
    engine::GameObject* other = runtime.CreateGameObject("OtherCamera");
    // Away from the main camera's place, so that switching to this camera alters the projection.
    other->GetTransform().SetPosition({0, 5, 0});
    engine::Camera* otherCamera = other->AddComponent<engine::Camera>();
    const std::vector<Change> changes = {
        {"main camera moved",
         [&] {
             eye.SetPosition({3, 0, 0});
         }},
        {"main camera turned", [&] { eye.SetRotation(engine::Quaternion::Euler(0, 10, 0)); }},
        {"main camera moved by its parent",
         [&] {
             // Reading the position after the parenting lets the camera work out its pose before
             // the rig moves. The camera itself is not written afterwards, so the memo has to
             // notice a move that comes from above.
             eye.SetParent(&rig->GetTransform(), true);
             (void)eye.GetPosition();
             rig->GetTransform().SetPosition({0, -4, 0});
         }},
        {"field of view", [&] { MainCamera().SetFieldOfView(40.0f); }},
        {"main camera's rect",
         [&] {
             MainCamera().SetRect({0.0f, 0.0f, 0.5f, 1.0f});
         }},
        {"screen size", [&] { engine::Camera::SetScreenSize(1000, 1000); }},
        {"main camera made orthographic",
         [&] {
             // The order of the list matters here: the field of view is tried while the camera is
             // still in perspective, and the orthographic size is changed on its own only after
             // this switch, when it has an effect.
             MainCamera().SetOrthographicSize(30.0f);
             MainCamera().SetOrthographic(true);
         }},
        {"main camera's orthographic size", [&] { MainCamera().SetOrthographicSize(20.0f); }},
        {"another main camera", [&] { hub.main = otherCamera; }},
        {"interface camera moved",
         [&] {
             // From here on the main camera is the other one, so the remaining changes concern the
             // interface camera alone.
             InterfaceCameraTransform().SetPosition({40, 0, -10});
         }},
        {"interface camera turned",
         [&] { InterfaceCameraTransform().SetRotation(engine::Quaternion::Euler(0, 0, 15)); }},
        {"interface camera's size", [&] { hub.ui->SetOrthographicSize(300.0f); }},
    };
    engine::Vector3 before = ProjectBoth(point);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Nothing has changed since the last ask, so this round's first answer comes from the memo
        // and must equal the last one bit for bit.
        EXPECT_TRUE(SameBits(ProjectBoth(point), before)) << "unchanged inputs keep the answer";
        change.apply();
        const engine::Vector3 after = ProjectBoth(point);
        // Makes sure the change really reaches the projection; otherwise the comparison inside
        // ProjectBoth would pass without testing anything.
        EXPECT_FALSE(SameBits(after, before)) << "the change must show";
        before = after;
    }
    // The cameras stay as they are and the point moves by one unit, which covers the remaining
    // input the memo compares.
    const engine::Vector3 elsewhere = ProjectBoth(point + engine::Vector3(1, 0, 0));
    EXPECT_FALSE(SameBits(elsewhere, before)) << "another point";
}

// The marker keeps its world place whatever moves above it, its parent kept or not.
TEST_F(WorldPointProjectorTest, AKeptPlacementFollowsEveryChangeAboveTheMarker) {
    engine::Transform& top = MakeObject("Top", {10, 20, 0});
    engine::Transform& holder = MakeObject("Holder", {-5, 0, 0});
    engine::Transform& otherTop = MakeObject("OtherTop", {0, -30, 0});
    engine::Transform& otherHolder = MakeObject("OtherHolder", {7, 7, 0});
    engine::Transform& marker = MakeObject("Marker");
    // The marker ends up two levels deep, so moving the top changes its world position without
    // touching its direct parent's local values.
    holder.SetParent(&top, true);
    marker.SetParent(&holder, true);
    // The requested world place stays the same in every round, so the parents alone decide whether
    // the kept local position still holds.
    const engine::Vector3 place{120, -80, 0};
    const std::vector<Change> changes = {
        {"nothing", [] {}},
        {"top moved",
         [&] {
             top.SetPosition({50, 0, 0});
         }},
        {"top turned", [&] { top.SetRotation(engine::Quaternion::Euler(0, 0, 30)); }},
        {"top scaled",
         [&] {
             top.SetLocalScale({2, 2, 2});
         }},
        {"holder moved",
         [&] {
             // A local write on the direct parent, where the rounds before it changed the
             // transform one level higher.
             holder.SetLocalPosition({3, 4, 0});
         }},
        {"holder under another top", [&] { holder.SetParent(&otherTop, false); }},
        {"that top moved",
         [&] {
             // The holder's own local values stay as they are; only its new parent moves, so the
             // memo must follow the present chain and not the one it first saw.
             otherTop.SetPosition({-60, 10, 0});
         }},
        {"holder made a root", [&] { holder.SetParent(nullptr, false); }},
        {"the root holder moved",
         [&] {
             holder.SetPosition({9, -9, 0});
         }},
        {"the root holder scaled",
         [&] {
             // Applies to the holder while the marker is still under it, and it stays in force
             // when the marker comes back from the other holder.
             holder.SetLocalScale({0.5f, 0.5f, 1});
         }},
        {"marker under another holder", [&] { marker.SetParent(&otherHolder, false); }},
        {"marker back under the first holder", [&] { marker.SetParent(&holder, false); }},
        {"marker made a root", [&] { marker.SetParent(nullptr, false); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply();
        WorldPointProjector::PlaceMarker(marker, place, &memo);
        // Compared with a tolerance and not bit for bit, since the place has gone through the
        // parent's inverse and back and may be rounded on the way.
        EXPECT_TRUE(Near(marker.GetPosition(), place));
        // A second ask with nothing changed leaves it there.
        WorldPointProjector::PlaceMarker(marker, place, &memo);
        // While the marker has a parent, this second placement is answered from the memo; for the
        // root marker of the last round, the world position is used directly.
        EXPECT_TRUE(Near(marker.GetPosition(), place));
    }
}

}  // namespace
