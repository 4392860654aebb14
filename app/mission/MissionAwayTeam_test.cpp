// The away team on the shipped mission scene: landed at its start station with a level linked to
// it, the healthy crew gathered in the cargo bay go out, the level replaces the ship, and the
// return takes aboard the ones in the return room while the others are lost.
#include <gtest/gtest.h>

#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/awayteam/AwayTeamCharacterEdgeMarker.h"
#include "game/awayteam/AwayTeamEdgeMarkerUISelectable.h"
#include "game/awayteam/AwayTeamAlarm.h"
#include "game/awayteam/AwayTeamForcedReturnTimer.h"
#include "game/awayteam/AwayTeamLevel.h"
#include "game/awayteam/AwayTeamLightingGroup.h"
#include "game/control/alerts/EventAlertController.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/anims/PlayerShipTrackingAnimation.h"
#include "game/flight/player/PlayerShipMotionInstructionTakeOff.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/awayteam/AwayTeamRoomArea.h"
#include "game/awayteam/StationPanelAwayTeamDocking.h"
#include "game/awayteam/doors/AwayTeamOpenableDoor.h"
#include "game/awayteam/fog/AwayTeamFogOfWar.h"
#include "game/awayteam/AwayTeamEnvironmentalControl.h"
#include "game/awayteam/inputs/AwayTeamFloorCodeDisplay.h"
#include "game/awayteam/inputs/AwayTeamPressurePlate.h"
#include "game/awayteam/objects/AwayTeamSwitchableInteractive.h"
#include "game/ship/hacking/HackCodeSource.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/rooms/ShipRoomAtmosphere.h"
#include "engine/content/ContentLibrary.h"
#include "engine/model/Model.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/control/services/MissionAwayTeamServices.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/frame/core/GameSpeedTimeManager.h"
#include "game/interface/mission/AwayTeamModeState.h"
#include "game/interface/popups/UIPopUp.h"
#include "game/interface/popups/UIPopupManager.h"
#include "game/missions/stations/LandableStation.h"
#include "game/ship/doors/ShipExternalDoor.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/rooms/ShipRoomLookup.h"
#include "game/ship/stations/Station.h"

namespace {

using State = CharacterHealthState::CharacterState;
using OstervaineCommon::UIPopUp;
using OstervaineCommon::UIPopupManager;

// The coroutine holds the manager and the flag by reference, so both have to outlive it. The flag
// turns true in the step where the wait ends and not before, which lets a test tell a wait that is
// still counting from one that has run out.
engine::Routine WaitThenMark(AwayTeamManager& manager, float seconds, bool& done) {
    engine::Routine wait = manager.WaitForSecondsUnpaused(seconds);
    co_await wait;
    done = true;
}

// Each test calls PlayMission first, since the helpers read the ship and the crew it leaves
// behind. MakeLevel then fills the pointers below. The tests on the shipped outpost skip it and
// set station and manager themselves, so level, dock and hall stay null there.
class MissionAwayTeam : public HeadlessMissionFixture {
protected:
    MissionAwayTeam() : HeadlessMissionFixture("veltranix-mission-awayteam") {}

