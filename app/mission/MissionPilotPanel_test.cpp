// The pilot's panel on the shipped mission: tapping the seated pilot shows it at the bottom of the
// screen, its take-off button lifts the landed ship, and in flight it follows the hyperdrive, the
// crew's evacuation marks and the abort request. With nobody selected the return-to-stations bar
// shows instead; a swipe down from the panel deselects.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/control/panels/LockableSkillRechargeButton.h"
#include "game/control/panels/PilotStationPanel.h"
#include "game/control/panels/StationPanelNone.h"
#include "game/control/panels/StationPanelSwitcher.h"
#include "game/crew/catalogues/CrewSkillAbilityBool.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/flight/hyperspace/JumpGate.h"
#include "game/flight/player/PlayerShipMotionInstructionBase.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/interface/buttons/RechargeButton.h"
#include "game/interface/buttons/StandardButton.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/widgets/SetActiveWrapper.h"
#include "game/ship/stations/IEscapePod.h"
#include "game/ship/stations/PilotStation.h"
#include "game/ship/stations/ShipStations.h"

namespace {

// Each test starts from a freshly played mission with the ship still landed, so a test that needs
// flight must take off first. The fixture looks up the hub, panel switcher, flight controller and
// seated pilot once; the tests then drive the game by touches or direct calls and read the panel's
// fields.
class MissionPilotPanel : public HeadlessMissionFixture {
protected:
    MissionPilotPanel() : HeadlessMissionFixture("veltranix-mission-pilotpanel") {}

    void SetUp() override {
        // A fatal assertion returns from the function it is in and no further, so helpers that
        // assert are wrapped like this to stop their caller too.
        ASSERT_NO_FATAL_FAILURE(PlayMission());
        hub = ContextControl::Instance();
        panels = hub->GetStationPanelSwitcher();
        ASSERT_NE(panels, nullptr);
        flight = dynamic_cast<PlayerShipMotionControl*>(ship->GetMotionController());
        ASSERT_NE(flight, nullptr);
        // The pilot is recognised by the seat taken, not by name or place in the list. A crew
        // member without a full seat gives a null cast and is passed over; if two matched, the
        // later one would be kept.
        for (const auto& member : hub->GetCrewSpawner()->GetSpawnedCrew()) {
            const Station* seat = member->GetInMissionController()->GetCurrentStationFullySeated();
            if (dynamic_cast<const PilotStation*>(seat)) pilot = member.Get();
        }
        ASSERT_NE(pilot, nullptr) << "the shipped mission seats a pilot";
    }

    // Looks the panel up afresh on every call. The result is null when the switcher has no object
    // of that name or the object lacks the component, so tests check it before use.
    PilotStationPanel* Panel() const {
        engine::GameObject* object = panels->FindStationPanel("StationPanel_Pilot");
        return object ? object->GetComponent<PilotStationPanel>() : nullptr;
    }
    // A tap where the interface camera shows an interface object.
    void TapInterface(const engine::GameObject& object) {
        const engine::Camera* camera = nullptr;
        std::vector<engine::Camera*> cameras;
        runtime.FindObjectsOfType(cameras);
        // Taps must be projected through the camera that draws the interface; another camera would
        // put the same object at a different screen point. Without a match the pointer stays null
        // and the assertion below ends the helper.
        for (engine::Camera* c : cameras)
            if (c->GetGameObject().GetName() == "InterfaceCamera") camera = c;
        ASSERT_NE(camera, nullptr);
        const engine::Vector3 screen = camera->WorldToScreenPoint(object.GetTransform().GetPosition());
        // The touch is queued, then the game is stepped until the script has run dry, so the press
        // and release have been played by the time the helper returns.
        script.TouchDown(0, {screen.x, screen.y}).Wait(2).TouchUp(0).Wait(5);
        while (!script.IsFinished()) runtime.Step(kFrame);
    }
    // Matches part of a line, anywhere in the log so far. A message from earlier in the same test
    // would count as well, so this shows that something happened, not when.
    bool Logged(const std::string& line) const {
        for (const engine::LogLine& l : log.GetLines())
            if (l.message.find(line) != std::string::npos) return true;
        return false;
    }
    void SelectPilotByTap() {
        // Aims 1.2 units above the pilot's own position, so that the tap lands on the body instead
        // of at the origin of the object.
        Tap(pilot->GetGameObject().GetTransform().GetPosition() + engine::Vector3{0, 1.2f, 0});
        ASSERT_EQ(hub->GetCurrentlySelectedCrewCharacter(), pilot);
        // Selection and panel are separate steps: the frame run here lets the switcher notice the
        // new selection before a test reads the panel.
        runtime.Step(kFrame);
    }

