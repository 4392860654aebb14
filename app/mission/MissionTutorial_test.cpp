// The first campaign's tutorial as shipped: the commander's lines on the top bar with arrows at
// the crew member and the crew card they name, the objectives its steps list, the security-camera
// view it holds and ends, and the camera lessons. Then the speech, text and interface steps on
// their own in the mission scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "app/HeadlessMissionFixture.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/control/speed/GameSpeedControls.h"
#include "game/control/tips/TopBarMissionTipsConstant.h"
#include "game/control/topbar/TopBarInfoDisplayer.h"
#include "game/control/topbar/TopBarInfoQueue.h"
#include "game/crew/fire/OnBoardFireManager.h"
#include "game/crew/fire/OnBoardFirePiece.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/flight/hyperspace/JumpGate.h"
#include "game/frame/core/DamageInformation.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/areas/HyperspaceWaypoint.h"
#include "game/missions/end/MissionEndDetection.h"
#include "game/missions/stations/LandingNavigationObject.h"
#include "game/missions/tutorial/TutorialCrewInstructions.h"
#include "game/missions/tutorial/TutorialFlightInstructions.h"
#include "game/missions/tutorial/TutorialSettingsInstructions.h"
#include "game/missions/tutorial/TutorialWaitInstructions.h"
#include "game/missions/tutorial/TutorialWorld.h"
#include "game/crew/equipment/CharacterItemCarrier.h"
#include "game/crew/fire/FireInteractive.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"
#include "game/ship/doors/ShipOpenableDoor.h"
#include "game/interface/mission/StationPanelVisibilityEvents.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/stations/Station.h"
#include "engine/core/Time.h"
#include "game/missions/objectives/MissionObjectiveBase.h"
#include "game/missions/stations/LandableStation.h"
#include "game/missions/stations/LandableStationSurrogate.h"
#include "game/missions/spawners/FighterSpawner.h"
#include "game/missions/spawners/FighterSpawnerPreset.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/interaction/InteractionPosition.h"
#include "game/ship/reactor/ReactorDrivenSystem.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/frontend/camera/ShipCameraController.h"
#include "game/frontend/sky/SkyboxFader.h"
#include "game/missions/hints/HintArrowPointer.h"
#include "game/missions/hints/HintArrowPointerManager.h"
#include "game/missions/objectives/ObjectiveManager.h"
#include "game/missions/tutorial/TutorialCameraInstructions.h"
#include "game/missions/tutorial/TutorialPlaylist.h"
#include "game/missions/tutorial/TutorialSpeechInstructions.h"
#include "game/ship/comms/ShipCCTVCameras.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/flight/tagging/TractorBeamDepositTaggableItem.h"
#include "game/flight/tagging/TractorBeamTaggableItem.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/combat/repair/ExternalRepairableObjectModuleInteractive.h"
#include "game/ship/tractorbeam/TractorBeam.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"
#include "game/ship/systems/ShipComputerSpeechHooks.h"

namespace {

// Stands in for a station that a set piece builds later.
class LateStationSurrogate : public LandableStationSurrogate {
public:
    // Hands back whatever `station` holds at that moment, so a step that asks again each frame
    // sees the station as soon as a test assigns it.
    LandableStation* GetLandingStation() const override { return station; }
    // Null means the station is not built yet. The take-off wait test leaves it null for half a
    // second, then points it at the station the ship is landed at. The surrogate does not own the
    // station.
    LandableStation* station = nullptr;
};

// Shared ground for both groups of tests. The helpers read what the player would see (arrows, the
// line on the top bar, listed objectives) and act for the player by calling the game's own
// objects. Nothing advances unless a helper or a test steps the runtime, so a change made between
// two steps is seen by the playlist in the next frame at the earliest.
class MissionTutorial : public HeadlessMissionFixture {
protected:
    MissionTutorial() : HeadlessMissionFixture("veltranix-mission-tutorial") {}

    // The arrows now showing, by their targets.
    std::vector<engine::GameObject*> ArrowTargets() const {
        // An arrow counts only if its handle still leads to an object, that object has a
        // HintArrowPointer, and the pointer is showing. The targets keep the manager's order and
        // are not made unique: two arrows at one object give two entries. Tests that compare the
        // whole vector therefore also check that no further arrow is up.
        std::vector<engine::GameObject*> targets;
        for (const auto& pointer : HintArrowPointerManager::Instance()->GetCurrentPointers())
            if (engine::GameObject* arrow = pointer.m_arrow.Get())
                if (const auto* hint = arrow->GetComponent<HintArrowPointer>(); hint && hint->IsShowing())
                    targets.push_back(hint->GetTarget());
        return targets;
    }
    // Null when the top bar shows nothing. Tests compare this pointer with the request held by a
    // step, so they check that it is that step's own line and not merely one with the same text.
    const TopBarRequest* Shown() const { return TopBarInfoQueue::Instance()->GetCurrentlyShownRequest(); }
    void PressContinue() {
        // Calls Continue on the display directly, with no tap and no check that a button is
        // visible; the test of the continue button covers that road. The half second afterwards
        // lets the step finish and the next line come up. The ASSERT leaves only this helper,
        // which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
        TopBarInfoDisplayer* display = TopBarInfoQueue::Instance()->GetCurrentlySpawnedDisplay();
        ASSERT_NE(display, nullptr);
        display->Continue();
        Seconds(0.5f);
    }
    // Thirty frames are counted to the second, so 10.0f allows 300 steps. The condition is tested
    // before each step: if it already holds, no frame runs, and the loop stops right after the
    // frame that made it true. Running out of time is not reported, so the caller has to check the
    // outcome. Callers often add one more frame to let the playlist see the new state.
    void StepUntil(float seconds, const std::function<bool()>& done) {
        for (int f = 0; f < static_cast<int>(seconds * 30) && !done(); ++f) runtime.Step(kFrame);
    }
    // Compares the primary role's type string. The loop does not stop at a match, so with two
    // members of one role the last spawned in the list is returned, and null when there is none.
    // Each spawned member is expected to have crew data and a primary role.
    static CharacterAvatar* MemberOfRole(const std::string& role) {
        CharacterAvatar* found = nullptr;
        for (const auto& avatar : ContextControl::Instance()->GetCrewSpawner()->GetSpawnedCrew())
            if (avatar->GetCrewMemberData()->GetRolePrimary()->GetRoleType() == role) found = avatar.Get();
        return found;
    }
    // The system's power brought to `units`, as the engineer's panel does it.
    void SetPower(ReactorDrivenSystem& system, int units);
    // Hits the hull with up to 60 damage at a time until its normalised health reaches zero. The
    // cap of 200 hits keeps the loop finite if the damage does not get through. No frame runs in
    // here, so callers step the runtime afterwards before they look at the target list again.
    static void ShootDown(DamageableFighterShipHull& hull) {
        DamageInformation hit;
        hit.m_maxDamage = 60.0f;
        for (int i = 0; i < 200 && hull.GetHealthNormalised() > 0.0f; ++i) hull.DoDirectDamage({}, hit);
    }
    // Looks for the address alone and does not read through the pointer, so a test may ask about
    // an objective that its step has already taken away.
    bool Listed(const MissionObjective* objective) const {
        const auto& all = ObjectiveManager::Instance()->GetAllObjectives();
        return std::any_of(all.begin(), all.end(), [&](const auto& o) { return o.get() == objective; });
    }
};

// Raises the allocation while it is below `units`, then lowers it while it is above, so a system
// already at the target is left as it is. Each loop tries at most 20 times because the reactor may
// have nothing more to give; the assertion at the end reports a target that was not reached.
void MissionTutorial::SetPower(ReactorDrivenSystem& system, int units) {
    ShipReactor* reactor = ship->GetShipReactor();
    for (int i = 0; i < 20 && system.GetCurrentAllocatedUnits() < units; ++i)
        reactor->IncreasePowerToSystem(&system, true);
    // Also corrects an overshoot, should an increase in the first loop have gone past the target.
    for (int i = 0; i < 20 && system.GetCurrentAllocatedUnits() > units; ++i) reactor->DecreasePowerToSystem(&system);
    ASSERT_EQ(system.GetCurrentAllocatedUnits(), units);
}

// The shipped tutorial's step of that name.
template <class T>
engine::Handle<T> StepNamed(const TutorialPlaylist& playlist, const std::string& name) {
    // The first step whose game object has this name decides. If it is not a T the dynamic_cast
    // gives null and the handle comes back empty; the search does not go on to a later step of the
    // same name. Callers assert the handle, which catches a renamed step and a step of another
    // type alike.
    for (const auto& step : playlist.m_allInstructions)
        if (TutorialInstructionBase* s = step.Get(); s && s->GetGameObject().GetName() == name)
            return engine::Handle<T>(dynamic_cast<T*>(s));
    // No step has the name, or the list holds only handles whose objects are gone.
    return {};
}

// One unbroken play-through, not a set of separate checks. Each stage starts from the state the
// last one left: who is selected, where the ship is, which fire burns. Moving a stage, or
// shortening a wait between two of them, changes what the later ones find. Fatal asserts mark the
// points beyond which the rest would have nothing to work on.
TEST_F(MissionTutorial, TheShippedTutorialTeachesCrewCameraFlightAndFightFromTheFirstTapToTheLanding) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C01_Tutorial"));
    // Held as a handle and used to the very end, where the playlist must report that it has
    // stopped running.
    engine::Handle<TutorialPlaylist> playlist = runtime.FindObjectOfType<TutorialPlaylist>();
    ASSERT_TRUE(playlist);
    EXPECT_TRUE(playlist->IsRunning());
    EXPECT_TRUE(TopBarMissionTipsConstant::Instance()->IsDisabledForMission()) << "the tutorial has the top bar";
    EXPECT_FALSE(ShipComputerSpeechHooks::Instance()->IsComputerSpeechActive());

