// The engineer's and the gunner's panels on the shipped mission: tapping the seated engineer shows
// the power allocator, whose buttons move the reactor's units between systems by the reactor's own
// rules and sounds; the reactor displays keep the unit lists in display order; the self-destruct
// hold waits for the ship to fly. A gunner at a turret sees the turret's weapon, its
// effectiveness and the gunner's aim, and the pod switch hands the choice back to the player.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/combat/weapons/ShipTurretWeapon.h"
#include "game/combat/weapons/WeaponDefinition.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/control/panels/StationPanelSwitcher.h"
#include "game/control/panels/engineer/EngineerStationPanel.h"
#include "game/control/panels/engineer/EngineerStationPanelReactorDrivenSystemAllocator.h"
#include "game/control/panels/reactor/ReactorDrivenSystemStatusDisplay.h"
#include "game/control/panels/reactor/ReactorPowerUnitDisplay.h"
#include "game/control/panels/reactor/ReactorStatusDisplayCurrentPips.h"
#include "game/control/panels/weapons/WeaponStationPanel.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/hub/StationCrewLink.h"
#include "game/interface/buttons/HoldDownProgressButton.h"
#include "game/interface/buttons/StandardButton.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/localisation/MultiFontTextMesh.h"
#include "game/interface/widgets/SetActiveWrapper.h"
#include "game/ship/reactor/ReactorDrivenSystem.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/stations/EngineerStation.h"
#include "game/ship/stations/IShipTurretWeapon.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/stations/WeaponStation.h"

namespace {

using Allocator = EngineerStationPanelReactorDrivenSystemAllocator;
// Positions in the reactor's GetAllSystems list. The panel rows carry the same numbers in
// m_systemIndex, and the counts given to Deal follow this order too.
constexpr int kShields = 0, kWeapons = 1, kEngines = 2, kGravity = 3, kHyperdrive = 4;

// Common ground for the engineer and weapon panel tests: a mission in play, the hub, the panel
// switcher and the reactor, plus helpers for taps, log lines, sounds and power units.
class MissionPanelsBase : public HeadlessMissionFixture {
protected:
    MissionPanelsBase() : HeadlessMissionFixture("veltranix-mission-weapon-engineer") {}

    void SetUp() override {
        // Everything below reads objects that exist only once the mission is running. The derived
        // fixtures call this SetUp before their own work for the same reason.
        ASSERT_NO_FATAL_FAILURE(PlayMission());
        hub = ContextControl::Instance();
        panels = hub->GetStationPanelSwitcher();
        ASSERT_NE(panels, nullptr);
        reactor = ship->GetShipReactor();
        ASSERT_NE(reactor, nullptr);
    }
    // A tap where the interface camera shows an interface object.
    void TapInterface(const engine::GameObject& object) {
        const engine::Camera* camera = nullptr;
        std::vector<engine::Camera*> cameras;
        runtime.FindObjectsOfType(cameras);
        // The camera is picked by its object name, since the scene may hold several and projecting
        // through another one would put the tap in the wrong place.
        for (engine::Camera* c : cameras)
            if (c->GetGameObject().GetName() == "InterfaceCamera") camera = c;
        ASSERT_NE(camera, nullptr);
        const engine::Vector3 screen = camera->WorldToScreenPoint(object.GetTransform().GetPosition());
        // Press and release are separated by a wait so that they do not fall together, and the
        // wait after the release gives the button time to react. The loop then steps the game
        // until the script has run out.
        script.TouchDown(0, {screen.x, screen.y}).Wait(2).TouchUp(0).Wait(5);
        while (!script.IsFinished()) runtime.Step(kFrame);
    }
    void SelectByTap(CharacterAvatar* member) {
        // Aims 1.2 units above the avatar's origin so that the tap meets the body and not the
        // floor point. The extra frame after the selection lets the panels follow it.
        Tap(member->GetGameObject().GetTransform().GetPosition() + engine::Vector3{0, 1.2f, 0});
        ASSERT_EQ(hub->GetCurrentlySelectedCrewCharacter(), member);
        runtime.Step(kFrame);
    }
    // Searches the whole log for a substring. Lines are not removed, so a check that something was
    // not logged has to come before the action that logs it.
    bool Logged(const std::string& line) const {
        for (const engine::LogLine& l : log.GetLines())
            if (l.message.find(line) != std::string::npos) return true;
        return false;
    }
    // Returns the reactor sounds posted since the last call and then clears the whole event list,
    // other sounds included. A bare call therefore serves to throw away earlier events, so that
    // the next call reports just the action under test.
    std::vector<std::string> Sounds() {
        std::vector<std::string> names;
        for (const engine::PostedAudioEvent& e : audio.GetPostedEvents())
            if (e.eventName.rfind("REACTOR_SYSTEM_", 0) == 0) names.emplace_back(e.eventName);
        audio.ClearPostedEvents();
        return names;
    }
    // The index is not checked; pass one of the constants above.
    ReactorDrivenSystem* System(int index) const { return reactor->GetAllSystems()[index].Get(); }
    int Functional(int index) const { return System(index)->GetCurrentFunctionalPowerUnits(); }
    // Units moved straight through the reactor until the systems hold the given counts, the rest
    // free (the counts must fit the reactor's units).
    void Deal(const std::vector<int>& counts) {
        // All listed systems are emptied before any is filled, because units still held by a later
        // system would not be free for an earlier one. With the eight shipped units, {2, 1, 1, 1,
        // 0} places five and leaves three free. A system beyond the end of `counts` keeps what it
        // has.
        for (size_t s = 0; s < counts.size(); ++s)
            while (reactor->DecreasePowerToSystem(System(static_cast<int>(s)))) {}
        for (size_t s = 0; s < counts.size(); ++s)
            for (int n = 0; n < counts[s]; ++n)
                ASSERT_TRUE(reactor->IncreasePowerToSystem(System(static_cast<int>(s)), false));
    }