    // Plain pointers to objects the running mission owns. SetUp fills them, and they are null
    // until then.
    ContextControl* hub = nullptr;
    StationPanelSwitcher* panels = nullptr;
    PlayerShipMotionControl* flight = nullptr;
    CharacterAvatar* pilot = nullptr;
};

TEST_F(MissionPilotPanel, TappingThePilotShowsThePanelOnceAndItsTakeOffLiftsTheShip) {
    EXPECT_EQ(panels->GetCurrentStationPanelName(), "StationPanelNone") << "nobody selected: the bar";
    ASSERT_NO_FATAL_FAILURE(SelectPilotByTap());
    PilotStationPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panels->GetCurrentStationPanelName(), "StationPanel_Pilot");
    EXPECT_EQ(panels->GetCurrentStationPanelScript(), panel);
    EXPECT_TRUE(panel->GetGameObject().IsActiveInHierarchy());
    EXPECT_FALSE(panels->FindStationPanel("StationPanelNone")->GetActiveSelf());
    EXPECT_EQ(panel->GetCharacter(), pilot);
    EXPECT_EQ(panel->GetStation(), pilot->GetInMissionController()->GetCurrentStation());

    // The same name and member next frame set nothing up again.
    panel->m_characterAvatar = nullptr;
    // The cleared field works as a marker. Had the switcher set the panel up again during this
    // frame, the pilot would have been written back and the null check below would fail.
    runtime.Step(kFrame);
    EXPECT_EQ(panel->GetCharacter(), nullptr);
    // Puts the pilot back, because the rest of the test goes on using the panel.
    panel->m_characterAvatar = pilot;

    // Landed: only the take-off controls; abort and abandon ship are off.
    EXPECT_TRUE(panel->m_takeOffHierarchy->IsActive());
    EXPECT_FALSE(panel->m_postTakeOffHierarchy->IsActive());
    EXPECT_FALSE(panel->m_abortButton->IsInteractionEnabled());
    EXPECT_FALSE(panel->m_abandonShip->IsInteractionEnabled());

