/*
 * Drives the cameras through a real runtime, feeding input events by hand and stepping whole
 * frames between them. The fixture shortens the delays to two seconds idle and one second per
 * camera, and a recording host stands in for the mission. Tests read the state, the one visible
 * camera and the net count of control blocks, which should be back at zero whenever the view has
 * closed.
 */
#include "game/ship/comms/ShipCCTVCameras.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/ship/blocking/GameFeatureBlockSettings.h"

namespace {

using State = ShipCCTVCameras::State;
using Button = UIInteractionStack::PressedButton;
using Press = UIInteractionStack::ButtonPressType;

class RecordingHost : public ShipCCTVCameras::Host {
public:
    bool IsTaggingMode() const override { return tagging; }
    // Keeps a running sum, so a missing or doubled block call shows up as a value other than 1
    // while viewing or 0 afterwards.
    void SetBlockControls(bool block) override { controlBlocks += block ? 1 : -1; }
    bool tagging = false;
    int controlBlocks = 0;
};

class CCTVTest : public ::testing::Test {
protected:
    CCTVTest() {
        runtime.BeginCreationBatch();
        engine::GameObject* o = runtime.CreateGameObject("CCTV");
        for (int i = 0; i < 5; ++i) {
            cameras.push_back(runtime.CreateGameObject("Cam", nullptr, o));
            // All cameras start switched off, so any that is active later was turned on by the
            // component.
            cameras.back()->SetActive(false);
        }
        cctv = o->AddComponent<ShipCCTVCameras>();
        for (engine::GameObject* c : cameras) cctv->m_cctvCameras.emplace_back(c);
        cctv->m_inactiveDelay = 2.0f;
        cctv->m_nextCamDelay = 1.0f;
        cctv->SetHost(&host);
        runtime.EndCreationBatch();
    }
    // The time scale is static and outlives the fixture, so the paused test would otherwise stop
    // the clock for the tests after it.
    ~CCTVTest() override { engine::Time::SetTimeScale(1.0); }
    // Frames of a thirtieth of a second.
    void Seconds(float s) {
        // Rounds to the nearest frame, since a product just under a whole number would lose one
        // when truncated: 0.1 seconds is 3 frames, 1.9 seconds is 57.
        for (int i = 0; i < static_cast<int>(s * 30 + 0.5f); ++i) runtime.Step(1.0 / 30);
    }
    void HoldShiftFor(float s) {
        for (int i = 0; i < static_cast<int>(s * 30 + 0.5f); ++i) {
            // Sent before every step because Update clears the held flag each frame while the
            // manual view is on.
            Key(Button::KeyboardLeftShift, Press::Held);
            runtime.Step(1.0 / 30);
        }
    }
    void Key(Button button, Press press) {
        UIInteractionStack::ButtonInputEvent event;
        event.m_buttonPressed = button;
        event.m_actionType = press;
        // Each key and mouse helper also checks that the event is passed on.
        EXPECT_EQ(cctv->SendButtonEvent(event), UIInteractionStack::EventResponse::PassEventThrough);
    }
    void MoveMouse() {
        UIInteractionStack::MouseStatusEvent event;
        event.m_delta = {3, 0};
        EXPECT_EQ(cctv->SendMouseEvent(event), UIInteractionStack::EventResponse::PassEventThrough);
    }
    // Gives the index of the single active camera, -1 if none is active and -2 if several are, so
    // a comparison with an index also proves that the others are off.
    int Showing() const {
        int shown = -1, count = 0;
        for (size_t i = 0; i < cameras.size(); ++i)
            if (cameras[i]->GetActiveSelf()) shown = static_cast<int>(i), ++count;
        return count > 1 ? -2 : shown;
    }