    // Borrowed pointers, filled in SetUp and owned by the running mission.
    ContextControl* hub = nullptr;
    StationPanelSwitcher* panels = nullptr;
    ShipReactor* reactor = nullptr;
};

class MissionEngineerPanel : public MissionPanelsBase {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(MissionPanelsBase::SetUp());
        // A crew member who is not fully seated yields a null station, and dynamic_cast turns null
        // into null, so such members are passed over.
        for (const auto& member : hub->GetCrewSpawner()->GetSpawnedCrew())
            if (dynamic_cast<const EngineerStation*>(member->GetInMissionController()->GetCurrentStationFullySeated()))
                engineer = member.Get();
        ASSERT_NE(engineer, nullptr) << "the shipped mission seats an engineer";
    }
    // Looked up afresh on each call; null if the switcher has no panel of that name.
    EngineerStationPanel* Panel() const {
        engine::GameObject* object = panels->FindStationPanel("StationPanel_Engineer");
        return object ? object->GetComponent<EngineerStationPanel>() : nullptr;
    }
    // Rows are matched by their system index and not by their place in the hierarchy. Panel() is
    // dereferenced without a check, so open the panel first; the result is null when no row has
    // the index.
    Allocator* Row(int index) const {
        std::vector<Allocator*> rows;
        Panel()->GetGameObject().GetComponentsInChildren(rows, true);
        for (Allocator* row : rows)
            if (row->m_systemIndex == index) return row;
        return nullptr;
    }
    // The engineer's panel open on its first row.
    void OpenPanel() {
        ASSERT_NO_FATAL_FAILURE(SelectByTap(engineer));
        ASSERT_NE(Panel(), nullptr);
        ASSERT_EQ(panels->GetCurrentStationPanelName(), "StationPanel_Engineer");
        Seconds(0.3f);
    }
    // Goes through the row's click handler without a tap. Tests need it before acting on another
    // row, because a row that is not selected ignores AddPower and RemovePower.
    void Select(int index) {
        Row(index)->HandleStationClick();
        runtime.Step(kFrame);
    }

    CharacterAvatar* engineer = nullptr;
};

TEST_F(MissionEngineerPanel, TappingTheEngineerOpensTheAllocatorOnTheShieldsAndItsAddMovesAFreeUnit) {
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    EngineerStationPanel* panel = Panel();
    EXPECT_TRUE(panel->GetGameObject().IsActiveInHierarchy());
    EXPECT_EQ(panel->GetCharacter(), engineer);
    EXPECT_EQ(panel->GetStation(), engineer->GetInMissionController()->GetCurrentStation());
    // Checks all five rows, so the test proves that the shields' row is selected and also that no
    // other row is.
    for (int index : {kShields, kWeapons, kEngines, kGravity, kHyperdrive}) {
        ASSERT_NE(Row(index), nullptr) << index;
        EXPECT_EQ(Row(index)->IsSelectedStation(), index == kShields) << "the first row selects itself";
        EXPECT_EQ(Row(index)->m_stationButton->IsHighlighted(), index == kShields);
    }

    // One unit taken off the weapons lies free; the shields' add takes it.
    ASSERT_TRUE(reactor->DecreasePowerToSystem(System(kWeapons)));
    // Exactly one free unit after taking one away also shows that none was free at the start. The
    // add below can then be traced to this unit.
    ASSERT_EQ(reactor->GetFreePowerUnits().size(), 1u);
    ShipReactorPowerUnit* freeUnit = reactor->GetFreePowerUnits()[0];
    const int shields = Functional(kShields);
    // Without room in the shields the add would be refused and the test would prove nothing.
    ASSERT_LT(shields, System(kShields)->GetMaxUnits());
    // Drops the sounds posted so far, so the list compared below holds just the one made by the
    // button.
    Sounds();
    // The row refreshes its buttons as frames run, so a frame must pass before the up button is
    // read and tapped.
    runtime.Step(kFrame);
    ASSERT_TRUE(Row(kShields)->m_upButton->IsInteractionEnabled());
    ASSERT_NO_FATAL_FAILURE(TapInterface(Row(kShields)->m_upButton->GetGameObject()));
    EXPECT_EQ(Functional(kShields), shields + 1);
    // The free unit itself has to arrive in the shields. The count alone would also rise if a unit
    // had been taken from another system.
    EXPECT_EQ(freeUnit->GetRegisteredToSystem(), System(kShields));
    EXPECT_TRUE(reactor->GetFreePowerUnits().empty());
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"REACTOR_SYSTEM_ADD_POWER"}));
    EXPECT_TRUE(Logged("[CONTROL] Engineer panel: add power to Shields"));
    EXPECT_EQ(hub->GetCurrentlySelectedCrewCharacter(), engineer) << "the tap was the button's";

    // Selecting another row by its button moves the selection; only the selected row acts.
    ASSERT_NO_FATAL_FAILURE(TapInterface(Row(kEngines)->m_stationButton->GetGameObject()));
    EXPECT_TRUE(Row(kEngines)->IsSelectedStation());
    EXPECT_FALSE(Row(kShields)->IsSelectedStation());
    // Both calls go to the row that has just lost the selection. They must change nothing and stay
    // silent, unlike a refused move on the selected row, which plays the "unable" sound.
    const int before = Functional(kShields);
    Row(kShields)->AddPower();
    Row(kShields)->RemovePower();
    EXPECT_EQ(Functional(kShields), before);
    EXPECT_TRUE(Sounds().empty());
}

