#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <span>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/jobs/JobSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/math/SeededRandom.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

class PhysicsTest : public ::testing::Test {
protected:
    BoxCollider* Box(const Vector3& position, const Vector3& size, int layer = 0) {
        GameObject* o = runtime.CreateGameObject("Box");
        o->SetLayer(layer);
        o->GetTransform().SetPosition(position);
        auto* box = o->AddComponent<BoxCollider>();
        box->SetSize(size);
        Physics::SyncTransforms();
        return box;
    }

    // A unit quad facing -z (seen from a camera looking along +z), texture (0,0) at the bottom left.
    MeshCollider* Quad(const Vector3& position, int layer = 0) {
        GameObject* o = runtime.CreateGameObject("Quad");
        o->SetLayer(layer);
        o->GetTransform().SetPosition(position);
        auto* mesh = o->AddComponent<MeshCollider>();
        mesh->SetMesh({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}}, {0, 1, 2, 0, 2, 3},
                      {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        Physics::SyncTransforms();
        return mesh;
    }

    static Ray Forward(float x = 0, float y = 0) { return Ray({x, y, -10}, Vector3::Forward); }

    Runtime runtime;
};

TEST_F(PhysicsTest, TheNearestHitOnAMaskedLayerWins) {
    BoxCollider* near = Box({0, 0, 0}, {2, 2, 2}, 5);
    BoxCollider* far = Box({0, 0, 10}, {2, 2, 2}, 8);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Forward(), hit));
    EXPECT_EQ(hit.GetCollider(), near);
    EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
    EXPECT_TRUE(Vector3::ApproximatelyEqual(hit.point, {0, 0, -1}, 1e-3f));
    EXPECT_TRUE(Vector3::ApproximatelyEqual(hit.normal, Vector3::Back, 1e-3f));

    ASSERT_TRUE(Physics::Raycast(Forward(), hit, Physics::kInfinity, LayerMask::FromLayer(8)));
    EXPECT_EQ(hit.GetCollider(), far);
    EXPECT_NEAR(hit.distance, 19.0f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast(Forward(), hit, Physics::kInfinity, LayerMask::FromLayer(9)));
    EXPECT_FALSE(Physics::Raycast(Forward(), hit, 5.0f));  // too short
    EXPECT_FALSE(Physics::Raycast(Forward(5, 0), hit));    // beside them
}

TEST_F(PhysicsTest, TheIgnoreRaycastLayerIsLeftOutByDefault) {
    Box({0, 0, 0}, {1, 1, 1}, LayerMask::kIgnoreRaycastLayer);
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Forward(), hit));
    EXPECT_TRUE(Physics::Raycast(Forward(), hit, Physics::kInfinity, LayerMask::kEverything));
}

TEST_F(PhysicsTest, MovedTransformsAndLayersAreSeenOnlyAfterASync) {
    BoxCollider* box = Box({0, 0, 0}, {1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Forward(), hit));
    box->GetTransform().SetPosition({5, 0, 0});
    EXPECT_TRUE(Physics::Raycast(Forward(), hit));  // stale until synchronised
    Physics::SyncTransforms();
    EXPECT_FALSE(Physics::Raycast(Forward(), hit));
    ASSERT_TRUE(Physics::Raycast(Forward(5), hit));

    box->GetGameObject().SetLayer(9);
    Physics::SyncTransforms();
    EXPECT_FALSE(Physics::Raycast(Forward(5), hit, Physics::kInfinity, LayerMask::FromLayer(0)));
    EXPECT_TRUE(Physics::Raycast(Forward(5), hit, Physics::kInfinity, LayerMask::FromLayer(9)));
}

// A collider whose transform stands still skips reading its pose again; these are the moves
// that must still be seen: its own, its parent's, with two colliders sharing the transform.
TEST_F(PhysicsTest, EveryColliderFollowsItsObjectAndItsParentsSyncAfterSync) {
    BoxCollider* first = Box({0, 0, 0}, {1, 1, 1});
    GameObject& object = first->GetGameObject();
    auto* second = object.AddComponent<SphereCollider>();
    second->SetCenter({0, 3, 0});
    second->SetRadius(0.5f);
    GameObject* parent = runtime.CreateGameObject("Parent");
    object.GetTransform().SetParent(&parent->GetTransform());
    Physics::SyncTransforms();
    struct Move {
        float objectX, parentX, expectedX;
    };
    const Move moves[] = {{1, 0, 1}, {1, 2, 3}, {1, 2, 3}, {-1, 2, 1}, {-1, 4, 3}};
    RaycastHit hit;
    for (const Move& m : moves) {
        SCOPED_TRACE(testing::Message() << "object " << m.objectX << ", parent " << m.parentX);
        object.GetTransform().SetLocalPosition({m.objectX, 0, 0});
        parent->GetTransform().SetPosition({m.parentX, 0, 0});
        Physics::SyncTransforms();
        Physics::SyncTransforms();  // a second sync with nothing moved keeps the pose
        ASSERT_TRUE(Physics::Raycast(Forward(m.expectedX), hit));
        EXPECT_EQ(hit.GetCollider(), first);
        ASSERT_TRUE(Physics::Raycast(Forward(m.expectedX, 3), hit));
        EXPECT_EQ(hit.GetCollider(), second);
        EXPECT_FALSE(Physics::Raycast(Forward(m.expectedX + 2), hit));
    }
    // One collider leaves: the other, now its transform's only one, still follows every move.
    first->SetEnabled(false);
    Physics::SyncTransforms();
    object.GetTransform().SetLocalPosition({5, 0, 0});
    Physics::SyncTransforms();
    EXPECT_TRUE(Physics::Raycast(Forward(9, 3), hit));
    parent->GetTransform().SetPosition({6, 0, 0});
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast(Forward(11, 3), hit));
    EXPECT_EQ(hit.GetCollider(), second);
}