    // The commander's welcome waits for the continue button, with an arrow at the gunner.
    auto welcome = StepNamed<TutorialInstructionCommanderSpeech>(*playlist, "Welcome");
    ASSERT_TRUE(welcome);
    // Gives the playlist time to start and bring its first line to the top bar. The line waits for
    // its button, so a longer wait here would do no harm.
    Seconds(3.0f);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown(), welcome->GetRequest().get());
    EXPECT_EQ(Shown()->GetSpeaker(), TopBarInfoQueue::Instance()->GetCommandSpeaker());
    // Equality with a one-element vector asks for two things at once: an arrow at this crew
    // member, and no other arrow showing.
    EXPECT_EQ(ArrowTargets(), std::vector<engine::GameObject*>{&free->GetGameObject()});
    EXPECT_TRUE(GameFeatureBlockSettings::Current().m_blockCharacterMove) << "the line's mask";
    ASSERT_NO_FATAL_FAILURE(PressContinue());
    EXPECT_FALSE(GameFeatureBlockSettings::Current().m_blockCharacterMove);

    // Meeting the crew: an objective, then two click-through prompts, the first at the gunner's card.
    auto meet = StepNamed<TutorialInstructionCreateObjective>(*playlist, "MeetCrew");
    auto cards = StepNamed<TutorialInstructionTextDuration>(*playlist, "CrewCards");
    ASSERT_TRUE(meet && cards);
    ASSERT_EQ(meet->GetObjectives().size(), 1u);
    // The raw pointer is kept because the objective's state is read again after each of the two
    // presses below, the last time when it is complete.
    const MissionObjective* meetObjective = meet->GetObjectives()[0].get();
    EXPECT_TRUE(Listed(meetObjective));
    ASSERT_EQ(cards->GetPrompts().size(), 2u);
    EXPECT_EQ(Shown(), cards->GetPrompts()[0].get());
    engine::GameObject* card = HintArrowPointerManager::Instance()->TryGetPointable("Panel_CrewRole_Combat");
    // Checked before the arrow comparison, so a card that is not registered under this name fails
    // here and not as a puzzling mismatch of targets.
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(ArrowTargets(), std::vector<engine::GameObject*>{card});
    ASSERT_NO_FATAL_FAILURE(PressContinue());
    EXPECT_EQ(Shown(), cards->GetPrompts()[1].get()) << "each press hands over to the next prompt";
    EXPECT_TRUE(ArrowTargets().empty());
    // The objective belongs to the whole pair of prompts. After one press of two it must still be
    // open, and only the second press completes it.
    EXPECT_EQ(meetObjective->GetCurrentObjectiveState(), MissionObjectiveState::InProgress);
    ASSERT_NO_FATAL_FAILURE(PressContinue());
    EXPECT_EQ(meetObjective->GetCurrentObjectiveState(), MissionObjectiveState::Complete);

    // The security camera shows behind the letterbox while the commander talks, then lets go.
    ShipCCTVCameras* cctv = ship->GetCCTV();
    ASSERT_NE(cctv, nullptr);
    // The half second inside PressContinue is enough for the camera step to have begun, so the
    // view is already up here without a further wait.
    EXPECT_EQ(cctv->GetState(), ShipCCTVCameras::State::ManuallyActivated);
    EXPECT_TRUE(cctv->IsLocked());
    // Hiding the interface is a count of requests, not a switch: it is hidden while the count is
    // above zero. This is why the check after the view asks for zero or less and not for a flag.
    EXPECT_GT(ContextControl::Instance()->GetHideUIRequests(), 0);
    // Outlasts the commander's line over the camera view, so that the lock, the view and the hide
    // request must all have been given back.
    Seconds(4.5f);
    EXPECT_EQ(cctv->GetState(), ShipCCTVCameras::State::Inactive) << "the camera view really ends";
    EXPECT_FALSE(cctv->IsLocked());
    EXPECT_LE(ContextControl::Instance()->GetHideUIRequests(), 0);
    ASSERT_NE(SkyboxFader::Instance(), nullptr);
    EXPECT_EQ(SkyboxFader::Instance()->GetFaderCount(), 1u) << "the sky is dimmed for the look outside";

    // Panning: counted outside only.
    auto pan = StepNamed<TutorialInstructionMoveCamera>(*playlist, "PanCamera");
    ASSERT_TRUE(pan);
    ASSERT_NE(pan->GetZoomOutObjective(), nullptr);
    EXPECT_TRUE(Listed(pan->GetZoomOutObjective().get()));
    auto* cameras = runtime.FindObjectOfType<ShipCameraController>();
    ASSERT_NE(cameras, nullptr);
    // The mode is set straight on the controller, as a change of view by the player would leave
    // it. Going outside is counted once, so the zoom-out objective reads 1.
    cameras->SetCameraMode(ShipCameraMode::ExteriorLanded);
    Seconds(0.2f);
    EXPECT_EQ(pan->GetZoomOutObjective()->GetProgressValue(), 1);
    // Input is fed anew before each frame for at most 90 frames, about three seconds, and stops at
    // the first sign of progress. The check after the loop then expects the objective to be
    // complete already, so one counted rotation has to be enough.
    for (int frame = 0; frame < 30 * 3 && pan->GetRotateCameraObjective()->GetProgressValue() == 0; ++frame) {
        cameras->SetCameraInputAxis({0.1f, 0.0f});
        runtime.Step(kFrame);
    }
    EXPECT_EQ(pan->GetRotateCameraObjective()->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    // Lets the pan step wind up and the zoom step begin. Camera changes made before the zoom step
    // is running would not be counted by it.
    Seconds(2.0f);

    // Stepping through the camera views: two changes after the first camera.
    auto zoom = StepNamed<TutorialInstructionZoomCamera>(*playlist, "ZoomCamera");
    ASSERT_TRUE(zoom);
    ASSERT_NE(zoom->GetObjective(), nullptr);
    // The zoom step starts from the exterior view. Exterior to Interior is the first change and
    // Interior to InteriorCloseUp the second, which gives the progress of 2 out of 2 below. The
    // short wait between them lets the step see the first mode before it is replaced.
    cameras->SetCameraMode(ShipCameraMode::Interior);
    Seconds(0.2f);
    cameras->SetCameraMode(ShipCameraMode::InteriorCloseUp);
    Seconds(2.0f);
    EXPECT_EQ(zoom->GetObjective()->GetProgressValue(), 2);
    EXPECT_EQ(zoom->GetObjective()->GetProgressMaxValue(), 2);
    // The test itself last asked for InteriorCloseUp, so finding Interior here shows that the
    // tutorial made the switch.
    EXPECT_EQ(cameras->GetMode(), ShipCameraMode::Interior) << "the tutorial switches back inside";

    auto done = StepNamed<TutorialInstructionCommanderSpeech>(*playlist, "Done");
    ASSERT_TRUE(done);
    EXPECT_EQ(Shown(), done->GetRequest().get());
    EXPECT_EQ(SkyboxFader::Instance()->GetFaderCount(), 0u) << "and clear again back inside";
    // Lets the closing line of the camera lessons run out, so the checks below meet the playlist
    // in its flight lessons.
    Seconds(6.5f);

    // The flight lessons: ship and crew kept from harm, the mission's end held back.
    ContextControl* hub = ContextControl::Instance();
    EXPECT_TRUE(MissionEndDetection::Instance()->IsBlocked());
    CharacterAvatar* captain = MemberOfRole("CrewRole_Captain");
    CharacterAvatar* engineer = MemberOfRole("CrewRole_Engineer");
    // Both are needed from here on: the captain for launch and jump, the engineer for the reactor
    // and the fire. The role strings must match the shipped crew data exactly.
    ASSERT_TRUE(captain && engineer);
    EXPECT_TRUE(captain->GetHealthState()->m_nearlyInvincible);

    // Select the captain: arrows at the captain's card and the captain.
    auto select = StepNamed<TutorialInstructionSelectCharacter>(*playlist, "SelectCaptain");
    ASSERT_TRUE(select);
    ASSERT_EQ(select->GetCurrentRequests().size(), 1u);
    EXPECT_EQ(select->GetCurrentRequests()[0]->GetPointerHints().size(), 2u);
    ASSERT_EQ(select->GetObjectives().size(), 1u);
    const MissionObjective* selectObjective = select->GetObjectives()[0].get();
    hub->SelectCrewCharacter(captain);
    // One frame is enough: the step looks at the selection each frame and completes its objective
    // in the frame it finds the right member.
    runtime.Step(kFrame);
    EXPECT_EQ(selectObjective->GetCurrentObjectiveState(), MissionObjectiveState::Complete);

    // Already at the pilot's station: the send-to-station step passes and the captain is kept there.
    EXPECT_TRUE(captain->GetInMissionController()->IsLockedToStation());
    auto launch = StepNamed<TutorialInstructionLaunchShip>(*playlist, "Launch");
    ASSERT_TRUE(launch);
    ASSERT_EQ(launch->GetObjectives().size(), 1u);
    const MissionObjective* launchObjective = launch->GetObjectives()[0].get();
    EXPECT_TRUE(Listed(launchObjective));
    // Letting go of the captain winds back to the selection at once, the launch objective gone.
    hub->ClearCrewSelection();
    // A single frame covers the whole wind-back. The launch step notices that the captain is no
    // longer selected, withdraws its objective, and the selection step begins again and asks.
    runtime.Step(kFrame);
    EXPECT_FALSE(Listed(launchObjective));
    EXPECT_TRUE(select->GetCurrentRequests().size() == 1u) << "asked to select the captain again";
    hub->SelectCrewCharacter(captain);
    runtime.Step(kFrame);
    // The launch step builds a new objective each time it begins. The pointer taken before the
    // wind-back is stale, so it has to be fetched again before the take-off is judged by it.
    ASSERT_EQ(launch->GetObjectives().size(), 1u);
    launchObjective = launch->GetObjectives()[0].get();
    // The ship hands out its motion controller by a more general type; take-off, charging and
    // warping need the player ship's own class.
    auto* flight = dynamic_cast<PlayerShipMotionControl*>(ship->GetMotionController());
    ASSERT_NE(flight, nullptr);
    flight->StartTakeOff();
    StepUntil(10.0f, [&] { return flight->GetCurrentState() == CurrentShipState::NormalFlight; });
    // StepUntil stops right after the frame in which the state changed. This further frame makes
    // sure the launch step has looked at the ship since then.
    runtime.Step(kFrame);
    EXPECT_EQ(launchObjective->GetCurrentObjectiveState(), MissionObjectiveState::Complete);

    // Tag the gate to Kessler Drift: the orbit of the station just left does not count.
    auto tagObjective = StepNamed<TutorialInstructionCreateObjective>(*playlist, "TagGateObjective");
    auto tag = StepNamed<TutorialInstructionTagWaypointLight>(*playlist, "TagGate");
    ASSERT_TRUE(tag && tagObjective);
    Seconds(1.0f);
    // The second that has just passed shows that the step does not take the ship's present orbit
    // for a tagged gate: its requests are still there.
    EXPECT_EQ(tag->GetCurrentRequests().size(), 2u) << "still waiting, both prompts in turn";
    ASSERT_EQ(tagObjective->GetObjectives().size(), 1u);
    const MissionObjective* tagGateObjective = tagObjective->GetObjectives()[0].get();
    EXPECT_EQ(tagGateObjective->GetCurrentObjectiveState(), MissionObjectiveState::InProgress);
    AreaManager* areas = AreaManager::Instance();
    // Kept for the whole test. It tells when the jump has really left the area, and at the end it
    // is where the ship is put back.
    AreaData* home = areas->GetCurrentArea();
    JumpGate* gate = nullptr;
    // Waypoints without a target area are skipped; the wanted one is known by the content path of
    // the area it leads to, not by its place in the list. The gate is also needed after the fight,
    // when the ship comes home in front of it.
    for (HyperspaceWaypoint* record : areas->GetCurrentAreaInformation()->GetAllWaypoints())
        if (record->GetTargetArea() && record->GetTargetArea()->GetContentPath() == "sector/areas/KesslerDrift.json")
            gate = record->GetGameObject().GetComponent<JumpGate>();
    ASSERT_NE(gate, nullptr);
    auto* navigation = dynamic_cast<ShipNavigationSystem*>(ship->GetNavigationSystem());
    // Giving the navigation system the gate as its object is what the step watches for. It also
    // sets the ship flying towards the gate, on which the charge further down depends.
    navigation->SetNavigationObject(gate);
    runtime.Step(kFrame);
    EXPECT_TRUE(tag->GetCurrentRequests().empty());
    EXPECT_EQ(tagGateObjective->GetCurrentObjectiveState(), MissionObjectiveState::Complete);

    // The jump, the captain selected: letting go while the drive charges winds back.
    auto jump = StepNamed<TutorialInstructionHyperjumpSequence>(*playlist, "Hyperjump");
    auto selectForJump = StepNamed<TutorialInstructionSelectCharacter>(*playlist, "SelectCaptainForJump");
    ASSERT_TRUE(jump && selectForJump);
    // The flight to the gate is long, and StepUntil counts frames and not game time. Fast forward
    // covers more distance in each of the up to 2700 frames. It is turned off again before the
    // jump prompts are looked at.
    GameSpeedControls::Instance()->SetFastForwardActive(true);
    StepUntil(90.0f, [&] { return flight->CanStartHyperspaceCharge(); });
    GameSpeedControls::Instance()->SetFastForwardActive(false);
    runtime.Step(kFrame);
    ASSERT_FALSE(jump->GetCurrentRequests().empty()) << "the charge prompt";
    // The same step shows two sets of prompts one after the other. The name of the first pointer
    // hint tells them apart: HYPERJUMPCHARGE before the drive is charged, HYPERJUMP once it is.
    EXPECT_EQ(jump->GetCurrentRequests()[0]->GetPointerHints().at(0).m_pointerHintName, "HYPERJUMPCHARGE");
    ASSERT_TRUE(flight->RequestHyperspaceCharge());
    // The selection must be dropped while the drive is really charging, since the point of this
    // stage is a wind-back in the middle of that. Without the wait the drive might not yet have
    // left its earlier state.
    StepUntil(3.0f, [&] { return flight->GetHyperspaceState() == HyperspaceState::Charging; });
    hub->ClearCrewSelection();
    runtime.Step(kFrame);
    EXPECT_TRUE(jump->GetCurrentRequests().empty());
    EXPECT_FALSE(selectForJump->GetCurrentRequests().empty()) << "wound back to the selection";
    hub->SelectCrewCharacter(captain);
    // No second charge is requested. The wind-back moves only the playlist, the drive goes on
    // charging, and the step picks up again at whatever point the drive has reached.
    StepUntil(8.0f, [&] { return flight->GetHyperspaceState() == HyperspaceState::Charged; });
    runtime.Step(kFrame);
    ASSERT_FALSE(jump->GetCurrentRequests().empty());
    EXPECT_EQ(jump->GetCurrentRequests()[0]->GetPointerHints().at(0).m_pointerHintName, "HYPERJUMP");
    flight->InitiateHyperSpace();
    // Leaving home ends the wait; the next line checks that the ship came out in the right area.
    StepUntil(15.0f, [&] { return areas->GetCurrentArea() != home; });
    ASSERT_EQ(areas->GetCurrentArea()->GetContentPath(), "sector/areas/KesslerDrift.json");
    Seconds(1.0f);

    // At Kessler Drift the engineer balances the reactor; the captain selected winds back.
    auto reactor = StepNamed<TutorialInstructionWaitReactorBalanceChange>(*playlist, "Reactor");
    auto selectEngineer = StepNamed<TutorialInstructionSelectCharacter>(*playlist, "SelectEngineer");
    ASSERT_TRUE(reactor && selectEngineer);
    // Other steps run on arrival, so the test waits until the selection step asks and does not
    // rely on a fixed time.
    StepUntil(10.0f, [&] { return !selectEngineer->GetCurrentRequests().empty(); });
    ASSERT_FALSE(selectEngineer->GetCurrentRequests().empty());
    hub->SelectCrewCharacter(engineer);
    runtime.Step(kFrame);
    ASSERT_FALSE(reactor->GetCurrentRequests().empty());
    // Another member selected counts as letting go, just as an empty selection does. The step asks
    // for its own role, not for any selection at all.
    hub->SelectCrewCharacter(captain);
    runtime.Step(kFrame);
    EXPECT_TRUE(reactor->GetCurrentRequests().empty()) << "wound back";
    hub->SelectCrewCharacter(engineer);
    runtime.Step(kFrame);
    // The system and the amount are read from the shipped step itself, so a change of either in
    // the mission's data needs no change here. `at` throws if the index does not fit the ship's
    // list of systems.
    ReactorDrivenSystem* system = ship->GetShipReactor()->GetAllSystems().at(reactor->m_systemIndex).Get();
    ASSERT_NO_FATAL_FAILURE(SetPower(*system, reactor->m_targetValue));
    runtime.Step(kFrame);
    EXPECT_TRUE(reactor->GetCurrentRequests().empty());

    // A fire: the engineer fetches an extinguisher, puts the fire out and drops it.
    OnBoardFireManager* fires = OnBoardFireManager::FromShip(ship);
    // The fire is already burning one frame after the reactor was set: the step that lights it
    // runs as soon as the reactor step is done.
    ASSERT_EQ(fires->GetNumFiresCurrently(), 1);
    Seconds(3.5f);
    CarryableItem* extinguisher = nullptr;
    // Takes the first extinguisher in the ship's list. Entries that are empty are passed over.
    for (const auto& item : ship->GetAllCarriables())
        if (item && item->GetItemCategory() == CarryableItem::CarryableItemCategory::FireExtinguisher && !extinguisher)
            extinguisher = item.Get();
    ASSERT_NE(extinguisher, nullptr);
    // The click is carried out by whoever is selected. That is still the engineer from the reactor
    // stage, so the engineer is the one who walks.
    hub->ClickInteractive(extinguisher);
    StepUntil(30.0f, [&] { return engineer->GetInMissionController()->GetCarriedItem() == extinguisher; });
    ASSERT_EQ(engineer->GetInMissionController()->GetCarriedItem(), extinguisher);
    // Lets the fetch step see the item in the engineer's hands and hand over to the extinguishing
    // step before the fire is clicked.
    runtime.Step(kFrame);
    OnBoardFirePiece* fire = fires->GetAllFires().empty() ? nullptr : fires->GetAllFires().front().Get();
    ASSERT_NE(fire, nullptr);
    // The order goes to the interactive item that belongs to the fire, not to the fire piece
    // itself.
    hub->ClickInteractive(fire->GetInteractiveItem());
    StepUntil(40.0f, [&] { return fires->GetNumFiresCurrently() == 0; });
    ASSERT_EQ(fires->GetNumFiresCurrently(), 0);
    runtime.Step(kFrame);
    auto stow = StepNamed<TutorialInstructionMoveCharacterDropOrStow>(*playlist, "Stow");
    ASSERT_TRUE(stow);
    // The extinguisher is still in hand, so the step asks for it to be dropped or stowed. The test
    // drops it on the spot; either way ends the step.
    EXPECT_FALSE(stow->GetCurrentRequests().empty());
    engineer->GetInMissionController()->DropItem();
    runtime.Step(kFrame);

    // Raiders: the fight holds the playlist until the last is down.
    auto fight = StepNamed<TutorialInstructionWaitForNoEnemies>(*playlist, "Fight");
    ASSERT_TRUE(fight);
    // The fight step lists its objective when it begins, so a non-empty list is the sign that the
    // playlist has got that far.
    StepUntil(10.0f, [&] { return !fight->GetObjectives().empty(); });
    ASSERT_EQ(fight->GetObjectives().size(), 1u);
    // A reference to the manager's live list. It shrinks as raiders go down, and the loop
    // condition below relies on seeing that.
    const auto& enemies = TargetManager::Instance()->GetTargetList(TargetIdentifier::TargetType::EnemyTeam);
    ASSERT_FALSE(enemies.empty()) << "the raiders came";
    EXPECT_TRUE(playlist->IsRunning());
    for (int round = 0; round < 20 && !enemies.empty(); ++round) {
        // Iterates over a copy, because shooting a raider down can change the live list under the
        // loop. A raider that arrives later is met in the next round; 20 rounds of half a second
        // allow ten seconds in all.
        for (TargetIdentifier* enemy : std::vector<TargetIdentifier*>(enemies))
            if (auto* hull = enemy->GetGameObject().GetComponentInChildren<DamageableFighterShipHull>())
                ShootDown(*hull);
        Seconds(0.5f);
    }
    ASSERT_TRUE(enemies.empty());
    // The area quiet for a while, the way home opens and the commander sends the ship there.
    auto homeLine = StepNamed<TutorialInstructionCommanderSpeech>(*playlist, "HomeLine");
    ASSERT_TRUE(homeLine);
    // The request is null until the step shows its line, so this waits for the step to begin,
    // through however long the area has to stay quiet.
    StepUntil(15.0f, [&] { return homeLine->GetRequest() != nullptr; });
    EXPECT_TRUE(ObjectiveManager::Instance()->HasReturnToBaseObjective());
    // Lets that last line run its time, after which the playlist has no step left.
    Seconds(5.5f);

    // The lessons done: everything given back, the playlist ended.
    EXPECT_FALSE(playlist->IsRunning());
    EXPECT_FALSE(MissionEndDetection::Instance()->IsBlocked());
    EXPECT_FALSE(captain->GetHealthState()->m_nearlyInvincible);
    EXPECT_FALSE(captain->GetInMissionController()->IsLockedToStation());
    EXPECT_TRUE(ShipComputerSpeechHooks::Instance()->IsComputerSpeechActive());
    EXPECT_FALSE(TopBarMissionTipsConstant::Instance()->IsDisabledForMission());

    // Home to land, the ship back through the gate it left by: the mission ends won.
    areas->JumpToArea(home);
    areas->SetPlaceInformation(home);
    flight->WarpToPosition(gate->GetIncomingSpawnPosition(), -gate->GetForwardDirection());
    Seconds(1.0f);
    // The landing can end the mission only while this objective is there, so it is checked again
    // after the change of area.
    ASSERT_TRUE(ObjectiveManager::Instance()->HasReturnToBaseObjective());
    auto* beacon = runtime.FindObjectOfType<LandingNavigationObject>();
    ASSERT_NE(beacon, nullptr);
    // The condition does the work here. TryTag is called again before each frame until the beacon
    // accepts it, for at most ten seconds.
    StepUntil(10.0f, [&] { return beacon->TryTag(); });
    StepUntil(120.0f, [&] { return flight->GetCurrentState() == CurrentShipState::Landed; });
    ASSERT_EQ(flight->GetCurrentState(), CurrentShipState::Landed);
    runtime.Step(kFrame);
    EXPECT_TRUE(MissionEndDetection::Instance()->IsEnding());
    // Played on its own, the tutorial is found through its own campaign record: no error at all.
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The player's own road through the lines that wait: the continue button shows on the top bar
// under the mission camera, and a tap on it moves the tutorial on.
TEST_F(MissionTutorial, TheWelcomeAndTheFirstCrewCardPromptGoOnWithATapOnTheirContinueButton) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C01_Tutorial"));
    engine::Handle<TutorialPlaylist> playlist = runtime.FindObjectOfType<TutorialPlaylist>();
    ASSERT_TRUE(playlist);
    auto welcome = StepNamed<TutorialInstructionCommanderSpeech>(*playlist, "Welcome");
    auto cards = StepNamed<TutorialInstructionTextDuration>(*playlist, "CrewCards");
    ASSERT_TRUE(welcome && cards);
    // The continue button of the line now on the top bar, when it shows.
    auto continueButton = []() -> engine::GameObject* {
        // Looked up afresh at every call, since the display can change from one line to the next.
        // The button may be a direct child or sit under `Reshow`. The result is null when no
        // display is up, when neither place has a button, or when the button or a parent of it is
        // inactive.
        TopBarInfoDisplayer* display = TopBarInfoQueue::Instance()->GetCurrentlySpawnedDisplay();
        if (!display) return nullptr;
        engine::Transform* button = display->GetTransform().Find("Continue");
        if (!button) button = display->GetTransform().Find("Reshow/Continue");
        return button && button->GetGameObject().IsActiveInHierarchy() ? &button->GetGameObject() : nullptr;
    };
    Seconds(3.0f);
    ASSERT_EQ(Shown(), welcome->GetRequest().get());
    engine::GameObject* button = continueButton();
    ASSERT_NE(button, nullptr) << "the welcome waits for its button";
    // A second wait of three seconds. A line that ended by its own time could still be up after
    // the first one; staying through both is what shows that it waits for the press.
    Seconds(3.0f);
    EXPECT_EQ(Shown(), welcome->GetRequest().get()) << "the line holds until the button is pressed";
    // A real tap at the button's position, unlike PressContinue. It fails to move the tutorial on
    // if something covers the button or if the button cannot be hit under the mission camera.
    Tap(button->GetTransform().GetPosition());
    Seconds(0.5f);
    ASSERT_EQ(cards->GetPrompts().size(), 2u);
    ASSERT_EQ(Shown(), cards->GetPrompts()[0].get());
    button = continueButton();
    ASSERT_NE(button, nullptr) << "the hint template has the button too";
    // Copied before the tap, because the display goes back to the pool afterwards and the button
    // can no longer be asked where it was for the first prompt.
    const engine::Vector3 firstButton = button->GetTransform().GetPosition();
    Tap(firstButton);
    Seconds(0.5f);
    EXPECT_TRUE(cards->GetPrompts()[0]->IsButtonPressed());
    ASSERT_EQ(Shown(), cards->GetPrompts()[1].get());
    // The second prompt comes on the first one's display back from the pool: its button still sits
    // below the text, where the first one's was.
    button = continueButton();
    ASSERT_NE(button, nullptr);
    const engine::Vector3 secondButton = button->GetTransform().GetPosition();
    // The layout must come out the same for a reused display as for a new one. An offset added at
    // each use would show as a difference larger than this tolerance.
    EXPECT_NEAR(secondButton.x, firstButton.x, 0.01f);
    EXPECT_NEAR(secondButton.y, firstButton.y, 0.01f);
    EXPECT_NEAR(secondButton.z, firstButton.z, 0.01f);
    Tap(button->GetTransform().GetPosition());
    Seconds(0.5f);
    // The tap hit the second prompt's own button: the flag belongs to the request, not to the
    // shared display.
    EXPECT_TRUE(cards->GetPrompts()[1]->IsButtonPressed());
}