// With no unit free, add steals the first unit of the unlocked system with the most functional
// units (two at least); a full system, or nothing to take, is "unable" and changes nothing.
TEST_F(MissionEngineerPanel, AddStealsFromTheRichestUnlockedSystemAndOtherwiseCannot) {
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    // The deals below rely on this number: those meant to leave nothing free add up to eight.
    ASSERT_EQ(reactor->GetAllPowerUnits().size(), 8u) << "the shipped reactor";
    const auto& all = reactor->GetAllPowerUnits();
    // Finds a unit's place in the reactor's list by comparing addresses. The order of that list
    // decides which unit is taken and which system gives on a tie.
    const auto position = [&](const ShipReactorPowerUnit* u) {
        return std::find_if(all.begin(), all.end(), [u](const auto& owned) { return owned.get() == u; }) - all.begin();
    };

    // Nothing free: the weapons, richest with three, give their first unit in the reactor's list.
    ASSERT_NO_FATAL_FAILURE(Deal({1, 3, 2, 1, 1}));
    ASSERT_TRUE(reactor->GetFreePowerUnits().empty());
    Sounds();
    // Walks the reactor's list and returns the first unit registered to the system, or null if it
    // has none.
    const auto firstOf = [&](int system) {
        for (const auto& unit : all)
            if (unit->GetRegisteredToSystem() == System(system)) return unit.get();
        return static_cast<ShipReactorPowerUnit*>(nullptr);
    };
    // Noted before the add, because afterwards the unit belongs to the shields and the weapons'
    // first unit is a different one.
    const ShipReactorPowerUnit* taken = firstOf(kWeapons);
    Row(kShields)->AddPower();
    // From {1, 3, 2, 1, 1} the move gives {2, 2, 2, 1, 1}: the total stays at eight and only
    // shields and weapons change.
    EXPECT_EQ(Functional(kShields), 2);
    EXPECT_EQ(Functional(kWeapons), 2);
    EXPECT_EQ(taken->GetRegisteredToSystem(), System(kShields));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"REACTOR_SYSTEM_ADD_POWER"}));

    // Weapons and engines tie at two: the one whose unit comes first in the reactor's list gives.
    const bool weaponsFirst = position(firstOf(kWeapons)) < position(firstOf(kEngines));
    const ReactorDrivenSystem* robbed = System(weaponsFirst ? kWeapons : kEngines);
    Row(kShields)->AddPower();
    EXPECT_EQ(Functional(kShields), 3);
    EXPECT_EQ(robbed->GetCurrentFunctionalPowerUnits(), 1);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"REACTOR_SYSTEM_ADD_POWER"}));

    // Locked systems are never robbed, nor is a system's last unit: with the engines and gravity
    // (two each) locked and the others down to one, the shields' add finds nothing.
    ASSERT_NO_FATAL_FAILURE(Deal({2, 1, 2, 2, 1}));
    System(kEngines)->SetLocked(true);
    System(kGravity)->SetLocked(true);
    Row(kShields)->AddPower();
    EXPECT_EQ(Functional(kShields), 2);
    // Neither kind of system may have changed: the unlocked ones keep their last unit and the
    // locked ones keep both.
    for (int s : {kWeapons, kHyperdrive}) EXPECT_EQ(Functional(s), 1) << s;
    for (int s : {kEngines, kGravity}) EXPECT_EQ(Functional(s), 2) << s;
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"REACTOR_SYSTEM_UNABLE"}));
    // Unlocked again so that the following deals and adds are not affected by the locks.
    System(kEngines)->SetLocked(false);
    System(kGravity)->SetLocked(false);

    // A full system is unable, however much there is to take.
    ASSERT_NO_FATAL_FAILURE(Deal({3, 2, 1, 1, 1}));
    Row(kShields)->AddPower();
    EXPECT_EQ(Functional(kShields), 3);
    EXPECT_EQ(Functional(kWeapons), 2);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"REACTOR_SYSTEM_UNABLE"}));
    // The button follows the count when the row next updates, not at the moment of the call.
    runtime.Step(kFrame);
    EXPECT_FALSE(Row(kShields)->m_upButton->IsInteractionEnabled()) << "up is off at the maximum";

    // Remove gives a unit back to the pool; an empty system is unable.
    Select(kGravity);
    Row(kGravity)->RemovePower();
    EXPECT_EQ(Functional(kGravity), 0);
    // Gravity had one unit and no unit was free, so the pool now holds exactly that one.
    EXPECT_EQ(reactor->GetFreePowerUnits().size(), 1u);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"REACTOR_SYSTEM_REMOVE_POWER"}));
    Row(kGravity)->RemovePower();
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"REACTOR_SYSTEM_UNABLE"}));
    // After a frame the buttons mirror the empty system: down is off since there is nothing to
    // remove, and up stays on because there is room.
    runtime.Step(kFrame);
    EXPECT_FALSE(Row(kGravity)->m_downButton->IsInteractionEnabled());
    EXPECT_TRUE(Row(kGravity)->m_upButton->IsInteractionEnabled());
}