// A sync right after another reads no pose again unless a transform changed in between; every
// change below comes after such a sync and must still be seen by the next one.
TEST_F(PhysicsTest, ASyncAfterASyncStillSeesEveryKindOfChange) {
    BoxCollider* rootBox = Box({0, 0, 0}, {1, 1, 1});
    BoxCollider* childBox = Box({0, 0, 0}, {1, 1, 1});
    GameObject* top = runtime.CreateGameObject("Top");
    GameObject* middle = runtime.CreateGameObject("Middle", nullptr, top);
    childBox->GetTransform().SetParent(&middle->GetTransform(), false);
    childBox->GetTransform().SetLocalPosition({0, 10, 0});
    const auto hits = [](float x, float y, BoxCollider* expected, int32_t mask = LayerMask::kEverything) {
        RaycastHit hit;
        return Physics::Raycast(Forward(x, y), hit, Physics::kInfinity, mask) && hit.GetCollider() == expected;
    };
    struct Change {
        const char* what;
        std::function<void()> apply;
        std::function<bool()> seen;
    };
    const Change changes[] = {
        {"a parentless collider moves",
         [&] {
             rootBox->GetTransform().SetPosition({3, 0, 0});
         },
         [&] { return hits(3, 0, rootBox) && !hits(0, 0, rootBox); }},
        {"the top of a chain moves",
         [&] {
             top->GetTransform().SetPosition({5, 0, 0});
         },
         [&] { return hits(5, 10, childBox); }},
        {"the middle of a chain turns", [&] { middle->GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, 90)); },
         [&] { return hits(-5, 0, childBox); }},
        {"a collider leaves its chain", [&] { childBox->GetTransform().SetParent(nullptr, false); },
         [&] { return hits(0, 10, childBox); }},
        {"a collider joins a chain", [&] { rootBox->GetTransform().SetParent(&middle->GetTransform(), false); },
         [&] { return hits(5, 3, rootBox); }},
        {"a shape grows",
         [&] {
             rootBox->SetSize({6, 6, 6});
         },
         [&] { return hits(7.5f, 3, rootBox); }},
        {"a layer changes", [&] { rootBox->GetGameObject().SetLayer(7); },
         [&] { return hits(5, 3, rootBox, LayerMask::FromLayer(7)) && !hits(5, 3, rootBox, LayerMask::FromLayer(0)); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        Physics::SyncTransforms();
        c.apply();
        Physics::SyncTransforms();
        EXPECT_TRUE(c.seen());
    }
}

// A body whose transform's world version is unchanged since its pose was read is not read again.
// Each change below comes between two syncs and must be seen by the next: the box sits at the
// world position its transform gives, and nowhere else.
TEST_F(PhysicsTest, EveryChangeAboveABodyBetweenSyncsMovesIt) {
    GameObject* top = runtime.CreateGameObject("Top");
    GameObject* middle = runtime.CreateGameObject("Middle", nullptr, top);
    runtime.CreateGameObject("Sibling", nullptr, middle);
    GameObject* dock = runtime.CreateGameObject("Dock");
    BoxCollider* box = Box({0, 0, 0}, {1, 1, 1});
    box->GetTransform().SetParent(&middle->GetTransform(), false);
    struct MoveJob {
        void Execute(size_t, TransformAccess& transform) const { transform.SetLocalPosition({0, -3, 0}); }
    };
    TransformAccessArray slots(std::vector<Transform*>{&middle->GetTransform()});
    JobSystem& jobs = JobSystem::Of(runtime);
    jobs.SetWorkerCount(2);
    // Only the box's own place answers a ray there, with the box's own extent.
    const auto boxAt = [&](const Vector3& centre, float halfWidth) {
        RaycastHit hit;
        const bool inside = Physics::Raycast(Forward(centre.x + halfWidth * 0.9f, centre.y), hit) &&
                            hit.GetCollider() == box && std::fabs(hit.point.z - centre.z) <= halfWidth + 1e-3f;
        const bool outside = Physics::Raycast(Forward(centre.x + halfWidth * 1.1f, centre.y), hit);
        return inside && !outside;
    };
    const struct {
        const char* what;
        std::function<void()> change;
        float halfWidth;
    } changes[] = {
        {"the parent moves",
         [&] {
             middle->GetTransform().SetLocalPosition({2, 0, 0});
         },
         0.5f},
        {"the grandparent turns", [&] { top->GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, 90)); }, 0.5f},
        {"the grandparent is scaled",
         [&] {
             top->GetTransform().SetLocalScale({2, 2, 2});
         },
         1.0f},
        {"a sibling index changes", [&] { box->GetTransform().SetAsFirstSibling(); }, 1.0f},
        {"the same bits written", [&] { top->GetTransform().SetPosition(top->GetTransform().GetPosition()); }, 1.0f},
        {"a transform job moves the parent", [&] { ScheduleTransformJob(jobs, MoveJob{}, slots).Complete(); }, 1.0f},
        {"reparented under a parent just moved",
         [&] {
             dock->GetTransform().SetPosition({20, 0, 0});
             box->GetTransform().SetParent(&dock->GetTransform(), false);
         },
         0.5f},
        {"the new parent moves",
         [&] {
             dock->GetTransform().SetPosition({25, 4, 0});
         },
         0.5f},
        {"made parentless", [&] { box->GetTransform().SetParent(nullptr, false); }, 0.5f},
        {"moved while parentless",
         [&] {
             box->GetTransform().SetLocalPosition({-6, 0, 0});
         },
         0.5f},
        {"given a parent", [&] { box->GetTransform().SetParent(&middle->GetTransform(), false); }, 1.0f},
        {"the grandparent moves",
         [&] {
             top->GetTransform().SetPosition({0, 9, 0});
         },
         1.0f},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        Physics::SyncTransforms();
        c.change();
        Physics::SyncTransforms();
        EXPECT_TRUE(boxAt(box->GetTransform().GetPosition(), c.halfWidth));
        Physics::SyncTransforms();
        EXPECT_TRUE(boxAt(box->GetTransform().GetPosition(), c.halfWidth));
    }

    // A collider destroyed and another made in its place in the world's list, under the same
    // parent: the new one follows its parent as the old one did.
    const Vector3 old = box->GetTransform().GetPosition();
    runtime.DestroyImmediate(&box->GetGameObject());
    Physics::SyncTransforms();
    box = Box({0, 0, 0}, {1, 1, 1});
    box->GetTransform().SetParent(&middle->GetTransform(), false);
    box->GetTransform().SetLocalPosition({-6, 0, 0});
    Physics::SyncTransforms();
    EXPECT_TRUE(boxAt(old, 1.0f));
    middle->GetTransform().SetLocalPosition({0, 3, 0});
    Physics::SyncTransforms();
    EXPECT_TRUE(boxAt(box->GetTransform().GetPosition(), 1.0f));
    EXPECT_FALSE(boxAt(old, 1.0f));
}