    // A small level far below the ship: a dock (the return room) with the first two starting
    // places and a hall beside it with the third.
    void MakeLevel(int starts = 3) {
        engine::GameObject* root = runtime.CreateGameObject("TestOutpost");
        // Switched off before anything is attached. Level and ship trade places on an excursion:
        // the level becomes active on departure, and inactive again on return.
        root->SetActive(false);
        root->GetTransform().SetPosition({0, -400, 0});
        level = root->AddComponent<AwayTeamLevel>();
        // The two boxes are 10 wide with centres 20 apart, so they don't overlap and a member
        // counts in one room at a time. The children are given the same -400 as the root because
        // SetPosition takes world coordinates.
        dock = Room(root, "Dock", {0, -400, 0}, true);
        hall = Room(root, "Hall", {20, -400, 0}, false);
        const engine::Vector3 at[] = {{-1, -400, 0}, {1, -400, 0}, {20, -400, 0}};
        // With the default of three, starts 0 and 1 land in the dock at x -1 and 1, and start 2 in
        // the hall at x 20. With two, the hall gets none. The modulo keeps the index inside the
        // table for larger counts by reusing places.
        for (int i = 0; i < starts; ++i) {
            engine::GameObject* start = runtime.CreateGameObject("Start" + std::to_string(i), nullptr, root);
            start->GetTransform().SetPosition(at[i % 3]);
            level->m_startingPositions.emplace_back(&start->GetTransform());
        }
        engine::GameObject* mule = runtime.CreateGameObject("MuleSpawn", nullptr, root);
        mule->GetTransform().SetPosition({0, -400, 2});
        level->SetPackMuleSpawn(&mule->GetTransform());
        station = Landed();
        // A failed ASSERT returns from this helper alone, not from the test that called it. That
        // is why the callers wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(station, nullptr);
        station->SetAwayTeamAllowed(true);
        station->SetAwayTeamLevel(root);
        manager = AwayTeamManager::Instance();
        ASSERT_NE(manager, nullptr);
        // One frame runs with the level linked before the caller asks the manager anything.
        runtime.Step(kFrame);
    }
    // Builds one room as a child of the level's root. The return flag is what later makes the
    // manager name the dock as its return area, and what decides who may go aboard.
    AwayTeamRoomArea* Room(engine::GameObject* root, const std::string& name, engine::Vector3 at, bool isReturn) {
        engine::GameObject* o = runtime.CreateGameObject(name, nullptr, root);
        o->GetTransform().SetPosition(at);
        auto* box = o->AddComponent<engine::BoxCollider>();
        box->SetSize({10, 6, 10});
        // A trigger volume reports overlaps and doesn't block movement, so members can stand
        // inside it and be counted as occupants.
        box->SetIsTrigger(true);
        auto* room = o->AddComponent<AwayTeamRoomArea>();
        room->m_isReturnToShipArea = isReturn;
        return room;
    }
    // Null when the ship's navigation is of another type, when it is landed nowhere, or when the
    // place isn't a LandableStation. Callers assert on the result before using it.
    LandableStation* Landed() const {
        auto* navigation = dynamic_cast<ShipNavigationSystem*>(ship->GetNavigationSystem());
        return navigation ? dynamic_cast<LandableStation*>(navigation->m_currentlyLandedAt.Get()) : nullptr;
    }
    // The spawner's order is kept, and the tests lean on it: crew[0] is the first spawned. The
    // pointers are borrowed from handles and own nothing.
    std::vector<CharacterAvatar*> Crew() const {
        std::vector<CharacterAvatar*> out;
        for (const auto& h : ContextControl::Instance()->GetCrewSpawner()->GetSpawnedCrew()) out.push_back(h.Get());
        return out;
    }
    // Out of its seat and standing on the cargo bay's floor, where the embarking team arrives.
    void ToCargoBay(CharacterAvatar* member, size_t slot) {
        // A seated member has to give up the station first, otherwise the warp would move someone
        // who still holds a seat.
        if (Station* seat = member->GetCurrentStation())
            member->GetInMissionController()->LeaveStation(seat, true, false);
        // Reset before the warp, so that an order still running can't walk the member away from
        // the new place.
        member->GetInstructionRunner()->TotalBreakingReset();
        const auto& ends = ship->GetAwayTeamEmbarkEndTransforms();
        ASSERT_FALSE(ends.empty());
        // Slots wrap round the embark places: with two of them, slot 2 shares the place of slot 0.
        // The check for an empty list above also guards this modulo against zero.
        const engine::Transform* end = ends[slot % ends.size()].Get();
        // The ship's places are in world space and have to be converted to navmesh points first.
        // The warps inside the level, in the tests further down, pass their positions straight
        // through.
        member->GetMovementController()->WarpToPosition(PositionConverter::WorldToNavMeshPoint(end->GetPosition()),
                                                        end->GetRotation());
    }
    // Gives the selection in the manager's own order, which is the order of joining and not always
    // the spawn order. It needs manager to be set.
    std::vector<CharacterAvatar*> Team() const {
        std::vector<CharacterAvatar*> out;
        for (const auto& h : manager->GetCurrentTeamSelection()) out.push_back(h.Get());
        return out;
    }
    // Compares by identity, so the same member has to be held by one of the handles; an emptied
    // handle matches no real member.
    bool Contains(const std::vector<engine::Handle<CharacterAvatar>>& list, const CharacterAvatar* member) const {
        for (const auto& h : list)
            if (h.Get() == member) return true;
        return false;
    }

    // These pointers are borrowed: the objects belong to the runtime and the mission, and the
    // fixture deletes none of them.
    AwayTeamLevel* level = nullptr;
    AwayTeamRoomArea* dock = nullptr;
    AwayTeamRoomArea* hall = nullptr;
    LandableStation* station = nullptr;
    AwayTeamManager* manager = nullptr;
};

TEST_F(MissionAwayTeam, TheHealthyCrewInTheCargoBayGoOutAndTheReturnRoomsOccupantsComeBack) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    ASSERT_NO_FATAL_FAILURE(MakeLevel());
    EXPECT_TRUE(manager->CanGoToAwayTeam());
    EXPECT_TRUE(MissionAwayTeamServices::Get().CanGoToAwayTeam());
    // Permission and selection are separate: the manager already allows an excursion here while
    // the selection is still empty.
    EXPECT_TRUE(Team().empty()) << "nobody stands in the cargo bay yet";

    const std::vector<CharacterAvatar*> crew = Crew();
    // The test uses crew[0] to crew[3], so fewer than four would index past the end.
    ASSERT_GE(crew.size(), 4u);
    ASSERT_NO_FATAL_FAILURE(ToCargoBay(crew[1], 0));
    ASSERT_NO_FATAL_FAILURE(ToCargoBay(crew[3], 1));
    Seconds(0.5f);
    EXPECT_EQ(Team(), (std::vector<CharacterAvatar*>{crew[1], crew[3]}));
    auto* panel = runtime.FindObjectOfType<StationPanelAwayTeamDocking>();
    ASSERT_NE(panel, nullptr) << "the hub shows the docking panel while a team may leave";
    UISelectable* go = panel->m_goToAwayTeamButton.Get();
    ASSERT_NE(go, nullptr);
    // The panel's places follow the selection: place 0 is crew[1], place 1 is crew[3], and place 2
    // is empty and gives null.
    EXPECT_EQ(panel->GetShown(1), crew[3]);
    EXPECT_EQ(panel->GetShown(2), nullptr);
    EXPECT_FALSE(go->IsInteractionEnabled()) << "two of three";