// A locked system in a row that follows locks shows its lock and turns both buttons off; a press
// then does nothing and plays nothing.
TEST_F(MissionEngineerPanel, ALockedSystemShowsItsLockAndIgnoresPresses) {
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    Allocator* row = Row(kShields);
    // The icon must start hidden, or seeing it after the lock would prove nothing.
    EXPECT_FALSE(row->m_lockedIcon->GetActiveSelf());
    System(kShields)->SetLocked(true);
    // The row reads the lock while updating, so icon and buttons change after this frame.
    runtime.Step(kFrame);
    EXPECT_TRUE(row->m_lockedIcon->GetActiveSelf());
    EXPECT_FALSE(row->m_upButton->IsInteractionEnabled());
    EXPECT_FALSE(row->m_downButton->IsInteractionEnabled());
    const int shields = Functional(kShields);
    Sounds();
    // Calling the methods directly goes past the disabled buttons, so the row's own refusal is
    // tested too. The silence matters: a full or empty system answers with the "unable" sound, a
    // locked one does not.
    row->AddPower();
    row->RemovePower();
    EXPECT_EQ(Functional(kShields), shields);
    EXPECT_TRUE(Sounds().empty());
    System(kShields)->SetLocked(false);
    runtime.Step(kFrame);
    EXPECT_FALSE(row->m_lockedIcon->GetActiveSelf());
}

