/*
 * Drives a ShipCameraController through mode changes, toggles, zoom steps and pans with counting
 * cameras in a bare engine runtime, and tests the pinch handling of its base class. One fixture
 * names the cameras and the ship while the controller's object is inactive; the other lets it wake
 * first and names the cameras afterwards. In both, the camera array is indexed by the mode's enum
 * value, so a cast finds the expected camera. The tests run no frame, so they check the immediate
 * effect of each call. The pinch tests need no runtime: they feed finger positions to a recorder
 * that keeps the zoom steps.
 */
#include "game/frontend/camera/ShipCameraController.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/VirtualCamera.h"
#include "game/flight/PlayerShipMotionControl.h"

namespace {

using Mode = ShipCameraController::CameraMode;

// Counts the times it was asked to take over the player's view.
class CountingShipCamera : public ShipCamera {
public:
    void InheritPosition() override { ++inherited; }
    int inherited = 0;
};

class ShipCameraControllerTest : public ::testing::Test {
protected:
    ShipCameraControllerTest() {
        ship = runtime.CreateGameObject("Ship")->AddComponent<PlayerShipMotionControl>();
        engine::GameObject* root = runtime.CreateGameObject("ShipCameras");
        root->SetActive(false);  // wired before it wakes
        controller = root->AddComponent<ShipCameraController>();
        controller->m_playerShip = &ship->GetGameObject();
        // The index must equal the mode's enum value: 0 and 1 are the interior views, 2 the landed
        // one, 3 to 6 the orbits, 7 to 9 tagging, hyperjump and wormhole. The assignments below
        // follow that order, and the tests rely on it when they cast a mode to find its camera.
        for (int i = 0; i < ShipCameraController::c_modeCount; ++i)
            cameras[i] = runtime.CreateGameObject("Mode" + std::to_string(i))->AddComponent<CountingShipCamera>();
        controller->m_interiorCamera = cameras[0];
        controller->m_interiorCameraCloseUp = cameras[1];
        controller->m_exteriorCameraLanded = cameras[2];
        for (int i = 0; i < 4; ++i) controller->m_exteriorCameraOrbit[i] = cameras[3 + i];
        controller->m_targetingModeCamera = cameras[7];
        controller->m_hyperJumpCamera = cameras[8];
        controller->m_wormholeCamera = cameras[9];
        root->SetActive(true);
    }
    // Writes the flight state straight into the ship's component, with no flight simulated. The
    // next toggle or zoom already sees it, since the tests run no update in between.
    void Fly(CurrentShipState state) { ship->m_currentShipState = state; }
    int ActiveCount() const {
        int n = 0;
        for (const CountingShipCamera* c : cameras) n += c->GetGameObject().IsActiveInHierarchy() ? 1 : 0;
        return n;
    }