    // A member who stops being healthy drops out; a newcomer fills the free place in spawn order.
    crew[1]->GetHealthState()->InstantIncapacitate(false);
    ASSERT_NO_FATAL_FAILURE(ToCargoBay(crew[0], 2));
    ASSERT_NO_FATAL_FAILURE(ToCargoBay(crew[2], 3));
    Seconds(0.5f);
    // Traced: the selection was 1, 3. Member 1 drops out and leaves 3, then 0 and 2 arrive
    // together and are appended in spawn order, giving 3, 0, 2. Sorting the whole list again would
    // give 0, 2, 3 and fail here.
    EXPECT_EQ(Team(), (std::vector<CharacterAvatar*>{crew[3], crew[0], crew[2]}));
    EXPECT_EQ(MissionAwayTeamServices::Get().GetCrewToTake(), Team());
    const std::vector<CharacterAvatar*> team = Team();
    EXPECT_EQ(panel->GetShown(2), crew[2]);
    EXPECT_TRUE(go->IsInteractionEnabled());

    // Go: the door opens and the interface hides while they walk off, then the level replaces the ship.
    ShipExternalDoor* door = ship->GetCargoBayDoor();
    ASSERT_NE(door, nullptr);
    // The first request goes through the panel's button, so the wiring from the button to the
    // manager is tested along with the departure.
    go->DoOnClick();
    manager->GoToAwayTeamMission(false);  // a second press during the departure is ignored
    EXPECT_TRUE(manager->IsDeparting());
    Seconds(1.0f);
    EXPECT_FALSE(AwayTeamManager::IsAwayTeamMode());
    // A single open request after two calls shows that the second one didn't start another
    // departure.
    EXPECT_EQ(door->m_openRequests, 1);
    // Together with the second above this makes 3.5 seconds since the click, so the switch has to
    // fall between 1.0 and 3.5 seconds.
    Seconds(2.5f);
    ASSERT_TRUE(AwayTeamManager::IsAwayTeamMode());
    EXPECT_TRUE(AwayTeamModeState::IsAwayTeamMode()) << "every reader asks the manager's flag";
    EXPECT_TRUE(MissionAwayTeamServices::Get().IsAwayTeamMode());
    EXPECT_FALSE(manager->IsDeparting());
    // The request has been given back, so the departure doesn't leave the door held open for the
    // time after the return.
    EXPECT_EQ(door->m_openRequests, 0);
    EXPECT_FALSE(ship->GetGameObject().IsActiveInHierarchy());
    EXPECT_TRUE(level->GetGameObject().IsActiveInHierarchy());
    EXPECT_EQ(manager->GetLevel(), level);
    EXPECT_FALSE(manager->CanGoToAwayTeam());
    // The starting places go in spawn order: crew 0, 2, then 3 (the first to join).
    const std::vector<CharacterAvatar*> placed = {crew[0], crew[2], crew[3]};
    for (size_t j = 0; j < placed.size(); ++j) {
        EXPECT_TRUE(placed[j]->GetGameObject().IsActiveInHierarchy()) << j;
        // The nearest two starting places are 2 apart, so a tolerance of 0.5 allows for settling
        // on the floor but can't mistake one place for its neighbour.
        EXPECT_LT(engine::Vector3::Distance(placed[j]->GetTransform().GetPosition(),
                                            level->GetStartingPositions()[j]->GetPosition()),
                  0.5f)
            << "member " << j << " at its starting place";
    }
    // One edge badge per member, hidden while the member is on screen, each touching through to its member.
    ASSERT_EQ(manager->GetCreatedEdgeMarkers().size(), 3u);
    for (size_t j = 0; j < placed.size(); ++j) {
        // Markers are expected in the order of the starting places, so index j names the same
        // member in both lists.
        auto* marker = manager->GetCreatedEdgeMarkers()[j]->GetComponent<AwayTeamCharacterEdgeMarker>();
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->GetMember(), placed[j]);
        EXPECT_EQ(marker->m_selectable->m_forwardTo.Get(), placed[j]->GetSelectable());
    }
    EXPECT_EQ(manager->GetReturnToShipArea(), dock);
    EXPECT_EQ(manager->GetRoomAreas().size(), 2u);

    // The rooms hear who walked in.
    Seconds(0.5f);
    // By the starting places, crew 0 and 2 stand in the dock and crew 3 in the hall.
    EXPECT_TRUE(Contains(dock->GetPlayerOccupants(), placed[0]));
    EXPECT_TRUE(Contains(dock->GetPlayerOccupants(), placed[1]));
    EXPECT_TRUE(Contains(hall->GetPlayerOccupants(), placed[2]));
    EXPECT_TRUE(manager->IsCrewMemberAbleToReturn(*placed[0]));
    EXPECT_FALSE(manager->IsCrewMemberAbleToReturn(*placed[2]));
    EXPECT_TRUE(MissionAwayTeamServices::Get().IsInReturnToShipArea(*placed[1]));
    EXPECT_FALSE(manager->CanReturnFromAwayTeam()) << "one member is still out in the hall";

    // Back: the one left in the hall is lost for good; the dock's two go aboard and the ship returns.
    manager->ReturnToShip();
    // ReturnToShip goes ahead although CanReturnFromAwayTeam has just answered false: that answer
    // informs and doesn't block this call. No frame is stepped between the call and these checks,
    // so the whole return has to finish inside it.
    EXPECT_FALSE(AwayTeamManager::IsAwayTeamMode());
    EXPECT_EQ(placed[2]->GetHealthState()->GetCurrentState(), State::Dead) << "dead, not incapacitated";
    EXPECT_TRUE(ship->GetGameObject().IsActiveInHierarchy());
    EXPECT_FALSE(level->GetGameObject().IsActiveInHierarchy());
    EXPECT_EQ(manager->GetLevel(), nullptr);
    EXPECT_TRUE(manager->GetCreatedEdgeMarkers().empty());
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(placed[i]->GetHealthState()->GetCurrentState(), State::Normal);
        EXPECT_TRUE(placed[i]->GetGameObject().IsActiveInHierarchy());
        // The crew are children of the ship again, so they are shown, hidden and moved together
        // with it.
        EXPECT_EQ(placed[i]->GetTransform().GetParent(), &ship->GetTransform());
    }
    // The count still includes the dead member. The selection isn't rebuilt as a list of
    // survivors.
    EXPECT_EQ(manager->GetCurrentTeamSelection().size(), 3u) << "the team list keeps who went";
    Seconds(1.0f);
    EXPECT_FALSE(manager->CanGoToAwayTeam()) << "one excursion per mission";
}

