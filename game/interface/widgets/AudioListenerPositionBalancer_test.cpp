#include "game/interface/widgets/AudioListenerPositionBalancer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Quaternion.h"
#include "game/interface/mission/AwayTeamModeState.h"
#include "game/interface/testing/MissionSeamFakes.h"
#include "game/interface/testing/TrackingTestWorld.h"

namespace {

using tracking_test::Near;

// A listener following a camera rig, over the ship at (5, 0, 0): inside 50 units the listener
// moves out along the linear curve to at most 20 units; the away team's band maps camera heights
// 10..30 to listener heights 2..6.
class AudioListenerPositionBalancerTest : public tracking_test::TrackingTestWorld {
protected:
    AudioListenerPositionBalancerTest() {
        m_previousQuery = AwayTeamModeState::SetQuery([] { return s_awayTeamOut; });
        s_awayTeamOut = false;
        missionHub.shipSystems = runtime.CreateGameObject("ShipSystems");
        missionHub.shipSystems->GetTransform().SetPosition({5, 0, 0});
        camera = &MakeObject("CameraRig");
        settings.distanceCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
        settings.maxDistanceIn = 50.0f;
        settings.maxDistanceOut = 20.0f;
        settings.awayTeamListenerHeightMin = 2.0f;
        settings.awayTeamListenerHeightMax = 6.0f;
        settings.awayTeamListenerHeightMinIn = 10.0f;
        settings.awayTeamListenerHeightMaxIn = 30.0f;
        balancer = runtime.CreateGameObject("AudioListener")->AddComponent<AudioListenerPositionBalancer>();
        balancer->SetUp(camera, settings);
    }
    ~AudioListenerPositionBalancerTest() override { AwayTeamModeState::SetQuery(m_previousQuery); }

    engine::Vector3 Listener() const { return balancer->GetTransform().GetPosition(); }

    static inline bool s_awayTeamOut = false;
    mission_fakes::FakeHub missionHub;
    engine::Transform* camera = nullptr;
    AudioListenerPositionBalancer::Settings settings;
    AudioListenerPositionBalancer* balancer = nullptr;

private:
    AwayTeamModeState::Query m_previousQuery = nullptr;
};

TEST_F(AudioListenerPositionBalancerTest, AboardTheListenerSitsOutFromTheShipTowardsTheCamera) {
    struct Case {
        engine::Vector3 camera;
        engine::Vector3 listener;
    };
    const std::vector<Case> cases{
        {{5, 0, 0}, {5, 0, 0}},          // camera on the ship: the listener stays on the ship
        {{5, 30, -40}, {5, 12, -16}},    // 50 away: curve(1) = 1, and 20 out
        {{5, 15, -20}, {5, 6, -8}},      // 25 away: curve(0.5) x 20 = 10 out
        {{5, 0, 500}, {5, 0, 20}},       // beyond the inner distance: clamped to the end of the curve
        {{5.000001f, 0, 0}, {5, 0, 0}},  // within 0.00001 of the ship: no direction
    };
    for (const Case& c : cases) {
        camera->SetPosition(c.camera);
        Step();
        EXPECT_TRUE(Near(Listener(), c.listener)) << c.camera.x << ", " << c.camera.y << ", " << c.camera.z;
    }
}

TEST_F(AudioListenerPositionBalancerTest, TheCurveShapesTheDistanceOut) {
    settings.distanceCurve = engine::AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}});  // eased
    balancer->SetUp(camera, settings);
    camera->SetPosition({5, 0, 12.5f});  // a quarter of the way in: 0.15625 x 20
    Step();
    EXPECT_TRUE(Near(Listener(), {5, 0, 3.125f}));
}

TEST_F(AudioListenerPositionBalancerTest, TheListenerAlwaysTakesTheCameraRotation) {
    camera->SetEulerAngles({30, 60, 0});
    Step();
    EXPECT_TRUE(engine::Quaternion::ApproximatelyEqual(balancer->GetTransform().GetRotation(), camera->GetRotation()));
    missionHub.shipSystems = nullptr;  // no ship to place against
    const engine::Vector3 before = Listener();
    camera->SetPosition({100, 100, 100});
    camera->SetEulerAngles({0, 10, 0});
    Step();
    EXPECT_TRUE(Near(Listener(), before));
    EXPECT_TRUE(engine::Quaternion::ApproximatelyEqual(balancer->GetTransform().GetRotation(), camera->GetRotation()));
}

TEST_F(AudioListenerPositionBalancerTest, WithTheAwayTeamOutTheListenerSitsOnTheViewLineAtTheBandedHeight) {
    s_awayTeamOut = true;
    camera->SetEulerAngles({45, 0, 0});  // looking down at 45 degrees, towards +z
    struct Case {
        float cameraHeight;
        float listenerHeight;
    };
    for (const Case c : {Case{20, 4}, Case{5, 2}, Case{10, 2}, Case{30, 6}, Case{80, 6}, Case{2, 2}}) {
        camera->SetPosition({1, c.cameraHeight, -3});
        Step();
        const float along = c.cameraHeight - c.listenerHeight;  // at 45 degrees as far forward as down
        EXPECT_TRUE(Near(Listener(), {1, c.listenerHeight, -3 + along})) << c.cameraHeight;
    }
}

TEST_F(AudioListenerPositionBalancerTest, AwayTeamEdgeCasesOfTheBandAndALevelView) {
    s_awayTeamOut = true;
    settings.awayTeamListenerHeightMaxIn = settings.awayTeamListenerHeightMinIn;  // an empty band
    balancer->SetUp(camera, settings);
    camera->SetEulerAngles({45, 0, 0});
    camera->SetPosition({0, 20, 0});
    Step();
    EXPECT_TRUE(Near(Listener(), {0, 2, 18})) << "an empty band places at the lower height";

    camera->SetEulerAngles({0, 90, 0});  // level: the view line never reaches the height
    camera->SetPosition({50, 20, 50});
    Step();
    EXPECT_TRUE(Near(Listener(), {0, 2, 18}));
    EXPECT_TRUE(engine::Quaternion::ApproximatelyEqual(balancer->GetTransform().GetRotation(), camera->GetRotation()));

    // Looking up from below the band still meets the listener height ahead.
    camera->SetEulerAngles({-45, 0, 0});
    camera->SetPosition({0, 0, 0});
    Step();
    EXPECT_TRUE(Near(Listener(), {0, 2, 2}));
}

TEST_F(AudioListenerPositionBalancerTest, AZeroInnerDistanceGivesTheFullDistanceOut) {
    settings.maxDistanceIn = 0.0f;
    balancer->SetUp(camera, settings);
    camera->SetPosition({5, 0, 0});
    Step();
    EXPECT_TRUE(Near(Listener(), {5, 0, 0})) << "no NaN with the camera on the ship";
    camera->SetPosition({5, 0, 1});
    Step();
    EXPECT_TRUE(Near(Listener(), {5, 0, 20}));
}

}  // namespace
