/*
 * Runs a carrier's swarm through release, formation and recall in a test world with the shipped
 * drone template. Carrier() comes first in each test: it sets the fixture's host, which Member()
 * and PointOf() read without a check. The tests then put an instruction on the carrier's runner
 * and let frames pass, or call the swarm member directly where only its sums matter. Drones are
 * addressed by their position in the host's list, which shifts when one is lost. Expected times
 * and strokes rest on the release's default timings, which the tests leave alone.
 */
#include "game/combat/npc/NonPlayerShipSwarmInstructions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/math/SharedRandom.h"
#include "game/combat/npc/SwarmHostController.h"
#include "game/combat/npc/SwarmMember.h"
#include "game/combat/npc/testing/NonPlayerShipTestWorld.h"
#include "game/flight/motion/NonDirectionalShipMotionController.h"

namespace {

using engine::Vector3;
using npc_test::Fighter;

// A carrier (a test fighter with a host) and the shipped drone on each of its docking points.
class Swarms : public ::testing::Test {
protected:
    Swarms() {
        // A fixed seed makes whatever is drawn from the shared generator repeat from run to run.
        engine::SharedRandom::InitState(3);
        world.runtime.SetContent(&content);
    }
    SwarmHostController& Carrier(int points) {
        Fighter& f = world.AddFighter({0.0f, 0.0f, 400.0f});
        f.usePlaylist = false;
        carrier = &f;
        host = f.object->AddComponent<SwarmHostController>();
        for (int i = 0; i < points; ++i) {
            engine::GameObject* point = world.runtime.CreateGameObject("Point", nullptr, f.object);
            // Point i sits at x = 3i, so four points lie at 0, 3, 6 and 9 and no two drones share
            // a place.
            point->GetTransform().SetLocalPosition({3.0f * static_cast<float>(i), 2.0f, 0.0f});
            host->m_swarmLocators.emplace_back(&point->GetTransform());
        }
        host->m_dronePrefab = content.Load<engine::Template>("templates/space/ships/SwarmDrone.json");
        host->m_softCollider = f.soft;
        host->m_targetIdentifier = f.record;
        // The host's fields must be set before this step, since its Start builds the drones from
        // them and builds none without a template. A step of zero length does it without using up
        // any time.
        world.runtime.Step(0.0);  // the host builds its drones
        return *host;
    }
    // The host drops lost drones before it hands out the list, so `k` counts survivors: after the
    // second of four is lost, Member(1) is the former third. `k` must be below the list's size.
    SwarmMember* Member(size_t k) const { return host->GetAllSwarmMembers()[k]->GetComponent<SwarmMember>(); }
    // The docking point a drone sits on, by number; -1 off every point.
    int PointOf(const engine::GameObject& drone) const {
        for (size_t i = 0; i < host->m_swarmLocators.size(); ++i)
            if (drone.GetTransform().GetParent() == host->m_swarmLocators[i].Get()) return static_cast<int>(i);
        return -1;
    }
    void Frames(float seconds) {
        // Adding a half rounds to the nearest whole frame; plain truncation could lose one when
        // the quotient falls just under a whole number.
        for (int i = 0; i < static_cast<int>(seconds / npc_test::kDt + 0.5f); ++i) {
            world.runtime.GetTime().deltaTime = npc_test::kDt;
            world.Frame();
        }
    }

    // Declared before the world and so destroyed after it, which keeps the pointer given to the
    // runtime valid for as long as the world lives.
    engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};
    npc_test::World world;
    Fighter* carrier = nullptr;
    SwarmHostController* host = nullptr;
};