TEST_F(MissionAwayTeam, ASkippedDepartureSwitchesAtOnceAndAWholeTeamDownComesBackNextFrame) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    ASSERT_NO_FATAL_FAILURE(MakeLevel());
    const std::vector<CharacterAvatar*> crew = Crew();
    for (size_t i = 0; i < 3; ++i) ASSERT_NO_FATAL_FAILURE(ToCargoBay(crew[i], i));
    Seconds(0.5f);
    ASSERT_EQ(Team().size(), 3u);
    // Copied before departure. All three arrived together, so the team is in spawn order and index
    // i is also the starting place: 0 and 1 in the dock, 2 in the hall.
    const std::vector<CharacterAvatar*> team = Team();

    manager->GoToAwayTeamMission(true);
    // Checked without stepping a frame, so the skipping call has to make the whole switch itself.
    EXPECT_TRUE(AwayTeamManager::IsAwayTeamMode()) << "in the same frame";
    EXPECT_EQ(ship->GetCargoBayDoor()->m_openRequests, 0) << "no door step";
    Seconds(0.5f);
    ASSERT_TRUE(Contains(dock->GetPlayerOccupants(), team[0]));

    // Fighting raises the tension for three seconds, then it falls off at the same rate.
    EXPECT_FLOAT_EQ(manager->GetMusicTension(), 0.0f);
    // The numbers fit a rate of 0.25 a second. After 2 seconds the tension is 0.5, at 3 it peaks
    // at 0.75, and at 4 it is back to 0.5. At 7 the fall would have gone past zero, so the exact
    // zero below also shows that it stops there.
    manager->SetActionEvent();
    Seconds(2.0f);
    EXPECT_NEAR(manager->GetMusicTension(), 0.5f, 0.05f);
    Seconds(2.0f);
    EXPECT_NEAR(manager->GetMusicTension(), 0.5f, 0.05f) << "three seconds up, one down";
    Seconds(3.0f);
    EXPECT_FLOAT_EQ(manager->GetMusicTension(), 0.0f);

    // All three go down before the next frame, so the manager sees a team with nobody left
    // standing. Nothing here calls ReturnToShip: the manager has to bring the team back by itself
    // in the one frame that follows.
    for (CharacterAvatar* member : team) member->GetHealthState()->InstantIncapacitate(false);
    runtime.Step(kFrame);
    EXPECT_FALSE(AwayTeamManager::IsAwayTeamMode());
    EXPECT_TRUE(ship->GetGameObject().IsActiveInHierarchy());
    EXPECT_EQ(team[2]->GetHealthState()->GetCurrentState(), State::Dead) << "down in the hall";
    // The return doesn't heal. A member down in the return room keeps the incapacitated state,
    // while one down elsewhere dies.
    EXPECT_EQ(team[0]->GetHealthState()->GetCurrentState(), State::Incapacitated) << "down in the dock, carried home";
}

TEST_F(MissionAwayTeam, ALevelWithoutEnoughStartsIsRefusedAndItsStationLetsNoTeamOut) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    std::vector<std::string> errors;
    // The sink is in place before the level is built, because the refusal is logged during
    // MakeLevel. It keeps Error lines alone, so warnings and notes don't change the count checked
    // below.
    const int sink = engine::Log::AddSink([&](const engine::LogLine& line) {
        if (line.level == engine::LogLevel::Error) errors.push_back(line.message);
    });
    // One place short of the team's three.
    ASSERT_NO_FATAL_FAILURE(MakeLevel(2));
    engine::Log::RemoveSink(sink);
    // Exactly one line, although MakeLevel also steps a frame: the refusal isn't repeated. The
    // text has to name both the level object and the field that is too short.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("TestOutpost"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("m_startingPositions"), std::string::npos) << errors[0];
    // MakeLevel did call SetAwayTeamAllowed(true), yet the answer is false: a usable level is
    // needed as well as the permission.
    EXPECT_FALSE(station->AllowAwayTeam());
    EXPECT_FALSE(manager->CanGoToAwayTeam());
    // Skipping the walk to the door doesn't skip the permission check.
    manager->GoToAwayTeamMission(true);
    EXPECT_FALSE(AwayTeamManager::IsAwayTeamMode());
}

