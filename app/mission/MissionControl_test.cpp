// The mission's control hub in the shipped mission played headless: the crew the mission takes
// along with their cards and seats, the tap rule with its sounds, the station panel choice, the
// counted requests and tagging locks, and the away team's group selection and formation walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "game/missions/objectives/MissionObjectiveCustomScripted.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Camera.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/panels/CrewMemberDisplayUIPanel.h"
#include "game/control/panels/StationPanelSwitcher.h"
#include "game/control/services/MissionAwayTeamServices.h"
#include "game/control/services/MissionDataServices.h"
#include "game/control/services/MissionMusicServices.h"
#include "game/control/services/MissionPresentationServices.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/crew/equipment/CharacterItemCarrier.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frontend/camera/PathPreview.h"
#include "game/interface/filters/UIInteractionFilterButtonPressForUISelectable.h"
#include "game/interface/interaction/UIInteractionStack.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/navigation/WalkCollider.h"
#include "game/ship/interaction/InteractionPosition.h"
#include "game/missions/MissionData.h"
#include "game/ship/stations/LockerStation.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/stations/Station.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

// An away team out on a level (or able to leave), made of crew the test names.
struct AwayTeam : MissionAwayTeamServices {
    // By default the team is out on a level and cannot leave from the ship. The getters read these
    // fields at each call, so a test can change them while the service is provided.
    bool mode = true;
    bool canGo = false;
    // The place in this list is the member's select-group index. With {captain, engineer, free},
    // Group01 means the captain and the engineer, and Group12 the engineer and the free member.
    // The pointers do not own the characters.
    std::vector<CharacterAvatar*> team;
    std::vector<const CharacterAvatar*> inReturnRoom;
    bool IsAwayTeamMode() const override { return mode; }
    bool CanGoToAwayTeam() const override { return canGo; }
    std::vector<CharacterAvatar*> GetCrewToTake() const override { return team; }
    bool IsInReturnToShipArea(const CharacterAvatar& member) const override {
        // Members are matched by address, so the list must hold the very avatars that the crew
        // spawner made.
        return std::find(inReturnRoom.begin(), inReturnRoom.end(), &member) != inReturnRoom.end();
    }
};

// Keeps the camera mode as a plain value, so a test can read both the mode the hub switched to and
// the one it went back to.
struct ShipCamera : MissionPresentationServices {
    ShipCameraMode mode = ShipCameraMode::Exterior02;
    ShipCameraMode GetShipCameraMode() const override { return mode; }
    void SetShipCameraMode(ShipCameraMode m) override { mode = m; }
};

// ExcludeFromTheMission edits the data loaded from this path, so it has to name the mission that
// the tests then start.
constexpr const char* c_defaultTestMission = "missions/MissionData_C01_M01.json";

// Adds to the headless mission the two services a test can provide, and shortcuts to the hub and
// the crew spawner. A test that starts the mission through PlayMission finds both pointers set;
// one that calls RequestMission itself has to fetch them.
class MissionControl : public HeadlessMissionFixture {
protected:
    MissionControl() : HeadlessMissionFixture("veltranix-mission-control") {}
    // The services are members of this fixture, so they must be withdrawn before it is destroyed,
    // also when a failed assertion ended the test early. The calls run as well for tests that
    // provided nothing or have already withdrawn.
    ~MissionControl() override {
        MissionAwayTeamServices::Withdraw(&away);
        MissionPresentationServices::Withdraw(&camera);
    }
    // The default test mission leaves the saved crew member at `saveIndex` at home; the scene's
    // answer to mission control reads it from the mission's own data.
    void ExcludeFromTheMission(int saveIndex) {
        // Call this before the mission is requested, since the restrictions decide which
        // characters are made. It changes the loaded object itself and writes nothing to disk.
        auto* mission = content.Load<MissionData>(c_defaultTestMission);
        ASSERT_NE(mission, nullptr);
        // One flag for each of the four saved crew members. The index counts from zero and is not
        // checked, so it must lie between 0 and 3; index 1 leaves out the member whose card has
        // number 2.
        std::vector<bool> comes(4, true);
        comes[static_cast<size_t>(saveIndex)] = false;
        mission->SetRestrictions(true, comes);
    }
    // Runs the base start and then fetches the hub and the spawner, which exist only once the
    // mission is up. When the base start fails, this returns early and both pointers stay null, so
    // tests wrap the call in ASSERT_NO_FATAL_FAILURE.
    void PlayMission() {
        ASSERT_NO_FATAL_FAILURE(HeadlessMissionFixture::PlayMission());
        hub = ContextControl::Instance();
        crew = hub->GetCrewSpawner();
    }
    // Counts the event over the whole list of posted names, so a test that wants exact numbers
    // clears that list first.
    int Posted(const std::string& event) const {
        const auto names = audio.GetPostedEventNames();
        return static_cast<int>(std::count(names.begin(), names.end(), event));
    }
    // Looks the role up by the name of its type. With several members of one role the first in
    // crew order is returned, and with none a null pointer.
    CharacterAvatar* Crew(const std::string& role) const {
        for (const auto& member : crew->GetAllCrew())
            if (member->GetCrewMemberData()->GetRolePrimary()->GetRoleType() == role) return member.Get();
        return nullptr;
    }
    // The whole crew as the away team, in crew order, with their cards and select-group indices.
    void SendCrewAsAwayTeam(size_t count) {
        // Starts from an empty list, so a second call replaces the team. A count larger than the
        // crew simply takes everyone.
        away.team.clear();
        for (size_t i = 0; i < count && i < crew->GetAllCrew().size(); ++i)
            away.team.push_back(crew->GetAllCrew()[i].Get());
        // The team is filled and provided before the cards are spawned, so the spawner finds it in
        // place when it numbers the members.
        MissionAwayTeamServices::Provide(&away);
        crew->SpawnPanelsAwayTeam();
    }

    AwayTeam away;
    ShipCamera camera;
    // Null until PlayMission has succeeded.
    ContextControl* hub = nullptr;
    CrewSpawner* crew = nullptr;
};