// The displays put the lists in display order each frame: a system's active units first, boost
// units leading; the reactor's knocked-out units first, then free ones. The next move walks that.
TEST_F(MissionEngineerPanel, TheDisplaysPinTheOrderTheAllocatorThenWalks) {
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    // Five units are placed and three stay free, so the reactor's list will contain knocked-out,
    // free and allocated units at once.
    ASSERT_NO_FATAL_FAILURE(Deal({2, 1, 1, 1, 0}));
    // The shields' first unit knocked out: the row's sort moves it behind the active one.
    ShipReactorPowerUnit* knocked = System(kShields)->m_currentlyAllocatedUnits[0];
    ShipReactorPowerUnit* working = System(kShields)->m_currentlyAllocatedUnits[1];
    // The unit stays allocated to the shields; only its active state changes. It was first in the
    // list, so a sort that did nothing would be noticed.
    knocked->SetActive(false);
    std::vector<ReactorDrivenSystemStatusDisplay*> rows;
    Panel()->GetGameObject().GetComponentsInChildren(rows, true);
    ReactorDrivenSystemStatusDisplay* shieldsRow = nullptr;
    // The row is identified by the system it displays, so the test does not depend on the order in
    // which the rows are found.
    for (ReactorDrivenSystemStatusDisplay* r : rows)
        if (r->GetSystem() == System(kShields)) shieldsRow = r;
    ASSERT_NE(shieldsRow, nullptr);
    // Update is called directly, which makes this display sort its list without waiting for a
    // frame.
    shieldsRow->Update();
    EXPECT_EQ(System(kShields)->GetCurrentUnits(), (std::vector<ShipReactorPowerUnit*>{working, knocked}));
    ASSERT_GE(shieldsRow->GetPips().size(), 3u);
    // The shields have three slots and two units. Slot 0 shows the working unit as Full; slot 1
    // holds the knocked-out unit and slot 2 holds none, and both show Empty.
    EXPECT_EQ(shieldsRow->GetPips()[0]->GetState(), ReactorPowerUnitDisplay::State::Full);
    EXPECT_EQ(shieldsRow->GetPips()[1]->GetState(), ReactorPowerUnitDisplay::State::Empty);
    EXPECT_EQ(shieldsRow->GetPips()[2]->GetState(), ReactorPowerUnitDisplay::State::Empty);

    // The second display sorts a different list, that of the whole reactor, by its own rule.
    ReactorStatusDisplayCurrentPips* pool =
        Panel()->GetGameObject().GetComponentInChildren<ReactorStatusDisplayCurrentPips>();
    ASSERT_NE(pool, nullptr);
    pool->Update();
    const auto& all = reactor->GetAllPowerUnits();
    // It leads although it is still registered to the shields: being knocked out counts before
    // being allocated.
    EXPECT_EQ(all[0].get(), knocked) << "the knocked-out unit leads the reactor's list";
    // Starts behind the knocked-out unit and stops at the first allocated one, so it covers just
    // the free stretch.
    for (size_t k = 1; k < all.size() && !all[k]->IsRegisteredToSystem(); ++k)
        EXPECT_TRUE(all[k]->IsCurrentlyActive()) << "then the free units";
    // With three free units the list reads: index 0 knocked out, 1 to 3 free, 4 to 7 allocated.
    // The loop checks that last stretch, which the previous one did not reach.
    const size_t freeCount = reactor->GetFreePowerUnits().size();
    for (size_t k = 1 + freeCount; k < all.size(); ++k) EXPECT_TRUE(all[k]->IsRegisteredToSystem()) << k;
    // The same unit that the shields' row drew as Empty appears as Deactivated in the reactor's
    // own display.
    EXPECT_EQ(pool->m_createdPowerUnitsColumn1[0]->GetState(), ReactorPowerUnitDisplay::State::Deactivated);
    if (freeCount > 0) {
        EXPECT_EQ(pool->m_createdPowerUnitsColumn1[1]->GetState(), ReactorPowerUnitDisplay::State::Full);
    }
    // Put back in working order before the test ends.
    knocked->SetActive(true);
}

// Twelve units show as two columns of six, the block moved by (-12, 0, 0); nine in one column.
TEST_F(MissionEngineerPanel, TwelveUnitsShowInTwoColumnsOfSixNineInOne) {
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    ReactorStatusDisplayCurrentPips* pool =
        Panel()->GetGameObject().GetComponentInChildren<ReactorStatusDisplayCurrentPips>();
    ASSERT_NE(pool, nullptr);
    // Counts the pips that exist and are switched on; null handles and hidden pips in the column
    // are left out.
    const auto shown = [](const std::vector<engine::Handle<ReactorPowerUnitDisplay>>& column) {
        return std::count_if(column.begin(), column.end(),
                             [](const auto& pip) { return pip && pip->GetGameObject().GetActiveSelf(); });
    };
    const int start = static_cast<int>(reactor->GetAllPowerUnits().size());
    // Guards the subtraction below: the call is used to add units, so the reactor must not already
    // have more than nine.
    ASSERT_LE(start, 9);
    // The number given is added to the units already there. From the shipped eight, 9 - 8 = 1
    // makes nine, and the later call with 3 makes twelve.
    reactor->SetUpPowerUnits(9 - start);
    runtime.Step(kFrame);
    EXPECT_EQ(shown(pool->m_createdPowerUnitsColumn1), 9);
    EXPECT_EQ(shown(pool->m_createdPowerUnitsColumn2), 0);
    // One column leaves the block at its origin, so the shift checked further down belongs to the
    // second column.
    EXPECT_EQ(pool->m_movementTransform->GetLocalPosition(), engine::Vector3());
    reactor->SetUpPowerUnits(3);
    runtime.Step(kFrame);
    // The first column shrinks from nine to six as the second appears: the units are split evenly,
    // not poured over after the ninth.
    EXPECT_EQ(shown(pool->m_createdPowerUnitsColumn1), 6);
    EXPECT_EQ(shown(pool->m_createdPowerUnitsColumn2), 6);
    EXPECT_EQ(pool->m_movementTransform->GetLocalPosition(), engine::Vector3(-12, 0, 0));
}

