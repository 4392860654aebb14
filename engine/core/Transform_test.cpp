/*
 * Checks when a transform's world version changes, using a leaf below one or two ancestors. Both
 * tests run a table of writes in the same steps: read the leaf so that it keeps world values, note
 * its version, make the write, then compare. The first test requires a new version whenever the
 * leaf moved in the world. The second also requires the old version to stay when a local write
 * repeats the bits already held. Rows share one scene and are not reset, so each starts from the
 * state the row before it left.
 */
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/jobs/JobSystem.h"
#include "engine/math/Quaternion.h"

namespace engine {
namespace {

// A reader that asked a transform for its world pose may take an unchanged world version as an
// unchanged pose. Each change below follows such a read of the leaf; those that move the leaf in
// the world must change its version, the others may leave it.
TEST(TransformWorldVersionTest, EveryChangeAtOrAboveAReadTransformChangesItsVersion) {
    Runtime runtime;
    Transform& top = runtime.CreateGameObject("Top")->GetTransform();
    Transform& middle = runtime.CreateGameObject("Middle", nullptr, &top.GetGameObject())->GetTransform();
    Transform& leaf = runtime.CreateGameObject("Leaf", nullptr, &middle.GetGameObject())->GetTransform();
    runtime.CreateGameObject("Sibling", nullptr, &middle.GetGameObject());
    Transform& dock = runtime.CreateGameObject("Dock")->GetTransform();
    leaf.SetLocalPosition({1, 0, 0});

    struct MoveJob {
        // The middle still stands at local (0, 0, 0) when this job runs, so the write moves it and
        // the leaf with it.
        void Execute(size_t, TransformAccess& transform) const { transform.SetLocalPosition({0, 0, 4}); }
    };
    TransformAccessArray slots(std::vector<Transform*>{&middle});
    JobSystem& jobs = JobSystem::Of(runtime);
    jobs.SetWorkerCount(2);

    // Row order matters. After the top's turn and the middle's scaling the leaf's local (2, 0, 0)
    // lies about (0, 0, -4) from the middle, and the job then shifts the middle by about (4, 0, 0)
    // in the world. Near the end the leaf is read while parentless, when it keeps no world values,
    // so giving it a parent must change the version by itself.
    const struct {
        const char* what;
        std::function<void()> change;
        bool moves;
    } changes[] = {
        {"the leaf moves",
         [&] {
             leaf.SetLocalPosition({2, 0, 0});
         },
         true},
        {"the top moves",
         [&] {
             top.SetPosition({0, 5, 0});
         },
         true},
        {"the top turns", [&] { top.SetLocalRotation(Quaternion::Euler(0, 90, 0)); }, true},
        {"the middle is scaled",
         [&] {
             middle.SetLocalScale({2, 2, 2});
         },
         true},
        {"the same world position again", [&] { top.SetPosition(top.GetPosition()); }, false},
        {"the same local rotation again", [&] { middle.SetLocalRotation(middle.GetLocalRotation()); }, false},
        {"a sibling moved first", [&] { leaf.SetAsFirstSibling(); }, false},
        {"a transform job moves the middle", [&] { ScheduleTransformJob(jobs, MoveJob{}, slots).Complete(); }, true},
        {"the dock moves, then the leaf goes under it",
         [&] {
             // The leaf is not yet below the dock, so this write cannot reach it; the new version
             // has to come from the re-parenting.
             dock.SetPosition({20, 0, 0});
             // False keeps the local (2, 0, 0), which puts the leaf at (22, 0, 0). Keeping the
             // world pose instead would leave it in place and contradict the row's flag.
             leaf.SetParent(&dock, false);
         },
         true},
        {"the leaf is made parentless", [&] { leaf.SetParent(nullptr, false); }, true},
        {"the leaf is given a parent", [&] { leaf.SetParent(&middle, false); }, true},
        {"the top moves twice",
         [&] {
             // Two writes with no read between them must still end on a version other than the one
             // noted; a version that merely flipped between two values could come back to it.
             top.SetPosition({0, 6, 0});
             top.SetPosition({0, 7, 0});
         },
         true},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        // This read is also what makes the version meaningful, since the row before may have
        // dropped the values the leaf kept.
        const Vector3 before = leaf.GetPosition();
        (void)leaf.GetRotation();
        const uint32_t version = leaf.GetWorldVersion();
        c.change();
        // Tests the table itself: a row whose flag is wrong would otherwise skip the version check
        // below or demand it for no reason.
        EXPECT_EQ(!(leaf.GetPosition() == before), c.moves) << "the case moves the leaf as it says";
        if (c.moves) {
            EXPECT_NE(leaf.GetWorldVersion(), version);
        }
        // Reading again changes nothing.
        const uint32_t after = leaf.GetWorldVersion();
        (void)leaf.GetPosition();
        EXPECT_EQ(leaf.GetWorldVersion(), after);
    }
}

// A local write of the very bits a transform holds is no change: the world values below are kept
// (their version stays). Any other bits take effect, even ones == calls equal (0 and -0) or that
// == never finds equal to themselves (a NaN).
TEST(TransformLocalWriteTest, OnlyTheSameBitsAreSkipped) {
    Runtime runtime;
    Transform& top = runtime.CreateGameObject("Top")->GetTransform();
    Transform& node = runtime.CreateGameObject("Node", nullptr, &top.GetGameObject())->GetTransform();
    Transform& leaf = runtime.CreateGameObject("Leaf", nullptr, &node.GetGameObject())->GetTransform();
    leaf.SetLocalPosition({1, 0, 0});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Negating flips the sign bit, giving a second NaN with different bits.
    const float otherNan = -nan;

    const struct {
        const char* what;
        std::function<void()> write;
        // Rows that repeat a value just return true here, as the version check already covers
        // them.
        std::function<bool()> holds;  // the written value is in place
        bool changes;
    } writes[] = {
        {"the same position",
         [&] {
             node.SetLocalPosition({0, 0, 0});
         },
         [&] { return true; }, false},
        {"-0 over 0",
         [&] {
             // 0 and -0 compare equal, so a == test in the setter would drop this write; only the
             // sign bit shows that it landed.
             node.SetLocalPosition({-0.0f, 0, 0});
         },
         [&] { return std::signbit(node.GetLocalPosition().x); }, true},
        {"-0 again",
         [&] {
             node.SetLocalPosition({-0.0f, 0, 0});
         },
         [&] { return true; }, false},
        {"a NaN",
         [&] {
             node.SetLocalPosition({nan, 0, 0});
         },
         [&] { return std::isnan(node.GetLocalPosition().x); }, true},
        {"the same NaN",
         [&] {
             // A NaN differs from itself under ==, so a setter comparing that way would forget the
             // world values on every repeat.
             node.SetLocalPosition({nan, 0, 0});
         },
         [&] { return true; }, false},
        {"another NaN",
         [&] {
             node.SetLocalPosition({otherNan, 0, 0});
         },
         [&] { return std::signbit(node.GetLocalPosition().x); }, true},
        {"a real position",
         [&] {
             // Clears the NaN so the leaf's world position can be compared again: node (0, 2, 0)
             // plus leaf (1, 0, 0) gives (1, 2, 0). The quarter turn further down swings that
             // offset to (0, 0, -1), hence (0, 2, -1) there.
             node.SetLocalPosition({0, 2, 0});
         },
         [&] { return leaf.GetPosition() == Vector3(1, 2, 0); }, true},
        {"the same rotation", [&] { node.SetLocalRotation(Quaternion::Identity); }, [&] { return true; }, false},
        {"the identity with -0",
         [&] {
             node.SetLocalRotation({-0.0f, 0, 0, 1});
         },
         [&] { return std::signbit(node.GetLocalRotation().x); }, true},
        {"a quarter turn", [&] { node.SetLocalRotation(Quaternion::Euler(0, 90, 0)); },
         [&] { return Vector3::Distance(leaf.GetPosition(), Vector3(0, 2, -1)) < 1e-5f; }, true},
        {"the same scale",
         [&] {
             node.SetLocalScale({1, 1, 1});
         },
         [&] { return true; }, false},
        {"a doubled scale",
         [&] {
             node.SetLocalScale({2, 2, 2});
         },
         [&] { return leaf.GetLossyScale() == Vector3(2, 2, 2); }, true},
        {"the same doubled scale",
         [&] {
             node.SetLocalScale({2, 2, 2});
         },
         [&] { return true; }, false},
    };
    for (const auto& w : writes) {
        SCOPED_TRACE(w.what);
        (void)leaf.GetPosition();
        (void)leaf.GetLossyScale();
        const uint32_t version = leaf.GetWorldVersion();
        w.write();
        // Stricter than the test above: an unneeded version change fails as well as a missing one.
        EXPECT_EQ(leaf.GetWorldVersion() != version, w.changes);
        EXPECT_TRUE(w.holds());
    }
}

}  // namespace
}  // namespace engine