TEST_F(MissionControl, AnExcludedSavedCrewMemberGetsNoCharacterAndTheCardsKeepTheSaveNumbers) {
    ASSERT_NO_FATAL_FAILURE(ExcludeFromTheMission(1));
    // An empty optional means that the request was accepted. The mission itself only comes up over
    // the following frames.
    ASSERT_EQ(RequestMission(content, "", 0), std::nullopt);
    // Steps until the hub exists, for at most 30 * 60 = 1800 frames, so a start that hangs ends
    // the wait instead of blocking the run.
    for (int frame = 0; frame < 30 * 60 && !ContextControl::InstanceDontFetch(); ++frame) runtime.Step(kFrame);
    runtime.Step(kFrame);
    // Fetched by hand, because this test starts the mission without the fixture's PlayMission.
    crew = ContextControl::Instance()->GetCrewSpawner();
    const auto& saved = SaveTypeAccess::Instance()->GetCampaignData()->GetData()->GetAllCrew();
    ASSERT_EQ(saved.size(), 4u);
    ASSERT_EQ(crew->GetAllCrew().size(), 3u);
    // The saved record is still there, as the count of four above shows; only the character is
    // absent, and the lookup answers with null.
    EXPECT_EQ(crew->GetCrewFor(saved[1].get()), nullptr);
    std::vector<int> numbers;
    for (const auto& card : crew->GetSpawnedDisplays()) {
        numbers.push_back(card->GetNumber());
        // A card shows the crew member of its save number.
        EXPECT_EQ(card->GetCharacter(), crew->GetCrewFor(saved[static_cast<size_t>(card->GetNumber() - 1)].get()));
    }
    // The numbers are save index plus one and do not close up: without index 1 the cards read 1,
    // 3, 4 and not 1, 2, 3.
    EXPECT_EQ(numbers, (std::vector<int>{1, 3, 4}));
    // The message after the check is evaluated only when the check fails, so front() is not
    // reached with an empty list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// Two more captains come aboard and the comms station takes the captain's role: the two captain
// stations seat the first two captains in save order, and the third stands at the ship's origin.
TEST_F(MissionControl, TwoStartingStationsOfOneRoleSeatTheFirstTwoOfThatRole) {
    CrewMemberData* second = nullptr;
    CrewMemberData* third = nullptr;
    // The changes are made as the scene is loaded, before the hub and its crew exist, so that
    // spawning and seating already work with the altered save and stations.
    const engine::SubscriptionId id = runtime.OnSceneLoaded.Subscribe([&](engine::Scene* scene, engine::LoadSceneMode) {
        // The event reports other scenes too, and those do not hold the stations needed below.
        if (scene->GetName() != "InGameMission") return;
        SaveData* save = SaveTypeAccess::Instance()->GetCampaignData()->GetData();
        CrewMemberData* captain = nullptr;
        for (const auto& record : save->GetAllCrew())
            if (record->GetRolePrimary()->GetRoleType() == "CrewRole_Captain") captain = record.get();
        // A fatal assertion inside a lambda leaves only the lambda. The test itself goes on, which
        // is why the two new records are checked once more after the loading loop.
        ASSERT_NE(captain, nullptr);
        // The new record is a copy of the captain's, so it has the same role. The save takes
        // ownership, and the returned pointer is kept to find the character later.
        second = save->AddCrewMember(std::make_unique<CrewMemberData>(*captain));
        third = save->AddCrewMember(std::make_unique<CrewMemberData>(*captain));
        ShipStations* stations = runtime.FindObjectOfType<ShipStations>();
        Station* captainSeat = nullptr;
        Station* commsSeat = nullptr;
        for (const auto& s : stations->GetStartingStations()) {
            if (s->GetGameObject().GetName() == "Captain") captainSeat = s.Get();
            if (s->GetGameObject().GetName() == "Comms") commsSeat = s.Get();
        }
        ASSERT_TRUE(captainSeat && commsSeat);
        // From here on two starting stations ask for the captain's role and none of the lookups by
        // name change, so the seats can still be told apart as Captain and Comms.
        commsSeat->m_associatedRoleType = captainSeat->GetAssociatedRoleType();
    });
    ASSERT_EQ(RequestMission(content, "", 0), std::nullopt);
    for (int frame = 0; frame < 30 * 60 && !ContextControl::InstanceDontFetch(); ++frame) runtime.Step(kFrame);
    // The handler captures local variables by reference, so it must be gone before they are.
    runtime.OnSceneLoaded.Unsubscribe(id);
    ASSERT_TRUE(second && third);
    runtime.Step(kFrame);
    crew = ContextControl::Instance()->GetCrewSpawner();
    CharacterAvatar* thirdCaptain = crew->GetCrewFor(third);
    ASSERT_NE(thirdCaptain, nullptr);
    // Gives the crew time to take their seats before the stations are read.
    Seconds(3.0f);
    ShipSystems* ship = ContextControl::Instance()->GetShipSpawner()->GetShipSystems();
    // Collects the stations held by a captain in the order of the starting stations, not of the
    // crew. Stations with nobody there, or held by something other than a character, drop out
    // through the cast.
    std::vector<std::string> seatedCaptains;
    for (const auto& s : ship->GetShipStations()->GetStartingStations())
        if (CharacterAvatar* at = dynamic_cast<CharacterAvatar*>(s->GetOccupiedBy());
            at && at->GetCrewMemberData()->GetRolePrimary()->GetRoleType() == "CrewRole_Captain")
            seatedCaptains.push_back(s->GetGameObject().GetName());
    EXPECT_EQ(seatedCaptains, (std::vector<std::string>{"Captain", "Comms"}));
    // The original captain comes first in the save and so has the first seat, which leaves the
    // Comms seat to the first copy.
    EXPECT_EQ(crew->GetCrewFor(second)->GetCurrentStation()->GetGameObject().GetName(), "Comms");
    EXPECT_EQ(thirdCaptain->GetCurrentStation(), nullptr);
    EXPECT_TRUE(thirdCaptain->GetInstructionRunner()->IsIdle()) << "no order for the third";
    // The role lookup counts members whether seated or not: the original captain and the two
    // copies make three.
    EXPECT_EQ(crew->GetAllCrewMembersForPrimaryRole(
                      *ship->GetShipStations()->GetStartingStations()[0]->GetAssociatedRoleType())
                  .size(),
              3u);
}

// A tap selects with one sound; a second tap deselects with the other, raising the deselect
// notice once; a tap on another member while one is selected raises it once and only selects.
TEST_F(MissionControl, TapsSelectAndDeselectWithTheirSoundsOnceEach) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    int notices = 0;
    const engine::SubscriptionId id = ContextControl::OnDeselectActiveCharacter.Subscribe([&] { ++notices; });
    // Starting the mission may have posted sounds of its own, so the counts below begin from an
    // empty list.
    audio.ClearPostedEvents();
    // Lifts the tap point 1.2 above the member's position, so that the tap lands on the body and
    // not on the deck at its feet.
    const engine::Vector3 head{0, 1.2f, 0};
    Tap(free->GetGameObject().GetTransform().GetPosition() + head);
    EXPECT_EQ(hub->GetCurrentlySelectedCrewCharacter(), free);
    EXPECT_EQ(Posted(ContextControl::c_selectEvent), 1);
    EXPECT_EQ(Posted(ContextControl::c_deselectEvent), 0);
    EXPECT_EQ(notices, 0);

    // The position is read again, so the second tap hits the member even if it has moved since the
    // first.
    Tap(free->GetGameObject().GetTransform().GetPosition() + head);
    EXPECT_EQ(hub->GetCurrentlySelectedCrewCharacter(), nullptr);
    EXPECT_EQ(Posted(ContextControl::c_selectEvent), 1);
    EXPECT_EQ(Posted(ContextControl::c_deselectEvent), 1);
    EXPECT_EQ(notices, 1);

    CharacterAvatar* captain = Crew("CrewRole_Captain");
    hub->TapCrewMember(free);
    // Changing from one member to another raises the notice but plays only the select sound. Both
    // taps select, so the select count goes from 1 to 3, the notices from 1 to 2, and the deselect
    // sound stays at 1.
    hub->TapCrewMember(captain);
    EXPECT_EQ(hub->GetCurrentlySelectedCrewCharacter(), captain);
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(Posted(ContextControl::c_selectEvent), 3);
    EXPECT_EQ(Posted(ContextControl::c_deselectEvent), 1);
    // Three calls with one real change: the captain is already selected, the first null clears the
    // pick, and the second finds nothing to clear. Only the deselect count moves, from 1 to 2.
    hub->SelectCrewCharacter(captain);
    hub->SelectCrewCharacter(nullptr);
    hub->SelectCrewCharacter(nullptr);
    EXPECT_EQ(Posted(ContextControl::c_selectEvent), 3) << "selecting the selection again is silent";
    EXPECT_EQ(Posted(ContextControl::c_deselectEvent), 2) << "clearing an empty selection is silent";
    // The handler counts into a local variable, so it may not outlive the test.
    ContextControl::OnDeselectActiveCharacter.Unsubscribe(id);
}