// The self-destruct cannot be held to completion on the ground or while taking off; in flight
// the full hold starts the reactor's self-destruct.
TEST_F(MissionEngineerPanel, TheSelfDestructHoldWaitsForTheShipToFly) {
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    EngineerStationPanel* panel = Panel();
    HoldDownProgressButton* button = panel->m_selfDestructButton.Get();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->IsInteractionEnabled()) << "landed";
    auto* flight = dynamic_cast<PlayerShipMotionControl*>(ship->GetMotionController());
    ASSERT_NE(flight, nullptr);
    // Pairs each flight state with whether the hold may be used. Landed comes last on purpose of
    // order: the ship must be on the ground for the hold tried after the loop.
    const struct {
        CurrentShipState state;
        bool enabled;
    } states[] = {{CurrentShipState::TakingOff, false},   {CurrentShipState::Landing, false},
                  {CurrentShipState::NormalFlight, true}, {CurrentShipState::EvasiveMan, true},
                  {CurrentShipState::Stealth, true},      {CurrentShipState::Landed, false}};
    for (const auto& row : states) {
        // The state is set by hand and the panel is told to re-read it at once, so no frame passes
        // in which the flight control could change it.
        flight->SetState(row.state);
        panel->SetSelfDestructEnabled();
        EXPECT_EQ(button->IsInteractionEnabled(), row.enabled) << static_cast<int>(row.state);
    }
    // Held to the end on the ground, it does nothing.
    button->PressDown();
    // One second beyond the full hold time, so a hold that was too short cannot explain why
    // nothing happens.
    button->AdvanceHold(button->m_holdTime + 1.0f);
    // Must be checked before the flight below, because log lines stay and the later hold writes
    // this one.
    EXPECT_FALSE(Logged("[CONTROL] Engineer panel: self-destruct"));

    // From here on the ship really flies; the earlier states were only set by hand.
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    runtime.Step(kFrame);
    EXPECT_TRUE(button->IsInteractionEnabled());
    bool activated = false;
    // Listens on the station, so the test sees the order arrive there and not merely that the
    // panel logged it.
    dynamic_cast<EngineerStation*>(panel->GetStation())->OnSelfDestructActivated.Subscribe([&] { activated = true; });
    button->PressDown();
    // Half the time must not be enough. The two advances add up, so the second completes the same
    // hold.
    button->AdvanceHold(button->m_holdTime * 0.5f);
    EXPECT_FALSE(activated);
    // The extra 0.01 carries the sum of the two halves past the full time even if rounding leaves
    // it slightly short.
    button->AdvanceHold(button->m_holdTime * 0.5f + 0.01f);
    EXPECT_TRUE(Logged("[CONTROL] Engineer panel: self-destruct"));
    EXPECT_TRUE(activated);
}

// The shipped input script of the headless run: the engineer is tapped, a unit leaves the
// weapons and the shields' add takes it.
class MissionEngineerScript : public HeadlessMissionFixture {
protected:
    // Built on the plain fixture and not on MissionPanelsBase, whose SetUp would already have
    // started a mission before the script could play from its beginning.
    MissionEngineerScript() : HeadlessMissionFixture("veltranix-mission-engineer-script") {}
};

TEST_F(MissionEngineerScript, TheShippedTapsMoveAUnitFromTheWeaponsToTheShields) {
    std::ifstream file(std::string(VELTRANIX_CONTENT_DIR) + "/input/MissionEngineerPower.txt");
    std::stringstream text;
    text << file.rdbuf();
    // An empty optional means success for both calls; anything else holds a value and stops the
    // test. The mission is requested after the script is read, so both begin with the first frame
    // below.
    ASSERT_EQ(script.Parse(text.str()), std::nullopt);
    ASSERT_EQ(RequestMission(content, "", 0), std::nullopt);
    ShipReactor* reactor = nullptr;
    // Placeholder counts until the reactor is found; the assertion on `reactor` after the loop
    // keeps them from being used.
    int shields = -1;
    int weapons = -1;
    while (!script.IsFinished()) {
        runtime.Step(kFrame);
        // While the mission loads, any link of this chain may still be missing, so each is checked
        // before the next is followed.
        const ContextControl* hub = ContextControl::Instance();
        const PlayerShipSource* source = hub ? hub->GetShipSpawner() : nullptr;
        const ShipSystems* systems = source ? source->GetShipSystems() : nullptr;
        // Also waits until the reactor has its units, since counts read earlier would be a false
        // baseline. Once `reactor` is set the block is not entered again, so the taps cannot
        // overwrite the starting values.
        if (!reactor && systems && systems->GetShipReactor() &&
            !systems->GetShipReactor()->GetAllPowerUnits().empty()) {
            reactor = systems->GetShipReactor();
            shields = reactor->GetAllSystems()[kShields]->GetCurrentFunctionalPowerUnits();
            weapons = reactor->GetAllSystems()[kWeapons]->GetCurrentFunctionalPowerUnits();
        }
    }
    ASSERT_NE(reactor, nullptr);
    bool removed = false;
    bool added = false;
    for (const engine::LogLine& l : log.GetLines()) {
        // Each flag stays true once a line has matched, whichever line comes first.
        removed |= l.message.find("[CONTROL] Engineer panel: remove power from Weapons") != std::string::npos;
        added |= l.message.find("[CONTROL] Engineer panel: add power to Shields") != std::string::npos;
    }
    EXPECT_TRUE(removed);
    EXPECT_TRUE(added);
    // One unit more in the shields, one fewer in the weapons and none left free: together these
    // show that the unit taken off was the one added.
    EXPECT_EQ(reactor->GetAllSystems()[kShields]->GetCurrentFunctionalPowerUnits(), shields + 1);
    EXPECT_EQ(reactor->GetAllSystems()[kWeapons]->GetCurrentFunctionalPowerUnits(), weapons - 1);
    EXPECT_TRUE(reactor->GetFreePowerUnits().empty());
    EXPECT_TRUE(Errors().empty()) << (Errors().empty() ? "" : Errors().front());
}