// The world keeps each collider's object and transform while it is in: every way a collider
// leaves and comes back (or another takes its place in the world's list) must leave the world
// reading the right ones.
TEST_F(PhysicsTest, CollidersLeavingAndComingBackAreReadWhereTheyAreNow) {
    const auto hits = [](const Vector3& at, const Collider* expected) {
        RaycastHit hit;
        const bool any = Physics::Raycast(Forward(at.x, at.y), hit);
        return expected ? any && hit.GetCollider() == expected : !any;
    };
    const struct {
        const char* what;
        // Takes the box out and maybe back; answers the collider on its object afterwards.
        std::function<BoxCollider*(BoxCollider*)> leave;
    } ways[] = {
        {"disabled",
         [](BoxCollider* b) {
             b->SetEnabled(false);
             return nullptr;
         }},
        {"disabled and enabled again",
         [](BoxCollider* b) {
             b->SetEnabled(false);
             b->SetEnabled(true);
             return b;
         }},
        {"its parent deactivated and activated again",
         [](BoxCollider* b) {
             GameObject& parent = b->GetTransform().GetParent()->GetGameObject();
             parent.SetActive(false);
             parent.SetActive(true);
             return b;
         }},
        {"disabled, reparented and enabled",
         [this](BoxCollider* b) {
             b->SetEnabled(false);
             b->GetTransform().SetParent(&runtime.CreateGameObject("Dock")->GetTransform(), false);
             b->SetEnabled(true);
             return b;
         }},
        {"destroyed and another put on its object",
         [this](BoxCollider* b) {
             GameObject& o = b->GetGameObject();
             runtime.DestroyImmediate(b);
             auto* again = o.AddComponent<BoxCollider>();
             again->SetSize({1, 1, 1});
             return again;
         }},
        {"its object destroyed at the frame's end",
         [this](BoxCollider* b) {
             runtime.Destroy(&b->GetGameObject());
             runtime.Step(0.0);
             return nullptr;
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        GameObject* holder = runtime.CreateGameObject("Holder");
        BoxCollider* box = Box({0, 0, 0}, {1, 1, 1});
        box->GetTransform().SetParent(&holder->GetTransform(), false);
        Physics::SyncTransforms();
        ASSERT_TRUE(hits({0, 0, 0}, box));
        BoxCollider* now = way.leave(box);
        Physics::SyncTransforms();
        // Another collider made meanwhile takes the place the box left in the world's list.
        BoxCollider* other = Box({5, 0, 0}, {1, 1, 1});
        if (now) now->GetTransform().SetPosition({-5, 3, 0});
        other->GetTransform().SetPosition({5, -3, 0});
        Physics::SyncTransforms();
        EXPECT_TRUE(hits({-5, 3, 0}, now));
        EXPECT_TRUE(hits({5, -3, 0}, other));
        EXPECT_TRUE(hits({0, 0, 0}, nullptr));
        EXPECT_TRUE(hits({5, 0, 0}, nullptr));
        runtime.DestroyImmediate(&other->GetGameObject());
        if (now) runtime.DestroyImmediate(&now->GetGameObject());
        runtime.DestroyImmediate(holder);
        EXPECT_EQ(PhysicsWorld::TryGet()->GetColliderCount(), 0);
    }
}

TEST_F(PhysicsTest, TheFixedStepSynchronisesToo) {
    BoxCollider* box = Box({0, 0, 0}, {1, 1, 1});
    box->GetTransform().SetPosition({0, 0, 20});
    runtime.Step(0.1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Forward(), hit));
    EXPECT_NEAR(hit.distance, 29.5f, 1e-3f);
}

TEST_F(PhysicsTest, RotationScaleAndCentreShapeTheBox) {
    BoxCollider* box = Box({0, 0, 0}, {1, 1, 1});
    box->GetTransform().SetLocalScale({1, 1, 4});
    box->SetCenter({0, 0, 0.5f});
    Physics::SyncTransforms();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Forward(), hit));
    EXPECT_NEAR(hit.point.z, 0.0f, 1e-3f);           // centre at z 2, half depth 2
    box->GetTransform().SetEulerAngles({0, 90, 0});  // the long axis now runs along x
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast(Forward(), hit));
    EXPECT_NEAR(hit.point.z, -0.5f, 1e-3f);
    const Bounds bounds = box->GetBounds();
    EXPECT_NEAR(bounds.Size().x, 4.0f, 1e-4f);
    EXPECT_NEAR(bounds.center.x, 2.0f, 1e-4f);
}

TEST_F(PhysicsTest, SpheresScaleByTheirLargestAxis) {
    GameObject* o = runtime.CreateGameObject("Sphere");
    o->GetTransform().SetLocalScale({1, 3, 1});
    auto* sphere = o->AddComponent<SphereCollider>();
    sphere->SetRadius(1);
    Physics::SyncTransforms();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Forward(), hit));
    EXPECT_NEAR(hit.point.z, -3.0f, 1e-2f);
}