// A step that winds its playlist back to a step once, at its first run.
class WindBackOnce : public TutorialInstructionBase {
public:
    // Nothing to prepare. In particular `wound` is not reset here, because the step is begun a
    // second time after its own wind-back.
    void DoBegin() override {}
    InstructionBaseRunResult Run() override {
        // The flag ends the round trip. On the second pass the step simply finishes; without it
        // the playlist would go back to `to` again and again and the steps behind it would not be
        // reached.
        if (!wound) {
            wound = true;
            playlist->WindBackTo(to);
        }
        return InstructionBaseRunResult::IsFinished;
    }
    void DoFinish() override {}
    // The test sets this and `to` before the playlist starts. Run uses both without a check.
    TutorialPlaylist* playlist = nullptr;
    TutorialInstructionBase* to = nullptr;
    // Also read by the test, to tell that the step was reached at all.
    bool wound = false;
};

// A waiting step at the end, so the playlist's progress shows.
class Hold : public TutorialInstructionBase {
public:
    // Set when the playlist reaches this step, which means that the steps before it have let it
    // through. The flag is not cleared again, so it says `reached at some time`.
    void DoBegin() override { begun = true; }
    // Keeps the playlist busy, so the playlist does not come to its end while a test is still
    // looking at it.
    InstructionBaseRunResult Run() override { return InstructionBaseRunResult::IsStillRunning; }
    void DoFinish() override {}
    bool begun = false;
};