// The mouse's right button clears the crew pick with a click, but not at the end of a drag (the
// drag turns the view).
TEST_F(MissionControl, ARightClickClearsTheCrewPickButARightDragKeepsIt) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    hub->TapCrewMember(free);
    ASSERT_EQ(hub->GetCurrentlySelectedCrewCharacter(), free);
    const engine::Vector2Int size = engine::Camera::GetScreenSize();
    // The pointer is placed first and given a frame, so that this jump to the middle of the screen
    // does not count as movement with the button held.
    script.MouseMove({size.x / 2.0f, size.y / 2.0f}).Wait(1).MouseButton(1, true).Wait(1);
    // Five motions of 8 add up to 40 to the right, all between press and release, which is what
    // makes this a drag.
    for (int i = 0; i < 5; ++i) script.MouseMotion({8, 0}).Wait(1);
    script.MouseButton(1, false).Wait(2);
    while (!script.IsFinished()) runtime.Step(kFrame);
    EXPECT_EQ(hub->GetCurrentlySelectedCrewCharacter(), free) << "a drag keeps the pick";

    // The same button and nearly the same timing, but with no motion in between, so the release
    // counts as a click.
    script.MouseButton(1, true).Wait(2).MouseButton(1, false).Wait(2);
    while (!script.IsFinished()) runtime.Step(kFrame);
    EXPECT_EQ(hub->GetCurrentlySelectedCrewCharacter(), nullptr) << "a click clears it";
    EXPECT_TRUE(Errors().empty());
}

// A tap on the deck orders the selection there: its path flashes for 1.2 s, then goes.
TEST_F(MissionControl, AWalkOrdersPathFlashesThenGoes) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    hub->SelectCrewCharacter(free);
    auto* preview = dynamic_cast<PathPreview*>(hub->GetPathPreview());
    ASSERT_NE(preview, nullptr);
    // One unit to the side in the ship's own coordinates, which is also the space the hub expects
    // for the target.
    const engine::Vector3 target = free->GetMovementController()->GetShipLocalPosition() + engine::Vector3{-1.0f, 0, 0};
    // The last argument tells a hover preview (false) from a given order (true). Only the order's
    // path flashes and runs out.
    hub->DoShowPath(target, free->GetMovementController()->GetNavMeshArea(), target, false);
    EXPECT_TRUE(preview->IsShowingPath());
    // Longer than the 1.2 s of a flash, so a preview that timed out by mistake would be caught
    // here.
    Seconds(1.5f);
    EXPECT_TRUE(preview->IsShowingPath()) << "a hover preview stays";
    hub->DoShowPath(target, free->GetMovementController()->GetNavMeshArea(), target, true);
    EXPECT_TRUE(preview->IsFlashing());
    // The two waits stand on either side of the limit: after 0.8 s the path is still there, and
    // after 0.8 + 0.5 = 1.3 s it is gone.
    Seconds(0.8f);
    EXPECT_TRUE(preview->IsShowingPath());
    Seconds(0.5f);
    EXPECT_FALSE(preview->IsShowingPath());
    hub->SelectCrewCharacter(nullptr);
    // The area may be null here, as without a selection there is nobody to plan a path for.
    hub->DoShowPath(target, nullptr, target, false);
    EXPECT_FALSE(preview->IsShowingPath()) << "no selection, no preview";
}