    ASSERT_NO_FATAL_FAILURE(TapInterface(panel->m_takeOffButton->GetGameObject()));
    EXPECT_TRUE(Logged("[CONTROL] Pilot panel: take off"));
    EXPECT_EQ(hub->GetCurrentlySelectedCrewCharacter(), pilot) << "the tap was the button's, not the floor's";
    // Waits at most 30 * 12 = 360 steps and leaves early once normal flight is reached. The
    // assertion after the loop is what tells arrival from running out of steps.
    for (int frame = 0; frame < 30 * 12 && flight->GetCurrentState() != CurrentShipState::NormalFlight; ++frame)
        runtime.Step(kFrame);
    ASSERT_EQ(flight->GetCurrentState(), CurrentShipState::NormalFlight);
    EXPECT_EQ(pilot->GetInMissionController()->GetCurrentStationFullySeated(), panel->GetStation());
    // The state may have changed in the very last step of the loop, so the panel gets one more
    // frame to follow it.
    runtime.Step(kFrame);
    EXPECT_FALSE(panel->m_takeOffHierarchy->IsActive());
    EXPECT_TRUE(panel->m_postTakeOffHierarchy->IsActive());
    EXPECT_TRUE(panel->m_abortButton->IsInteractionEnabled());
    EXPECT_TRUE(panel->m_abandonShip->IsInteractionEnabled());
    EXPECT_TRUE(panel->m_noJumpGate->IsActive()) << "no gate tagged";
    EXPECT_FALSE(panel->m_chargeOrEngageHyperspaceButton->IsInteractionEnabled());
    // The streamed message is evaluated only when the check fails, which means the list is not
    // empty, so front() is never called on an empty list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// What the hyperdrive controls show in each state of the charge and jump.
TEST_F(MissionPilotPanel, TheHyperdriveControlsFollowTheChargeState) {
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    hub->SelectCrewCharacter(pilot);
    runtime.Step(kFrame);
    PilotStationPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panels->GetCurrentStationPanelScript(), panel);
    TwoStateButton* charge = panel->m_chargeOrEngageHyperspaceButton.Get();
    StandardButton* cancel = panel->m_cancelHyperspaceButton.Get();
    // One expected picture of the controls per state. A null message means that all five messages
    // must be off.
    struct Row {
        HyperspaceState state;
        bool highlighted, chargeEnabled, cancelEnabled;
        SetActiveWrapper* message;
    };
    const Row rows[] = {
        {HyperspaceState::ChargeRequested, false, false, true, nullptr},
        {HyperspaceState::Charging, false, false, true, panel->m_chargingMessage.Get()},
        {HyperspaceState::Charged, true, true, true, panel->m_readyToJump.Get()},
        {HyperspaceState::Jumping, true, false, false, nullptr},
        {HyperspaceState::Off, false, false, false, panel->m_noJumpGate.Get()},
    };
    // The full set is checked against every row, so a message left on from the row before is
    // caught. Ready-to-charge and insufficient-power are in no row and must therefore stay off
    // throughout.
    SetActiveWrapper* messages[] = {panel->m_noJumpGate.Get(), panel->m_readyToCharge.Get(), panel->m_readyToJump.Get(),
                                    panel->m_insufficientPower.Get(), panel->m_chargingMessage.Get()};
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.state));
        // The state is written straight into the flight controller and the panel refreshed by
        // hand. No frame is stepped in between, so the flight code has no chance to move the state
        // on.
        flight->m_hyperspaceState = row.state;
        panel->UpdatePanel();
        EXPECT_EQ(charge->IsHighlighted(), row.highlighted);
        EXPECT_EQ(charge->IsInteractionEnabled(), row.chargeEnabled);
        EXPECT_EQ(cancel->IsInteractionEnabled(), row.cancelEnabled);
        // For the Charging row this expects true for the charging message and false for the other
        // four.
        for (SetActiveWrapper* message : messages) EXPECT_EQ(message->IsActive(), message == row.message);
    }
    // A jump asked for keeps the buttons as the frame before left them, and shows no message.
    flight->m_hyperspaceState = HyperspaceState::Charged;
    // The last row left all three button values false. This refresh as Charged turns them on, so
    // the true values expected below can only have been carried over from it.
    panel->UpdatePanel();
    flight->m_hyperspaceState = HyperspaceState::JumpRequested;
    panel->UpdatePanel();
    EXPECT_TRUE(charge->IsHighlighted());
    EXPECT_TRUE(charge->IsInteractionEnabled());
    EXPECT_TRUE(cancel->IsInteractionEnabled());
    for (SetActiveWrapper* message : messages) EXPECT_FALSE(message->IsActive());
    // Takes back the forced state so the mission is not left with a jump pending.
    flight->m_hyperspaceState = HyperspaceState::Off;
}