// Steps of our own in the default test mission's scene, on a playlist of their own.
class MissionTutorialSteps : public MissionTutorial {
protected:
    // PlayMission without a name plays the default mission. The ASSERT stops the setup if it
    // cannot be played, so no playlist is built in a scene that is not there.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PlayMission());
        MakeRoot();
    }
    // The root stays inactive while its parts are put together. That way the playlist does not
    // start on a list the test is still filling; Start switches the root on when everything is
    // set.
    void MakeRoot() {
        root = runtime.CreateGameObject("OurTutorial", runtime.GetActiveScene());
        root->SetActive(false);
        auto* runner = root->AddComponent<InstructionRunner>();
        runner->SetRunStyle(InstructionRunner::RunStyle::Manual);
        playlist = root->AddComponent<TutorialPlaylist>();
        playlist->m_instructionRunner = runner;
    }
    template <class T>
    T* Add() {
        // The step's object is a child of the root, so Restart removes it together with the
        // playlist. The order of the Add calls is the order in which the steps run. Pointers
        // returned here are good only until the next Restart.
        T* step = runtime.CreateGameObject("Step", nullptr, root)->AddComponent<T>();
        steps.push_back(step);
        return step;
    }
    // Puts a Hold behind the steps added so far, switches the playlist on and runs exactly one
    // frame. Steps that have nothing to wait for all pass in that frame, so `Start()->begun` being
    // true is how the tests say `done at once`. Fields of the steps have to be set before this
    // call.
    Hold* Start() {
        Hold* hold = Add<Hold>();
        playlist->SetList(steps);
        root->SetActive(true);
        runtime.Step(kFrame);
        return hold;
    }

    // A fresh playlist for the next case; the last one's steps are taken down.
    void Restart() {
        // The frame after Destroy lets the old playlist go before a new one is made. Only the
        // playlist is fresh afterwards: the selection, seats, carried items, enemies and the
        // ship's place stay as the last case left them, and several cases build on that.
        runtime.Destroy(root);
        runtime.Step(kFrame);
        steps.clear();
        MakeRoot();
    }
    // A step that asks for `role` to be selected, as the wind-back target of the steps after it.
    TutorialInstructionSelectCharacter* AskFor(const std::string& role) {
        // When this member is already selected the step passes in the same frame, so tests select
        // first and then call Start to get straight to the step behind it. Later on, open requests
        // on this step are the sign of a wind-back.
        auto* ask = Add<TutorialInstructionSelectCharacter>();
        ask->m_crewMemberRoleIndentifier = role;
        ask->m_promptNamedTextsMouse = {"tutorial_prompt_select_engineer"};
        return ask;
    }
    template <class T>
    T* AddOrder(const std::string& role, TutorialInstructionBase* windBackTo) {
        // `windBackTo` should be a step added earlier to the same playlist. Cases in which no
        // wind-back can be due pass null. `T` has to offer the selected role, the wind-back pair
        // and the mouse prompts.
        T* step = Add<T>();
        step->m_selectedRole = role;
        step->m_windBackTo = windBackTo;
        step->m_playlist = playlist;
        step->m_promptNamedTextsMouse = {"tutorial_prompt_fetch_extinguisher"};
        return step;
    }
    // Open requests mean the step is showing prompts and waiting. A step that has finished, or
    // that the playlist has wound back past, has none.
    static bool Asking(const TutorialInstructionBase* step) { return !step->GetCurrentRequests().empty(); }
    // Asks the runner which instruction is current. This also works for steps that show no
    // prompts, where Asking would say nothing.
    bool Running(const TutorialInstructionBase* step) const {
        return playlist->m_instructionRunner->GetCurrentInstruction() == step;
    }
    CarryableItem* Spawn(const std::string& gear) {
        // The item goes under the ship's loose items, where gear lying about aboard belongs. The
        // result is null if the template carries no CarryableItem.
        engine::GameObject* item = content.Instantiate(*content.Load<engine::Template>(gear),
                                                       &ship->GetLooseItemsTransform()->GetGameObject());
        item->SetActive(true);
        return item->GetComponent<CarryableItem>();
    }

    // Parent of all the steps and holder of the runner and the playlist. Destroying it takes all
    // of them down.
    engine::GameObject* root = nullptr;
    TutorialPlaylist* playlist = nullptr;
    // The steps in playing order, collected by Add and handed to the playlist by Start. Restart
    // empties it, since its pointers lead to destroyed objects by then.
    std::vector<TutorialInstructionBase*> steps;
};

// The last two steps form a loop that is run once. `line` holds for its half second, `back` winds
// to `line`, `line` begins again and passes, `back` finishes because it has already wound, and
// Hold begins.
TEST_F(MissionTutorialSteps, LinesThatNeedNoWaitGoOnAtOnce) {
    // A controller-only line with the mouse in use, a text a little shorter than the allowance,
    // and a commander line begun again after a wind-back, its time already counted.
    auto* controllerOnly = Add<TutorialInstructionBaseCommanderSpeech>();
    // This line also asks for a continue button that nobody presses here. Had it been shown, the
    // playlist would stop at it, so getting to the steps behind it proves that it was skipped.
    controllerOnly->m_controllerOnly = true;
    controllerOnly->m_promptNamedText = "tutorial_c01_welcome";
    controllerOnly->m_useContinueButton = true;
    auto* text = Add<TutorialInstructionTextDuration>();
    text->m_minTime = 0.2f;
    text->m_promptNamedTextsMouse = {"tutorial_prompt_crew_card"};
    auto* line = Add<TutorialInstructionCommanderSpeech>();
    line->m_promptNamedText = "tutorial_c01_cctv";
    line->m_minTime = 0.5f;
    auto* back = Add<WindBackOnce>();
    back->playlist = playlist;
    back->to = line;
    Hold* hold = Start();
    EXPECT_EQ(controllerOnly->GetRequest(), nullptr) << "nothing shown";
    EXPECT_FALSE(hold->begun) << "the commander line holds";
    // Long enough for the line's minimum of 0.5 s and the wind-back after it.
    Seconds(1.0f);
    EXPECT_TRUE(back->wound);
    EXPECT_TRUE(hold->begun) << "begun again, the line finished at its first run";
    // The wind-back must not put the finished line in the queue again, or it would come up once
    // more over the steps that follow.
    EXPECT_FALSE(TopBarInfoQueue::Instance()->IsQueued(line->GetRequest()));
}

// Covers a list of hints that is shorter than the list of prompts, and one entry that names more
// than one target.
TEST_F(MissionTutorialSteps, ClickThroughPromptsNeedEveryPressAndTakeTheirArrowsInOrder) {
    auto* text = Add<TutorialInstructionTextDuration>();
    text->m_promptNamedTextsMouse = {"tutorial_prompt_crew_card", "tutorial_prompt_crew_stations",
                                     "tutorial_prompt_pan_camera"};
    // Entry and prompt are matched by their place in the two lists, and a comma inside an entry
    // separates several targets. The first prompt thus gets one arrow, the second two, and the
    // third, having no entry, none.
    text->m_pointerHints = {"CrewMember_CrewRole_Combat", "Panel_CrewRole_Combat,CrewMember_CrewRole_Combat"};
    text->m_doContinueButton = true;
    Hold* hold = Start();
    ASSERT_EQ(text->GetPrompts().size(), 3u);
    EXPECT_EQ(text->GetPrompts()[0]->GetPointerHints().size(), 1u);
    EXPECT_EQ(text->GetPrompts()[1]->GetPointerHints().size(), 2u);
    EXPECT_TRUE(text->GetPrompts()[2]->GetPointerHints().empty()) << "two entries for three prompts";
    // Before each press the step is still running and shows exactly the prompt of that number.
    // Three prompts need three presses; the half second at the top shows that time alone does not
    // move it on.
    for (int press = 0; press < 3; ++press) {
        Seconds(0.5f);
        EXPECT_FALSE(hold->begun) << press;
        ASSERT_EQ(Shown(), text->GetPrompts()[press].get());
        ASSERT_NO_FATAL_FAILURE(PressContinue());
    }
    EXPECT_TRUE(hold->begun);
}

// The hide requests are counted: two on and one off make 1 + 1 - 1 = 1, and the interface stays
// hidden. With a plain switch the last step would have shown it again.
TEST_F(MissionTutorialSteps, TwoHideStepsOnAndOneOffKeepTheInterfaceHidden) {
    for (bool hide : {true, true, false}) Add<TutorialInstructionSetUIHidden>()->m_hideUI = hide;
    Start();
    EXPECT_EQ(ContextControl::Instance()->GetHideUIRequests(), 1);
}