TEST_F(Swarms, TheReleaseBobsTheDronesOutOfStepForFourSecondsThenSlidesThemAllOutOverFourAndLetsThemGo) {
    SwarmHostController& h = Carrier(4);
    ASSERT_EQ(h.GetAllSwarmMembers().size(), 4u);
    auto* release = carrier->object->AddComponent<NonPlayerShipInstructionReleaseSwarm>();
    release->m_ship = carrier->ship;
    release->m_swarmHost = &h;
    release->m_alignDistance = 300.0f;
    release->m_targetIdentifier = carrier->finder;
    carrier->finder->See(world.playerRecord);
    carrier->runner->QueueAction(release->AsQueued(), true);

    // Within the first four seconds the strokes differ from drone to drone, none at full.
    Frames(2.0f);
    std::set<int> distinct;
    for (size_t k = 0; k < 4; ++k) {
        const float stroke = release->StrokeOf(static_cast<int>(k));
        EXPECT_LE(stroke, 0.5f + 1e-4f) << "half the ramp at 2 s";
        // Strokes are compared in whole thousandths, so that rounding noise does not pass for
        // drones out of step.
        distinct.insert(static_cast<int>(std::lround(stroke * 1000.0f)));
    }
    EXPECT_GT(distinct.size(), 1u) << "out of step";
    // Losing the target runs the clock back.
    const float before = release->m_t;
    carrier->finder->Lose();
    Frames(1.0f);
    EXPECT_NEAR(release->m_t, before - 1.0f, 0.05f);
    carrier->finder->See(world.playerRecord);
    // The clock has gone from about 2 s down to 1 and is now back at 2, so the next four seconds
    // bring it to 6, two of the four seconds into the slide.
    Frames(1.0f);
    // Past four seconds every drone slides towards the full stroke, reached at eight.
    Frames(4.0f);
    for (int k = 0; k < 4; ++k) EXPECT_GE(release->StrokeOf(k), 0.5f - 0.02f) << "half way at 6 s, drone " << k;
    // This brings the clock to about 7.9 s, just short of the default m_time of 8, so the release
    // must still be running. A linear slide from nought would stand at 3.9 / 4 = 0.975, inside the
    // tolerance of 0.03.
    Frames(1.9f);
    ASSERT_EQ(carrier->Head(), release);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(release->StrokeOf(k), 1.0f, 0.03f) << k;
    const auto* held = Member(0)->GetMovementController();
    EXPECT_FALSE(held->GetParentedModeDelta() > 3.5f + 0.5f);
    // From 7.9 to about 8.2 s: past the end, so the release finishes and leaves the queue empty.
    Frames(0.3f);
    EXPECT_EQ(carrier->Head(), nullptr);
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_TRUE(Member(k)->IsReleased());
        EXPECT_FALSE(Member(k)->GetMovementController()->IsParented());
    }
}

TEST_F(Swarms, TheFormationIsAFlatDiamondAtRightAnglesToItsOffsetEvenStraightUp) {
    SwarmHostController& h = Carrier(1);
    SwarmMember& m = *Member(0);
    (void)h;
    // Straight up is the awkward case, as a cross product with the up axis vanishes there; the
    // last offset lies along no axis.
    for (const Vector3 offset : {Vector3{0, 100, 0}, Vector3{0, 0, 100}, Vector3{-100, -100, 0}}) {
        SCOPED_TRACE(offset.y);
        SwarmMember::SwarmFormationInfo info;
        info.m_swarmOffset = offset;
        const Vector3 n = offset.Normalized();
        std::set<std::pair<int, int>> places;
        for (int i = 0; i < SwarmMember::c_formationPlaces; ++i) {
            const Vector3 p = m.GetOffsetFromSwarmInfo(info, i, 10.0f);
            const Vector3 across = p - offset;
            EXPECT_NEAR(Vector3::Dot(across, n), 0.0f, 1e-3f) << "in the plane at right angles, place " << i;
            // Spaced by the spacing when the offset lies along an axis (the cross products are
            // then of unit length).
            const float expected =
                10.0f * std::hypot(m.m_rowIndex[static_cast<size_t>(i)], m.m_columnIndex[static_cast<size_t>(i)]);
            // Picks the first two offsets. The slanted one is held only to the plane and to ten
            // separate places.
            if (offset.x == 0.0f) {
                EXPECT_NEAR(across.Magnitude(), expected, 1e-3f) << i;
            }
            // Each place becomes a pair of whole numbers: x in tenths, then y and z folded
            // together with z weighing a hundred times more. Two places could be confused only if
            // y moved by 100 for each 1 that z moved back.
            places.insert(
                {static_cast<int>(std::lround(p.x * 10)), static_cast<int>(std::lround(p.y * 10 + p.z * 1000))});
        }
        EXPECT_EQ(places.size(), 10u) << "ten different places";
    }
    // A wing larger than ten shares the last place rather than reading past the tables.
    SwarmMember::SwarmFormationInfo info;
    info.m_swarmOffset = {0, 0, 100};
    EXPECT_TRUE(Vector3::ApproximatelyEqual(m.GetOffsetFromSwarmInfo(info, 12, 10.0f),
                                            m.GetOffsetFromSwarmInfo(info, 9, 10.0f)));
}