    // Declared first so that it is built before the pointers below are filled and destroyed after
    // them; the objects they point to are created through it.
    engine::Runtime runtime;
    PlayerShipMotionControl* ship = nullptr;
    ShipCameraController* controller = nullptr;
    std::array<CountingShipCamera*, ShipCameraController::c_modeCount> cameras{};
};

TEST_F(ShipCameraControllerTest, ItStartsInsideWithExactlyOneCameraLiveAfterEveryModeChange) {
    EXPECT_EQ(controller->GetMode(), Mode::Interior);
    EXPECT_EQ(ActiveCount(), 1);
    // Counting down makes each pass a real change: the controller starts in mode 0, so the first
    // pass jumps to 9 and the last one comes back to 0.
    for (int i = ShipCameraController::c_modeCount - 1; i >= 0; --i) {
        controller->SetCameraMode(static_cast<Mode>(i));
        EXPECT_EQ(ActiveCount(), 1) << i;
        EXPECT_TRUE(cameras[i]->GetGameObject().IsActiveInHierarchy()) << i;
        EXPECT_EQ(controller->GetCurrentCamera(), cameras[i]);
        // Modes 7 to 9 are neither interior nor exterior, so the two queries are not opposites of
        // each other and both must be false there.
        EXPECT_EQ(controller->IsInterior(), i <= 1) << i;
        EXPECT_EQ(controller->IsExterior(), i >= 2 && i <= 6) << i;
    }
}

TEST_F(ShipCameraControllerTest, TheToggleReturnsToTheOrbitLeftUnlessAModeWasSetInBetween) {
    Fly(CurrentShipState::NormalFlight);
    controller->SetCameraMode(Mode::Exterior03);
    // Toggling out of Exterior03 remembers it and goes to Interior, so the second toggle has an
    // orbit to return to.
    controller->ToggleInternalExternal();
    EXPECT_EQ(controller->GetMode(), Mode::Interior);
    controller->ToggleInternalExternal();
    EXPECT_EQ(controller->GetMode(), Mode::Exterior03);

    controller->ToggleInternalExternal();
    // The controller is already in Interior here, with Exterior03 remembered. Passing through the
    // close-up makes both calls real mode changes, and they put the remembered orbit back to its
    // default, Exterior02.
    controller->SetCameraMode(Mode::InteriorCloseUp);
    controller->SetCameraMode(Mode::Interior);
    controller->ToggleInternalExternal();
    EXPECT_EQ(controller->GetMode(), Mode::Exterior02) << "an explicit mode change forgets the orbit";

    // The close-up and the landed view are not orbits to return to.
    controller->SetCameraMode(Mode::InteriorCloseUp);
    // From the close-up the toggle goes to the plain interior first, not outside, and must not
    // store the close-up as the view to return to.
    controller->ToggleInternalExternal();
    EXPECT_EQ(controller->GetMode(), Mode::Interior);
    EXPECT_EQ(controller->GetLastToggleMode(), Mode::Exterior02);

    // Tagging, hyperjump and wormhole views ignore the toggle.
    for (const Mode m : {Mode::TaggingMode, Mode::Hyperjump, Mode::Wormhole}) {
        controller->SetCameraMode(m);
        controller->ToggleInternalExternal();
        EXPECT_EQ(controller->GetMode(), m);
    }
}

// Two ways lead out of the interior and they differ in flight: zooming out enters the chain at
// Exterior01, while the toggle goes back to the remembered orbit. While the ship is landed, taking
// off or landing, both give the landed view.
TEST_F(ShipCameraControllerTest, InsideTheToggleAndTheZoomOutPickTheExteriorByTheShipState) {
    struct Case {
        CurrentShipState state;
        Mode exterior;
    };
    for (const Case c :
         {Case{CurrentShipState::Landed, Mode::ExteriorLanded}, Case{CurrentShipState::TakingOff, Mode::ExteriorLanded},
          Case{CurrentShipState::Landing, Mode::ExteriorLanded}, Case{CurrentShipState::NormalFlight, Mode::Exterior01},
          Case{CurrentShipState::EvasiveMan, Mode::Exterior01}, Case{CurrentShipState::Stealth, Mode::Exterior01}}) {
        Fly(c.state);
        controller->SetCameraMode(Mode::Interior);
        // A single small step is enough to leave these test cameras, so the zoom shows the chain's
        // choice at once.
        controller->SetZoom(-0.1f);
        EXPECT_EQ(controller->GetMode(), c.exterior) << static_cast<int>(c.state);

        // The toggle: landed whatever the remembered orbit; flying, the remembered orbit.
        controller->SetCameraMode(Mode::Exterior04);
        // The first toggle goes inside and remembers Exterior04, the second goes out again. In
        // NormalFlight that ends in Exterior04; in Landed the ship state overrides the memory and
        // it ends in ExteriorLanded.
        controller->ToggleInternalExternal();
        controller->ToggleInternalExternal();
        EXPECT_EQ(controller->GetMode(), c.exterior == Mode::ExteriorLanded ? Mode::ExteriorLanded : Mode::Exterior04)
            << static_cast<int>(c.state);
    }
}

// A positive delta moves inwards and a negative one outwards. The ends of the chain hold: the
// close-up on zooming in, Exterior04 and the landed view on zooming out. A zero delta changes
// nothing, and tagging is not part of the chain. The step out of Interior depends on the ship
// state and is covered by the test above.
TEST_F(ShipCameraControllerTest, TheZoomChainStepsThroughTheCameras) {
    Fly(CurrentShipState::NormalFlight);
    struct Case {
        Mode from;
        float delta;
        Mode to;
    };
    for (const Case c :
         {Case{Mode::InteriorCloseUp, 0.1f, Mode::InteriorCloseUp}, Case{Mode::InteriorCloseUp, -0.1f, Mode::Interior},
          Case{Mode::Interior, 0.1f, Mode::InteriorCloseUp}, Case{Mode::ExteriorLanded, 0.1f, Mode::Interior},
          Case{Mode::ExteriorLanded, -0.1f, Mode::ExteriorLanded}, Case{Mode::Exterior01, 0.1f, Mode::Interior},
          Case{Mode::Exterior01, -0.1f, Mode::Exterior02}, Case{Mode::Exterior02, 0.1f, Mode::Exterior01},
          Case{Mode::Exterior02, -0.1f, Mode::Exterior03}, Case{Mode::Exterior03, 0.1f, Mode::Exterior02},
          Case{Mode::Exterior03, -0.1f, Mode::Exterior04}, Case{Mode::Exterior04, 0.1f, Mode::Exterior03},
          Case{Mode::Exterior04, -0.1f, Mode::Exterior04}, Case{Mode::Exterior02, 0.0f, Mode::Exterior02},
          Case{Mode::TaggingMode, 0.1f, Mode::TaggingMode}}) {
        controller->SetCameraMode(c.from);
        controller->SetZoom(c.delta);
        EXPECT_EQ(controller->GetMode(), c.to) << static_cast<int>(c.from) << " by " << c.delta;
    }
}

// Exterior01 takes over the view only when it is entered from another orbit, so coming from the
// interior or the landed view it starts from its own position. The other orbits and tagging take
// it over even when entered from the interior or landed view, as far as the tables here go; the
// interior, landed, hyperjump and wormhole views do not.
TEST_F(ShipCameraControllerTest, OnlyTheOuterOrbitsAndTaggingTakeOverTheView) {
    struct Case {
        Mode from, to;
        bool inherits;
    };
    for (const Case c :
         {Case{Mode::Exterior02, Mode::Exterior01, true}, Case{Mode::Exterior04, Mode::Exterior01, true},
          Case{Mode::Interior, Mode::Exterior01, false}, Case{Mode::ExteriorLanded, Mode::Exterior01, false},
          Case{Mode::Interior, Mode::Exterior02, true}, Case{Mode::Exterior01, Mode::Exterior04, true},
          Case{Mode::Exterior02, Mode::TaggingMode, true}, Case{Mode::Exterior02, Mode::Interior, false},
          Case{Mode::Interior, Mode::InteriorCloseUp, false}, Case{Mode::Interior, Mode::ExteriorLanded, false},
          Case{Mode::Exterior02, Mode::Hyperjump, false}, Case{Mode::Exterior02, Mode::Wormhole, false}}) {
        controller->SetCameraMode(c.from);
        CountingShipCamera* to = cameras[static_cast<int>(c.to)];
        // The counters run on through the whole table, and Exterior01 alone is the target of four
        // cases, so only the difference over this one switch is compared. It has to be read after
        // the switch to the starting mode.
        const int before = to->inherited;
        controller->SetCameraMode(c.to);
        EXPECT_EQ(to->inherited - before, c.inherits ? 1 : 0)
            << static_cast<int>(c.from) << " to " << static_cast<int>(c.to);
    }
}

TEST_F(ShipCameraControllerTest, PanGoesToTheLiveCameraAndTheRigAxesReadItExceptInTheCloseUp) {
    controller->SetCameraMode(Mode::Exterior02);
    controller->SetCameraInputAxis({3, -2});
    EXPECT_EQ(engine::CameraRigInput::GetAxis("Mouse X"), 3.0f);
    EXPECT_EQ(engine::CameraRigInput::GetAxis("Mouse Y"), -2.0f);
    // Only "Mouse X" reads the horizontal part; another name, even an unknown one, gets the
    // vertical part.
    EXPECT_EQ(engine::CameraRigInput::GetAxis("Anything"), -2.0f);
    controller->SetCameraMode(Mode::InteriorCloseUp);
    // No new pan was sent since (3, -2), so the zero comes from the mode alone.
    EXPECT_EQ(engine::CameraRigInput::GetAxis("Mouse X"), 0.0f);

    // The tutorial hears the last real movement, once.
    controller->SetCameraInputAxis({0.005f, 0.005f});
    EXPECT_EQ(controller->GetAndConsumeCachedMotion(), engine::Vector2(3, -2)) << "a negligible pan is not kept";
    EXPECT_EQ(controller->GetAndConsumeCachedMotion(), engine::Vector2(0, 0));
}

// Goes through the static accessor instead of the controller pointer, so it also proves that the
// live controller is the one answering mission control.
TEST_F(ShipCameraControllerTest, MissionControlSwitchesTheCameraThroughItsPresentationAsk) {
    controller->SetCameraMode(Mode::Exterior03);
    MissionPresentationServices& presentation = MissionPresentationServices::Get();
    EXPECT_EQ(presentation.GetShipCameraMode(), Mode::Exterior03);
    presentation.SetShipCameraMode(Mode::TaggingMode);
    EXPECT_EQ(controller->GetMode(), Mode::TaggingMode);
}

// Records the zoom steps a pinch turns into.
class ZoomRecorder : public CameraController {
public:
    void SetZoom(float delta) override { zooms.push_back(delta); }
    std::vector<float> zooms;
};

TEST(CameraControllerPinch, TheThresholdComesFromTheDisplayDpi) {
    struct Case {
        float dpi, sensitivity, threshold;
    };
    for (const Case c : {Case{200, 0.5f, 200 * (1 - 0.4995f)}, Case{0, 0.5f, 300 * (1 - 0.4995f)},
                         Case{-5, 1.0f, 300 * 0.001f}, Case{400, 2.0f, 400 * 0.001f}, Case{400, -1.0f, 400}}) {
        ZoomRecorder controller;
        controller.m_pinchSensitivity = c.sensitivity;
        controller.ComputePinchThreshold(c.dpi);
        EXPECT_NEAR(controller.GetPinchThreshold(), c.threshold, 1e-3f) << c.dpi << " " << c.sensitivity;
    }
}

TEST(CameraControllerPinch, ASpreadZoomsOneStepPerThresholdAndASmallOneNeverDoes) {
    ZoomRecorder controller;
    controller.m_pinchThreshold = 50.0f;
    const engine::Vector2 a{0, 0};
    // Fingers held 40 px further apart than where they landed, for a long time: no step.
    controller.HandlePinch(2, a, {100, 0}, false);
    for (int i = 0; i < 100; ++i) controller.HandlePinch(2, a, {140, 0}, false);
    EXPECT_TRUE(controller.zooms.empty());
    // Further: past the threshold from the base, one capped step, then the base moves on.
    controller.HandlePinch(2, a, {151, 0}, false);
    // Shows that the base moved with the step: from the old base of 100 this would be 60 px and a
    // second step. The same goes for the 90 below, which is only 10 px from the old base but more
    // than 50 px from the new one.
    controller.HandlePinch(2, a, {160, 0}, false);
    ASSERT_EQ(controller.zooms.size(), 1u);
    EXPECT_FLOAT_EQ(controller.zooms[0], 0.1f);
    controller.HandlePinch(2, a, {90, 0}, false);
    ASSERT_EQ(controller.zooms.size(), 2u);
    EXPECT_FLOAT_EQ(controller.zooms[1], -0.1f) << "closing the fingers zooms out";
    // A lifted finger or a popup ends the pinch: the next pair starts afresh.
    controller.HandlePinch(1, a, {}, false);
    EXPECT_EQ(controller.m_basePinchDist, 0.0f);
    // A base of zero means no pinch is under way, so 300 px becomes the new base and the jump from
    // 90 gives no step. The popup flag in the next call clears the base again.
    controller.HandlePinch(2, a, {300, 0}, false);
    controller.HandlePinch(2, a, {300, 0}, true);
    EXPECT_EQ(controller.m_basePinchDist, 0.0f);
    EXPECT_EQ(controller.zooms.size(), 2u);
}

// The controller woken before its cameras are named, as a scene may build it: modes switch
// exactly one camera on, with the inheritance rule, and the pan reaches the live camera.
class CountingPanCamera final : public ShipCamera {
public:
    void InheritPosition() override { ++inherited; }
    void OnPanInput(engine::Vector2 motion) override { lastPan = motion; }
    int inherited = 0;
    engine::Vector2 lastPan;
};

class ShipCameraControllerModesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* rig = runtime.CreateGameObject("CameraRig");
        // Listed in the order of the mode values, so slots[i] and cameras[i] both belong to mode
        // i. The handles are filled only here, after the controller was added to an active object.
        std::array<engine::Handle<ShipCamera>*, ShipCameraController::c_modeCount> slots{
            &controller->m_interiorCamera,         &controller->m_interiorCameraCloseUp,
            &controller->m_exteriorCameraLanded,   &controller->m_exteriorCameraOrbit[0],
            &controller->m_exteriorCameraOrbit[1], &controller->m_exteriorCameraOrbit[2],
            &controller->m_exteriorCameraOrbit[3], &controller->m_targetingModeCamera,
            &controller->m_hyperJumpCamera,        &controller->m_wormholeCamera};
        for (size_t i = 0; i < ShipCameraController::c_modeCount; ++i) {
            cameras[i] = runtime.CreateGameObject("Camera", nullptr, rig)->AddComponent<CountingPanCamera>();
            *slots[i] = cameras[i];
        }
    }
    int ActiveCount() const {
        int n = 0;
        for (CountingPanCamera* c : cameras) n += c->GetGameObject().GetActiveSelf();
        return n;
    }

    engine::Runtime runtime;
    // This initialiser uses runtime, so it must stay declared after it.
    ShipCameraController* controller = runtime.CreateGameObject("Ship")->AddComponent<ShipCameraController>();
    std::array<CountingPanCamera*, ShipCameraController::c_modeCount> cameras{};
};