// The cases run in order on one crew member and one station. The first seats the member, the
// second needs it seated, and the third makes it leave again. A selection made before Start lets
// the asking step pass at once, so the order step is the one being tested.
TEST_F(MissionTutorialSteps, CrewOrdersWindBackOnlyWhenThePlayerLetsGoBeforeTheJobIsUnderWay) {
    ContextControl* hub = ContextControl::Instance();
    const std::string role = TutorialWorld::PrimaryRoleOf(free);
    Station* vacant = nullptr;
    // Takes the first standalone station that exists on this ship, is not reserved and is not one
    // where the crew stands. The member has to be able to go there and sit down.
    for (int type = 0; type < ShipStations::c_standaloneStationTypeCount && !vacant; ++type)
        if (Station* s = ship->GetShipStations()->GetStandaloneStation(static_cast<ShipStationType>(type));
            s && !s->GetReservedBy() && !s->IsStandingStation())
            vacant = s;
    ASSERT_NE(vacant, nullptr);

    {
        SCOPED_TRACE("ordered to the station, then let go while it walks: it sits down");
        auto* ask = AskFor(role);
        auto* move = AddOrder<TutorialInstructionMoveCharacter>(role, ask);
        move->m_targetStation = vacant->GetStationType();
        hub->SelectCrewCharacter(free);
        Hold* hold = Start();
        EXPECT_FALSE(Asking(ask));
        hub->ClickInteractive(vacant);
        // The order has to be seen by the step before the selection is cleared. Both in the same
        // frame would not tell an ordered walk from a member let go too early.
        runtime.Step(kFrame);
        hub->ClearCrewSelection();
        runtime.Step(kFrame);
        EXPECT_FALSE(Asking(ask)) << "no wind-back once ordered";
        // The step ends on arrival and not on the order, so this waits out the walk, for up to 30
        // seconds.
        StepUntil(30.0f, [&] { return hold->begun; });
        EXPECT_TRUE(vacant->IsFullyInStation(free));
    }
    {
        SCOPED_TRACE("already seated at the target: done at once");
        Restart();
        auto* move = AddOrder<TutorialInstructionMoveCharacter>(role, nullptr);
        move->m_targetStation = vacant->GetStationType();
        // The member is still in the seat from the case before. The wind-back target is null, so
        // the only way to Hold is the step finding its goal already reached.
        EXPECT_TRUE(Start()->begun);
    }
    {
        SCOPED_TRACE("let go before the order: wound back in that frame");
        Restart();
        // Frees the seat again; otherwise the step would be done at once, as in the case above,
        // and there would be nothing to wind back from.
        free->GetInMissionController()->LeaveStation(vacant, true, false);
        auto* ask = AskFor(role);
        auto* move = AddOrder<TutorialInstructionMoveCharacter>(role, ask);
        move->m_targetStation = vacant->GetStationType();
        hub->SelectCrewCharacter(free);
        Start();
        EXPECT_FALSE(Asking(ask));
        hub->ClearCrewSelection();
        runtime.Step(kFrame);
        EXPECT_TRUE(Asking(ask));
    }
    {
        SCOPED_TRACE("sent to an item of another category and let go: wound back");
        Restart();
        CarryableItem* kit = Spawn("templates/gear/MedicalKit.json");
        ASSERT_NE(kit, nullptr);
        auto* ask = AskFor(role);
        auto* fetch = AddOrder<TutorialInstructionMoveCharacterCarryableItem>(role, ask);
        // The kit that gets clicked is not of this category. An order to it must not count as the
        // job being under way, although it is an order to pick something up.
        fetch->m_carryableCategory = CarryableItem::CarryableItemCategory::FireExtinguisher;
        hub->SelectCrewCharacter(free);
        Start();
        hub->ClickInteractive(kit);
        runtime.Step(kFrame);
        // The wrong order alone does not wind back, because the member is still selected. Only
        // letting go as well does.
        EXPECT_FALSE(Asking(ask));
        hub->ClearCrewSelection();
        runtime.Step(kFrame);
        EXPECT_TRUE(Asking(ask));
        // The member would otherwise go on walking to the kit and pick it up during the next case,
        // which gives it another item to carry.
        free->GetInstructionRunner()->CancelAll();
    }
    {
        SCOPED_TRACE("dropping the item finishes the drop step");
        Restart();
        CarryableItem* extinguisher = Spawn("templates/gear/FireExtinguisher.json");
        // Put straight into the member's hands with no walk, and before the playlist starts, so
        // the drop step finds something to wait for.
        extinguisher->PickUp(*free->GetItemCarrier());
        runtime.Step(kFrame);
        AddOrder<TutorialInstructionMoveCharacterDropOrStow>(role, nullptr);
        hub->SelectCrewCharacter(free);
        Hold* hold = Start();
        // Shows that the step really holds while the item is carried. Without this check a step
        // that always passed would look right below.
        EXPECT_FALSE(hold->begun);
        free->GetInMissionController()->DropItem();
        runtime.Step(kFrame);
        EXPECT_TRUE(hold->begun);
    }
    {
        SCOPED_TRACE("no fire left: the extinguish step finishes at once, whatever the selection");
        Restart();
        hub->ClearCrewSelection();
        // This case rests on there being no fire in the default mission at this point.
        ASSERT_EQ(OnBoardFireManager::FromShip(ship)->GetNumFiresCurrently(), 0);
        AddOrder<TutorialInstructionDoExtinguish>(role, nullptr);
        // No wind-back target and nobody selected: the step must look at the fires before it looks
        // at the selection.
        EXPECT_TRUE(Start()->begun);
    }
    {
        SCOPED_TRACE("selection info: role prompts as the selection changes, done after 20 s of game time");
        Restart();
        auto* info = Add<TutorialInstructionSelectCharacterForInfo>();
        info->m_maxTime = 20.0f;
        info->m_promptNamedTextsMouse = {"tutorial_prompt_select_captain"};
        // Pairs a role with the prompts to show while a member of that role is selected. The two
        // prompts here against the single general one let the request count tell which set is up.
        info->m_crewPairings = {{role, {"tutorial_prompt_put_out", "tutorial_prompt_stow"}}};
        Hold* hold = Start();
        EXPECT_EQ(info->GetCurrentRequests().size(), 1u);
        hub->SelectCrewCharacter(free);
        runtime.Step(kFrame);
        EXPECT_EQ(info->GetCurrentRequests().size(), 2u) << "the role's own prompts";
        // Checks the limit from both sides: after 19 s the step must still hold, and 1.5 s later,
        // at about 20.5 s, the 20 s are over. The change of selection in between must not start
        // the time again.
        Seconds(19.0f);
        EXPECT_FALSE(hold->begun);
        Seconds(1.5f);
        EXPECT_TRUE(hold->begun);
    }
}

// All the settings go into one playlist and must pass in its first frame. The checks after Start
// therefore see their combined result, with later steps having written over earlier ones.
TEST_F(MissionTutorialSteps, SettingsReachTheStationsAndCrewTheyNameAndNoOthers) {
    Station* pilot = ship->GetShipStations()->GetPilotStation();
    ASSERT_NE(pilot, nullptr);
    // The occupant comes back by a more general type. The captain is needed as a crew avatar, to
    // compare with later and to read its health flags.
    auto* captain = dynamic_cast<CharacterAvatar*>(pilot->GetOccupiedBy());
    ASSERT_NE(captain, nullptr) << "the captain flies";
    std::vector<std::set<ShipStationType>> broadcasts;
    // Collects one set for each broadcast, so both the number of broadcasts and the stations named
    // in each can be checked. The handler writes to a local vector and is taken off right after
    // Start, before the crew is changed further down.
    const auto subscription = StationPanelVisibilityEvents::OnPanelVisibilityChanged().Subscribe(
        [&](const StationPanelVisibilityEvents::PanelVisibilityPayload& p) {
            EXPECT_EQ(p.Action, StationPanelVisibilityEvents::PanelVisibilityAction::HideOnly);
            broadcasts.push_back(p.AffectedStations);
        });
    using Entry = TutorialInstructionSetPanelOverrides::LockStations;
    auto* normal = Add<TutorialInstructionSetPanelOverrides>();
    // The second field being true marks the entry for the carried item's panel. Such an entry sets
    // the override on the mission's context and not on a station.
    normal->m_panelOverrides = {Entry{ShipStationType::Captain, true, false, "CarriedPanel"}};
    auto* alternate = Add<TutorialInstructionSetPanelOverrides>();
    alternate->shouldUseAlternateOverride = true;
    // Four entries make one broadcast of two types: the carried item's entry drops out, and
    // Captain, named twice, goes into the set once.
    alternate->m_panelOverrides = {
        Entry{ShipStationType::Captain, true, false, "Ignored"}, Entry{ShipStationType::Captain, false, false, "P"},
        Entry{ShipStationType::Comms, false, false, "C"}, Entry{ShipStationType::Captain, false, false, "P"}};
    // A crew lock on a station nobody sits at, then a station lock on the pilot's station.
    Station* medical = ship->GetShipStations()->GetMedicalBayStation();
    ASSERT_NE(medical, nullptr);
    // The empty seat matters: the crew lock takes whoever sits there when it runs, and here that
    // is nobody.
    ASSERT_EQ(medical->GetOccupiedBy(), nullptr);
    Add<TutorialInstructionLockCrewToStations>()->m_stationLocks = {{ShipStationType::Medical, false, true}};
    Add<TutorialInstructionLockStationInteractivity>()->m_stationLocks = {{ShipStationType::Captain, false, true}};
    // A fire twice on one square.
    OnBoardFireManager* fires = OnBoardFireManager::FromShip(ship);
    const ShipGridSquare* square = nullptr;
    // Keeps the first square that crew can reach, that fire can reach and that has no door on it,
    // so the step has no reason of its own to refuse the fire.
    for (const ShipGridSquare& s : fires->m_onBoardGrid.Get()->m_grid)
        if (!square && s.m_accessible && s.IsFireAccessible() && !s.m_relatedDoor) square = &s;
    ASSERT_NE(square, nullptr);
    // Two separate steps with the same coordinates. The second finds the square already burning.
    for (int i = 0; i < 2; ++i) {
        auto* fire = Add<TutorialInstructionStartFire>();
        // The step names its coordinates X and Y, while the grid calls the second one Z.
        fire->m_fireX = square->m_gridX;
        fire->m_fireY = square->m_gridZ;
    }
    Add<TutorialInstructionSetCrewAndShipHealthSettings>()->m_setOn = true;
    Hold* hold = Start();
    StationPanelVisibilityEvents::OnPanelVisibilityChanged().Unsubscribe(subscription);

    EXPECT_TRUE(hold->begun) << "every setting finishes at its first run";
    EXPECT_EQ(ContextControl::Instance()->m_carryableItemPanelOverride, "CarriedPanel")
        << "the normal form sets the carried item's panel; the alternate form leaves it";
    // The normal form must not broadcast at all. One entry in the vector means that only the
    // alternate form did.
    ASSERT_EQ(broadcasts.size(), 1u);
    EXPECT_EQ(broadcasts[0], (std::set<ShipStationType>{ShipStationType::Captain, ShipStationType::Comms}))
        << "each type once, the carried item's entry left out";
    // Both station entries for the captain carry `P`, and `Ignored` must not have reached the
    // station.
    EXPECT_EQ(pilot->m_panelOverride, "P");
    EXPECT_EQ(fires->GetNumFiresCurrently(), 1) << "a burning square takes no second fire";
    EXPECT_EQ(pilot->GetOccupiedBy(), captain) << "the seated captain stays at a locked station";
    EXPECT_TRUE(captain->GetHealthState()->m_nearlyInvincible);

    // Someone who sits at the medical station later is not locked; nobody can be sent to the
    // locked pilot's station once the captain has left it.
    free->GetInMissionController()->EnterStation(medical, true, nullptr);
    EXPECT_FALSE(free->GetInMissionController()->IsLockedToStation());
    EXPECT_EQ(pilot->GetInteraction(free), nullptr);

    // Health flags off again reach every member of the crew as it is by then, one who came aboard
    // after the flags were set among them.
    CrewSpawner* spawner = ContextControl::Instance()->GetCrewSpawner();
    // A copy of the captain's record is enough to make a valid crew member. Only the flag on the
    // new avatar matters here, not who it is.
    CrewMemberData joinerRecord(*captain->GetCrewMemberData());
    engine::GameObject* joinerObject =
        content.Instantiate(*content.Load<engine::Template>("templates/crew/CrewMember.json"), &ship->GetGameObject());
    auto* joiner = joinerObject ? joinerObject->GetComponent<CharacterAvatar>() : nullptr;
    ASSERT_NE(joiner, nullptr);
    joiner->SetUpFromMemberData(joinerRecord);
    // Registered with the spawner by hand. The health step goes through the spawner's crew, so
    // without this it would not come across the new member.
    spawner->AddSpawnedCrew(joiner);
    runtime.Step(kFrame);
    // Set by hand, because the step that set the flag on the others had already run. Now there is
    // something to clear on the joiner as well.
    joiner->GetHealthState()->SetNearlyInvincible(true);
    Restart();
    Add<TutorialInstructionSetCrewAndShipHealthSettings>()->m_setOn = false;
    Start();
    // Makes sure that the loop below really covers the joiner. Otherwise it could pass without
    // having looked at the one member this part is about.
    ASSERT_TRUE(spawner->IsCrewMember(joiner));
    for (const auto& member : spawner->GetSpawnedCrew()) EXPECT_FALSE(member->GetHealthState()->m_nearlyInvincible);
}