TEST_F(MissionAwayTeam, ScriptedWaitsStandStillBehindPopupsAndRunInRealTimeDuringACutscenePause) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    // No level is needed for the waits, so the manager is fetched directly and MakeLevel isn't
    // called.
    manager = AwayTeamManager::Instance();
    ASSERT_NE(manager, nullptr);
    UIPopupManager* popups = UIPopupManager::Instance();
    ASSERT_NE(popups, nullptr);
    engine::GameObject* popupTemplate = runtime.CreateGameObject("TestPopup");
    popupTemplate->SetActive(false);
    popupTemplate->AddComponent<UIPopUp>();

    bool done = false;
    popups->DisplayPopup(*popupTemplate);
    // The popup counts as showing once a frame has run, so the wait is started after that and is
    // held back from its beginning.
    runtime.Step(kFrame);
    ASSERT_TRUE(popups->IsCurrentlyShowingPopup());
    manager->StartRoutine(WaitThenMark(*manager, 0.5f, done));
    // Twice the length of the wait, so a count that ran on behind the popup would have finished by
    // now.
    Seconds(1.0f);
    EXPECT_FALSE(done) << "a popup stops the count";
    popups->DismissCurrentPopup();
    Seconds(1.0f);
    ASSERT_TRUE(done);

    // Slowed to a crawl, the wait still ends after its seconds of real time.
    manager->DoCutscenePause(true);
    // The time scale is given a second to come down. The check below makes sure that it did, since
    // the next wait proves nothing at normal speed.
    Seconds(1.0f);
    ASSERT_LT(engine::Time::TimeScale(), 0.1);
    done = false;
    manager->StartRoutine(WaitThenMark(*manager, 0.5f, done));
    // At a scale below 0.1, these 0.7 seconds are less than 0.07 seconds of game time. A wait of
    // 0.5 can end here only if it counts real time.
    Seconds(0.7f);
    EXPECT_TRUE(done);
    manager->DoCutscenePause(false);
    Seconds(1.0f);
    EXPECT_GT(engine::Time::TimeScale(), 0.9);
}