// The station panel the hub asks for, case by case.
TEST_F(MissionControl, ThePanelChoiceFollowsItsRulesCaseByCase) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    CharacterAvatar* captain = Crew("CrewRole_Captain");
    // The captain must have finished sitting down, because the expected panel is read from the
    // station held now.
    ASSERT_NE(captain->GetInMissionController()->GetCurrentStationFullySeated(), nullptr);
    const std::string captainPanel = captain->GetCurrentStation()->GetUIPanelReference();
    engine::GameObject* gear = content.Instantiate(*content.Load<engine::Template>("templates/gear/MedicalKit.json"),
                                                   &ship->GetLooseItemsTransform()->GetGameObject());
    gear->SetActive(true);
    CarryableItem* kit = gear->GetComponent<CarryableItem>();
    ASSERT_NE(kit, nullptr);
    const std::string kitPanel = kit->GetUIPanelReference();
    const std::string depart = hub->m_stationPanelAwayTeamName;
    const std::string returnToShip = hub->m_stationPanelAwayTeamReturnToShipName;
    // Puts the kit in the free member's hands and steps a frame, so the pick-up has taken effect
    // before the hub is asked. The cases share one kit, so it has to be dropped again after use.
    auto carry = [&] {
        kit->PickUp(*free->GetItemCarrier());
        runtime.Step(kFrame);
    };
    // Provides a team in a fixed order: captain 0, engineer 1, free member 2. The first two sit at
    // stations, so Group01 has two seated members and Group12 has one.
    auto goAway = [&](bool mode, bool canGo) {
        away.mode = mode;
        away.canGo = canGo;
        away.team = {Crew("CrewRole_Captain"), Crew("CrewRole_Engineer"), free};
        MissionAwayTeamServices::Provide(&away);
    };
    // One situation and the answer expected for it. The set-up runs later, in the loop, while the
    // expected panel and member are worked out as the table is built.
    struct Case {
        const char* what;
        std::function<void()> setUp;
        std::string panel;
        CharacterAvatar* member;
    };
    const std::vector<Case> cases = {
        {"nothing selected, the bar allowed", [] {}, ContextControl::c_stationPanelNoneName, nullptr},
        {"nothing selected, no bar", [&] { hub->SetReturnToStationsBarAllowed(false); }, "", nullptr},
        {"a seated member", [&] { hub->SelectCrewCharacter(captain); }, captainPanel, captain},
        {"a free member, empty-handed", [&] { hub->SelectCrewCharacter(free); }, "", free},
        {"a member carrying an item",
         [&] {
             carry();
             hub->SelectCrewCharacter(free);
         },
         kitPanel, free},
        {"the carried item's panel overridden",
         [&] {
             // The override comes last and wins over the kit's own panel, although the kit is
             // still being carried.
             carry();
             hub->SelectCrewCharacter(free);
             hub->SetCarryableItemOverride("StationPanel_Override");
         },
         "StationPanel_Override", free},
        {"an away team may leave, nothing selected", [&] { goAway(false, true); }, depart, nullptr},
        {"an away team may leave, a free member",
         [&] {
             // The free member alone would give an empty panel name, as an earlier row shows; the
             // chance to leave decides instead, and the member is still reported.
             goAway(false, true);
             hub->SelectCrewCharacter(free);
         },
         depart, free},
        {"out on a level, empty-handed",
         [&] {
             goAway(true, false);
             hub->SelectCrewCharacter(free);
         },
         returnToShip, free},
        {"in the return room with a medical kit",
         [&] {
             // Standing in the return room is what lets the kit's panel through. The member is on
             // a level here too, where the row above gives the return panel.
             goAway(true, false);
             away.inReturnRoom = {free};
             carry();
             hub->SelectCrewCharacter(free);
         },
         kitPanel, free},
        {"out on a level, nothing selected, bar allowed", [&] { goAway(true, false); }, returnToShip, nullptr},
        {"a group with one seated member",
         [&] {
             // Spawning the away team's cards gives the members their select-group indices, which
             // the group selection after it relies on.
             goAway(true, false);
             crew->SpawnPanelsAwayTeam();
             hub->SelectAll(SelectGroupType::Group12, false, true);  // the engineer and the free member
         },
         Crew("CrewRole_Engineer")->GetCurrentStation()->GetUIPanelReference(), Crew("CrewRole_Engineer")},
        {"a group with two seated members",
         [&] {
             // With two seated members neither station can speak for the group, so the panel falls
             // back to the return panel and no member is named.
             goAway(true, false);
             crew->SpawnPanelsAwayTeam();
             hub->SelectAll(SelectGroupType::Group01, false, true);
         },
         returnToShip, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.setUp();
        // The choice is asked for directly and then, after a frame, read from the panel switcher,
        // so both the rule and its effect on the interface are checked.
        const auto [panel, member] = hub->ChooseStationPanel();
        EXPECT_EQ(panel, c.panel);
        EXPECT_EQ(member, c.member);
        runtime.Step(kFrame);
        EXPECT_EQ(runtime.FindObjectOfType<StationPanelSwitcher>()->GetCurrentStationPanelName(), c.panel);
        // Back to the mission as it started.
        hub->SelectCrewCharacter(nullptr);
        // The reset undoes the settings the cases make, in use or not, so that no row depends on
        // the one before. A row that adds a new setting must be undone here as well.
        hub->SetReturnToStationsBarAllowed(true);
        hub->SetCarryableItemOverride("");
        // Only the rows that call carry() leave something in hand, so the drop depends on it.
        if (free->GetInMissionController()->GetCarriedItem()) free->GetInMissionController()->DropItem();
        // While the team is provided it takes part in the panel choice, so the rows about the ship
        // alone need it gone.
        MissionAwayTeamServices::Withdraw(&away);
        away.inReturnRoom.clear();
    }
}

