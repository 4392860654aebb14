// The shipped mission played with a controller alone, its events going in through the engine's
// input layer: holding East (the back button) and tilting picks crew in screen order and letting
// go untilted clears the pick; holding the right trigger shows the order cursor, the stick steers
// it and South gives the order under it. The mission's shortcut keys reach the stack too.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/hub/UIInteractionFilterGiveOrdersGamepad.h"
#include "game/control/hub/UIInteractionFilterSelectCrewGamepad.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/frame/core/GameSpeedTimeManager.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/stations/Station.h"

namespace {

using engine::GamepadAxis;
using engine::GamepadButton;

class MissionGamepad : public HeadlessMissionFixture {
protected:
    MissionGamepad() : HeadlessMissionFixture("veltranix-mission-gamepad") {}

    ContextControl* Hub() const { return ContextControl::Instance(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Step(kFrame);
    }
    // A button pressed and let go, a few frames each.
    void Tap(GamepadButton button) {
        script.Button(button, true);
        Frames(3);
        script.Button(button, false);
        Frames(3);
    }
    float ScreenX(const CharacterAvatar* member) const {
        return Hub()->GetMainCamera()->WorldToScreenPoint(member->GetTransform().GetPosition()).x;
    }
    std::vector<CharacterAvatar*> CrewLeftToRight() const {
        std::vector<CharacterAvatar*> crew;
        for (const auto& member : Hub()->GetCrewSpawner()->GetSpawnedCrew()) crew.push_back(member.Get());
        std::stable_sort(crew.begin(), crew.end(),
                         [&](CharacterAvatar* a, CharacterAvatar* b) { return ScreenX(a) < ScreenX(b); });
        return crew;
    }
    // Back held, `tilts` presses of the d-pad's right, back let go.
    void SelectSideways(int tilts) {
        script.Button(GamepadButton::East, true);
        Frames(2);
        for (int i = 0; i < tilts; ++i) Tap(GamepadButton::DPadRight);
        script.Button(GamepadButton::East, false);
        Frames(3);
    }
    // With the right trigger held, the stick steers the cursor onto a screen point.
    bool SteerCursorTo(const UIInteractionFilterGiveOrdersGamepad& cursor, engine::Vector3 target) {
        for (int frame = 0; frame < 30 * 20; ++frame) {
            const engine::Vector3 d = target - cursor.GetCursor();
            const float distance = std::hypot(d.x, d.y);
            if (distance < 3.0f) {
                script.Axis(GamepadAxis::LeftX, 0).Axis(GamepadAxis::LeftY, 0);
                runtime.Step(kFrame);
                return true;
            }
            // Slow down near the point so that one frame does not overshoot it.
            const float push = std::clamp(distance / 15.0f, 0.2f, 1.0f) / distance;
            script.Axis(GamepadAxis::LeftX, d.x * push).Axis(GamepadAxis::LeftY, d.y * push);
            runtime.Step(kFrame);
        }
        return false;
    }
};

TEST_F(MissionGamepad, HoldingBackAndTiltingPicksCrewLeftToRightAndLettingGoUntiltedClearsThePick) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    ASSERT_EQ(Hub()->GetCurrentlySelectedCrewCharacter(), nullptr);
    const std::vector<CharacterAvatar*> order = CrewLeftToRight();
    ASSERT_GE(order.size(), 3u);

    // Time slows while back is held; the pick stays once it is let go after a tilt.
    script.Button(GamepadButton::East, true);
    Frames(10);
    EXPECT_TRUE(Hub()->IsInSelectionMode());
    EXPECT_LT(GameSpeedTimeManager::Instance()->GetCurrentTimeScale(), 1.0f);
    Tap(GamepadButton::DPadRight);
    EXPECT_EQ(Hub()->GetCurrentlySelectedCrewCharacter(), order[0]);
    Tap(GamepadButton::DPadRight);
    EXPECT_EQ(Hub()->GetCurrentlySelectedCrewCharacter(), order[1]);
    Tap(GamepadButton::DPadLeft);
    Tap(GamepadButton::DPadLeft);  // wraps past the leftmost
    EXPECT_EQ(Hub()->GetCurrentlySelectedCrewCharacter(), order.back());
    script.Button(GamepadButton::East, false);
    Frames(3);
    EXPECT_FALSE(Hub()->IsInSelectionMode());
    EXPECT_EQ(Hub()->GetCurrentlySelectedCrewCharacter(), order.back());

    // Down walks the crew list from its start.
    script.Button(GamepadButton::East, true);
    Frames(2);
    Tap(GamepadButton::DPadDown);
    const auto& spawned = Hub()->GetCrewSpawner()->GetSpawnedCrew();
    const auto at =
        std::find_if(spawned.begin(), spawned.end(), [&](const auto& h) { return h.Get() == order.back(); });
    const size_t next = (static_cast<size_t>(at - spawned.begin()) + 1) % spawned.size();
    EXPECT_EQ(Hub()->GetCurrentlySelectedCrewCharacter(), spawned[next].Get());
    script.Button(GamepadButton::East, false);
    Frames(3);