TEST_F(PhysicsTest, DisabledAndDestroyedCollidersAreGone) {
    BoxCollider* box = Box({0, 0, 0}, {1, 1, 1});
    RaycastHit hit;
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(Forward(), hit));
    box->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast(Forward(), hit));
    box->GetGameObject().SetActive(false);
    EXPECT_FALSE(Physics::Raycast(Forward(), hit));
    box->GetGameObject().SetActive(true);
    ASSERT_TRUE(Physics::Raycast(Forward(), hit));
    runtime.DestroyImmediate(&box->GetGameObject());
    EXPECT_FALSE(hit.collider);
    EXPECT_FALSE(Physics::Raycast(Forward(), hit));
    EXPECT_EQ(PhysicsWorld::TryGet()->GetColliderCount(), 0);
}

TEST_F(PhysicsTest, MeshHitsCarryTheirTextureCoordinate) {
    Quad({0, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Forward(0.25f, -0.25f), hit));
    EXPECT_NEAR(hit.textureCoord.x, 0.75f, 1e-4f);
    EXPECT_NEAR(hit.textureCoord.y, 0.25f, 1e-4f);
    EXPECT_GE(hit.triangleIndex, 0);
    // From behind the quad is not hit.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 10}, Vector3::Back), hit));
    // A box gives no texture coordinate.
    Box({3, 0, 0}, {1, 1, 1});
    ASSERT_TRUE(Physics::Raycast(Forward(3.2f, 0.1f), hit));
    EXPECT_EQ(hit.textureCoord, Vector2());
}

TEST_F(PhysicsTest, ScaledMeshesStillMapTextureCoordinates) {
    MeshCollider* quad = Quad({0, 0, 0});
    quad->GetTransform().SetLocalScale({4, 2, 1});
    Physics::SyncTransforms();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Forward(1.0f, 0.5f), hit));
    EXPECT_NEAR(hit.textureCoord.x, 0.75f, 1e-4f);
    EXPECT_NEAR(hit.textureCoord.y, 0.75f, 1e-4f);
}

TEST_F(PhysicsTest, AllHitsGiveOneEntryPerColliderUpToTheBuffer) {
    std::set<Collider*> boxes;
    for (int i = 0; i < 6; ++i) boxes.insert(Box({0, 0, 2.0f * i}, {1, 1, 1}));
    boxes.insert(Quad({0, 0, -3}));
    std::array<RaycastHit, 255> hits;
    const int count = Physics::RaycastNonAlloc(Forward(0.1f, 0.1f), hits);
    ASSERT_EQ(count, 7);
    std::set<Collider*> seen;
    for (int i = 0; i < count; ++i) seen.insert(hits[i].GetCollider());
    EXPECT_EQ(seen, boxes);
    std::array<RaycastHit, 3> few;
    EXPECT_EQ(Physics::RaycastNonAlloc(Forward(0.1f, 0.1f), few), 3);
    EXPECT_EQ(Physics::RaycastNonAlloc(Forward(0.1f, 0.1f), few, Physics::kInfinity, LayerMask::FromLayer(3)), 0);
}

TEST_F(PhysicsTest, MoreThanTheBufferHoldsIsCutAt255) {
    for (int i = 0; i < 300; ++i) Box({0, 0, 1.5f * i}, {1, 1, 1});
    std::array<RaycastHit, 255> hits;
    EXPECT_EQ(Physics::RaycastNonAlloc(Forward(), hits), 255);
}

TEST_F(PhysicsTest, ARepeatedCastAnswersTheSameUntilTheWorldChanges) {
    BoxCollider* a = Box({0, 0, 0}, {1, 1, 1});
    RaycastHit first, second;
    ASSERT_TRUE(Physics::Raycast(Forward(), first));
    const uint64_t version = PhysicsWorld::TryGet()->GetVersion();
    ASSERT_TRUE(Physics::Raycast(Forward(), second));
    EXPECT_EQ(second.GetCollider(), a);
    Physics::SyncTransforms();  // nothing moved
    EXPECT_EQ(PhysicsWorld::TryGet()->GetVersion(), version);
    BoxCollider* b = Box({0, 0, -5}, {1, 1, 1});
    ASSERT_TRUE(Physics::Raycast(Forward(), second));
    EXPECT_EQ(second.GetCollider(), b);
}

TEST_F(PhysicsTest, AMeshWithBadIndicesTakesNoHits) {
    GameObject* o = runtime.CreateGameObject("Broken");
    o->AddComponent<MeshCollider>()->SetMesh({{0, 0, 0}}, {0, 1, 2});
    Physics::SyncTransforms();
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Forward(), hit));
}

TEST_F(PhysicsTest, AllHitsComeNearestFirstWhateverTheOrderTheyWereMade) {
    BoxCollider* far = Box({0, 0, 8}, {1, 1, 1});
    BoxCollider* near = Box({0, 0, 0}, {1, 1, 1});
    BoxCollider* middle = Box({0, 0, 4}, {1, 1, 1});
    BoxCollider* twin = Box({0.6f, 0, 4}, {1, 1, 1});  // same distance as middle: made later, so after it
    Box({0, 0, 12}, {1, 1, 1}, 7);                     // masked out
    const std::vector<RaycastHit> hits =
        Physics::RaycastAll(Forward(0.3f, 0), Physics::kInfinity, LayerMask::FromLayer(0));
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].GetCollider(), near);
    EXPECT_EQ(hits[1].GetCollider(), middle);
    EXPECT_EQ(hits[2].GetCollider(), twin);
    EXPECT_EQ(hits[3].GetCollider(), far);
    EXPECT_NEAR(hits[3].distance, 17.5f, 1e-3f);

    // A short buffer keeps the nearest ones, in the same order.
    std::array<RaycastHit, 2> two;
    ASSERT_EQ(Physics::RaycastNonAlloc(Forward(0.3f, 0), two), 2);
    EXPECT_EQ(two[0].GetCollider(), near);
    EXPECT_EQ(two[1].GetCollider(), middle);
}