// Several cases start with the awaited state already there and expect the step to pass in the
// first frame; the others hold the state back and check both sides of the change. The ship is on
// the ground until the take-off case, and flies from then on.
TEST_F(MissionTutorialSteps, WaitsFinishOnTheGameStateTheyWatch) {
    ContextControl* hub = ContextControl::Instance();
    CharacterAvatar* engineer = nullptr;
    for (const auto& member : hub->GetCrewSpawner()->GetSpawnedCrew())
        if (TutorialWorld::PrimaryRoleOf(member.Get()) == "CrewRole_Engineer") engineer = member.Get();
    ASSERT_NE(engineer, nullptr);
    // The system at index 0, the same index the reactor step is given below. It is used only to
    // read how many units the system has now.
    const ReactorDrivenSystem* shields = ship->GetShipReactor()->GetAllSystems().at(0).Get();
    {
        SCOPED_TRACE("the reactor already balanced, the engineer selected: done at once");
        auto* reactor = Add<TutorialInstructionWaitReactorBalanceChange>();
        reactor->m_systemIndex = 0;
        // Asks for exactly what is allocated already, so there is nothing for the player to change
        // and the step has to notice that by itself.
        reactor->m_targetValue = shields->GetCurrentAllocatedUnits();
        hub->SelectCrewCharacter(engineer);
        EXPECT_TRUE(Start()->begun);
    }
    {
        SCOPED_TRACE("an objective already in the state waited for: done at once");
        Restart();
        // Any objective in the scene will do, since the step is told to wait for the state this
        // one is in now.
        auto* objective = runtime.FindObjectOfType<MissionObjectiveBase>();
        ASSERT_NE(objective, nullptr);
        auto* wait = Add<TutorialInstructionWaitForObjective>();
        wait->m_objective = objective;
        wait->m_waitForState = objective->GetCurrentObjectiveState();
        EXPECT_TRUE(Start()->begun);
    }
    {
        SCOPED_TRACE("no enemies with a 4 s minimum: held until 4 s have passed");
        Restart();
        ASSERT_TRUE(TargetManager::Instance()->GetTargetList(TargetIdentifier::TargetType::EnemyTeam).empty());
        // An area without enemies is not enough by itself; it must stay so for the minimum. The
        // step holds at 3.5 s and has let go by 4.5 s.
        Add<TutorialInstructionWaitForNoEnemies>()->m_minTime = 4.0f;
        Hold* hold = Start();
        Seconds(3.5f);
        EXPECT_FALSE(hold->begun);
        Seconds(1.0f);
        EXPECT_TRUE(hold->begun);
    }
    {
        SCOPED_TRACE("a surrogate with no station yet: waits for it, then for the take-off");
        Restart();
        auto* navigation = dynamic_cast<ShipNavigationSystem*>(ship->GetNavigationSystem());
        // Null when the ship is not landed. This case needs a ship on the ground and so must come
        // before the one that takes off.
        auto* station = dynamic_cast<LandableStation*>(navigation->GetLandedAt());
        ASSERT_NE(station, nullptr);
        auto* surrogate = runtime.CreateGameObject("Surrogate")->AddComponent<LateStationSurrogate>();
        Add<TutorialInstructionWaitForTakeOff>()->m_stationSurrogateOptional = surrogate;
        Hold* hold = Start();
        Seconds(0.5f);
        // A missing station must not be read as `not landed there`, which would end the wait
        // before it had begun.
        EXPECT_FALSE(hold->begun) << "skipped before its station came";
        // From this frame on the surrogate can name a station. It is the one the ship stands at,
        // so the step changes over to waiting for the take-off and still holds.
        surrogate->station = station;
        Seconds(0.5f);
        EXPECT_FALSE(hold->begun) << "still landed there";
        // No frame runs between this and the Restart of the next case, so the step that refers to
        // the surrogate is taken down before it could ask again.
        runtime.Destroy(&surrogate->GetGameObject());
    }
    {
        SCOPED_TRACE("begun landed at the station: done once the ship leaves it");
        Restart();
        auto* navigation = dynamic_cast<ShipNavigationSystem*>(ship->GetNavigationSystem());
        auto* station = dynamic_cast<LandableStation*>(navigation->GetLandedAt());
        ASSERT_NE(station, nullptr);
        Add<TutorialInstructionWaitForTakeOff>()->m_station = station;
        Hold* hold = Start();
        // Half a second on the ground shows that the step holds, so that Hold being reached after
        // the take-off can be put down to the ship leaving.
        Seconds(0.5f);
        EXPECT_FALSE(hold->begun);
        ASSERT_NO_FATAL_FAILURE(TakeOff());
        EXPECT_TRUE(hold->begun);
    }
    {
        SCOPED_TRACE("fast forward let go before its minimum: the count starts again");
        Restart();
        auto* fast = Add<TutorialInstructionFastForwardMode>();
        // The numbers are chosen so that only a fresh count passes the checks. Two seconds are
        // run, then the mode is dropped, then 2.5 s are run. Had the first two been kept, 4.5 s
        // would be past the minimum of 3 s.
        fast->m_minTime = 3.0f;
        fast->m_promptNamedTextsMouse = {"tutorial_prompt_launch"};
        Hold* hold = Start();
        GameSpeedControls* speed = GameSpeedControls::Instance();
        speed->SetFastForwardActive(true);
        ASSERT_TRUE(speed->IsFastForwarding());
        double counted = 0.0;
        while (counted < 2.0) {
            runtime.Step(kFrame);
            // Adds up the game's own time and not frames, because under fast forward one frame
            // stands for more time than usual.
            counted += engine::Time::DeltaTime();
        }
        speed->SetFastForwardActive(false);
        // The step has to see one frame without fast forward. Off and on again between two frames
        // would go unnoticed.
        runtime.Step(kFrame);
        EXPECT_EQ(fast->GetCurrentRequests().size(), 1u) << "asked again";
        speed->SetFastForwardActive(true);
        counted = 0.0;
        while (counted < 2.5) {
            runtime.Step(kFrame);
            counted += engine::Time::DeltaTime();
        }
        EXPECT_FALSE(hold->begun) << "2.5 s since the restart";
        // About another half second of counted time is missing. Sixty frames are more than enough
        // for that, and the loop stops as soon as Hold begins.
        for (int f = 0; f < 60 && !hold->begun; ++f) runtime.Step(kFrame);
        EXPECT_TRUE(hold->begun);
        // The speed belongs to the game and not to the playlist, so it is set back by hand.
        speed->SetFastForwardActive(false);
    }
}

// The counterpart to letting go with an empty selection: here someone is selected, but not the
// captain.
TEST_F(MissionTutorialSteps, LaunchingWithAnotherMemberSelectedWindsBackAndTakesTheObjectiveAway) {
    ContextControl* hub = ContextControl::Instance();
    CharacterAvatar* captain = nullptr;
    for (const auto& member : hub->GetCrewSpawner()->GetSpawnedCrew())
        if (TutorialWorld::PrimaryRoleOf(member.Get()) == "CrewRole_Captain") captain = member.Get();
    ASSERT_NE(captain, nullptr);
    auto* ask = AskFor("CrewRole_Captain");
    auto* launch = Add<TutorialInstructionLaunchShip>();
    launch->m_windBackTo = ask;
    launch->m_playlist = playlist;
    launch->m_promptNamedTextsMouse = {"tutorial_prompt_launch"};
    // Selected before Start, so the asking step passes and the launch step lists its objective
    // within the first frame.
    hub->SelectCrewCharacter(captain);
    Start();
    ASSERT_EQ(launch->GetObjectives().size(), 1u);
    const MissionObjective* objective = launch->GetObjectives()[0].get();
    EXPECT_TRUE(Listed(objective));
    // The captain loses the selection because another member gains it. One frame later the launch
    // objective must be gone and the asking step must be open again.
    hub->SelectCrewCharacter(free);
    runtime.Step(kFrame);
    EXPECT_FALSE(Listed(objective));
    EXPECT_TRUE(Asking(ask));
}