    // Back pressed and let go without a tilt: nobody is picked any more.
    Tap(GamepadButton::East);
    EXPECT_EQ(Hub()->GetCurrentlySelectedCrewCharacter(), nullptr);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(GameSpeedTimeManager::Instance()->GetCurrentTimeScale(), 1.0f);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(MissionGamepad, TheOrderCursorSendsThePickedCrewMemberToTheStationUnderIt) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    const std::vector<CharacterAvatar*> order = CrewLeftToRight();
    const int tilts = static_cast<int>(std::find(order.begin(), order.end(), free) - order.begin()) + 1;
    ASSERT_NO_FATAL_FAILURE(SelectSideways(tilts));
    ASSERT_EQ(Hub()->GetCurrentlySelectedCrewCharacter(), free);

    Station* station = ship->GetShipStations()->m_defenceStation.Get();
    ASSERT_NE(station, nullptr);
    ASSERT_EQ(station->GetOccupiedBy(), nullptr);
    engine::Transform* console = station->GetGameObject().GetTransform().Find("Panel");
    ASSERT_NE(console, nullptr);

    auto* cursor = runtime.FindObjectOfType<UIInteractionFilterGiveOrdersGamepad>();
    ASSERT_EQ(cursor, nullptr) << "the cursor shows only while the trigger is held";
    script.Axis(GamepadAxis::TriggerRight, 1.0f);
    Frames(2);
    cursor = runtime.FindObjectOfType<UIInteractionFilterGiveOrdersGamepad>();
    ASSERT_NE(cursor, nullptr);
    EXPECT_TRUE(Hub()->IsInMovementMode());
    const engine::Vector3 member = Hub()->GetMainCamera()->WorldToScreenPoint(free->GetTransform().GetPosition());
    EXPECT_NEAR(cursor->GetCursor().x, member.x, 1.0f) << "the cursor starts on the picked member";
    EXPECT_NEAR(cursor->GetCursor().y, member.y, 1.0f);

    const engine::Vector3 target = Hub()->GetMainCamera()->WorldToScreenPoint(console->GetPosition());
    ASSERT_TRUE(SteerCursorTo(*cursor, target));
    Frames(2);
    EXPECT_EQ(cursor->GetCurrentTarget(), console->GetGameObject().GetComponent<UISelectable>());
    Tap(GamepadButton::South);
    script.Axis(GamepadAxis::TriggerRight, 0.0f);
    Frames(2);
    EXPECT_EQ(runtime.FindObjectOfType<UIInteractionFilterGiveOrdersGamepad>(), nullptr);
    EXPECT_FALSE(Hub()->IsInMovementMode());

    for (int frame = 0; frame < 30 * 40 && free->GetInMissionController()->GetCurrentStationFullySeated() != station;
         ++frame)
        runtime.Step(kFrame);
    EXPECT_EQ(free->GetInMissionController()->GetCurrentStationFullySeated(), station);
    bool ordered = false;
    for (const engine::LogLine& line : log.GetLines())
        ordered = ordered || (line.message.find("[CONTROL] Order: ") != std::string::npos &&
                              line.message.find(" to Security") != std::string::npos);
    EXPECT_TRUE(ordered) << "the order went through the hub";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The shipped controller-only script of the headless run: back held and the d-pad tilted left
// picks the rightmost crew member (the one without a station), the right trigger's cursor is
// steered by the stick onto the defence station's console and South sends the member there.
TEST_F(MissionGamepad, TheShippedControllerScriptSeatsTheCrewMemberWithoutAStationAtDefence) {
    std::ifstream file(std::string(VELTRANIX_CONTENT_DIR) + "/input/MissionGamepadOrder.txt");
    std::stringstream text;
    text << file.rdbuf();
    ASSERT_EQ(script.Parse(text.str()), std::nullopt);
    ASSERT_EQ(RequestMission(content, "", 0), std::nullopt);
    while (!script.IsFinished()) runtime.Step(kFrame);
    CharacterAvatar* combat = nullptr;
    for (const auto& member : Hub()->GetCrewSpawner()->GetSpawnedCrew())
        if (member->GetCrewMemberData()->GetRolePrimary()->GetRoleType() == "CrewRole_Combat") combat = member.Get();
    ASSERT_NE(combat, nullptr);
    Station* defence = Hub()->GetShipSpawner()->GetShipSystems()->GetShipStations()->m_defenceStation.Get();
    for (int frame = 0; frame < 30 * 30 && combat->GetInMissionController()->GetCurrentStationFullySeated() != defence;
         ++frame)
        runtime.Step(kFrame);
    EXPECT_EQ(combat->GetInMissionController()->GetCurrentStationFullySeated(), defence);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The keyboard's space bar toggles tagging mode through the mission's own input filter.
TEST_F(MissionGamepad, TheSpaceBarTogglesTaggingMode) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    ASSERT_FALSE(Hub()->IsInTaggingMode());
    script.Key(engine::KeyCode::Space, true).Wait(2).Key(engine::KeyCode::Space, false).Wait(3);
    while (!script.IsFinished()) runtime.Step(kFrame);
    Frames(3);
    EXPECT_TRUE(Hub()->IsInTaggingMode());
    script.Key(engine::KeyCode::Space, true).Wait(2).Key(engine::KeyCode::Space, false).Wait(3);
    while (!script.IsFinished()) runtime.Step(kFrame);
    Frames(3);
    EXPECT_FALSE(Hub()->IsInTaggingMode());
}

}  // namespace