// Hide and block requests count; only the balance matters, below zero included. The scene's
// letter-box follows the cinematic mode a frame late.
TEST_F(MissionControl, HideAndBlockRequestsAreCountedPairs) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    engine::GameObject* ui = runtime.CreateGameObject("Interface");
    engine::GameObject* blocker = runtime.CreateGameObject("Blocker");
    blocker->SetActive(false);
    // The hub's targets are swapped for plain objects, so the checks see only what the requests
    // below do.
    hub->m_uiHideHierarchy = ui;
    hub->m_blockGameControls = blocker;
    engine::GameObject* letterBox = hub->m_cinematicLetterBoxOverlay.Get();
    ASSERT_NE(letterBox, nullptr) << "the scene has a letter-box";
    EXPECT_FALSE(letterBox->GetActiveSelf());
    struct Step {
        std::function<void()> request;
        bool uiShown;
        bool blockerShown;
    };
    // The balance of the hide requests runs 1, 2, 1, 0, -1, 0, 1, and the interface is shown
    // whenever it is zero or less. The extra release therefore uses up the next request, and it
    // takes a second one to hide the interface.
    const Step steps[] = {
        {[&] { hub->SetHideUI(true); }, false, false},
        {[&] { hub->SetHideUI(true); }, false, false},
        {[&] { hub->SetHideUI(false); }, false, false},
        {[&] { hub->SetHideUI(false); }, true, false},
        {[&] { hub->SetHideUI(false); }, true, false},
        {[&] { hub->SetHideUI(true); }, true, false},
        {[&] { hub->SetHideUI(true); }, false, false},
        {[&] { hub->SetBlockControls(true); }, false, true},
        {[&] { hub->SetBlockControls(true); }, false, true},
        {[&] { hub->SetBlockControls(false); }, false, true},
        {[&] { hub->SetBlockControls(false); }, false, false},
        {[&] { hub->SetBlockControls(false); }, false, false},
        // From below zero a request shows the blocker, and only a release from exactly one hides it.
        {[&] { hub->SetBlockControls(true); }, false, true},
        {[&] { hub->SetBlockControls(false); }, false, true},
    };
    int i = 0;
    for (const Step& s : steps) {
        // Labels a failure with the step's index from zero, since many of the steps look alike.
        SCOPED_TRACE(i++);
        s.request();
        EXPECT_EQ(ui->GetActiveSelf(), s.uiShown);
        EXPECT_EQ(blocker->GetActiveSelf(), s.blockerShown);
    }
    // A letter-box request hides the interface at once and shows as applied a frame later.
    hub->SetHideUI(false);
    // Hiding the interface happens within the call, but the mode and the letter-box change in the
    // hub's next frame. The checks before the step hold the call to that order.
    hub->SetCinematicMode(true);
    EXPECT_FALSE(ui->GetActiveSelf());
    EXPECT_FALSE(hub->IsCinematicMode());
    EXPECT_FALSE(letterBox->GetActiveSelf());
    runtime.Step(kFrame);
    EXPECT_TRUE(hub->IsCinematicMode());
    EXPECT_TRUE(letterBox->GetActiveSelf());
    hub->SetCinematicMode(false);
    runtime.Step(kFrame);
    EXPECT_FALSE(hub->IsCinematicMode());
    EXPECT_FALSE(letterBox->GetActiveSelf());
    // The hide that came with the cinematic mode is taken back with it, so the balance returns to
    // zero.
    EXPECT_TRUE(ui->GetActiveSelf());
}

// A tagging lock refuses the mode; forcing goes past the lock but not past the mode already on,
// so leaving brings back the camera the ship had before.
TEST_F(MissionControl, TheTaggingLockRefusesAndForcingBypassesIt) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    // Provided before the mode is first asked for, so the hub reads and sets the camera through
    // this object.
    MissionPresentationServices::Provide(&camera);
    // The mission starts landed: its start place holds the lock until the take-off.
    ASSERT_EQ(hub->GetTaggingLockCount(), 1);
    // A refused request must leave the camera alone as well as the mode.
    hub->SetTaggingMode(true);
    EXPECT_FALSE(hub->IsInTaggingMode());
    EXPECT_EQ(camera.mode, ShipCameraMode::Exterior02);
    hub->ForceSetTaggingMode(true);
    EXPECT_TRUE(hub->IsInTaggingMode());
    EXPECT_EQ(camera.mode, ShipCameraMode::TaggingMode);
    // Were the second call carried out, the hub would note TaggingMode as the camera to return to
    // and would be stuck in that view. The check after the toggle looks for just that.
    hub->ForceSetTaggingMode(true);
    hub->SetTaggingMode(false);
    EXPECT_TRUE(hub->IsInTaggingMode()) << "the lock holds leaving too";
    hub->ToggleTaggingModeIfEligible();
    EXPECT_FALSE(hub->IsInTaggingMode()) << "the toggle always leaves";
    EXPECT_EQ(camera.mode, ShipCameraMode::Exterior02) << "forcing twice kept the camera to return to";
    hub->ToggleTaggingModeIfEligible();
    EXPECT_FALSE(hub->IsInTaggingMode()) << "not entered while locked";
    // Releases the lock the landed start holds, taking the count from 1 to 0, without playing the
    // take-off. Entering and leaving then work through the ordinary call.
    hub->LockTaggingMode(false, "PlayerShipMotionInstructionTakeOff");
    EXPECT_EQ(hub->GetTaggingLockCount(), 0);
    hub->SetTaggingMode(true);
    EXPECT_TRUE(hub->IsInTaggingMode());
    hub->SetTaggingMode(false);
    EXPECT_FALSE(hub->IsInTaggingMode());
}

// Holding additive select on a level widens and narrows the selection by the group table.
TEST_F(MissionControl, AdditiveTapsFollowTheGroupTable) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    SendCrewAsAwayTeam(3);
    auto member = [&](int index) { return hub->GetAwayTeamCharacterWithSelectGroupIndex(index); };
    // The group table covers three members, so indices 0 to 2 must all be there before the rows
    // run.
    ASSERT_TRUE(member(0) && member(1) && member(2));
    // Set directly to the state of a held key, so the taps below add to the selection and take
    // from it.
    hub->m_additiveSelectHeld = 1;
    struct Row {
        int tap;
        SelectGroupType group;
        int single;  // select-group index of the single selection, -1 for none
    };
    // The rows build on each other, starting from no selection: 0 gives {0}, 2 gives {0, 2}, 1
    // gives all three, 0 again leaves {1, 2}, 1 again leaves {2}, and 2 again leaves nobody.
    // Changing the order changes the expected results.
    const Row rows[] = {
        {0, SelectGroupType::NoneOrSingle, 0}, {2, SelectGroupType::Group02, -1},
        {1, SelectGroupType::All, -1},         {0, SelectGroupType::Group12, -1},
        {1, SelectGroupType::NoneOrSingle, 2}, {2, SelectGroupType::NoneOrSingle, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tap);
        hub->SelectCrewCharacter(member(row.tap));
        EXPECT_EQ(hub->GetMultiSelectType(), row.group);
        EXPECT_EQ(hub->GetCurrentlySelectedCrewCharacter(), row.single < 0 ? nullptr : member(row.single));
    }

    // A group selector with additive select held and another group selected takes everyone.
    hub->SelectAll(SelectGroupType::Group01, true, true);
    // The two groups are joined: {0, 1} and {1, 2} make {0, 1, 2}, which is the All group.
    hub->SelectAll(SelectGroupType::Group12, true, false);
    EXPECT_EQ(hub->GetMultiSelectType(), SelectGroupType::All);
    // A group whose members are all down falls back to no selection.
    hub->m_additiveSelectHeld = 0;
    // The argument false puts the member out of action without killing it. Both members of Group01
    // go down, while member 2 stays up and must not be picked in their place.
    member(0)->GetHealthState()->InstantIncapacitate(false);
    member(1)->GetHealthState()->InstantIncapacitate(false);
    hub->SelectAll(SelectGroupType::Group01, true, true);
    EXPECT_FALSE(hub->IsMultiSelect());
    EXPECT_EQ(hub->GetCurrentlySelectedCrewCharacter(), nullptr);
}