// A pod of two weapons, standing in for the combat side's pod selection.
class TwoWeaponPod : public engine::Component, public IWeaponPodSelection {
public:
    // The slot in use, 0 or 1; SwitchWeapon flips it.
    int GetCurrentWeaponPod() const override { return m_current; }
    void SetPowerState(bool) override {}
    bool IsComboWeapon() const override { return true; }
    bool CanSwitchWeapon() const override { return true; }
    bool GetWeaponStats(int slot, PodWeaponStats& out) const override {
        // A slot outside 0 and 1 is refused and `out` is left untouched.
        if (slot < 0 || slot > 1) return false;
        // Only slot 1, the laser, needs reactor power, which gives the panel one weapon of each
        // kind to show.
        out.m_requiresPower = slot == 1;
        return true;
    }
    void SwitchWeapon() override {
        // Turns 0 into 1 and 1 into 0.
        m_current = 1 - m_current;
        ++m_switches;
    }
    std::u16string GetWeaponName(int slot) const override { return slot == 0 ? u"Cannon" : u"Laser"; }
    int m_current = 0;
    // Counted so that a test can tell one switch from several; after two, the slot alone would
    // look unchanged.
    int m_switches = 0;
};

// Seats the base fixture's `free` crew member at the front weapon station before each test, so
// that selecting this member opens the weapon panel.
class MissionWeaponPanel : public MissionPanelsBase {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(MissionPanelsBase::SetUp());
        station = dynamic_cast<WeaponStation*>(ship->GetShipStations()->GetFrontWeaponStation());
        ASSERT_NE(station, nullptr);
        StationCrewLink* crew = runtime.FindObjectOfType<StationCrewLink>();
        ASSERT_NE(crew, nullptr);
        // The crew member has to walk there, so the order is followed by up to 30 * 40 = 1200
        // frames, ending early once the seat is taken. The assertion after the loop tells an
        // arrival from a timeout.
        crew->OrderToStation(free, station);
        for (int frame = 0;
             frame < 30 * 40 && free->GetInMissionController()->GetCurrentStationFullySeated() != station; ++frame)
            runtime.Step(kFrame);
        ASSERT_EQ(free->GetInMissionController()->GetCurrentStationFullySeated(), station);
        Seconds(0.5f);
    }
    WeaponStationPanel* Panel() const {
        engine::GameObject* object = panels->FindStationPanel("StationPanel_Weapon");
        return object ? object->GetComponent<WeaponStationPanel>() : nullptr;
    }
    // Gives an empty string when the handle is null or the text is of another type, so a missing
    // label reads as empty and does not crash the test.
    std::u16string Shown(const engine::Handle<TextSetter>& text) const {
        const auto* mesh = dynamic_cast<const MultiFontTextMesh*>(text.Get());
        return mesh ? mesh->GetBasicString() : u"";
    }

    WeaponStation* station = nullptr;
};

