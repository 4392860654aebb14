#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/content/ContentLibrary.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/flight/navigation/NavigationObject.h"
#include "game/flight/testing/FlightTestWorld.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using flight_test::FlightWorld;

struct Range {
    float nearest = 1e9f;
    float farthest = 0.0f;
    void See(float d) {
        nearest = std::min(nearest, d);
        farthest = std::max(farthest, d);
    }
};

class Orbited : public NavigationObject {
public:
    void StartNavigateUsing(ShipSystems&) override {}
};

// Each goal flown for a minute from a start that needs turning and travel. Fly-towards loiters
// within its turning circle of the point; the orbit keeps circling the band, wandering past its
// edges by less than a turn's overshoot at full speed.
TEST(PlayerShipSteering, FlyTowardsAndTheOrbitKeepTheShipWithinTheirBandOfThePoint) {
    const Vector3 point{0, 0, 0};
    struct GoalCase {
        const char* name;
        bool orbit;
        Vector3 start;
        float min, max;  // the band asked for
        float margin;    // what a full-speed turn overshoots it by
    };
    const GoalCase cases[] = {
        {"fly towards", false, {300, 0, -200}, 0.0f, 60.0f, 60.0f},
        {"orbit", true, {0, 0, -600}, 200.0f, 300.0f, 60.0f},
    };
    for (const GoalCase& c : cases) {
        FlightWorld world(c.start);
        world.SeatPilot();
        world.model->GetTransform().SetRotation(Quaternion::LookRotation(Vector3::Right));
        world.runtime.BeginCreationBatch();
        Orbited* gate = world.runtime.CreateGameObject("Gate")->AddComponent<Orbited>();
        world.runtime.EndCreationBatch();
        Range settled;
        for (int step = 0; step < 30 * 60; ++step) {
            if (c.orbit) {
                world.flight->AimTowardsOrbit(point, c.min, c.max, gate, false, Vector3::Zero, false);
            } else {
                world.flight->FlyTowards(point);
            }
            world.batch->Tick();
            if (step >= 30 * 30) settled.See(Vector3::Distance(world.Position(), point));
        }
        EXPECT_GE(settled.nearest, c.min - c.margin) << c.name;
        EXPECT_LE(settled.farthest, c.max + c.margin) << c.name;
        EXPECT_EQ(gate->IsBeingOrbited(), c.orbit) << c.name;
    }
}

// Flying a direction through a point: hardly any thrust until lined up, then a pass close by it,
// slowed on the way in.
TEST(PlayerShipSteering, BrakeNearTurnsFirstThenPassesThePointSlowed) {
    FlightWorld world({0, 0, -400});
    world.SeatPilot();
    world.model->GetTransform().SetRotation(Quaternion::LookRotation(Vector3::Back));
    world.flight->FlyDirectionBrakeNear(Vector3::Forward, {});
    EXPECT_EQ(world.model->GetShipInfo().m_currentVelocity, Vector3::Zero) << "facing away: (0.0)^16 of max";
    float nearest = 1e9f, speedThere = 0.0f, topSpeed = 0.0f;
    for (int step = 0; step < 30 * 20; ++step) {
        world.flight->FlyDirectionBrakeNear(Vector3::Forward, {});
        world.batch->Tick();
        const float d = world.Position().Magnitude();
        topSpeed = std::max(topSpeed, world.Speed());
        if (d < nearest) {
            nearest = d;
            speedThere = world.Speed();
        }
    }
    EXPECT_LT(nearest, 20.0f);  // the half-turn swings it aside a little
    EXPECT_GT(topSpeed, 90.0f);
    EXPECT_LT(speedThere, 0.7f * topSpeed);
}

TEST(PlayerShipSteering, WithoutAPilotTheGoalsDoNotSteer) {
    FlightWorld world({0, 0, -300});
    for (int step = 0; step < 30; ++step) {
        world.flight->FlyTowards({});
        world.flight->FlyDirectionBrakeNear(Vector3::Forward, {});
        world.flight->AimTowardsOrbit({}, 200, 300, nullptr, false, Vector3::Zero, false);
        world.batch->Tick();
    }
    EXPECT_EQ(world.Speed(), 0.0f);
    EXPECT_EQ(world.Position(), (Vector3{0, 0, -300}));
}