// Checks the cost rule alone, with no mission running. Lower is better, and the cost starts from
// the length of the walk.
TEST(UseOrderCost, TheNearestMemberRuleWeighsBusyAndSeatedMembers) {
    using In = ContextControl::UseOrderCostInputs;
    struct Row {
        const char* what;
        In in;
        float cost;
    };
    // The inputs stand in the order path length, item prefers empty hands, member carries
    // something, item is a locker, idle, at a station, at a locker. The results show the weighing:
    // an idle member 12 away costs 12 and beats one seated 4 away, who costs 15. An empty-handed
    // member 20 away costs 20 and beats a carrying one 10 away, who costs 22.5.
    const Row rows[] = {
        {"idle, an item", {12, false, false, false, true, false, false}, 12},
        {"busy, an item", {12, false, false, false, false, false, false}, 25},
        {"idle, a locker", {12, false, false, true, true, false, false}, 12},
        {"seated, a locker", {4, false, false, true, true, true, false}, 15},
        {"seated at a locker, a locker", {4, false, false, true, true, true, true}, 45},
        {"busy, a locker", {4, false, false, true, false, false, false}, 25},
        {"carrying, an item for empty hands", {10, true, true, false, true, false, false}, 22.5f},
        {"empty-handed, an item for empty hands", {20, true, false, false, true, false, false}, 20},
    };
    for (const Row& row : rows) EXPECT_FLOAT_EQ(ContextControl::UseOrderCost(row.in), row.cost) << row.what;
}

// The group member that takes a use order is the one of least cost by the rule: its walk, dearer
// while busy (the seated crew are busy sitting, the free one is idle).
TEST_F(MissionControl, AGroupsUseOrderGoesToTheCheapestMember) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    // Takes the whole crew, so seated and free members compete for the same items.
    SendCrewAsAwayTeam(crew->GetAllCrew().size());
    hub->SelectAll(SelectGroupType::All, false, true);
    ASSERT_TRUE(hub->IsMultiSelect());
    int checked = 0;
    // Works out the expected member for each item on its own and then asks the hub. Only the cost
    // formula is shared, so the gathering of its inputs and the choice are what is compared.
    for (const auto& handle : hub->GetInteractives()) {
        InteractiveItem* item = handle.Get();
        CharacterAvatar* best = nullptr;
        // Has no meaning until a first candidate is found; the comparison below tests for that
        // first.
        float bestCost = 0.0f;
        for (CharacterAvatar* member : away.team) {
            // A member with no interaction for this item is no candidate, however near it stands.
            if (!item->GetInteraction(member)) continue;
            const InteractionPosition* start =
                item->GetInteractionStartPosition(member->GetGameObject().GetTransform().GetPosition());
            // The start position is in world space, while paths are planned on the navigation
            // mesh, so the point is converted first. A member without a start position or a valid
            // path is passed over.
            CharacterMovementController::WalkPath path;
            if (!start || !member->GetMovementController()
                               ->GetWalkPath(PositionConverter::WorldToNavMeshPoint(start->GetPosition()), path)
                               .m_isValid)
                continue;
            ContextControl::UseOrderCostInputs in;
            in.pathLength = path.GetPathLength();
            in.prefersEmptyHanded = item->PreferredByEmptyHanded();
            in.carrying = member->GetInMissionController()->GetCarriedItem() != nullptr;
            in.lockerItem = dynamic_cast<LockerStation*>(item) != nullptr;
            // Being busy and sitting at a station are separate inputs, so a seated member can be
            // charged by either rule.
            in.idle = member->GetInstructionRunner()->IsIdle();
            in.atStation = member->GetCurrentStation() != nullptr;
            in.atLocker = dynamic_cast<LockerStation*>(member->GetCurrentStation()) != nullptr;
            const float cost = ContextControl::UseOrderCost(in);
            // Only a strictly lower cost replaces the candidate, so with equal costs the earlier
            // team member stays. The hub has to settle ties in the same order for the checks to
            // hold.
            if (!best || cost < bestCost) {
                best = member;
                bestCost = cost;
            }
        }
        // Items that nobody in the team can use or reach make no claim about the hub's answer.
        if (!best) continue;
        SCOPED_TRACE(item->GetGameObject().GetName());
        // The two lookups must agree, as with a group selected both stand for the member who will
        // take the order.
        EXPECT_EQ(hub->GetNearestSelectedAwayTeamFor(*item), best);
        EXPECT_EQ(hub->GetRelevantInteractionCrewCharacter(*item), best);
        ++checked;
    }
    // Without this the test would also pass if the loop skipped every item.
    EXPECT_GT(checked, 3);
}