TEST_F(PhysicsTest, TheFullBufferHoldsTheNearest255) {
    for (int i = 299; i >= 0; --i) Box({0, 0, 1.5f * i}, {1, 1, 1});
    std::array<RaycastHit, 255> hits;
    ASSERT_EQ(Physics::RaycastNonAlloc(Forward(), hits), 255);
    for (int i = 1; i < 255; ++i) ASSERT_LT(hits[i - 1].distance, hits[i].distance);
    EXPECT_NEAR(hits[254].point.z, 1.5f * 254 - 0.5f, 1e-2f);
}

TEST_F(PhysicsTest, SphereCastsTouchWhatARayWouldMiss) {
    BoxCollider* beside = Box({0.8f, 0, 0}, {1, 1, 1});  // 0.3 off the ray's line
    Box({3, 0, 0}, {1, 1, 1});                           // far beside: missed
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -10}, Vector3::Forward), hit));
    ASSERT_TRUE(Physics::SphereCast(Ray({0, 0, -10}, Vector3::Forward), 0.75f, hit));
    EXPECT_EQ(hit.GetCollider(), beside);
    // It meets the box's near edge (x 0.3, z -0.5) when its centre is 0.75 from it.
    EXPECT_NEAR(hit.distance, 9.5f - std::sqrt(0.75f * 0.75f - 0.3f * 0.3f), 1e-2f);
    EXPECT_TRUE(Vector3::ApproximatelyEqual(hit.point, {0.3f, 0, -0.5f}, 1e-2f));
    EXPECT_FALSE(Physics::SphereCast(Ray({0, 0, -10}, Vector3::Forward), 0.2f, hit));
    EXPECT_FALSE(Physics::SphereCast(Ray({0, 0, -10}, Vector3::Forward), 0.75f, hit, 5.0f));  // too short

    // A collider the sphere starts in is passed over; the next one counts.
    BoxCollider* behind = Box({0, 0, 6}, {1, 1, 1});
    ASSERT_TRUE(Physics::SphereCast(Ray({0.5f, 0, 0}, Vector3::Forward), 0.5f, hit));
    EXPECT_EQ(hit.GetCollider(), behind);
}

// Every collider the sphere meets, each once, nearest first, each at the single cast's answer;
// the one it starts in and those beyond reach or off the mask are left out.
TEST_F(PhysicsTest, SphereCastAllListsEveryColliderItMeetsNearestFirst) {
    BoxCollider* far = Box({0, 0, 8}, {1, 1, 1});
    BoxCollider* beside = Box({0.8f, 0, 0}, {1, 1, 1});
    BoxCollider* start = Box({0, 0, -10}, {1, 1, 1});
    Box({0, 0, 4}, {1, 1, 1}, 5);
    Box({0, 0, 30}, {1, 1, 1});
    std::array<RaycastHit, 8> hits;
    const int count = Physics::SphereCastNonAlloc(Forward(), 0.75f, hits, 25.0f, ~(1 << 5));
    ASSERT_EQ(count, 2);
    EXPECT_EQ(hits[0].GetCollider(), beside);
    EXPECT_EQ(hits[1].GetCollider(), far);
    RaycastHit single;
    ASSERT_TRUE(Physics::SphereCast(Forward(), 0.75f, single, 25.0f, ~(1 << 5)));
    EXPECT_NEAR(hits[0].distance, single.distance, 1e-3f);
    EXPECT_TRUE(Vector3::ApproximatelyEqual(hits[0].point, single.point, 1e-2f));
    EXPECT_NEAR(hits[1].distance, 17.5f - 0.75f, 1e-2f);
    EXPECT_NE(hits[0].GetCollider(), start);
    EXPECT_EQ(Physics::SphereCastNonAlloc(Forward(), 0.75f, std::span(hits).first(1), 25.0f, ~(1 << 5)), 1);
    EXPECT_EQ(hits[0].GetCollider(), beside) << "a short buffer keeps the nearest";
}

TEST_F(PhysicsTest, OverlapIntoABufferKeepsTheFirstByCreation) {
    BoxCollider* a = Box({0, 0, 0}, {1, 1, 1});
    BoxCollider* b = Box({1, 0, 0}, {1, 1, 1});
    Box({2, 0, 0}, {1, 1, 1});
    std::array<Collider*, 2> found{};
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({1, 0, 0}, 2.0f, found), 2);
    EXPECT_EQ(found[0], a);
    EXPECT_EQ(found[1], b);
}

TEST_F(PhysicsTest, SphereCastsOnMeshesCarryTheTextureCoordinate) {
    Quad({0, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast(Forward(0.25f, -0.25f), 0.1f, hit));
    EXPECT_NEAR(hit.distance, 9.9f, 1e-2f);
    EXPECT_NEAR(hit.textureCoord.x, 0.75f, 1e-2f);
    EXPECT_NEAR(hit.textureCoord.y, 0.25f, 1e-2f);
    EXPECT_TRUE(Vector3::ApproximatelyEqual(hit.normal, Vector3::Back, 1e-3f));
}

TEST_F(PhysicsTest, OverlapSphereFindsTouchingCollidersByCreationOnMaskedLayers) {
    BoxCollider* first = Box({1.5f, 0, 0}, {1, 1, 1});
    BoxCollider* turned = Box({0, 0, 1.6f}, {1, 1, 1});
    turned->GetTransform().SetEulerAngles({0, 45, 0});  // its corner points at the centre
    BoxCollider* other = Box({-1.2f, 0, 0}, {1, 1, 1}, 4);
    BoxCollider* cornerOnly = Box({1.3f, 0, -1.3f}, {1, 1, 1});  // its bounds reach in, the box does not
    Physics::SyncTransforms();
    (void)cornerOnly;
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1.0f), (std::vector<Collider*>{first, turned, other}));
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1.0f, LayerMask::FromLayer(4)), (std::vector<Collider*>{other}));
    EXPECT_TRUE(Physics::OverlapSphere({0, 5, 0}, 1.0f).empty());
}