TEST_F(Swarms, TheRecallWaitsForEveryDroneAndSurvivorsCloseUpThenRegenerationFillsTheLastPoint) {
    SwarmHostController& h = Carrier(4);
    auto* recall = carrier->object->AddComponent<NonPlayerShipInstructionRecallSwarm>();
    recall->m_ship = carrier->ship;
    recall->m_swarmHost = &h;
    recall->m_regenerateOnRecalled = true;
    // Copied out, because the list entry itself goes when the drone does.
    const engine::Handle<engine::GameObject> second = h.GetAllSwarmMembers()[1];
    for (size_t k = 0; k < 4; ++k) Member(k)->SetReleased({});
    // One lost while out.
    world.runtime.Destroy(second.Get());
    world.Frame();
    // Of drones 0, 1, 2 and 3 the list now holds 0, 2 and 3, so former drone 2 is at position 1
    // and will rejoin at point 1 instead of its old one.
    ASSERT_EQ(h.GetAllSwarmMembers().size(), 3u);

    carrier->runner->QueueAction(recall->AsQueued(), true);
    Frames(1.0f);
    EXPECT_TRUE(h.IsRecalling());
    EXPECT_EQ(carrier->Head(), recall) << "released drones keep it waiting";
    for (size_t k = 0; k < 3; ++k) {
        SwarmMember* m = Member(k);
        if (k < 2) {
            m->Rejoin(*h.GetReJoinTransformFor(*m));
            // Left 0.3 off its point, the drone is docked but has still to settle.
            m->GetGameObject().GetTransform().SetLocalPosition({0.0f, 0.3f, 0.0f});
        }
    }
    Frames(1.0f);
    EXPECT_EQ(carrier->Head(), recall) << "the third is still out";
    Member(2)->Rejoin(*h.GetReJoinTransformFor(*Member(2)));
    Frames(1.0f);
    EXPECT_EQ(carrier->Head(), nullptr);
    EXPECT_FALSE(h.IsRecalling());
    // A reference to the host's own list, which follows later changes; that is why the loop below
    // that destroys the drones walks a copy.
    const auto& drones = h.GetAllSwarmMembers();
    ASSERT_EQ(drones.size(), 4u) << "the lost one rebuilt";
    for (size_t k = 0; k < 4; ++k)
        EXPECT_EQ(PointOf(*drones[k]), static_cast<int>(k)) << "survivors on 0..2, the new one on 3";
    EXPECT_FALSE(drones[3]->GetComponent<SwarmMember>()->IsReleased());

    // With no drones at all the recall is done on its first tick.
    for (const auto& d : std::vector<engine::Handle<engine::GameObject>>(drones)) world.runtime.Destroy(d.Get());
    world.Frame();
    recall->m_regenerateOnRecalled = false;
    carrier->runner->QueueAction(recall->AsQueued(), true);
    world.Frame();
    EXPECT_EQ(carrier->Head(), nullptr);
}

TEST_F(Swarms, ACarrierWithMoreDockingPointsThanTheFormationHasPlacesBuildsTenAndSaysSo) {
    // The capture must exist before Carrier(), which is where the drones are built and the error
    // is logged.
    engine::LogCapture log;
    SwarmHostController& h = Carrier(11);
    EXPECT_EQ(h.GetAllSwarmMembers().size(), 10u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

}  // namespace