// A group walk of two puts each at its formation place, snapped onto the deck; one walks alone to
// the exact point.
TEST_F(MissionControl, AGroupWalksInFormationSnappedToTheMesh) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    CharacterAvatar* engineer = Crew("CrewRole_Engineer");
    // The order decides the formation: the free member takes offset 0 and the engineer offset 1.
    away.team = {free, engineer};
    MissionAwayTeamServices::Provide(&away);
    crew->SpawnPanelsAwayTeam();
    hub->SelectAll(SelectGroupType::Group01, false, true);
    ASSERT_TRUE(hub->IsCharacterSelectedMultiSelect(free) && hub->IsCharacterSelectedMultiSelect(engineer));
    // The target is where the free member stands now, so the engineer has the longer way and has
    // to leave the seat first.
    const engine::Vector3 target = free->GetMovementController()->GetShipLocalPosition();
    hub->DoAwayTeamWalk(target, free->GetMovementController()->GetNavMeshArea());
    // Long enough for both walks to end, as the check below compares where the members stand, not
    // where they are heading.
    Seconds(20.0f);
    for (size_t k = 0; k < 2; ++k) {
        CharacterAvatar* member = away.team[k];
        SCOPED_TRACE(k);
        // Builds the expected place as the walk does: target plus the member's offset, then moved
        // onto the mesh, because an offset can point past the edge of the deck.
        const engine::Vector3 wanted = ContextControl::SnapToNavMesh(target + hub->m_multiSelectOffsets[k]);
        engine::NavMeshHit hit;
        // A search radius of 0.01 finds the mesh only if the point already lies on it.
        EXPECT_TRUE(engine::Navigation::SamplePosition(wanted, hit, 0.01f)) << "the place lies on the deck";
        EXPECT_LT((member->GetMovementController()->GetShipLocalPosition() - wanted).Magnitude(), 0.6f);
    }
    // The group walk also leaves a mark in the save, which the single walks elsewhere in these
    // tests do not look at.
    EXPECT_TRUE(SaveTypeAccess::Instance()->GetCampaignData()->GetData()->HasDoneMultiSelect());
    // One healthy member walks to the point itself.
    engineer->GetHealthState()->InstantIncapacitate(false);
    // One unit away from the first target, so the free member has to move for the check to pass.
    // With the engineer down no offset is added, and the distance is measured to the plain point.
    const engine::Vector3 back = target + engine::Vector3{0, 0, 1.0f};
    hub->DoAwayTeamWalk(back, free->GetMovementController()->GetNavMeshArea());
    Seconds(4.0f);
    EXPECT_LT((free->GetMovementController()->GetShipLocalPosition() - back).Magnitude(), 0.6f);
}

// Each shortcut presses the touch target of the crew member of its save slot; slots past the
// shortcut list have none, and an excluded member's shortcut is unlinked.
TEST_F(MissionControl, ShortcutsPressTheirCrewMemberAndACrewLongerThanTheListIsSafe) {
    // Comes before the start, so the second saved member has no character when the shortcuts are
    // linked.
    ASSERT_NO_FATAL_FAILURE(ExcludeFromTheMission(1));
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    // Two buttons for four saved members: the first is for the member who comes along, the second
    // for the excluded one, and the last two members have no button at all.
    std::vector<UIInteractionFilterButtonPressForUISelectable*> shortcuts;
    for (int i = 0; i < 2; ++i) {
        shortcuts.push_back(
            runtime.CreateGameObject("Shortcut")->AddComponent<UIInteractionFilterButtonPressForUISelectable>());
        crew->m_shortcutButtons.emplace_back(shortcuts.back());
    }
    // Spawns the cards again now that the list holds the buttons, since this is where they are
    // linked. The count of three at the end shows that the new cards replace the old ones.
    crew->SpawnPanelsNormal();  // four saved, two shortcuts
    const auto& saved = SaveTypeAccess::Instance()->GetCampaignData()->GetData()->GetAllCrew();
    // Sends a full press and reports whether the button had a target. A linked shortcut answers
    // the press with BlockEventPass. The release is sent in either case, so no button is left held
    // down.
    auto press = [&](UIInteractionFilterButtonPressForUISelectable& shortcut) {
        UIInteractionStack::ButtonInputEvent event;
        event.m_actionType = UIInteractionStack::ButtonPressType::PressDown;
        const bool linked = shortcut.SendButtonEvent(event) == UIInteractionFilter::EventResponse::BlockEventPass;
        event.m_actionType = UIInteractionStack::ButtonPressType::Release;
        shortcut.SendButtonEvent(event);
        return linked;
    };
    EXPECT_TRUE(press(*shortcuts[0]));
    // The first shortcut belongs to save slot 0, so the hub must now hold that member's character.
    EXPECT_EQ(hub->GetCurrentlySelectedCrewCharacter(), crew->GetCrewFor(saved[0].get()));
    EXPECT_FALSE(press(*shortcuts[1])) << "the excluded member's shortcut presses nothing";
    EXPECT_EQ(crew->GetSpawnedDisplays().size(), 3u);
}

// One death raises the crew-lost music once; more deaths raise the several-lost music once.
TEST_F(MissionControl, CrewLossesRaiseTheirMusicOnceEach) {
    // Notes only the triggers being raised. Lowered ones are ignored, so the list shows how often
    // each piece was started.
    struct Music : MissionMusicServices {
        std::vector<std::string> raised;
        void SetMusicTrigger(const std::string& trigger, bool up) override {
            if (up) raised.push_back(trigger);
        }
    } music;
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    MissionMusicServices::Provide(&music);
    // The test sets its own trigger names, so the expected lists do not depend on what the scene
    // has configured.
    crew->m_crewLost = "CrewLost";
    crew->m_crewLostMultiple = "CrewLostMultiple";
    const auto& members = crew->GetAllCrew();
    // The argument true makes this a death; with false, as used in other tests, the member is only
    // down.
    members[0]->GetHealthState()->InstantIncapacitate(true);
    Seconds(0.5f);
    EXPECT_EQ(music.raised, (std::vector<std::string>{"CrewLost"}));
    // The second and third deaths come in the same frame. Together they may add one entry, and the
    // first trigger must not be raised again.
    members[1]->GetHealthState()->InstantIncapacitate(true);
    members[2]->GetHealthState()->InstantIncapacitate(true);
    Seconds(0.5f);
    EXPECT_EQ(music.raised, (std::vector<std::string>{"CrewLost", "CrewLostMultiple"}));
    // The listener is a local object, so it is withdrawn before the test returns.
    MissionMusicServices::Withdraw(&music);
}