// Abandon ship marks the crew the free pods can take (never the pilot); a second press cancels
// every mark. The abort button follows the hub's request.
TEST_F(MissionPilotPanel, AbandonShipMarksWhomThePodsTakeAndASecondPressCancels) {
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    hub->SelectCrewCharacter(pilot);
    runtime.Step(kFrame);
    PilotStationPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    // Counted before the button is pressed, since the marks may change what the pods offer. The
    // assertion that follows keeps the test from passing on zero pods and zero marks.
    int freePods = 0;
    for (const auto& pod : ship->GetShipStations()->GetEscapePodStations())
        if (pod->GetInteraction(nullptr)) ++freePods;
    ASSERT_GT(freePods, 0);
    const auto& crew = hub->GetCrewSpawner()->GetSpawnedCrew();
    // Counts anew on each call, so the same lambda serves before and after the second press.
    auto marked = [&] {
        int n = 0;
        for (const auto& member : crew) n += member->GetInMissionController()->GetShouldEvacuate() ? 1 : 0;
        return n;
    };
    panel->m_abandonShip->DoOnClick();
    // One is taken off the crew for the pilot. With 3 free pods and a crew of 5 the result is
    // min(3, 4) = 3; with 6 pods it is min(6, 4) = 4.
    EXPECT_EQ(marked(), std::min<int>(freePods, static_cast<int>(crew.size()) - 1));
    EXPECT_FALSE(pilot->GetInMissionController()->GetShouldEvacuate()) << "the pilot stays at the helm";
    EXPECT_TRUE(panel->m_abandonShip->IsHighlighted());
    panel->m_abandonShip->DoOnClick();
    EXPECT_EQ(marked(), 0);
    runtime.Step(kFrame);
    EXPECT_FALSE(panel->m_abandonShip->IsHighlighted());

    // The request is a toggle held by the hub. Both highlights are read right after the click,
    // with no frame between, so the click itself has to refresh the button.
    panel->m_abortButton->DoOnClick();
    EXPECT_TRUE(hub->HasRequestedAbortMission());
    EXPECT_TRUE(panel->m_abortButton->IsHighlighted());
    panel->m_abortButton->DoOnClick();
    EXPECT_FALSE(hub->HasRequestedAbortMission());
    EXPECT_FALSE(panel->m_abortButton->IsHighlighted());
}

// The pilot's skills start from the panel: a skill the pilot has is a live button, one above the
// pilot's level shows the level that unlocks it and cannot be pressed.
TEST_F(MissionPilotPanel, TheSkillButtonsStartThePilotsSkillsOrShowTheirUnlockLevel) {
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    hub->SelectCrewCharacter(pilot);
    runtime.Step(kFrame);
    PilotStationPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    // The panel hands out its station as a general type; the recharge timers checked below belong
    // to the pilot's station.
    auto* station = dynamic_cast<PilotStation*>(panel->GetStation());
    ASSERT_NE(station, nullptr);
    LockableSkillRechargeButton* evasive = panel->m_skillRechargeButton.Get();
    ASSERT_TRUE(evasive->IsUnlocked()) << "every pilot can evade";
    EXPECT_TRUE(evasive->m_unlockedHierarchy->GetActiveSelf());
    // A slow-down area halving the pilot's abilities halves the recharge the press starts.
    pilot->GetAbilitySlowdown()->SetSpeedModifier(nullptr, 0.5f);
    // The modifier above was registered under a null source, and the same null key removes it
    // after the checks. It has to be in place before the press, because the recharge length is
    // fixed as the skill starts.
    evasive->m_rechargeButton->DoOnClick();
    EXPECT_EQ(station->GetEvasiveRecharge().GetCurrentState(), SystemTimedSkill::SkillState::Running);
    // With a recharge time of 40, for example, the timer's maximum must come out as 20.
    EXPECT_FLOAT_EQ(station->GetEvasiveRecharge().m_rechargeTimerMax, 0.5f * evasive->m_abilityData->GetRechargeTime());
    pilot->GetAbilitySlowdown()->RemoveSlowdown(nullptr);

    LockableSkillRechargeButton* inspire = panel->m_inspirationalSkillRechargeButton.Get();
    ASSERT_FALSE(inspire->IsUnlocked()) << "the shipped pilot is below level 8";
    EXPECT_TRUE(inspire->m_lockedHierarchy->GetActiveSelf());
    EXPECT_FALSE(inspire->m_unlockedHierarchy->GetActiveSelf());
    // Calls the skill directly, past the button, so it is the lock that must refuse. The station's
    // timer staying Ready shows that nothing started.
    inspire->DoSkill();
    EXPECT_EQ(station->GetInspirationalRecharge().GetCurrentState(), SystemTimedSkill::SkillState::Ready);
}