// The list form answers as the returning one and keeps nothing of the list's last use, even
// when this call finds nothing or no world is there.
TEST_F(PhysicsTest, OverlapSphereIntoAReusedListHoldsOnlyThisQuery) {
    BoxCollider* near = Box({1.5f, 0, 0}, {1, 1, 1});
    BoxCollider* far = Box({10, 0, 0}, {1, 1, 1}, 4);
    Physics::SyncTransforms();
    std::vector<Collider*> found{far, far, far};
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1.0f, found), 1);
    EXPECT_EQ(found, (std::vector<Collider*>{near}));
    EXPECT_EQ(Physics::OverlapSphere({10, 0, 0}, 1.0f, found, LayerMask::FromLayer(4)), 1);
    EXPECT_EQ(found, (std::vector<Collider*>{far}));
    EXPECT_EQ(Physics::OverlapSphere({0, 50, 0}, 1.0f, found), 0);
    EXPECT_TRUE(found.empty());
}

// The any-hit cast answers what the nearest-hit cast does, over boxes, a sphere, a one-sided
// mesh (seen from behind it is missed), triggers, layers, distances and a repeat from the cache.
TEST_F(PhysicsTest, AnAnyHitCastAnswersAsTheNearestHitCastDoes) {
    Box({0, 0, 0}, {2, 2, 2}, 5);
    Box({0, 0, 10}, {2, 2, 2}, 8);
    Box({4, 0, 0}, {1, 1, 1}, 6)->SetIsTrigger(true);
    GameObject* ball = runtime.CreateGameObject("Ball");
    ball->GetTransform().SetPosition({-4, 0, 5});
    ball->AddComponent<SphereCollider>();
    Quad({8, 0, 0});
    Physics::SyncTransforms();
    const struct {
        Ray ray;
        float maxDistance;
        int32_t mask;
    } cases[] = {
        {Forward(), Physics::kInfinity, LayerMask::kDefaultRaycastLayers},
        {Forward(), 8.5f, LayerMask::kDefaultRaycastLayers},
        {Forward(), 9.5f, LayerMask::kDefaultRaycastLayers},
        {Forward(), Physics::kInfinity, LayerMask::FromLayer(8)},
        {Forward(), Physics::kInfinity, LayerMask::FromLayer(7)},
        {Forward(), 0.0f, LayerMask::kDefaultRaycastLayers},
        {Forward(4), Physics::kInfinity, LayerMask::kDefaultRaycastLayers},
        {Forward(-4), Physics::kInfinity, LayerMask::kDefaultRaycastLayers},
        {Forward(-4), 14.0f, LayerMask::kDefaultRaycastLayers},
        {Forward(8), Physics::kInfinity, LayerMask::kDefaultRaycastLayers},
        {Ray({8, 0, 10}, Vector3::Back), Physics::kInfinity, LayerMask::kDefaultRaycastLayers},
        {Forward(20), Physics::kInfinity, LayerMask::kDefaultRaycastLayers},
        {Ray({0, 0, -10}, Vector3::Zero), Physics::kInfinity, LayerMask::kDefaultRaycastLayers},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const auto& c = cases[i];
        RaycastHit hit;
        const bool nearest = Physics::Raycast(c.ray, hit, c.maxDistance, c.mask);
        EXPECT_EQ(Physics::RaycastAny(c.ray, c.maxDistance, c.mask), nearest);
        PhysicsWorld::Get()->SyncTransforms();  // a fresh cast as well as the cached one
        Box({0, 100, 0}, {1, 1, 1});
        EXPECT_EQ(Physics::RaycastAny(c.ray, c.maxDistance, c.mask), nearest);
    }
}

// The any-hit cast tries the colliders that blocked it lately before walking the tree: one that
// has moved off the line, changed layer, been switched off or destroyed must not answer any more,
// nor one off the mask asked for.
TEST_F(PhysicsTest, ALatelyBlockingColliderAnswersOnlyWhileItStillBlocks) {
    BoxCollider* wall = Box({0, 0, 0}, {2, 2, 0.1f}, 5);
    Box({0, 50, 0}, {2, 2, 0.1f}, 5);  // another wall, elsewhere, so the tree has more than one leaf
    const Ray ray = Forward();
    ASSERT_TRUE(Physics::RaycastAny(ray));
    EXPECT_FALSE(Physics::RaycastAny(ray, Physics::kInfinity, LayerMask::FromLayer(6)));
    EXPECT_FALSE(Physics::RaycastAny(ray, 5.0f));  // ends before the wall

    wall->GetTransform().SetPosition({5, 0, 0});
    Physics::SyncTransforms();
    EXPECT_FALSE(Physics::RaycastAny(ray));
    wall->GetTransform().SetPosition({0, 0, 0});
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::RaycastAny(ray));

    wall->GetGameObject().SetLayer(6);
    Physics::SyncTransforms();
    EXPECT_FALSE(Physics::RaycastAny(ray, Physics::kInfinity, LayerMask::FromLayer(5)));
    ASSERT_TRUE(Physics::RaycastAny(ray, Physics::kInfinity, LayerMask::FromLayer(6)));

    wall->SetEnabled(false);
    EXPECT_FALSE(Physics::RaycastAny(ray, Physics::kInfinity, LayerMask::FromLayer(6)));
    wall->SetEnabled(true);
    ASSERT_TRUE(Physics::RaycastAny(ray, Physics::kInfinity, LayerMask::FromLayer(6)));

    runtime.DestroyImmediate(&wall->GetGameObject());
    Box({0, 0, 30}, {1, 1, 1}, 7);  // a new body, perhaps in the freed slot, off the line
    EXPECT_FALSE(Physics::RaycastAny(ray, Physics::kInfinity, LayerMask::FromLayer(6)));
    EXPECT_FALSE(Physics::RaycastAny(ray, 35.0f, LayerMask::FromLayer(5) | LayerMask::FromLayer(6)));
    EXPECT_TRUE(Physics::RaycastAny(ray, 50.0f, LayerMask::FromLayer(7)));
}