    engine::Runtime runtime;
    RecordingHost host;
    std::vector<engine::GameObject*> cameras;
    ShipCCTVCameras* cctv = nullptr;
};

TEST_F(CCTVTest, TheScreenSaverStartsAfterTheIdleDelayCyclesAndEndsOnInput) {
    Seconds(1.9f);
    EXPECT_EQ(cctv->GetState(), State::Inactive);
    EXPECT_EQ(Showing(), -1);
    // Brings the idle time from 1.9 to 2.1 seconds, just over the delay of 2.
    Seconds(0.2f);
    EXPECT_EQ(cctv->GetState(), State::ActiveIdle);
    EXPECT_EQ(Showing(), 0);
    EXPECT_EQ(host.controlBlocks, 1);
    Seconds(1.05f);
    EXPECT_EQ(Showing(), 1);

    MoveMouse();
    // The mouse event only zeroes the timers; it takes one more frame for Update to close the
    // view.
    Seconds(1.0f / 30);
    EXPECT_EQ(cctv->GetState(), State::Inactive);
    EXPECT_EQ(Showing(), -1);
    EXPECT_EQ(host.controlBlocks, 0);
}

TEST_F(CCTVTest, ALockHoldsTheScreenSaverAgainstInputUntilUnlocked) {
    Seconds(2.1f);
    ASSERT_EQ(cctv->GetState(), State::ActiveIdle);
    cctv->SetLocked(true);
    cctv->SetLocked(true);
    // Two seconds pass, twice the camera delay, but the movement every 0.1 seconds keeps the
    // camera timer from getting there.
    for (int i = 0; i < 20; ++i) {
        MoveMouse();
        Seconds(0.1f);
    }
    EXPECT_EQ(cctv->GetState(), State::ActiveIdle);
    EXPECT_EQ(Showing(), 0);  // input still holds the next camera off
    cctv->SetLocked(false);
    MoveMouse();
    Seconds(0.1f);
    EXPECT_EQ(cctv->GetState(), State::ActiveIdle);  // one lock left
    cctv->SetLocked(false);
    MoveMouse();
    Seconds(0.1f);
    EXPECT_EQ(cctv->GetState(), State::Inactive);
    EXPECT_EQ(host.controlBlocks, 0);
}

TEST_F(CCTVTest, WhileLockedTheIdleCountdownDoesNotRun) {
    cctv->SetLocked(true);
    Seconds(5.0f);
    EXPECT_EQ(cctv->GetState(), State::Inactive);
    cctv->SetLocked(false);
    cctv->SetLocked(false);  // an unmatched unlock leaves no debt behind
    cctv->SetLocked(true);
    cctv->SetLocked(false);
    // The count starts from zero here, as none of the five locked seconds were added.
    Seconds(2.1f);
    EXPECT_EQ(cctv->GetState(), State::ActiveIdle);
}

TEST_F(CCTVTest, ThePausedGameNeverStartsTheScreenSaver) {
    // Update measures unscaled time, so it is its explicit time scale check that holds the
    // countdown here.
    engine::Time::SetTimeScale(0.0);
    Seconds(5.0f);
    EXPECT_EQ(cctv->GetState(), State::Inactive);
}

TEST_F(CCTVTest, HoldingTheKeyShowsTheCamerasOnlyWhileHeld) {
    HoldShiftFor(0.5f);
    EXPECT_EQ(cctv->GetState(), State::ManuallyActivated);
    EXPECT_EQ(host.controlBlocks, 1);
    Key(Button::KeyboardRightOrD, Press::PressDown);
    EXPECT_EQ(Showing(), 1);
    // The first press goes from camera 1 back to 0, the second wraps to 4.
    Key(Button::KeyboardLeftOrA, Press::PressDown);
    Key(Button::KeyboardLeftOrA, Press::PressDown);
    EXPECT_EQ(Showing(), 4);  // back from camera 0 to the last
    // The last held step already used up the flag, so the view closes without any release event.
    Seconds(2.0f / 30);
    EXPECT_EQ(cctv->GetState(), State::Inactive);
    EXPECT_EQ(host.controlBlocks, 0);
    EXPECT_EQ(Showing(), -1);
}

TEST_F(CCTVTest, ManualEnablingWrapsTheCameraAndIsRefusedInTaggingModeOrWhileLocked) {
    // With five cameras, index 9 wraps to 4.
    cctv->SetManuallyEnabled(true, 9);
    EXPECT_EQ(cctv->GetCurrentCamera(), 4);
    EXPECT_EQ(Showing(), 4);
    cctv->SetLocked(true);
    cctv->SetManuallyEnabled(false, 0);
    EXPECT_EQ(cctv->GetState(), State::ManuallyActivated);
    Seconds(0.5f);  // a caller's lock holds the view without the key
    EXPECT_EQ(cctv->GetState(), State::ManuallyActivated);
    cctv->SetLocked(false);
    cctv->SetManuallyEnabled(false, 0);
    EXPECT_EQ(cctv->GetState(), State::Inactive);

    host.tagging = true;
    cctv->SetManuallyEnabled(true, 1);
    EXPECT_EQ(cctv->GetState(), State::Inactive);
    // Longer than the two-second idle delay, so tagging mode alone keeps the view closed.
    Seconds(3.0f);
    EXPECT_EQ(cctv->GetState(), State::Inactive);  // nor does the screen saver start
}

TEST_F(CCTVTest, FeatureBlocksTurnTheViewOff) {
    cctv->SetManuallyEnabled(true, ShipCCTVCameras::c_cargoBayCamera);
    auto* blocks = runtime.CreateGameObject("Blocks")->AddComponent<GameFeatureBlockSettings>();
    GameFeatureBlockSettingsMask cctvOff;
    cctvOff.m_blockCCTV = true;
    // Pushed before stepping, since Update reads the current settings every frame.
    blocks->PushSettings(cctvOff);
    Seconds(0.1f);
    EXPECT_EQ(cctv->GetState(), State::Inactive);
    EXPECT_EQ(host.controlBlocks, 0);
}

}  // namespace