// The shipped outpost level at the start station: two members on the store's plates open the
// vault's door, the vault unfogs while the third walks through, and one stepping off shuts it.
TEST_F(MissionAwayTeam,
       TheOutpostsAlarmTurnsTheHallRedItsPlatesOpenTheVaultAndItsCountdownSendsTheTeamBackAndTheShipOff) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    auto* source = content.Load<engine::Template>("templates/awayteam/levels/Outpost01.json");
    ASSERT_NE(source, nullptr);
    // Placed in the ship's scene without a parent, because a child of the ship would be hidden
    // with it on departure.
    engine::GameObject* root = content.Instantiate(*source, nullptr, ship->GetGameObject().GetScene());
    ASSERT_NE(root, nullptr);
    station = Landed();
    ASSERT_NE(station, nullptr);
    station->SetAwayTeamAllowed(true);
    station->SetAwayTeamLevel(root);
    manager = AwayTeamManager::Instance();
    const std::vector<CharacterAvatar*> crew = Crew();
    for (size_t i = 0; i < 3; ++i) ASSERT_NO_FATAL_FAILURE(ToCargoBay(crew[i], i));
    Seconds(0.5f);
    ASSERT_EQ(Team().size(), 3u);
    const std::vector<CharacterAvatar*> team = Team();
    manager->GoToAwayTeamMission(true);
    ASSERT_TRUE(AwayTeamManager::IsAwayTeamMode());
    // Looks up objects by their path below the level's root, and gives null for a path that isn't
    // there.
    auto find = [&](const std::string& path) {
        engine::Transform* t = root->GetTransform().Find(path);
        return t ? &t->GetGameObject() : nullptr;
    };
    auto* alarm = find("Alarms/HallAlarm")->GetComponent<AwayTeamAlarm>();
    auto* hallLight = find("Rooms/Hall")->GetComponent<AwayTeamLightingGroup>();
    auto* escape = find("Timers/EscapeTimer")->GetComponent<AwayTeamForcedReturnTimer>();
    ASSERT_TRUE(alarm && hallLight && escape);
    auto* door = find("Doorways/VaultDoor")->GetComponent<AwayTeamOpenableDoor>();
    auto* west = find("Plates/PlateWest")->GetComponent<AwayTeamPressurePlate>();
    auto* east = find("Plates/PlateEast")->GetComponent<AwayTeamPressurePlate>();
    auto* vaultFog = find("Rooms/Vault")->GetComponent<AwayTeamFogOfWar>();
    auto* storeFog = find("Rooms/Store")->GetComponent<AwayTeamFogOfWar>();
    ASSERT_TRUE(door && west && east && vaultFog && storeFog);
    Seconds(1.0f);
    EXPECT_TRUE(door->IsLocked());
    EXPECT_FALSE(door->IsOpen());
    // An alpha of 1 is full fog and 0 is clear. The vault starts covered because it is empty and
    // its door is shut.
    EXPECT_FLOAT_EQ(vaultFog->GetAlpha(), 1.0f);
    auto warp = [&](CharacterAvatar* member, const engine::Vector3& at) {
        member->GetInstructionRunner()->TotalBreakingReset();
        member->GetMovementController()->WarpToPosition(at, engine::Quaternion::Identity);
    };
    // The hall's tripwire sounds its alarm: the hall pulses red and the strip shows it.
    EventAlertController* alerts = EventAlertController::Instance();
    ASSERT_NE(alerts, nullptr);
    // Other alerts may already be showing, so the test compares with this count and doesn't expect
    // a fixed number.
    const size_t alertsBefore = alerts->GetActiveAlerts().size();
    // Taken before the tripwire is touched, as the reference for the red glow below.
    const engine::Color calm = hallLight->GetCurrentEmissive();
    warp(team[0], find("Triggers/AlarmTripwire")->GetTransform().GetPosition());
    Seconds(1.2f);
    EXPECT_TRUE(alarm->IsAlarmOn());
    EXPECT_EQ(manager->GetActiveAlarms().size(), 1u);
    EXPECT_EQ(hallLight->GetLighting(), alarm->m_alarmLighting);
    // Red has to rise while green stays near zero, so a hall that merely got brighter would fail.
    EXPECT_GT(hallLight->GetCurrentEmissive().r, calm.r + 0.05f);
    EXPECT_LT(hallLight->GetCurrentEmissive().g, 0.05f);
    EXPECT_EQ(alerts->GetActiveAlerts().size(), alertsBefore + 1) << "the alarm's bar";
    const engine::Vector3 westAt = west->GetTransform().GetPosition();
    const engine::Vector3 eastAt = east->GetTransform().GetPosition();
    warp(team[0], westAt);
    Seconds(0.5f);
    EXPECT_TRUE(west->IsPressed());
    EXPECT_FALSE(door->IsOpen()) << "one plate of two";
    warp(team[1], eastAt);
    Seconds(0.5f);
    EXPECT_TRUE(east->IsPressed());
    // Both plates have to be down at once. The first alone left the door shut, and the second
    // unlocks it and opens it in one go.
    EXPECT_FALSE(door->IsLocked());
    EXPECT_TRUE(door->IsOpen());
    EXPECT_LT(storeFog->GetAlpha(), 0.01f) << "the store is occupied";
    Seconds(1.0f);
    EXPECT_LT(vaultFog->GetAlpha(), 0.01f) << "through the open door from the occupied store";
    // The third goes through into the vault.
    const engine::Vector3 doorAt = door->GetTransform().GetPosition();
    // The vault lies on the door's positive x side and the store on the negative one, where the
    // same member is put later with -2.5.
    warp(team[2], doorAt + engine::Vector3{2.5f, 0, 0});
    Seconds(0.5f);
    EXPECT_LT(vaultFog->GetAlpha(), 0.01f);
    // The door opening and the rooms' fog changing around them leave the two on the plates counted.
    EXPECT_TRUE(west->IsPressed());
    EXPECT_TRUE(east->IsPressed());
    // Both plates are pressed and the counts add up to two, so each holds exactly one member and
    // none is counted twice.
    EXPECT_EQ(west->GetCharacterCount() + east->GetCharacterCount(), 2u);
    EXPECT_TRUE(door->IsOpen());
    // The vault's console arms the outpost's self-destruct: a red countdown, the station marked.
    EXPECT_FALSE(escape->IsCountingDown());
    auto* console = find("Levers/SelfDestructConsole")->GetComponent<AwayTeamSwitchableInteractive>();
    ASSERT_NE(console, nullptr);
    const InteractiveItem::InteractionOption* use = console->GetInteraction(team[2]);
    ASSERT_NE(use, nullptr);
    // This is an order and not a direct switch: the member has to carry it out first. The test
    // therefore polls for the result for up to 10 seconds.
    team[2]->GetInMissionController()->GiveInteractionOrder(console->CreateContract(team[2], *use));
    ASSERT_TRUE(Until([&] { return escape->IsCountingDown(); }, 10.0f)) << "the console thrown";
    EXPECT_TRUE(station->IsMarkedForDestroyByAwayTeam());
    // Thrown again it stops the count and the mark; a third throw goes on from the time left.
    auto throwConsole = [&] {
        team[2]->GetInMissionController()->GiveInteractionOrder(
            console->CreateContract(team[2], *console->GetInteraction(team[2])));
    };
    throwConsole();
    // Each throw has to take effect before the next order is given, or the two toggles could not
    // be told apart.
    ASSERT_TRUE(Until([&] { return !escape->IsCountingDown(); }, 10.0f));
    EXPECT_FALSE(station->IsMarkedForDestroyByAwayTeam());
    // Read after the count has stopped, so it can serve as the fixed mark for both the pause and
    // the resumption.
    const float left = escape->GetTimeLeft();
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(escape->GetTimeLeft(), left) << "stopped";
    throwConsole();
    ASSERT_TRUE(Until([&] { return escape->IsCountingDown(); }, 10.0f));
    EXPECT_LT(escape->GetTimeLeft(), left);
    // The time left has to lie just under the mark, by less than 0.1. A count that began again
    // from the full time would be above it.
    EXPECT_GT(escape->GetTimeLeft(), left - 0.1f) << "on from the time left, not from the start";
    EXPECT_TRUE(escape->IsShowingAlert());
    EXPECT_TRUE(station->IsMarkedForDestroyByAwayTeam());
    ASSERT_NE(escape->GetAlert(), nullptr);
    EXPECT_TRUE(escape->GetAlert()->IsRegistered());
    EXPECT_TRUE(west->IsPressed() && east->IsPressed()) << "nobody left the plates";
    EXPECT_TRUE(door->IsOpen());
    // One steps off: the door locks shut behind the third, the vault stays clear while occupied.
    warp(team[1], eastAt + engine::Vector3{0, 0, 3.0f});
    Seconds(0.5f);
    EXPECT_FALSE(east->IsPressed());
    // One plate released is enough to lock the door again, although the other is still held down.
    EXPECT_TRUE(door->IsLocked());
    EXPECT_FALSE(door->IsOpen());
    // With the door shut, the store no longer clears the vault. It stays clear because of the
    // member inside it.
    EXPECT_LT(vaultFog->GetAlpha(), 0.01f);
    // The third walks back out: the vault fogs over behind them.
    warp(team[2], doorAt + engine::Vector3{-2.5f, 0, 0});
    Seconds(1.0f);
    // Both reasons for a clear vault are gone: nobody is in it, and the shut door cuts it off from
    // the occupied store.
    EXPECT_NEAR(vaultFog->GetAlpha(), 1.0f, 0.01f);
    // Everybody back on the dock; at zero the team goes aboard in that frame and the ship lifts off.
    AwayTeamRoomArea* dock = manager->GetReturnToShipArea();
    ASSERT_NE(dock, nullptr);
    // Spreads the three along x at -1.5, 0 and 1.5 from the dock's centre so that they don't stand
    // inside each other.
    for (size_t i = 0; i < 3; ++i)
        warp(team[i],
             dock->GetTransform().GetPosition() + engine::Vector3{1.5f * (static_cast<float>(i) - 1.0f), 0, 0});
    EXPECT_LT(escape->GetTimeLeft(), escape->m_timerMax);
    // Runs to a quarter of a second before zero: with 20 seconds left it would wait 19.75.
    Seconds(escape->GetTimeLeft() - 0.25f);
    ASSERT_TRUE(AwayTeamManager::IsAwayTeamMode()) << "not before zero";
    // Stepped one frame at a time and stopped as soon as the mode ends, so the time left read
    // below is that of the very frame of the return. The limit of 60 keeps a timer that fails from
    // looping for ever.
    for (int frame = 0; frame < 60 && AwayTeamManager::IsAwayTeamMode(); ++frame) runtime.Step(kFrame);
    EXPECT_FALSE(AwayTeamManager::IsAwayTeamMode());
    EXPECT_LT(escape->GetTimeLeft(), 0.0f);
    EXPECT_GT(escape->GetTimeLeft(), -0.04f) << "back aboard in the frame the time ran out";
    EXPECT_FALSE(escape->GetAlert()->IsRegistered()) << "the alert goes with the level";
    // The mark outlives the level, unlike the alert.
    EXPECT_TRUE(station->IsMarkedForDestroyByAwayTeam());
    for (CharacterAvatar* member : team)
        EXPECT_EQ(member->GetHealthState()->GetCurrentState(), CharacterHealthState::CharacterState::Normal)
            << "all were on the dock";
    Seconds(1.0f);
    auto* motion = dynamic_cast<PlayerShipMotionControl*>(ship->GetMotionController());
    ASSERT_NE(motion, nullptr);
    // The cast gives null both when no instruction is running and when a different one is, so
    // either case fails.
    EXPECT_NE(dynamic_cast<PlayerShipMotionInstructionTakeOff*>(
                  motion->m_shipMotionInstructionRunner->GetCurrentInstruction()),
              nullptr)
        << "the forced take-off";
}