// Rays against turned, stretched boxes and spheres, each asked by both casts: plain hits, near
// misses, starts inside (the shape a ray starts in is ignored), segments ending short of or just
// past a surface, and layers. A graze within millimetres is the convex cast's to answer (it takes
// most for hits): there both casts must only agree.
TEST_F(PhysicsTest, RaysAgainstTurnedAndScaledShapesGiveTheExpectedAnswers) {
    BoxCollider* turned = Box({0, 0, 0}, {2, 2, 2}, 5);
    turned->GetTransform().SetEulerAngles({0, 45, 0});  // a corner points at -z, at z = -sqrt 2
    turned->GetTransform().SetLocalScale({1, 2, 1});    // and reaches y = +-2
    GameObject* ball = runtime.CreateGameObject("Ball");
    ball->SetLayer(6);
    ball->GetTransform().SetPosition({10, 0, 0});
    ball->GetTransform().SetLocalScale({1, 2, 1});  // radius 2 by the largest axis
    ball->AddComponent<SphereCollider>()->SetRadius(1);
    Physics::SyncTransforms();
    const float corner = std::sqrt(2.0f);
    const int32_t all = LayerMask::kDefaultRaycastLayers;
    const struct {
        const char* name;
        Ray ray;
        float maxDistance;
        int32_t mask;
        int hit;  // 1 or 0; -1 for a graze
    } cases[] = {
        {"box head on", Forward(), Physics::kInfinity, all, true},
        {"box through its stretched height", Forward(0, 1.9f), Physics::kInfinity, all, true},
        {"box above its stretched height", Forward(0, 2.1f), Physics::kInfinity, all, false},
        {"box wide of the corner", Ray({corner + 0.2f, 0, -10}, Vector3::Forward), Physics::kInfinity, all, false},
        {"box grazed by 5 mm", Ray({corner + 0.005f, 0, -10}, Vector3::Forward), Physics::kInfinity, all, -1},
        {"box missed by 5 cm", Ray({corner + 0.05f, 0, -10}, Vector3::Forward), Physics::kInfinity, all, false},
        {"box ends short of the corner", Forward(), 10.0f - corner - 0.1f, all, false},
        {"box ends past the corner", Forward(), 10.0f - corner + 0.1f, all, true},
        {"box from inside", Ray({0, 0, 0}, Vector3::Forward), Physics::kInfinity, all, false},
        {"box from inside, going up", Ray({0.3f, 0.5f, 0.2f}, Vector3::Up), Physics::kInfinity, all, false},
        {"box on a layer not asked for", Forward(), Physics::kInfinity, LayerMask::FromLayer(6), false},
        {"sphere head on", Ray({10, 0, -10}, Vector3::Forward), Physics::kInfinity, all, true},
        {"sphere by its scaled radius", Ray({11.9f, 0, -10}, Vector3::Forward), Physics::kInfinity, all, true},
        {"sphere beside its scaled radius", Ray({12.2f, 0, -10}, Vector3::Forward), Physics::kInfinity, all, false},
        {"sphere grazed by 5 mm", Ray({12.005f, 0, -10}, Vector3::Forward), Physics::kInfinity, all, -1},
        {"sphere ends short", Ray({10, 0, -10}, Vector3::Forward), 7.9f, all, false},
        {"sphere ends inside", Ray({10, 0, -10}, Vector3::Forward), 8.5f, all, true},
        {"sphere from inside", Ray({10, 0.5f, 0}, Vector3::Right), Physics::kInfinity, all, false},
        {"sphere on its own layer", Ray({10, 0, -10}, Vector3::Forward), Physics::kInfinity, LayerMask::FromLayer(6),
         true},
        {"sphere on a layer not asked for", Ray({10, 0, -10}, Vector3::Forward), Physics::kInfinity,
         LayerMask::FromLayer(5), false},
        {"between both", Ray({5, 0, -10}, Vector3::Forward), Physics::kInfinity, all, false},
        {"across both, from the far side", Ray({20, 0, 0}, Vector3::Left), Physics::kInfinity, all, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool any = Physics::RaycastAny(c.ray, c.maxDistance, c.mask);  // first: the other fills a cache
        RaycastHit hit;
        const bool nearest = Physics::Raycast(c.ray, hit, c.maxDistance, c.mask);
        EXPECT_EQ(any, nearest);
        if (c.hit >= 0) {
            EXPECT_EQ(any, c.hit == 1);
        }
    }
}

// Over a crowd of turned, stretched boxes and spheres on two layers and rays aimed within
// centimetres of edges, corners and surfaces (or starting or ending there), the any-hit cast must
// answer as the shapes' own geometry says wherever that is plain: each shape's signed distance
// along the segment (convex, so its least value is found by ternary search) is either well above
// zero or well below it early enough. Rays where one shape is within the band are left out (they
// are the convex cast's to answer).
TEST_F(PhysicsTest, AnAnyHitCastAnswersAsTheGeometryDoesWhereverThatIsPlain) {
    SeededRandom random(86);
    auto between = [&random](float low, float high) { return low + (high - low) * random.NextFloat(); };
    auto anywhere = [&](float reach) {
        return Vector3(between(-reach, reach), between(-reach, reach), between(-reach, reach));
    };
    struct Shape {
        Transform* transform;
        Vector3 half;  // a box's world half extents; a sphere's radius in x, nothing in y
        int layer;
        float SignedDistance(const Vector3& point) const {
            if (half.y == 0.0f) return Vector3::Distance(point, transform->GetPosition()) - half.x;
            const Vector3 local = Quaternion::Inverse(transform->GetRotation()) * (point - transform->GetPosition());
            const Vector3 q(std::fabs(local.x) - half.x, std::fabs(local.y) - half.y, std::fabs(local.z) - half.z);
            const Vector3 outside(std::max(q.x, 0.0f), std::max(q.y, 0.0f), std::max(q.z, 0.0f));
            return outside.Magnitude() + std::min(std::max({q.x, q.y, q.z}), 0.0f);
        }
        float Reach() const { return half.y == 0.0f ? half.x : half.Magnitude(); }
        // The least signed distance over from + (to - from) * t for t in [0, end].
        float Least(const Vector3& from, const Vector3& to, float end) const {
            float low = 0.0f, high = end;
            for (int i = 0; i < 50; ++i) {
                const float a = low + (high - low) / 3.0f, b = high - (high - low) / 3.0f;
                if (SignedDistance(Vector3::LerpUnclamped(from, to, a)) <
                    SignedDistance(Vector3::LerpUnclamped(from, to, b)))
                    high = b;
                else
                    low = a;
            }
            return SignedDistance(Vector3::LerpUnclamped(from, to, (low + high) * 0.5f));
        }
    };
    std::vector<Shape> shapes;
    for (int i = 0; i < 40; ++i) {
        GameObject* o = runtime.CreateGameObject("Shape");
        const int layer = i % 5 == 0 ? 3 : 0;
        o->SetLayer(layer);
        Transform& t = o->GetTransform();
        t.SetPosition(anywhere(6.0f));
        t.SetRotation(Quaternion::Euler(between(0, 360), between(0, 360), between(0, 360)));
        t.SetLocalScale({between(0.5f, 2.0f), between(0.5f, 2.0f), between(0.5f, 2.0f)});
        if (i % 4 == 3) {
            auto* sphere = o->AddComponent<SphereCollider>();
            sphere->SetRadius(between(0.2f, 1.2f));
            const Vector3 s = t.GetLossyScale();
            shapes.push_back({&t, {sphere->GetRadius() * std::max({s.x, s.y, s.z}), 0, 0}, layer});
        } else {
            auto* box = o->AddComponent<BoxCollider>();
            box->SetSize({between(0.04f, 2.5f), between(0.1f, 2.5f), between(0.1f, 2.5f)});  // some thin walls
            shapes.push_back({&t, Vector3::Scale(box->GetSize() * 0.5f, t.GetLossyScale()), layer});
        }
    }
    Physics::SyncTransforms();
    // A point on an edge or at a corner of a box, on the surface of a sphere.
    auto pointOn = [&](const Shape& shape) {
        if (shape.half.y == 0.0f) return shape.transform->GetPosition() + anywhere(1.0f).Normalized() * shape.half.x;
        Vector3 local(between(-1, 1), between(-1, 1), between(-1, 1));
        const int free = random.NextInt(4);  // 3: a corner
        for (int k = 0; k < 3; ++k)
            if (k != free) local[k] = local[k] < 0 ? -1.0f : 1.0f;
        return shape.transform->GetPosition() + shape.transform->GetRotation() * Vector3::Scale(local, shape.half);
    };
    const float offsets[] = {0.0f, 0.001f, 0.005f, 0.009f, 0.011f, 0.02f, 0.1f, 0.2f, 0.5f};
    const float band = 0.1f;  // twice the quick tests' own
    const int rays = 3000;
    int plain = 0, hits = 0;
    for (int i = 0; i < rays; ++i) {
        const Shape& aimed = shapes[static_cast<size_t>(random.NextInt(static_cast<int32_t>(shapes.size())))];
        const Vector3 near = pointOn(aimed) + anywhere(1.0f).Normalized() * offsets[random.NextInt(9)];
        Vector3 from = anywhere(9.0f), to = anywhere(9.0f);
        if (i % 4 == 0) to = near + (near - from);  // passing by the point, going on
        if (i % 4 == 1) to = near;                  // ending at it
        if (i % 4 == 2) from = near;                // starting at it
        const float length = (to - from).Magnitude();
        const int32_t mask = i % 7 == 0 ? LayerMask::FromLayer(3) : LayerMask::kDefaultRaycastLayers;
        bool clear = true, expected = false;
        for (const Shape& shape : shapes) {
            if (!(LayerMask::FromLayer(shape.layer) & mask)) continue;
            const Vector3 centre = shape.transform->GetPosition();
            const float along = std::clamp(Vector3::Dot(centre - from, to - from) / (length * length), 0.0f, 1.0f);
            if (Vector3::Distance(Vector3::LerpUnclamped(from, to, along), centre) > shape.Reach() + band) continue;
            if (shape.SignedDistance(from) < band) {  // starts in or at it
                clear = false;
                break;
            }
            if (shape.Least(from, to, 1.0f) > band) continue;                         // plainly missed
            if (shape.Least(from, to, 1.0f - 2.0f * band / length) < -band * 0.5f) {  // plainly crossed
                expected = true;
                continue;
            }
            clear = false;
            break;
        }
        if (!clear) continue;
        ++plain;
        hits += expected ? 1 : 0;
        SCOPED_TRACE(i);
        EXPECT_EQ(Physics::RaycastAny(Ray(from, to - from), length, mask), expected);
    }
    EXPECT_GT(plain, rays / 3);  // most rays are aimed at an edge case: a third must still be plain
    EXPECT_GT(hits, plain / 5);  // and the plain rays do meet the shapes
    EXPECT_LT(hits, plain * 4 / 5);
}

TEST(PhysicsWithoutColliders, HitsNothing) {
    Runtime runtime;
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, Vector3::Forward), hit));
    std::array<RaycastHit, 4> hits;
    EXPECT_EQ(Physics::RaycastNonAlloc(Ray({0, 0, 0}, Vector3::Forward), hits), 0);
    EXPECT_FALSE(Physics::RaycastAny(Ray({0, 0, 0}, Vector3::Forward)));
}

}  // namespace
}  // namespace engine