TEST_F(MissionWeaponPanel, TappingTheGunnerShowsTheTurretsOneWeaponWithItsEffectivenessAndAim) {
    ASSERT_NO_FATAL_FAILURE(SelectByTap(free));
    WeaponStationPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panels->GetCurrentStationPanelName(), "StationPanel_Weapon");
    EXPECT_EQ(panel->GetWeaponStation(), station);
    // One weapon: no switching, the second slot says so.
    EXPECT_FALSE(panel->m_switchWeaponButton->IsInteractionEnabled());
    EXPECT_FALSE(panel->m_autoSwitchWeaponButton->IsInteractionEnabled());
    // Slot 0 is drawn as the weapon in use and slot 1 as disabled; both the active and the
    // disabled marker of slot 1 are checked.
    EXPECT_TRUE(panel->m_weaponActive[0]->IsActive());
    EXPECT_FALSE(panel->m_weaponActive[1]->IsActive());
    EXPECT_TRUE(panel->m_weaponDisabled[1]->IsActive());
    auto* turret = dynamic_cast<ShipTurretWeapon*>(station->m_shipTurret.Get());
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(Shown(panel->m_weaponNameActive[0]), turret->GetCurrentWeaponName());
    // Needed beside the comparison above, which would also pass if the label and the turret's name
    // were both empty.
    EXPECT_FALSE(Shown(panel->m_weaponNameActive[0]).empty());
    EXPECT_EQ(Shown(panel->m_weaponNameDisabled[1]), u"No weapon");
    EXPECT_FALSE(panel->m_energyWeapon[0]->IsActive()) << "the starting cannon draws no reactor power";
    EXPECT_TRUE(panel->m_nonEnergyWeapon[0]->IsActive());
    runtime.Step(kFrame);
    // The cannon does not depend on reactor power, so it is shown at full effectiveness.
    EXPECT_EQ(Shown(panel->m_effectivenessText), u"100%");
    // The expected aim is computed from the station and passed through the panel's own Percent, so
    // the test does not depend on this gunner's skill value.
    const float aim = station->GetAimSkill(panel->GetAimSkillBase());
    EXPECT_EQ(
        Shown(panel->m_aimText), std::u16string(u"") + [&] {
            const std::string s = std::to_string(WeaponStationPanel::Percent(aim));
            // Copies the digits one char at a time into 16-bit characters, which is correct
            // because they are plain ASCII.
            return std::u16string(s.begin(), s.end());
        }() + u"%");

    // An energy weapon without reactor power is 0 % effective; the focus skill makes the aim 100 %.
    turret->SelectWeapon(content.Load<WeaponDefinition>("weapons/EnemyFighterGun.json"));
    // Confirms the exchange took effect; with the cannon still fitted, an unpowered system would
    // not lower the effectiveness.
    ASSERT_TRUE(station->IsEnergyWeapon());
    // Takes units off until the reactor refuses, which leaves the weapons with no power.
    while (reactor->DecreasePowerToSystem(System(kWeapons))) {}
    station->GetFocusSkillRecharge().StartSkill(10.0f, 30.0f, nullptr);
    // Gives the panel time to refresh both texts after the weapon, the power and the skill have
    // changed.
    Seconds(0.2f);
    EXPECT_EQ(Shown(panel->m_effectivenessText), u"0%");
    EXPECT_EQ(Shown(panel->m_aimText), u"100%");
}

// A two-weapon pod: the switch changes the pod and turns automatic switching off, even when on.
TEST_F(MissionWeaponPanel, ThePodSwitchTurnsAutomaticSwitchingOff) {
    TwoWeaponPod* pod = station->GetGameObject().AddComponent<TwoWeaponPod>();
    // Installed before the gunner is tapped, so the panel already finds two weapons when it opens.
    station->m_weaponPod = pod;
    station->m_canAutoSwitch = true;
    // Switched on first, so that its being off after the pod switch is a real change.
    station->SetAutoSwitchEnabled(true);
    ASSERT_NO_FATAL_FAILURE(SelectByTap(free));
    WeaponStationPanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->m_autoSwitchWeaponButton->IsHighlighted());
    EXPECT_TRUE(panel->m_switchWeaponButton->IsInteractionEnabled());
    EXPECT_TRUE(panel->m_weaponActive[0]->IsActive());
    EXPECT_TRUE(panel->m_weaponDisabled[1]->IsActive());
    // With a second weapon present the disabled label carries its name, where the one-weapon
    // turret shows "No weapon".
    EXPECT_EQ(Shown(panel->m_weaponNameDisabled[1]), u"Laser");
    EXPECT_NE(Shown(panel->m_weaponNameActive[1]).find(u"Laser\n"), std::u16string::npos)
        << "the energy weapon's name carries the power note on a second line";

    // Tapped on screen instead of called, which also covers the way from the touch to the button.
    ASSERT_NO_FATAL_FAILURE(TapInterface(panel->m_switchWeaponButton->GetGameObject()));
    // Exactly one switch: a tap handled twice would bring the pod back to the cannon.
    EXPECT_EQ(pod->m_switches, 1);
    EXPECT_FALSE(station->GetAutoSwitchEnabled());
    EXPECT_FALSE(panel->m_autoSwitchWeaponButton->IsHighlighted());
    // The markers change places: slot 1 is now in use and slot 0 is not.
    EXPECT_TRUE(panel->m_weaponActive[1]->IsActive());
    EXPECT_FALSE(panel->m_weaponActive[0]->IsActive());
    // Index 0 here does not mean pod slot 0, which is the cannon and needs no power; the marker
    // reflects the laser now in use.
    EXPECT_TRUE(panel->m_energyWeapon[0]->IsActive()) << "the laser needs reactor power";
    EXPECT_TRUE(Logged("[CONTROL] Weapon panel: switch weapon"));

    // Turning automatic switching off is not final: the toggle brings it back, and the button's
    // highlight follows.
    panel->ToggleAutoSwitch();
    EXPECT_TRUE(station->GetAutoSwitchEnabled());
    EXPECT_TRUE(panel->m_autoSwitchWeaponButton->IsHighlighted());
    // The pod is a component the test added, so the station's pointer to it is cleared before the
    // objects are torn down.
    station->m_weaponPod = nullptr;
}

}  // namespace