TEST_F(ShipCameraControllerModesTest, ExactlyTheModesCameraIsActiveAndOrbitsInheritAsTheyShould) {
    struct Step {
        Mode mode;
        bool exterior, interior, inherits;
    };
    // The order matters, because whether a camera inherits depends on the step before: Exterior01
    // does not after Interior but does after Exterior03. The first step asks for the mode the
    // controller already starts in, and must still leave exactly one of the newly named cameras
    // active.
    const Step steps[] = {
        {Mode::Interior, false, true, false},        {Mode::Exterior01, true, false, false},
        {Mode::Exterior03, true, false, true},       {Mode::Exterior01, true, false, true},
        {Mode::ExteriorLanded, true, false, false},  {Mode::TaggingMode, false, false, true},
        {Mode::InteriorCloseUp, false, true, false}, {Mode::Wormhole, false, false, false},
        {Mode::Exterior04, true, false, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(static_cast<int>(s.mode));
        CountingPanCamera* camera = cameras[static_cast<size_t>(s.mode)];
        const int before = camera->inherited;
        controller->SetCameraMode(s.mode);
        EXPECT_EQ(ActiveCount(), 1);
        EXPECT_TRUE(camera->GetGameObject().GetActiveSelf());
        EXPECT_EQ(controller->GetCurrentCamera(), camera);
        EXPECT_EQ(controller->IsExterior(), s.exterior);
        EXPECT_EQ(controller->IsInterior(), s.interior);
        EXPECT_EQ(camera->inherited - before, s.inherits ? 1 : 0);
        // Visiting Exterior03 and Exterior04 by explicit calls leaves the remembered orbit at its
        // default; only a toggle out of an orbit stores one.
        EXPECT_EQ(controller->GetLastToggleMode(), Mode::Exterior02);
    }
}

TEST_F(ShipCameraControllerModesTest, TheTutorialReadsThePanGatheredSinceItLastAskedOnce) {
    controller->SetCameraMode(Mode::Exterior02);
    controller->SetCameraInputAxis({0.5f, -0.25f});
    EXPECT_EQ(cameras[static_cast<size_t>(Mode::Exterior02)]->lastPan, (engine::Vector2{0.5f, -0.25f}));
    controller->SetCameraInputAxis({0.001f, 0.0f});  // too small to count as the player panning
    // The small pan, with a squared length of 0.000001, still becomes the current motion; only the
    // cached copy for the tutorial ignores it.
    EXPECT_EQ(controller->GetCurrentMotion(), (engine::Vector2{0.001f, 0.0f}));
    EXPECT_EQ(controller->GetAndConsumeCachedMotion(), (engine::Vector2{0.5f, -0.25f}));
    EXPECT_EQ(controller->GetAndConsumeCachedMotion(), (engine::Vector2{0, 0}));
}

}  // namespace