// The cases hand their state on. The wing sent in by the first is tagged in the second and shot
// down at the start of the third. The ship takes off once, before all of them.
TEST_F(MissionTutorialSteps, TheEnemyLessonWaitsForEnemiesAndTheChargeLessonEndsWithTheCharge) {
    ContextControl* hub = ContextControl::Instance();
    CharacterAvatar* captain = nullptr;
    for (const auto& member : hub->GetCrewSpawner()->GetSpawnedCrew())
        if (TutorialWorld::PrimaryRoleOf(member.Get()) == "CrewRole_Captain") captain = member.Get();
    ASSERT_NE(captain, nullptr);
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    auto* flight = dynamic_cast<PlayerShipMotionControl*>(ship->GetMotionController());
    AreaManager* areas = AreaManager::Instance();
    {
        SCOPED_TRACE("tag enemies begun with none about: done in the first frame there are some");
        Restart();
        // A reference to the live list, so the wait below sees the wing as soon as the manager
        // lists it.
        const auto& enemies = TargetManager::Instance()->GetTargetList(TargetIdentifier::TargetType::EnemyTeam);
        ASSERT_TRUE(enemies.empty());
        Add<TutorialInstructionTaggingEnemies>();
        Hold* hold = Start();
        Seconds(0.5f);
        EXPECT_FALSE(hold->begun);
        // A wing sent in as a mission's spawner sends one.
        auto* wing = runtime.CreateGameObject("Wing", runtime.GetActiveScene())->AddComponent<FighterSpawner>();
        // Uses a shipped preset for the wing, so the enemies are of the kind a mission would send.
        // The next case needs at least two of them.
        wing->m_orderedPresets = {content.Load<FighterSpawnerPreset>("spawners/presets/C01_FirstContact.json")};
        wing->m_distance = 700.0f;
        wing->PerformAction();
        StepUntil(30.0f, [&] { return !enemies.empty(); });
        ASSERT_FALSE(enemies.empty());
        // Gives the step one frame in which the enemies are already listed, whichever of the two
        // was updated first in the frame before.
        runtime.Step(kFrame);
        EXPECT_TRUE(hold->begun);
    }
    {
        SCOPED_TRACE("an enemy tagged and then destroyed still counts");
        Restart();
        const auto& enemies = TargetManager::Instance()->GetTargetList(TargetIdentifier::TargetType::EnemyTeam);
        // One enemy is to be destroyed while others are left to tag. With a single one the lesson
        // would be over at the first tag.
        ASSERT_GE(enemies.size(), 2u);
        // Starts the count at nothing, whatever was tagged while the first case ran.
        for (TargetIdentifier* enemy : enemies) enemy->GetTaggableItem().m_tagged = false;
        auto* tagging = Add<TutorialInstructionTaggingEnemies>();
        Hold* hold = Start();
        ASSERT_EQ(tagging->GetObjectives().size(), 1u);
        const auto& objective = tagging->GetObjectives()[0];
        // A copy, because the destroyed enemy leaves the live list. The size of the wing at the
        // start is also the full count the objective must keep.
        const std::vector<TargetIdentifier*> wing(enemies);
        EXPECT_EQ(objective->GetProgressMaxValue(), static_cast<int32_t>(wing.size()));
        wing[0]->GetTaggableItem().m_tagged = true;
        runtime.Step(kFrame);
        EXPECT_EQ(objective->GetProgressValue(), 1);
        // Tagged first and destroyed afterwards. The count has been seen at 1, so a drop to 0 can
        // only come from the loss of the enemy.
        ShootDown(*wing[0]->GetGameObject().GetComponentInChildren<DamageableFighterShipHull>());
        Seconds(0.5f);
        EXPECT_EQ(objective->GetProgressValue(), 1) << "still counted";
        // Starts at 1, as the first enemy has been destroyed and must not be touched again. For a
        // wing of three this tags two and brings the count to 3 of 3.
        for (size_t i = 1; i < wing.size(); ++i) wing[i]->GetTaggableItem().m_tagged = true;
        runtime.Step(kFrame);
        EXPECT_TRUE(hold->begun);
        EXPECT_EQ(objective->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    }
    {
        SCOPED_TRACE("the first half only: done in the frame the drive reports charged");
        Restart();
        // Clears the area of the wing before the drive is tried, in rounds as in the play-through:
        // shoot what is listed, run half a second, and look at the list again.
        for (int round = 0;
             round < 20 && !TargetManager::Instance()->GetTargetList(TargetIdentifier::TargetType::EnemyTeam).empty();
             ++round) {
            for (TargetIdentifier* enemy : std::vector<TargetIdentifier*>(
                     TargetManager::Instance()->GetTargetList(TargetIdentifier::TargetType::EnemyTeam)))
                if (auto* hull = enemy->GetGameObject().GetComponentInChildren<DamageableFighterShipHull>())
                    ShootDown(*hull);
            Seconds(0.5f);
        }
        auto* ask = AskFor("CrewRole_Captain");
        auto* jump = Add<TutorialInstructionHyperjumpSequence>();
        // The step must end with the charge and not wait for a jump. The jump prompts are set all
        // the same, so that the check at the end has something that could be left behind.
        jump->m_firstHalfOnly = true;
        jump->m_windBackTo = ask;
        jump->m_playlist = playlist;
        jump->m_promptNamedTextsMouse = {"tutorial_prompt_charge"};
        jump->m_promptNamedTextsMouseHyperjump = {"tutorial_prompt_jump"};
        hub->SelectCrewCharacter(captain);
        Hold* hold = Start();
        JumpGate* gate = nullptr;
        // Any gate that can be jumped through now will do; the first one found is taken.
        for (HyperspaceWaypoint* record : areas->GetCurrentAreaInformation()->GetAllWaypoints())
            if (!gate && record->CanJump()) gate = record->GetGameObject().GetComponent<JumpGate>();
        ASSERT_NE(gate, nullptr);
        dynamic_cast<ShipNavigationSystem*>(ship->GetNavigationSystem())->SetNavigationObject(gate);
        // Shortens the flight to the gate, and goes off again before the charge so that this runs
        // at normal speed.
        GameSpeedControls::Instance()->SetFastForwardActive(true);
        StepUntil(90.0f, [&] { return flight->CanStartHyperspaceCharge(); });
        GameSpeedControls::Instance()->SetFastForwardActive(false);
        ASSERT_TRUE(flight->RequestHyperspaceCharge());
        // Stops directly after the frame in which the drive first reports that it is charged. No
        // frame is added here on purpose: the check below is about that very frame.
        StepUntil(20.0f, [&] { return flight->GetHyperspaceState() == HyperspaceState::Charged; });
        ASSERT_EQ(flight->GetHyperspaceState(), HyperspaceState::Charged);
        EXPECT_TRUE(hold->begun) << "in that frame";
        EXPECT_TRUE(jump->GetCurrentRequests().empty()) << "the jump prompts came and went with it";
        // The step leaves the drive charged, so the charge is taken back by hand.
        flight->CancelHyperspaceCharge();
    }
}

// One playlist carries the crate all the way: ask, line up, activate, pulled aboard, tag the drop
// point, line up again, emptied, hold. Running tells at each stage which step has the playlist, as
// some of them show no prompts. The test moves the ship and the beam itself and expects the steps
// only to follow.
TEST_F(MissionTutorialSteps, TheTractorLessonFollowsTheBeamFromTheCrateToTheDropPoint) {
    // One walk: lined up with the shipped salvage crate, grabbed, held in the bay, the drop point
    // tagged and lined up, and let go there.
    std::vector<TractorBeamTaggableItem*> crates;
    runtime.FindObjectsOfType(crates);
    // The scene may hold other things the beam can take. Only the one with this name is kept, and
    // the check after it makes sure that there is exactly one.
    std::erase_if(crates,
                  [](const TractorBeamTaggableItem* c) { return c->GetGameObject().GetName() != "SalvageCrate"; });
    ASSERT_EQ(crates.size(), 1u);
    // Two objects take part: navigation is given the taggable item, while the beam takes hold of
    // the grabbable object it refers to. The checks for being on board use the latter.
    TractorBeamGrabbableObject* crate = crates[0]->m_tractorBeamItem.Get();
    std::vector<TractorBeamDepositTaggableItem*> drops;
    runtime.FindObjectsOfType(drops);
    std::erase_if(drops, [](const TractorBeamDepositTaggableItem* d) {
        return d->GetGameObject().GetName() != "SalvageDropPoint";
    });
    ASSERT_EQ(drops.size(), 1u);
    TractorBeam* beam = ship->GetTractorBeam();
    ASSERT_TRUE(crate && beam);
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    Restart();
    auto* navigation = dynamic_cast<ShipNavigationSystem*>(ship->GetNavigationSystem());
    ShipCCTVCameras* cameras = ship->GetCCTV();

    // The free crew member runs the beam: it works only while someone sits at it.
    auto* beamStation = ship->GetShipStations()->GetTractorBeamStation();
    ASSERT_NE(beamStation, nullptr);
    // Done before the playlist starts, since without an operator the beam would not be able to
    // grab and the first wait would not end.
    free->GetInMissionController()->EnterStation(beamStation, true, nullptr);
    ContextControl* hub = ContextControl::Instance();
    hub->SelectCrewCharacter(free);
    // The first step of the list, passed at once because this member is already selected. It is
    // there as the place the activate step winds back to.
    auto* ask = AskFor(TutorialWorld::PrimaryRoleOf(free));
    auto* lineUp = Add<TutorialInstructionWaitForTractorBeamAlignment>();
    lineUp->m_prompts = {"tutorial_prompt_launch"};
    auto* activate = Add<TutorialInstructionWaitForTractorActivate>();
    activate->m_prompts = {"tutorial_prompt_launch"};
    activate->m_windBackIfDeselected = true;
    activate->m_windBackTo = ask;
    activate->m_playlist = playlist;
    auto* pulled = Add<TutorialInstructionWaitForTractorBeamComplete>();
    auto* tagDrop = Add<TutorialInstructionTagCommsArrayLight>();
    tagDrop->m_prompts = {"tutorial_prompt_launch"};
    auto* lineUpDrop = Add<TutorialInstructionWaitForTractorBeamAlignment>();
    // The same kind of step as the first lining up, set to watch for the drop point instead of
    // something to grab.
    lineUpDrop->m_waitForDropOffAlign = true;
    auto* emptied = Add<TutorialInstructionWaitForTractorBeamComplete>();
    emptied->m_doCargoBayCamera = false;
    // Turns the waiting round: the first of these steps ends when the crate is aboard, this one
    // when the beam holds nothing any more. Its camera view is off, so it does not hide the
    // interface.
    emptied->m_isWaitForEmpty = true;
    Hold* hold = Start();
    ASSERT_TRUE(Running(lineUp));

    // Makes the crate the ship's destination. The ship flies there and lines itself up, which
    // takes up to the 90 seconds allowed.
    navigation->SetNavigationObject(crates[0]);
    StepUntil(90.0f, [&] { return !Running(lineUp); });
    ASSERT_TRUE(Running(activate)) << "lined up: the beam can grab";
    ASSERT_TRUE(beam->CanGrab());
    Seconds(0.5f);
    EXPECT_TRUE(Running(activate)) << "held until the beam is at work";
    // Let go of the beam's operator: back to the selection; taken again, the lining up passes at once.
    hub->ClearCrewSelection();
    runtime.Step(kFrame);
    EXPECT_TRUE(Asking(ask)) << "wound back";
    hub->SelectCrewCharacter(free);
    runtime.Step(kFrame);
    // One frame took the playlist through two steps: the asking step, satisfied by the selection,
    // and the lining up, since the ship has not moved out of place.
    ASSERT_TRUE(Running(activate));
    beam->GrabObject();
    runtime.Step(kFrame);
    ASSERT_TRUE(Running(pulled)) << "the beam at work";
    // Exactly one request, and exactly none after the step. A step that hid the interface twice or
    // did not give the request back would show up here.
    EXPECT_EQ(hub->GetHideUIRequests(), 1) << "the cargo bay's camera takes the screen";
    ASSERT_NE(cameras, nullptr);
    EXPECT_TRUE(cameras->IsLocked());
    StepUntil(30.0f, [&] { return !Running(pulled); });
    // The step may end only when the crate has really arrived. That it ended by running out of
    // time in the wait above would show here as well.
    ASSERT_TRUE(crate->IsOnBoardShip());
    EXPECT_FALSE(beam->IsTractorBeamActive());
    EXPECT_EQ(hub->GetHideUIRequests(), 0);
    EXPECT_FALSE(cameras->IsLocked());

    ASSERT_TRUE(Running(tagDrop));
    // The step counts the drop point as tagged when it becomes the navigation object, so a single
    // frame is enough to go on.
    navigation->SetNavigationObject(drops[0]);
    runtime.Step(kFrame);
    ASSERT_TRUE(Running(lineUpDrop)) << "the drop point tagged";
    StepUntil(90.0f, [&] { return !Running(lineUpDrop); });
    ASSERT_TRUE(Running(emptied)) << "lined up with the drop point";
    // The beam itself agrees that letting go now would be a deposit, so the step has not ended on
    // distance alone.
    ASSERT_TRUE(beam->WillDeposit());
    Seconds(0.5f);
    EXPECT_TRUE(Running(emptied)) << "held while the beam carries the crate";
    // Lets go of the crate. The step then waits for the beam to finish with it, and the crate must
    // no longer be aboard.
    beam->EjectObject();
    StepUntil(30.0f, [&] { return hold->begun; });
    EXPECT_TRUE(hold->begun);
    EXPECT_FALSE(crate->IsOnBoardShip());
}

// Each case names what it acts on: a gate, a place, an item, an engine, an area. They share one
// ship in flight and put back what later cases need, such as the gate that is switched on again.
TEST_F(MissionTutorialSteps, SceneStepsAndTheEngineRepairActOnTheShipAndTheAreasTheyName) {
    ContextControl* hub = ContextControl::Instance();
    AreaManager* areas = AreaManager::Instance();
    AreaInformation* here = areas->GetCurrentAreaInformation();
    AreaData* next = nullptr;
    // Takes the first area linked to this one. Its gate is used by the first two cases and the
    // area itself by the last.
    for (AreaData* linked : here->GetAreaData()->GetPaths())
        if (!next) next = linked;
    ASSERT_NE(next, nullptr);
    HyperspaceWaypoint* gate = here->FindWaypoint(next);
    ASSERT_NE(gate, nullptr);
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    auto* navigation = dynamic_cast<ShipNavigationSystem*>(ship->GetNavigationSystem());
    {
        SCOPED_TRACE("the gate towards the next area switched off and on again");
        Restart();
        // Off first and then on, so that each step has to change something and the gate is open
        // again for the course that the next case sets.
        for (bool enabled : {false, true}) {
            auto* set = Add<TutorialInstructionSetHyperjumpWaypointEnabled>();
            set->m_areaSource = here->GetAreaData();
            set->m_areaTarget = next;
            set->m_enabled = enabled;
            Hold* hold = Start();
            EXPECT_TRUE(hold->begun);
            EXPECT_EQ(gate->GetState(),
                      enabled ? HyperspaceWaypoint::State::Available : HyperspaceWaypoint::State::Disabled);
            Restart();
        }
    }
    {
        SCOPED_TRACE("warped to a place: there, with nothing left to fly to");
        engine::GameObject* place = runtime.CreateGameObject("WarpHere", runtime.GetActiveScene());
        // 300 to one side and 200 back make a move of about 360 units, so ending within 1 unit of
        // the place cannot be put down to the ship's own flight.
        const engine::Vector3 to = ship->GetTransform().GetPosition() + engine::Vector3{300.0f, 0.0f, -200.0f};
        place->GetTransform().SetPosition(to);
        navigation->SetNavigationObject(gate->GetGameObject().GetComponent<JumpGate>());
        runtime.Step(kFrame);
        // The ship must have a course before the warp. Otherwise finding the navigation idle
        // afterwards would prove nothing.
        ASSERT_FALSE(navigation->GetInstructionRunner()->IsIdle());
        Add<TutorialInstructionWarpPlayerShip>()->m_warpToTransform = place;
        EXPECT_TRUE(Start()->begun);
        EXPECT_LT(engine::Vector3::Distance(ship->GetTransform().GetPosition(), to), 1.0f);
        EXPECT_TRUE(navigation->GetInstructionRunner()->IsIdle()) << "the course to the gate is dropped";
        Restart();
    }
    {
        SCOPED_TRACE("leaving the tagging mode with the named item untagged winds back");
        std::vector<TractorBeamTaggableItem*> crates;
        runtime.FindObjectsOfType(crates);
        std::erase_if(crates,
                      [](const TractorBeamTaggableItem* c) { return c->GetGameObject().GetName() != "SalvageCrate"; });
        ASSERT_EQ(crates.size(), 1u);
        TaggableItem* item = crates[0]->GetTaggableItem();
        ASSERT_NE(item, nullptr);
        // The case is about an item that was never tagged; had it been tagged already, leaving the
        // mode would end the step instead of winding back.
        ASSERT_FALSE(item->IsFullyTagged());
        auto* ask = AskFor("CrewRole_Captain");
        auto* exit = Add<TutorialInstructionExitTaggingMode>();
        exit->m_promptNamedTextsMouse = {"tutorial_prompt_launch"};
        exit->m_ensureTaggedOptional = item;
        exit->m_windBackToIfNotTagged = ask;
        exit->m_playlist = playlist;
        hub->SelectCrewCharacter(MemberOfRole("CrewRole_Captain"));
        // Set before Start, because the step waits for this mode to end and would otherwise find
        // it over in its first frame.
        hub->ForceSetTaggingMode(true);
        Start();
        Seconds(0.5f);
        EXPECT_TRUE(Running(exit)) << "held while tagging";
        // Let go too, or the select step would pass again at once.
        hub->ClearCrewSelection();
        hub->ForceSetTaggingMode(false);
        runtime.Step(kFrame);
        EXPECT_TRUE(Running(ask)) << "wound back: the crate was never tagged";
        EXPECT_TRUE(Asking(ask));
        Restart();
    }
    {
        SCOPED_TRACE("the engine repair winds back when let go, and a mended engine ends it whatever the selection");
        const std::string role = TutorialWorld::PrimaryRoleOf(free);
        ShipSystemHealth* engine = ship->GetEngines().front().Get();
        ASSERT_NE(engine, nullptr);
        // Put out of action directly, so the repair step has something to wait for without a
        // fight.
        engine->ForceDestroy();
        ASSERT_TRUE(engine->IsDestroyed());
        CarryableItem* extinguisher = Spawn("templates/gear/FireExtinguisher.json");
        // The item is in hand before the playlist starts and is of the category the step asks for,
        // so the fetching part is behind it and the step is at the repair itself.
        extinguisher->PickUp(*free->GetItemCarrier());
        runtime.Step(kFrame);
        auto* ask = AskFor(role);
        auto* repair = AddOrder<TutorialInstructionRepairEngines>(role, ask);
        repair->m_carryableCategory = CarryableItem::CarryableItemCategory::FireExtinguisher;
        repair->m_promptNamedTextsMouse2 = {"tutorial_prompt_put_out"};
        hub->SelectCrewCharacter(free);
        Hold* hold = Start();
        Seconds(0.5f);
        EXPECT_FALSE(Asking(ask));
        EXPECT_FALSE(hold->begun) << "the engine still down";
        hub->ClearCrewSelection();
        runtime.Step(kFrame);
        EXPECT_TRUE(Asking(ask)) << "let go: wound back";
        hub->SelectCrewCharacter(free);
        runtime.Step(kFrame);
        ASSERT_FALSE(Asking(ask));
        // The selection goes and the engine is mended with no frame between them, so the step
        // meets both at once. It has to look at the engine first; looking at the selection first
        // would wind it back although the work is done.
        hub->ClearCrewSelection();
        engine->Repair();
        runtime.Step(kFrame);
        EXPECT_TRUE(hold->begun) << "mended in the frame the selection went";
        Restart();
    }
    {
        SCOPED_TRACE("an area made active, the ship put away and brought back");
        // Two steps name the same area. The first switches to it, the second leaves the area as it
        // is and puts the ship away.
        Add<TutorialInstructionSetAreaActive>()->m_targetArea = next;
        auto* back = Add<TutorialInstructionSetAreaActive>();
        back->m_targetArea = next;
        back->m_playerShipShouldBeActive = false;
        EXPECT_TRUE(Start()->begun);
        EXPECT_EQ(areas->GetCurrentAreaInformation()->GetAreaData(), next);
        EXPECT_FALSE(ship->GetGameObject().GetActiveSelf());
        Restart();
        // Says nothing about the ship. The ship coming back shows that the step makes it active
        // unless told otherwise. This also returns the scene to the area the test began in.
        Add<TutorialInstructionSetAreaActive>()->m_targetArea = here->GetAreaData();
        EXPECT_TRUE(Start()->begun);
        EXPECT_EQ(areas->GetCurrentAreaInformation()->GetAreaData(), here->GetAreaData());
        EXPECT_TRUE(ship->GetGameObject().GetActiveSelf());
    }
}

// Starts with the beam empty and goes on with a damaged module built by hand, followed through
// each state: not ordered, let go, ordered, and whole.
TEST_F(MissionTutorialSteps, TheModuleRepairPointsAtWhatTheBeamHoldsAndEndsWhenItIsWhole) {
    ContextControl* hub = ContextControl::Instance();
    const std::string role = TutorialWorld::PrimaryRoleOf(free);
    TractorBeam* beam = ship->GetTractorBeam();
    ASSERT_NE(beam, nullptr);
    {
        SCOPED_TRACE("nothing in the beam: skipped with one error line");
        // Drops earlier lines, so the count of one below belongs to this step alone.
        log.Clear();
        AddOrder<TutorialInstructionMoveCharacterRepair>(role, nullptr);
        EXPECT_TRUE(Start()->begun);
        ASSERT_EQ(Errors().size(), 1u);
        EXPECT_NE(Errors()[0].find("repair module held by the tractor beam"), std::string::npos) << Errors()[0];
        // The expected error is cleared as well, because the end of the test asks for a log
        // without errors.
        log.Clear();
        Restart();
    }
    // A damaged module brought aboard by the beam.
    engine::GameObject* drive = runtime.CreateGameObject("GateDrive", runtime.GetActiveScene());
    auto* grabbable = drive->AddComponent<TractorBeamGrabbableObject>();
    auto* module = drive->AddComponent<ExternalRepairableObjectModuleInteractive>();
    module->m_tractorBeamGrabbable = grabbable;
    // Any health below the maximum would serve; it has to leave IsRepaired false, which is
    // asserted below once the module is in place.
    module->SetHealth(30.0f);
    // Puts the module where the beam keeps what it has brought in, and the next line tells the
    // beam that it holds it. Together they leave the state a finished pull would leave.
    grabbable->SetReleased(beam->GetMainObjectTransform(), true);
    beam->SetBlockingItem(grabbable);
    // A crew member needs somewhere to stand while repairing. The position is set to the middle of
    // the beam's bay, which is inside the ship where the module now is.
    engine::GameObject* standHere = runtime.CreateGameObject("RepairPosition", nullptr, drive);
    standHere->GetTransform().SetPosition(beam->GetMainObjectTransform()->GetPosition());
    module->m_interactionStartPositions.emplace_back(standHere->AddComponent<InteractionPosition>());
    ASSERT_FALSE(module->IsRepaired());

    auto* ask = AskFor(role);
    auto* repair = AddOrder<TutorialInstructionMoveCharacterRepair>(role, ask);
    repair->m_promptNamedTextsMouse3 = {"tutorial_prompt_put_out"};
    hub->SelectCrewCharacter(free);
    Hold* hold = Start();
    Seconds(0.5f);
    EXPECT_FALSE(hold->begun);
    EXPECT_FALSE(Asking(ask));
    const auto targets = ArrowTargets();
    // Looks for the module among the targets and does not compare the whole list, since the step
    // may point at other things too.
    EXPECT_NE(std::find(targets.begin(), targets.end(), drive), targets.end()) << "an arrow at the module";
    hub->ClearCrewSelection();
    runtime.Step(kFrame);
    EXPECT_TRUE(Asking(ask)) << "let go before the order: wound back";
    hub->SelectCrewCharacter(free);
    runtime.Step(kFrame);
    ASSERT_TRUE(Running(repair));
    // Ordered to the module: let go, the step holds and no longer points at it.
    const auto* option = module->GetInteraction(free);
    ASSERT_NE(option, nullptr) << "a damaged module in the bay asks for repair";
    // The order is given as a contract made from the option the module offers, without a click.
    // The step learns of it only through the member's orders.
    free->GetInMissionController()->GiveInteractionOrder(module->CreateContract(free, *option));
    runtime.Step(kFrame);
    // Checks the condition the next part rests on: the module is the end of the member's orders.
    // Only then does the missing wind-back below mean anything.
    ASSERT_EQ(TutorialWorld::FinalOrderTarget(*free), module);
    hub->ClearCrewSelection();
    Seconds(0.5f);
    EXPECT_TRUE(Running(repair)) << "ordered: no wind-back";
    const auto ordered = ArrowTargets();
    EXPECT_EQ(std::find(ordered.begin(), ordered.end(), drive), ordered.end());
    // Whole again: done, with no one selected.
    free->GetInstructionRunner()->CancelAll();
    module->SetHealth(module->m_maxHealth);
    runtime.Step(kFrame);
    EXPECT_TRUE(hold->begun) << "whole: done though the member is neither ordered nor selected";
    // The text after the stream operator is evaluated only when the check fails, that is, when
    // there is a first line to take.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    // Leaves the beam empty again, as it was before the module was handed to it.
    beam->SetBlockingItem(nullptr);
}

}  // namespace