// The evasive skill weaves the flying ship, rolling it from side to side, until the skill runs out.
TEST_F(MissionPilotPanel, TheEvasiveSkillWeavesTheShipUntilItRunsOut) {
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    hub->SelectCrewCharacter(pilot);
    runtime.Step(kFrame);
    PilotStationPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    auto* station = dynamic_cast<PilotStation*>(panel->GetStation());
    ASSERT_NE(station, nullptr);
    // Pins the state before the press, so that the change to EvasiveMan can be put down to the
    // skill.
    ASSERT_EQ(flight->GetCurrentState(), CurrentShipState::NormalFlight);
    panel->m_skillRechargeButton->m_rechargeButton->DoOnClick();
    runtime.Step(kFrame);
    EXPECT_EQ(flight->GetCurrentState(), CurrentShipState::EvasiveMan);
    EXPECT_TRUE(dynamic_cast<PlayerShipMotionInstructionDoEvasive*>(
        flight->m_shipMotionInstructionRunner->GetCurrentInstruction()));
    // The roll swings both ways within a few seconds.
    float leftmost = 0.0f, rightmost = 0.0f;
    // Samples 150 steps and keeps the extremes. Both start at zero, so a ship that never rolled
    // would fail both limits.
    for (int frame = 0; frame < 30 * 5; ++frame) {
        runtime.Step(kFrame);
        // A roll tips the ship's right side up or down.
        const float roll = (ship->GetTransform().GetRotation() * engine::Vector3{1, 0, 0}).y;
        // For a pure roll the value is the sine of the angle: 30 degrees gives 0.5, and the 0.1
        // limits below ask for about 6 degrees to each side.
        leftmost = std::min(leftmost, roll);
        rightmost = std::max(rightmost, roll);
    }
    EXPECT_LT(leftmost, -0.1f);
    EXPECT_GT(rightmost, 0.1f);
    const float left = station->GetEvasiveRecharge().GetRunTimerMax();
    // Waits the full run time on top of the steps already taken, which leaves a margin for the
    // skill to end.
    Seconds(left);
    // Asks just that the skill is no longer running, whatever state follows it.
    EXPECT_NE(station->GetEvasiveRecharge().GetCurrentState(), SystemTimedSkill::SkillState::Running);
    EXPECT_EQ(flight->GetCurrentState(), CurrentShipState::NormalFlight) << "the weave ends with the skill";
    EXPECT_FALSE(dynamic_cast<PlayerShipMotionInstructionDoEvasive*>(
        flight->m_shipMotionInstructionRunner->GetCurrentInstruction()));
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// A swipe down from the lower half closes the panel.
TEST_F(MissionPilotPanel, ASwipeDownFromTheLowerHalfDeselectsThePilot) {
    hub->SelectCrewCharacter(pilot);
    runtime.Step(kFrame);
    ASSERT_EQ(panels->GetCurrentStationPanelName(), "StationPanel_Pilot");
    // The finger goes 80 down and 10 across, from y 400 to 320. The waits put press, move and
    // release in separate steps, so it reads as a drag and not a tap.
    script.TouchDown(0, {900, 400}).Wait(1).TouchMove(0, {910, 320}).Wait(1).TouchUp(0).Wait(2);
    while (!script.IsFinished()) runtime.Step(kFrame);
    EXPECT_EQ(hub->GetCurrentlySelectedCrewCharacter(), nullptr);
    runtime.Step(kFrame);
    EXPECT_EQ(panels->GetCurrentStationPanelName(), "StationPanelNone");
}

// With nobody selected the bar shows; its shortcut toggles it open with its clip.
TEST_F(MissionPilotPanel, TheReturnToStationsBarShowsWithNobodySelectedAndOpensOnRequest) {
    engine::GameObject* bar = panels->FindStationPanel("StationPanelNone");
    ASSERT_NE(bar, nullptr);
    auto* none = bar->GetComponent<StationPanelNone>();
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(bar->IsActiveInHierarchy());
    EXPECT_FALSE(hub->IsStationPanelExpanded()) << "the bar starts collapsed";
    hub->ShowReturnToStationBar();
    // Opening takes time, so the expanded state is read after half a second and not straight after
    // the request.
    Seconds(0.5f);
    EXPECT_TRUE(hub->IsStationPanelExpanded());
    EXPECT_EQ(hub->GetExpandedStationPanel(), none);
    hub->SelectCrewCharacter(pilot);
    runtime.Step(kFrame);
    EXPECT_FALSE(bar->GetActiveSelf());
    // The expanded panel has to pass from the bar to the pilot's panel; a stale pointer to the
    // hidden bar would fail here.
    EXPECT_EQ(hub->GetExpandedStationPanel(), Panel());
}

// In flight, with a jump gate as the destination, the panel charges the hyperdrive once the ship
// circles the gate and then engages the jump: the ship leaves for the gate's area.
TEST_F(MissionPilotPanel, FromThePanelTheShipChargesAtAGateAndJumps) {
    ASSERT_NO_FATAL_FAILURE(SelectPilotByTap());
    PilotStationPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_NO_FATAL_FAILURE(TapInterface(panel->m_takeOffButton->GetGameObject()));
    for (int frame = 0; frame < 30 * 12 && flight->GetCurrentState() != CurrentShipState::NormalFlight; ++frame)
        runtime.Step(kFrame);
    ASSERT_EQ(flight->GetCurrentState(), CurrentShipState::NormalFlight);

    std::vector<JumpGate*> gates;
    runtime.FindObjectsOfType(gates);
    ASSERT_FALSE(gates.empty()) << "the start area has jump gates";
    auto* navigation = dynamic_cast<ShipNavigationSystem*>(ship->GetNavigationSystem());
    ASSERT_NE(navigation, nullptr);
    // The destination is set directly on the navigation system. Any gate would do, so the first
    // one found is used.
    navigation->SetNavigationObject(gates.front());
    // Reaching the gate is the longest wait of the test, up to 30 * 180 = 5400 steps.
    for (int frame = 0; frame < 30 * 180 && !flight->CanStartHyperspaceCharge(); ++frame) runtime.Step(kFrame);
    ASSERT_TRUE(flight->CanStartHyperspaceCharge()) << "the ship reached the gate's orbit";
    runtime.Step(kFrame);
    EXPECT_TRUE(panel->m_readyToCharge->IsActive());
    // An assertion that stops the test, as the tap below would do nothing on a disabled button.
    ASSERT_TRUE(panel->m_chargeOrEngageHyperspaceButton->IsInteractionEnabled());

    ASSERT_NO_FATAL_FAILURE(TapInterface(panel->m_chargeOrEngageHyperspaceButton->GetGameObject()));
    EXPECT_TRUE(Logged("[CONTROL] Pilot panel: charge the hyperdrive"));
    for (int frame = 0; frame < 30 * 90 && flight->GetHyperspaceState() != HyperspaceState::Charged; ++frame)
        runtime.Step(kFrame);
    ASSERT_EQ(flight->GetHyperspaceState(), HyperspaceState::Charged);
    runtime.Step(kFrame);
    EXPECT_TRUE(panel->m_readyToJump->IsActive());
    EXPECT_TRUE(panel->m_chargeOrEngageHyperspaceButton->IsHighlighted());

    // The same button is tapped a second time; with the drive now Charged it engages the jump
    // instead of starting a charge.
    ASSERT_NO_FATAL_FAILURE(TapInterface(panel->m_chargeOrEngageHyperspaceButton->GetGameObject()));
    EXPECT_TRUE(Logged("[CONTROL] Pilot panel: engage the jump"));
    bool jumped = false;
    for (int frame = 0; frame < 30 * 60 && !jumped; ++frame) {
        runtime.Step(kFrame);
        // Looked at after every step and ending the loop at once, so the jump is seen even if the
        // state lasts a single frame.
        jumped = flight->GetHyperspaceState() == HyperspaceState::Jumping;
    }
    EXPECT_TRUE(jumped) << "the ship jumps";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