// The shipped outpost's hall spells the vault lock's code in glyph tiles, its plates and desk take
// the store's light, and stepping into the corridor past the store vents it: the vent opens, the
// store's door locks behind, the corridor turns to the purge's light; afterwards all goes back and
// the vent is locked.
TEST_F(MissionAwayTeam, TheOutpostsHallSpellsTheVaultCodeAndItsCorridorVentsOnceAndPutsItsDoorsBack) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    auto* source = content.Load<engine::Template>("templates/awayteam/levels/Outpost01.json");
    ASSERT_NE(source, nullptr);
    engine::GameObject* root = content.Instantiate(*source, nullptr, ship->GetGameObject().GetScene());
    ASSERT_NE(root, nullptr);
    station = Landed();
    ASSERT_NE(station, nullptr);
    station->SetAwayTeamAllowed(true);
    station->SetAwayTeamLevel(root);
    manager = AwayTeamManager::Instance();
    const std::vector<CharacterAvatar*> crew = Crew();
    for (size_t i = 0; i < 3; ++i) ASSERT_NO_FATAL_FAILURE(ToCargoBay(crew[i], i));
    Seconds(0.5f);
    const std::vector<CharacterAvatar*> team = Team();
    ASSERT_EQ(team.size(), 3u);
    manager->GoToAwayTeamMission(true);
    ASSERT_TRUE(AwayTeamManager::IsAwayTeamMode());
    auto find = [&](const std::string& path) {
        engine::Transform* t = root->GetTransform().Find(path);
        return t ? &t->GetGameObject() : nullptr;
    };
    // One frame runs with the level active before the tiles and lights are read.
    runtime.Step(kFrame);

    // The code in the floor is the lock's own, symbol by symbol, centred on its place.
    auto* display = find("FloorCodes/VaultCode")->GetComponent<AwayTeamFloorCodeDisplay>();
    auto* lock = find("Stations/SecurityDesk/VaultLock")->GetComponent<HackCodeSource>();
    ASSERT_TRUE(display && lock);
    // Checked before the next line binds a reference through it.
    ASSERT_NE(lock->GetDisplayableCode(0), nullptr);
    const std::vector<int>& code = lock->GetDisplayableCode(0)->GetCode();
    ASSERT_EQ(code.size(), 4u);
    const std::vector<const engine::Model*> shown = display->GetTileModels();
    // The sizes have to match before the loop uses one index for both lists.
    ASSERT_EQ(shown.size(), code.size());
    // Each symbol picks its model by number: a symbol 2 expects OutpostCodeGlyph2. Models are
    // compared by pointer, which relies on the content library handing out the same object for the
    // same path.
    for (size_t i = 0; i < code.size(); ++i)
        EXPECT_EQ(shown[i],
                  content.Load<engine::Model>("models/awayteam/OutpostCodeGlyph" + std::to_string(code[i]) + ".gltf"))
            << "place " << i;
    const engine::Vector3 middle = display->GetTransform().GetPosition();
    const engine::Vector3 first = display->GetTiles().front()->GetTransform().GetPosition();
    const engine::Vector3 last = display->GetTiles().back()->GetTransform().GetPosition();
    // The middle of the outer two tiles has to be the display's own place. With tiles at x 8.5,
    // 9.5, 10.5 and 11.5 that is (8.5 + 11.5) / 2 = 10. The next check shows that the row runs
    // along x.
    EXPECT_NEAR((first.x + last.x) / 2, middle.x, 1e-4f);
    EXPECT_NEAR(first.z, middle.z, 1e-4f);
    auto* hallLight = find("Rooms/Hall")->GetComponent<AwayTeamLightingGroup>();
    auto* storeLight = find("Rooms/Store")->GetComponent<AwayTeamLightingGroup>();
    ASSERT_TRUE(hallLight && storeLight);
    // These objects sit outside the Rooms branch of the level, so a room's light has to take them
    // in as extra objects.
    EXPECT_TRUE(
        hallLight->ContainsExtraObject(find("FloorCodes/VaultCode/Glow")->GetComponent<AwayTeamLightingObject>()));
    EXPECT_TRUE(
        storeLight->ContainsExtraObject(find("Plates/PlateWest/Frame")->GetComponent<AwayTeamLightingObject>()));
    EXPECT_TRUE(
        storeLight->ContainsExtraObject(find("Stations/SecurityDesk/Console")->GetComponent<AwayTeamLightingObject>()));

    auto* vent = find("Doorways/VentDoor")->GetComponent<AwayTeamOpenableDoor>();
    auto* storeDoor = find("Doorways/StoreDoor")->GetComponent<AwayTeamOpenableDoor>();
    auto* purge = find("Purges/CorridorVent")->GetComponent<AwayTeamEnvironmentalControl>();
    auto* corridorLight = find("Rooms/Corridor")->GetComponent<AwayTeamLightingGroup>();
    auto* air = find("Rooms/Corridor/Air")->GetComponent<ShipRoomArea>();
    ASSERT_TRUE(vent && storeDoor && purge && corridorLight && air && air->GetAtmosphere());
    // The doors start out opposite to how the purge sets them, so the checks below see real
    // changes.
    EXPECT_TRUE(vent->IsLocked());
    EXPECT_FALSE(storeDoor->IsLocked());
    // Kept from before the purge, to compare with both during it and after it.
    const ShipRoomLightingConfiguration* normal = corridorLight->GetLighting();
    auto warp = [&](CharacterAvatar* member, const engine::Vector3& at) {
        member->GetInstructionRunner()->TotalBreakingReset();
        member->GetMovementController()->WarpToPosition(at, engine::Quaternion::Identity);
    };
    warp(team[0], find("Triggers/CorridorSensor")->GetTransform().GetPosition());
    Seconds(0.5f);
    ASSERT_TRUE(purge->IsPurging());
    EXPECT_FALSE(vent->IsLocked());
    EXPECT_TRUE(vent->IsOpen());
    EXPECT_TRUE(storeDoor->IsLocked());
    EXPECT_FALSE(storeDoor->IsOpen());
    EXPECT_TRUE(air->GetAtmosphere()->IsBreached());
    EXPECT_EQ(corridorLight->GetLighting(), purge->m_purgeLighting);
    // Without this, the check above would also pass if the purge had the corridor's usual lighting
    // and nothing had changed.
    EXPECT_NE(purge->m_purgeLighting, normal);
    // Stepping out and back in starts nothing more: the sensor latched, and a purge runs once.
    purge->DoEnvironmentalPurge();
    // About half a second has already gone since the sensor was touched, so a full duration from
    // here ends shortly after the purge does and leaves time for the doors to settle.
    Seconds(purge->m_purgeDuration);
    EXPECT_FALSE(purge->IsPurging());
    EXPECT_FALSE(storeDoor->IsLocked()) << "open before the purge, open after it";
    // The vent isn't left as the purge set it: it locks again, while the store's door goes back to
    // being unlocked.
    EXPECT_TRUE(vent->IsLocked());
    EXPECT_FALSE(vent->IsOpen());
    EXPECT_FALSE(air->GetAtmosphere()->IsBreached());
    EXPECT_EQ(corridorLight->GetLighting(), normal);
}

}  // namespace