TEST(PlayerShipSteering, AlignMatchesTheTargetAtTheToleranceAndFliesTowardsItBeyondTheNearDistance) {
    FlightWorld world;
    world.SeatPilot();
    const Vector3 targetVelocity{0, 0, 20};
    // Level with the target at the tolerance distance: the wanted speed is the target's.
    world.model->GetShipInfo().m_currentVelocity = Vector3::Forward * 60.0f;
    world.batch->Tick();
    const float before = world.Speed();
    world.flight->DoAlign({50, 0, 0}, targetVelocity, 50.0f, 50.0f, Vector3::Forward);
    EXPECT_LT(world.model->GetShipInfo().m_currentVelocity.Magnitude(), before);

    // Far off: exactly the fly-towards of the target.
    FlightWorld a({0, 0, -500}), b({0, 0, -500});
    a.SeatPilot();
    b.SeatPilot();
    a.flight->DoAlign({}, targetVelocity, 20.0f, 100.0f, Vector3::Forward);
    b.flight->FlyTowards({});
    EXPECT_EQ(a.model->GetShipInfo().m_currentVelocity, b.model->GetShipInfo().m_currentVelocity);
    EXPECT_EQ(a.model->GetShipInfo().m_currentAngularVelocity, b.model->GetShipInfo().m_currentAngularVelocity);
}

class EvasiveProbes : public ::testing::Test {
protected:
    EvasiveProbes() : content(VELTRANIX_CONTENT_DIR) { world.runtime.SetContent(&content); }
    ~EvasiveProbes() override { world.runtime.SetContent(nullptr); }

    void Block(const Vector3& at) {
        engine::GameObject* o = world.runtime.CreateGameObject("Rock");
        o->SetLayer(engine::LayerMask::NameToLayer("CollisionBasedDamage"));
        o->GetTransform().SetPosition(at);
        o->AddComponent<engine::BoxCollider>()->SetSize({10, 10, 60});
        engine::Physics::SyncTransforms();
    }

    FlightWorld world;
    engine::ContentLibrary content;
};

// A rock beside one side probe (and clear of the forward one) pushes the strafe toward that side's
// full 4; rocks on both sides hold it at 0, as does a clear sky with the weave at its middle.
TEST_F(EvasiveProbes, TheStrafeSettlesTowardTheSideOfASingleProbeHit) {
    struct ProbeCase {
        const char* name;
        std::vector<Vector3> rocks;
        float strafe;
    };
    const ProbeCase cases[] = {
        {"clear", {}, 0.0f},
        {"right", {{52, 0, 40}}, 4.0f},
        {"left", {{-52, 0, 40}}, -4.0f},
        {"both", {{52, 0, 40}, {-52, 0, 40}}, 0.0f},
    };
    float lane = 0.0f;
    for (const ProbeCase& c : cases) {
        lane += 1000.0f;
        const Vector3 origin{lane, 0, 0};
        for (const Vector3& r : c.rocks) Block(origin + r);
        world.model->GetTransform().SetPosition(origin);
        world.model->GetTransform().SetRotation(Quaternion::Identity);
        float strafe = 99.0f;
        for (int step = 0; step < 90; ++step) {
            world.flight->DoEvasive(1.0f, 0.0f);
            strafe = world.model->GetShipInfo().m_strafeSpeed;
            world.model->GetShipInfo().m_strafeSpeed = 0.0f;
        }
        EXPECT_NEAR(strafe, c.strafe, 0.01f) << c.name;
        // Nothing within 100 ahead: full thrust.
        EXPECT_GT(world.model->GetShipInfo().m_currentVelocity.Magnitude(), 0.0f) << c.name;
        world.model->GetShipInfo().m_currentVelocity = Vector3::Zero;
        // The push carries over between manoeuvres: let it settle back in open space.
        world.model->GetTransform().SetPosition({-100000, 0, 0});
        for (int step = 0; step < 300; ++step) world.flight->DoEvasive(1.0f, 0.0f);
        world.model->GetShipInfo().m_currentVelocity = Vector3::Zero;
    }
}

}  // namespace