// The selection's freedom decides whether items answer and the deck takes taps; a member that
// cannot be selected any more is let go the next frame.
TEST_F(MissionControl, ItemsAndFloorsFollowTheSelectionsFreedom) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    std::vector<WalkCollider*> floors;
    ship->GetGameObject().GetComponentsInChildren(floors, true);
    // Needed for the checks below to mean something, since all_of and none_of are both true for an
    // empty list.
    ASSERT_FALSE(floors.empty());
    auto floorsTakeTaps = [&] {
        return std::all_of(floors.begin(), floors.end(), [](const WalkCollider* f) { return f->CanWalk(); });
    };
    CharacterAvatar* captain = Crew("CrewRole_Captain");
    hub->SelectCrewCharacter(free);
    runtime.Step(kFrame);
    EXPECT_TRUE(floorsTakeTaps());
    hub->SelectCrewCharacter(captain);
    // The hub looks at the selection's state once a frame, so each change here is followed by a
    // step before the floors are read.
    captain->GetInMissionController()->SetLockedToStation(true);
    runtime.Step(kFrame);
    // Asks for none and not merely for "not all", so a single floor that still takes taps fails
    // the check.
    EXPECT_TRUE(std::none_of(floors.begin(), floors.end(), [](const WalkCollider* f) { return f->CanWalk(); }))
        << "one locked to a station cannot walk";
    captain->GetInMissionController()->SetLockedToStation(false);
    runtime.Step(kFrame);
    EXPECT_TRUE(floorsTakeTaps());
    // The member goes down while selected and nobody calls the hub, so the selection can only be
    // dropped by its own frame update.
    captain->GetHealthState()->InstantIncapacitate(false);
    runtime.Step(kFrame);
    EXPECT_EQ(hub->GetCurrentlySelectedCrewCharacter(), nullptr);
}

// The outline camera, the cutscene-hidden interface and the abort request.
TEST_F(MissionControl, OutlinesCutsceneInterfaceAndTheAbortRequest) {
    // Lets the test switch call-in blocking on and counts how often the hub asks for the
    // return-to-base check.
    struct Mission : MissionDataServices {
        bool blocksCallIn = false;
        int checks = 0;
        bool DoesCurrentAreaBlockCallInSkills() const override { return blocksCallIn; }
        void CheckReturnToBaseObjective() override { ++checks; }
    } mission;
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    auto* outlineCamera = runtime.CreateGameObject("OutlineCamera")->AddComponent<engine::Camera>();
    hub->m_mainOutlineCamera = outlineCamera;
    // The layer is a mask and not an index: showing outlines gives the camera just this bit, 1 <<
    // 12 = 4096, and hiding them gives it 0, so it draws nothing.
    hub->m_outlineLayer = 1 << 12;
    hub->SetShouldShowOutlines(true);
    EXPECT_EQ(outlineCamera->GetCullingMask(), 1 << 12);
    hub->SetShouldShowOutlines(false);
    EXPECT_EQ(outlineCamera->GetCullingMask(), 0);

    engine::GameObject* element = runtime.CreateGameObject("Element");
    engine::GameObject* tagging = runtime.CreateGameObject("TaggingOnly");
    hub->m_hideElementsWhileInCutscene.emplace_back(element);
    // Handed to the hub while still active, so the check after the hide can tell "left alone" from
    // "switched off".
    hub->m_taggingModeEnableHierarchy = tagging;
    hub->ShowInGameCutsceneHiddenUI(false);
    EXPECT_FALSE(element->GetActiveSelf());
    EXPECT_TRUE(tagging->GetActiveSelf()) << "the tagging interface is left alone outside tagging mode";
    hub->ShowInGameCutsceneHiddenUI(true);
    EXPECT_TRUE(element->GetActiveSelf());

    // An abort only stands while the mission has work left: a complete mission withdraws it.
    auto outward = std::make_shared<MissionObjectiveCustomScripted>(ProcessedString::Empty(), nullptr);
    // Registering the objective gives the mission work that is still open, so the quiet frame
    // below does not withdraw the abort. The local pointer keeps it alive to the end of the test.
    outward->SetObjectiveRegistered(true);
    MissionDataServices::Provide(&mission);
    hub->ToggleAbortMission();
    EXPECT_TRUE(hub->HasRequestedAbortMission());
    runtime.Step(kFrame);
    EXPECT_TRUE(hub->HasRequestedAbortMission());
    // From here the abort can no longer stand, but the hub notices only in its next frame.
    mission.blocksCallIn = true;
    runtime.Step(kFrame);
    EXPECT_FALSE(hub->HasRequestedAbortMission()) << "withdrawn where call-ins are blocked";
    // The toggle makes the first check and the withdrawal the second. The frame in between, where
    // nothing changed, adds none.
    EXPECT_EQ(mission.checks, 2) << "the return-to-base objective is checked at each change";
    MissionDataServices::Withdraw(&mission);
}

// On a level each selected member has a preview of its own: only the first shown path carries the
// cursor, and all are marked as a group's.
TEST_F(MissionControl, AGroupsPreviewsShowOnePathEachWithOneCursor) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    CharacterAvatar* engineer = Crew("CrewRole_Engineer");
    away.team = {free, engineer};
    MissionAwayTeamServices::Provide(&away);
    crew->SpawnPanelsAwayTeam();
    // Switches from the single preview to one per member. It is switched back at the end of the
    // test.
    hub->SetAwayTeamPathPreviews(true);
    hub->SelectAll(SelectGroupType::Group01, false, true);
    std::vector<PathPreview*> previews;
    for (const auto& handle : hub->m_pathPreviewAwayTeamMulti)
        previews.push_back(dynamic_cast<PathPreview*>(handle.Get()));
    // There are as many previews as the largest group has members, so with a team of two the last
    // one has nothing to show.
    ASSERT_EQ(previews.size(), 3u);
    const engine::Vector3 target = free->GetMovementController()->GetShipLocalPosition() + engine::Vector3{-1.0f, 0, 0};
    hub->DoShowPath(target, free->GetMovementController()->GetNavMeshArea(), target, false);
    EXPECT_TRUE(previews[0]->IsShowingPath());
    EXPECT_TRUE(previews[1]->IsShowingPath());
    EXPECT_FALSE(previews[2]->IsShowingPath()) << "no third member";
    EXPECT_TRUE(previews[0]->IsShowCursor());
    EXPECT_FALSE(previews[1]->IsShowCursor());
    // The mark goes to the unused third preview too, so it does not depend on a path being shown.
    EXPECT_TRUE(previews[0]->IsMulti() && previews[1]->IsMulti() && previews[2]->IsMulti());
    // The second path ends at that member's own formation place, found with the same offset and
    // snapping as the group walk, and not at the point under the cursor.
    EXPECT_LT(
        (previews[1]->GetEnd() - ContextControl::SnapToNavMesh(target + hub->m_multiSelectOffsets[1])).Magnitude(),
        1e-4f);
    // One call has to clear the group's previews together.
    hub->HidePathPreview();
    EXPECT_FALSE(previews[0]->IsShowingPath() || previews[1]->IsShowingPath());
    hub->SetAwayTeamPathPreviews(false);
}

}  // namespace
