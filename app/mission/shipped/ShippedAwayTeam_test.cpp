// The outpost run as shipped: the generated mission links the outpost's level to its station, the
// ship flies out and lands there, three crew in the cargo bay fill the docking panel and go in,
// the crew list shows the team's cards and group selectors, taps walk them through the level's
// rooms, and the return panel's button brings the dock's occupants aboard (asking first, behind
// a pause, while one of them is out of the dock).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/text/Utf16.h"
#include "engine/render/Camera.h"
#include "game/awayteam/AwayTeamLevel.h"
#include "game/control/crewcards/CrewMemberSelectAllPanel.h"
#include "game/crew/appearance/CharacterOutlines.h"
#include "game/control/panels/CrewMemberDisplayUIPanel.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/control/alerts/EventAlertController.h"
#include "game/control/overlays/StatusOverlayTracker.h"
#include "game/control/tagging/TaggableUIMarker.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/awayteam/AwayTeamRoomArea.h"
#include "game/awayteam/StationPanelAwayTeamDocking.h"
#include "game/awayteam/StationPanelAwayTeamReturnToShip.h"
#include "game/awayteam/doors/AwayTeamOpenableDoor.h"
#include "game/awayteam/mechanisms/AwayTeamMechanismFireSuppression.h"
#include "game/awayteam/mechanisms/MissionObjectiveAwayTeamMechanism.h"
#include "game/awayteam/objects/AwayTeamFire.h"
#include "game/awayteam/objects/AwayTeamStation.h"
#include "game/awayteam/objects/AwayTeamStationHackable.h"
#include "game/awayteam/AwayTeamForcedReturnTimer.h"
#include "game/awayteam/objects/AwayTeamSwitchableInteractive.h"
#include "game/awayteam/objects/AwayTeamRepairableInteractive.h"
#include "game/awayteam/objects/MissionObjectiveAwayTeamRetrieveArtifacts.h"
#include "game/awayteam/objects/StationPanelAwayTeamStationHackDisplay.h"
#include "game/interface/widgets/SetActiveWrapper.h"
#include "game/ship/hacking/HackableObject.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/control/panels/LockableSkillRechargeButton.h"
#include "game/ship/stations/SystemTimedSkill.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/frame/core/GameSpeedTimeManager.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/crew/movement/CharacterInstructionWalkToLocation.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/MultiFontTextMesh.h"
#include "game/interface/localisation/PreProcessedString.h"
#include "game/interface/popups/UIPopUp.h"
#include "game/interface/popups/UIPopupManager.h"
#include "game/interface/screens/StandardConfirmPopup.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/manager/MissionDataDynamic.h"
#include "game/missions/objectives/MissionObjectiveLandAtStation.h"
#include "game/missions/objectives/ObjectiveManager.h"
#include "game/missions/setpieces/ResearchStationExplosion.h"
#include "game/missions/stations/LandableStation.h"
#include "game/missions/stations/LandingNavigationObject.h"
#include "game/ship/navigation/NavMeshArea.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/navigation/WalkCollider.h"
#include "game/ship/stations/Station.h"

namespace {

using State = CharacterHealthState::CharacterState;

// Common ground for the outpost tests: helpers that land the ship, gather three members, send them
// in, and then act on the level by taps or by orders. GoOut fills levelCamera, outpost and
// awayTeam. TapOnLevel and WalkTo need levelCamera, and Find needs outpost, so a test that goes
// out by hand has to set levelCamera itself and look level objects up through the station's level.
class ShippedAwayTeam : public HeadlessMissionFixture {
protected:
    ShippedAwayTeam() : HeadlessMissionFixture("veltranix-shipped-awayteam") {}

    // Null when there is no mission manager or when the current mission is of another type.
    // FlyToTheOutpostAndLand dereferences the result unchecked, so a test calls PlayMission before
    // it.
    MissionDataDynamic* Mission() const {
        MissionManager* missions = MissionManager::Instance();
        return missions ? dynamic_cast<MissionDataDynamic*>(missions->GetCurrentMission()) : nullptr;
    }
    // Follows mission, target landable and LandableStation component afresh on each call, and
    // gives null as soon as one link is absent. Nothing is cached, so the result fits whichever
    // mission is current.
    LandableStation* Outpost() const {
        const MissionDataDynamic* mission = Mission();
        engine::GameObject* landable = mission ? mission->GetAwayTeamTargetLandable() : nullptr;
        return landable ? landable->GetComponent<LandableStation>() : nullptr;
    }
    PlayerShipMotionControl* Flight() const {
        return dynamic_cast<PlayerShipMotionControl*>(ship->GetMotionController());
    }
    // Null stands for several cases alike: a navigation system of another type, no landing place,
    // or a landing place that is not a LandableStation. Comparing with Outpost() is therefore a
    // stronger check than the Landed state alone.
    LandableStation* LandedAt() const {
        auto* navigation = dynamic_cast<ShipNavigationSystem*>(ship->GetNavigationSystem());
        return navigation ? dynamic_cast<LandableStation*>(navigation->GetLandedAt()) : nullptr;
    }
    // Out of the start station, into the outpost's area, and down on its dock by its beacon.
    void FlyToTheOutpostAndLand() {
        // A fatal assertion in a helper returns from that helper alone. The
        // ASSERT_NO_FATAL_FAILURE wrapper passes the stop on to the caller; without it the test
        // would run on with a ship that never took off.
        ASSERT_NO_FATAL_FAILURE(TakeOff());
        AreaManager::Instance()->JumpToArea(Mission()->GetTargetArea());
        LandingNavigationObject* beacon = nullptr;
        std::vector<LandingNavigationObject*> beacons;
        runtime.FindObjectsOfType(beacons);
        // More than one beacon can exist, such as the start station's, so the choice goes by the
        // station a beacon belongs to and not by the order found.
        for (LandingNavigationObject* b : beacons)
            if (b->GetRelatedStation() == Outpost()) beacon = b;
        ASSERT_NE(beacon, nullptr);
        // The condition does work as well as testing: each poll tries to tag the beacon again, and
        // the poll that succeeds is the tagging itself. Until the landing objective allows it,
        // TryTag keeps answering false, hence the 20 seconds of patience. No further input is
        // given before the ship is down.
        ASSERT_TRUE(Until([&] { return beacon->TryTag(); }, 20.0f)) << "the landing objective opens the outpost";
        ASSERT_TRUE(Until([&] { return Flight()->GetCurrentState() == CurrentShipState::Landed; }, 120.0f));
        ASSERT_EQ(LandedAt(), Outpost());
        Seconds(1.0f);
    }
    // A snapshot of raw pointers in the spawner's order. Tests build on that order: entries 0 to 2
    // go to the outpost, and entry 3 is the one observed staying aboard.
    std::vector<CharacterAvatar*> Crew() const {
        std::vector<CharacterAvatar*> out;
        for (const auto& h : ContextControl::Instance()->GetCrewSpawner()->GetSpawnedCrew()) out.push_back(h.Get());
        return out;
    }
    // Out of its seat and standing in the cargo bay, where the team gathers.
    void ToCargoBay(CharacterAvatar* member, size_t slot) {
        // The seat is given up first, so that no station still counts the member as its occupant
        // once he stands elsewhere. The instruction reset comes after that and before the warp, so
        // that no earlier instruction goes on to move him off the spot.
        if (Station* seat = member->GetCurrentStation())
            member->GetInMissionController()->LeaveStation(seat, true, false);
        member->GetInstructionRunner()->TotalBreakingReset();
        const auto& ends = ship->GetAwayTeamEmbarkEndTransforms();
        ASSERT_FALSE(ends.empty());
        // Slots wrap round when there are fewer end places than members: with two places, slots 0,
        // 1 and 2 take places 0, 1 and 0. The check for an empty list just above also keeps the
        // remainder from dividing by zero.
        const engine::Transform* end = ends[slot % ends.size()].Get();
        // Aboard the ship the world position is converted to a nav mesh point before the warp. The
        // warps inside the outpost pass their positions on unconverted.
        member->GetMovementController()->WarpToPosition(PositionConverter::WorldToNavMeshPoint(end->GetPosition()),
                                                        end->GetRotation());
    }
    // Matches the name of the object that carries the room area and skips empty handles. An
    // unknown name gives null, which In and WalkTo would dereference.
    AwayTeamRoomArea* Room(const std::string& name) const {
        for (const auto& h : AwayTeamManager::Instance()->GetRoomAreas())
            if (h && h->GetGameObject().GetName() == name) return h.Get();
        return nullptr;
    }
    // Asks the room's own occupant list and does no geometry, so it tells what the game believes.
    // A member between two rooms may be in both lists or in neither.
    static bool In(const AwayTeamRoomArea* room, const CharacterAvatar* member) {
        for (const auto& h : room->GetPlayerOccupants())
            if (h.Get() == member) return true;
        return false;
    }
    // A tap where the level camera shows the world point.
    void TapOnLevel(const engine::Vector3& world) {
        // The camera's depth value is dropped, since a touch needs just x and y. The script merely
        // records the touch; the loop after it steps the runtime until the script has played out,
        // so the tap has been delivered when this returns.
        const engine::Vector3 screen = levelCamera->WorldToScreenPoint(world);
        script.TouchDown(0, {screen.x, screen.y}).Wait(2).TouchUp(0).Wait(5);
        while (!script.IsFinished()) runtime.Step(kFrame);
    }
    // Selected by a tap on it, then sent by a tap on the floor; true once it has left the room it
    // was in for the other.
    bool WalkTo(CharacterAvatar* member, const engine::Vector3& floor, const AwayTeamRoomArea* from,
                const AwayTeamRoomArea* to) {
        // The point lies 1.2 above the member's position, so the tap lands on the body and not on
        // the floor at its feet, where it would count as a place to walk to.
        TapOnLevel(member->GetTransform().GetPosition() + engine::Vector3{0, 1.2f, 0});
        // Stopping here matters: with somebody else selected, the floor tap that follows would
        // send the wrong member, and the failure would look like a walking problem.
        if (ContextControl::Instance()->GetCurrentlySelectedCrewCharacter() != member) return false;
        TapOnLevel(floor);
        // Entering the new room is not enough, because in the doorway the old room may still list
        // the member. Waiting for both conditions means the next check on the old room, such as
        // whether the team may return, sees a settled state.
        return Until([&] { return In(to, member) && !In(from, member); }, 20.0f);
    }

    // A tap where the camera of that name shows the object.
    void TapThrough(const std::string& cameraName, const engine::GameObject& object) {
        // Panels and popups are drawn by cameras of their own, so the object's position has to be
        // projected through the one that shows it: the tests use InterfaceCamera for panel buttons
        // and list cards, PopupCamera for the answers to a question. With the wrong camera the tap
        // would land somewhere else on the screen.
        std::vector<engine::Camera*> cameras;
        runtime.FindObjectsOfType(cameras);
        const engine::Camera* camera = nullptr;
        for (const engine::Camera* c : cameras)
            if (c->GetGameObject().GetName() == cameraName) camera = c;
        ASSERT_NE(camera, nullptr) << cameraName;
        const engine::Vector3 at = camera->WorldToScreenPoint(object.GetTransform().GetPosition());
        script.TouchDown(0, {at.x, at.y}).Wait(2).TouchUp(0).Wait(5);
        while (!script.IsFinished()) runtime.Step(kFrame);
        // One more frame after the script has ended, so that what the click set off has had a step
        // to run before the caller looks at it.
        runtime.Step(kFrame);
    }
    // A missing child or a child without a text mesh reads as an empty string, so a changed popup
    // layout shows up as a failed comparison and not as a null dereference.
    static std::string Shown(const engine::GameObject& popup, const std::string& path) {
        const engine::Transform* t = popup.GetTransform().Find(path);
        const auto* mesh = t ? t->GetGameObject().GetComponent<MultiFontTextMesh>() : nullptr;
        return mesh ? engine::Utf16::ToUtf8(mesh->GetBasicString()) : std::string();
    }
    // The expected text comes from the catalogue by its key. The tests thus check which entry a
    // popup shows, and the wording can change without touching them.
    static std::string English(const std::string& key) {
        const LanguageCatalogue* language = LanguageCatalogue::Instance();
        return language ? engine::Utf16::ToUtf8(language->GetNamedText(key)->GetProcessed()->GetString()) : "";
    }
    // An empty handle counts as inactive. The hierarchy is what is asked, so an object that is
    // itself switched on under a switched-off parent is inactive too.
    static bool Active(const engine::Handle<engine::GameObject>& object) {
        return object && object->IsActiveInHierarchy();
    }

    // Landed at the outpost with the awayTeam out on the outpost; `beforeGoingIn` runs once the
    // three stand in the cargo bay.
    void GoOut(const std::function<void()>& beforeGoingIn = {}) {
        // The order here is fixed: land, gather the three, run the hook while the ship is still in
        // play, read the selection, and then press the button. The hook is wrapped like the other
        // steps, so a fatal assertion inside a test's lambda ends GoOut as well.
        ASSERT_NO_FATAL_FAILURE(FlyToTheOutpostAndLand());
        const std::vector<CharacterAvatar*> crew = Crew();
        ASSERT_GE(crew.size(), 3u);
        for (size_t i = 0; i < 3; ++i) ASSERT_NO_FATAL_FAILURE(ToCargoBay(crew[i], i));
        if (beforeGoingIn) {
            ASSERT_NO_FATAL_FAILURE(beforeGoingIn());
        }
        // The half second gives the game time to notice who stands in the cargo bay. The selection
        // read next is built from that, and it must hold exactly the three just placed.
        Seconds(0.5f);
        awayTeam = AwayTeamManager::Instance()->GetCurrentTeamSelection();
        ASSERT_EQ(awayTeam.size(), 3u);
        // The button's click is called directly instead of tapped. Away mode does not start at
        // once, so the next line waits up to four seconds for it, and the camera and the level are
        // fetched after that.
        runtime.FindObjectOfType<StationPanelAwayTeamDocking>()->m_goToAwayTeamButton->DoOnClick();
        ASSERT_TRUE(Until([] { return AwayTeamManager::IsAwayTeamMode(); }, 4.0f));
        std::vector<engine::Camera*> cameras;
        runtime.FindObjectsOfType(cameras);
        for (engine::Camera* c : cameras)
            if (c->GetGameObject().GetName() == "LevelCamera") levelCamera = c;
        ASSERT_TRUE(levelCamera);
        outpost = AwayTeamManager::Instance()->GetLevel();
        ASSERT_NE(outpost, nullptr);
        Seconds(0.5f);
    }
    template <class T>
    T* Find(const std::string& path) const {
        // The path runs from the level's root, with slashes between child names, as in
        // Stations/SecurityDesk/VaultLock. Null means that the child is missing or that it lacks
        // the component, so callers assert the result before using it.
        engine::Transform* t = outpost->GetTransform().Find(path);
        return t ? t->GetGameObject().GetComponent<T>() : nullptr;
    }
    // Compares shared pointers, so it is true for the very same objective object and not for
    // another one with equal contents.
    bool Listed(const std::shared_ptr<MissionObjective>& objective) const {
        for (const auto& o : ObjectiveManager::Instance()->GetAllObjectives())
            if (o == objective) return true;
        return false;
    }
    // Takes the way of a player's order: the item is asked what it offers this member at the
    // moment, and a contract for that option goes to the member's controller. Null means the item
    // offers him nothing now. The call returns before the member has walked or worked, so callers
    // wait for the result with Until.
    void Order(CharacterAvatar* member, InteractiveItem& item) {
        const InteractiveItem::InteractionOption* option = item.GetInteraction(member);
        ASSERT_NE(option, nullptr) << item.GetGameObject().GetName();
        member->GetInMissionController()->GiveInteractionOrder(item.CreateContract(member, *option));
    }

    engine::Handle<engine::Camera> levelCamera;
    // Borrowed from the AwayTeamManager and null until GoOut has run. The long run below declares
    // a local of the same name for the station, which hides this one there.
    AwayTeamLevel* outpost = nullptr;
    // The members sent out, in the order of the team selection. Tests hand out roles by index.
    std::vector<engine::Handle<CharacterAvatar>> awayTeam;
};

// The outpost's main line: the relay repaired powers the security desk, whose console hacked opens
// the vault, and both artifacts in the cargo hold by the dock when the awayTeam goes aboard win it.
TEST_F(ShippedAwayTeam, RepairingThePowerHackingTheVaultAndBringingBothArtifactsToTheHoldCompletesTheOutpost) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C02_M05", 1));
    ASSERT_NO_FATAL_FAILURE(GoOut());
    auto* relay = Find<AwayTeamRepairableInteractive>("Repairables/PowerRelay");
    auto* desk = Find<AwayTeamStation>("Stations/SecurityDesk");
    auto* console = Find<AwayTeamStationHackable>("Stations/SecurityDesk/VaultLock");
    auto* door = Find<AwayTeamOpenableDoor>("Doorways/VaultDoor");
    auto* power = Find<MissionObjectiveAwayTeamMechanism>("Mechanisms/PowerObjective");
    auto* vault = Find<MissionObjectiveAwayTeamMechanism>("Mechanisms/VaultObjective");
    auto* artifacts = Find<MissionObjectiveAwayTeamRetrieveArtifacts>("Objectives/Artifacts");
    // The looked-up parts are checked together before the first one is used, so a renamed or
    // missing object in the level stops the test here and not at a null dereference half-way
    // through.
    ASSERT_TRUE(relay && desk && console && door && power && vault && artifacts);
    EXPECT_TRUE(Listed(power->GetObjective()) && Listed(vault->GetObjective()) && Listed(artifacts->GetRecord()))
        << "the outpost's objectives join the mission's list as the awayTeam goes out";
    EXPECT_EQ(artifacts->GetDisplayType(), MissionObjectiveInProgressDisplayType::ObjectCount);
    EXPECT_EQ(artifacts->GetProgressValue(), 0);
    // The state before the repair is pinned down first. Without it the later checks for power, an
    // active desk and a finished objective could pass on a level that started out that way.
    EXPECT_TRUE(relay->IsBroken());
    EXPECT_FALSE(desk->IsStationActive()) << "no power at the desk";
    // An unpowered desk does not go without a panel: it hands out its separate disabled one.
    // Comparing the two references shows which of its panels a seated member would get.
    EXPECT_EQ(desk->GetUIPanelReference(), desk->m_disabledStationPanelReference);

    // The first member repairs the relay in the hall: the desk comes alive.
    CharacterAvatar* engineer = awayTeam[0].Get();
    ASSERT_NO_FATAL_FAILURE(Order(engineer, *relay));
    ASSERT_TRUE(Until([&] { return !relay->IsBroken(); }, 30.0f)) << "walked to the relay and repaired it";
    // There is no wait between the relay's repair and these checks, so objective, desk and
    // follow-up objective must have changed by the step in which the relay stops being broken.
    EXPECT_EQ(power->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    EXPECT_TRUE(desk->IsStationActive());
    EXPECT_EQ(vault->GetCurrentObjectiveState(), MissionObjectiveState::InProgress);
    // With the power back the hall's sprinklers spray the fire in its corner down.
    auto* sprinklers = Find<AwayTeamMechanismFireSuppression>("Mechanisms/HallSprinklers");
    auto* fire = Find<AwayTeamFire>("Fires/HallFire");
    ASSERT_TRUE(sprinklers && fire);
    EXPECT_TRUE(sprinklers->IsActive());
    // The intensity is sampled before the second passes and compared with itself afterwards. The
    // test asks for a decrease and no particular amount, which leaves the spraying rate free to be
    // tuned.
    const float burning = fire->GetIntensity();
    Seconds(1.0f);
    EXPECT_TRUE(sprinklers->AreParticlesRunning()) << "the sprinklers found the burning fire";
    EXPECT_LT(fire->GetIntensity(), burning);

    // The second sits at the desk, and the desk's panel hacks the vault lock: the start button,
    // one code keyed in, the rest by the automatic hack.
    CharacterAvatar* hacker = awayTeam[1].Get();
    // The warp skips the walk to the desk, since walking to a job is already covered by the relay.
    // Taking the seat still takes time, hence the wait for the desk to name the hacker as its
    // occupant.
    AwayTeamManager::WarpToAndInteractWithStation(*hacker, *desk);
    ASSERT_TRUE(Until([&] { return desk->GetOccupiedBy() == hacker; }, 10.0f));
    // The panel shown depends on who is selected, so the hacker has to be selected after he is
    // seated and before the display is searched for.
    ContextControl::Instance()->SelectCrewCharacter(hacker);
    Seconds(0.5f);
    StationPanelAwayTeamStationHackDisplay* view = nullptr;
    // More than one hack display can exist at once. The active one is the panel on screen, and the
    // check on its console below proves that it is bound to the vault lock.
    std::vector<StationPanelAwayTeamStationHackDisplay*> views;
    runtime.FindObjectsOfType(views);
    for (StationPanelAwayTeamStationHackDisplay* v : views)
        if (v->GetGameObject().IsActiveInHierarchy()) view = v;
    ASSERT_NE(view, nullptr) << "the seated member's panel is the desk's";
    EXPECT_EQ(view->GetStationHackable(), console);
    ASSERT_TRUE(console->CanHack());
    ASSERT_NE(view->m_hackInitButton.Get(), nullptr);
    EXPECT_TRUE(view->m_hackInitButton->IsInteractionEnabled());
    view->m_hackInitButton->DoOnClick();
    // Read straight after the click, so the hack has to pass through Initialising. The keypad is
    // looked at later, once the status has reached Entering and the panel has had a tenth of a
    // second to follow.
    EXPECT_EQ(console->GetHackStatus(), AwayTeamStationHackable::CurrentHackStatus::Initialising);
    ASSERT_TRUE(
        Until([&] { return console->GetHackStatus() == AwayTeamStationHackable::CurrentHackStatus::Entering; }, 10.0f));
    Seconds(0.1f);
    ASSERT_NE(view->m_hackSymbolInput.Get(), nullptr);
    EXPECT_TRUE(view->m_hackSymbolInput->GetGameObject().GetActiveSelf()) << "the keypad shows while entering";
    const HackCodeSource* codes = console->GetHackable()->GetHackCodeSource();
    ASSERT_NE(codes, nullptr);
    ASSERT_FALSE(codes->GetHackCodes().empty());
    // A code is a row of indices into the input buttons: a code of 2, 0, 1 would press the buttons
    // at 2, 0 and 1 in that order. Just the first code is keyed in.
    for (int symbol : codes->GetHackCodes().front()->m_code.GetCode()) {
        // The cast covers both ends of the range in one check: a symbol of -1 turns into the
        // largest size_t value and fails the comparison just like an index past the last button.
        ASSERT_LT(static_cast<size_t>(symbol), view->m_hackInputButtons.size());
        view->m_hackInputButtons[symbol]->DoOnClick();
    }
    // Either message will do, so the test does not depend on whether the first code already
    // completes the hack.
    ASSERT_TRUE(Until(
        [&] {
            const auto m = console->GetHackCompleteMessage();
            return m == AwayTeamStationHackable::HackCompleteMessage::CodeAccepted ||
                   m == AwayTeamStationHackable::HackCompleteMessage::HackSuccess;
        },
        12.0f));
    // The panel aimed the level's shared auto-hack at this console; run to its end it hacks it.
    AwayTeamManager* manager = AwayTeamManager::Instance();
    // Held by reference because its address is compared with the timer behind the panel's button.
    // That comparison shows button and manager share one skill object, which is why starting the
    // skill directly below stands in for pressing the button.
    SystemTimedSkill& autoHack = manager->GetAutoHackSkillRecharge();
    ASSERT_NE(view->m_autoHackButton.Get(), nullptr);
    EXPECT_EQ(view->m_autoHackButton->m_skillTimer, &autoHack) << "the panel's button drives the shared skill";
    autoHack.StartSkill(1.0f, 10.0f, nullptr);
    EXPECT_TRUE(manager->IsRunningAutohack(console));
    ASSERT_TRUE(Until([&] { return console->GetHackable()->IsHacked(); }, 2.0f));
    Seconds(0.5f);
    // The test never touches the door itself: that it is unlocked and open, and that the vault
    // objective is complete, must all follow from the hack. The porter's walk into the vault
    // depends on it.
    EXPECT_FALSE(door->IsLocked());
    EXPECT_TRUE(door->IsOpen());
    EXPECT_EQ(vault->GetCurrentObjectiveState(), MissionObjectiveState::Complete);

    // Both artifacts from the vault into the hold: the third member walks into the vault and picks
    // the first up, and drops it in the hold; the count follows them, and one carried out again
    // reopens the objective.
    auto* first = Find<CarryableItem>("Artifacts/ArtifactA");
    auto* second = Find<CarryableItem>("Artifacts/ArtifactB");
    ASSERT_TRUE(first && second);
    AwayTeamRoomArea* dock = Room("Dock");
    // Places in the hold are offsets from the dock's position, lowered by 1.5 in y. The porter
    // drops the first artifact around x -1 and the second is set down at x +1, so the two lie
    // apart.
    const engine::Vector3 hold = dock->GetTransform().GetPosition();
    CharacterAvatar* porter = awayTeam[2].Get();
    ASSERT_NO_FATAL_FAILURE(Order(porter, *first));
    ASSERT_TRUE(Until([&] { return porter->GetInMissionController()->GetCarriedItem() == first; }, 30.0f))
        << "walked through the open vault door and picked it up";
    // The walk back with the artifact is skipped by a warp. The reset before it keeps an
    // instruction left over from the pick-up from moving the porter out of the hold again.
    porter->GetInstructionRunner()->TotalBreakingReset();
    porter->GetMovementController()->WarpToPosition(hold + engine::Vector3{-1.0f, -1.5f, 2.0f},
                                                    engine::Quaternion::Identity);
    Seconds(0.2f);
    porter->GetInMissionController()->DropItem();
    Seconds(0.5f);
    EXPECT_EQ(first->GetTransform().GetParent(), &outpost->GetTransform()) << "dropped into the level, not aboard";
    EXPECT_EQ(artifacts->GetProgressValue(), 1);
    EXPECT_EQ(artifacts->GetCurrentObjectiveState(), MissionObjectiveState::InProgress);
    // The second artifact is moved by its transform alone, with no pick-up or drop, so the count
    // has to come from where the artifacts lie. It goes from 1 to 2 and completes the objective,
    // falls back to 1 when the artifact is set down at z 10 in the hall, and rises to 2 again when
    // it is returned.
    second->GetTransform().SetPosition(hold + engine::Vector3{1.0f, -1.5f, 2.0f});
    Seconds(0.2f);
    EXPECT_EQ(artifacts->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    second->GetTransform().SetPosition({0, 0, 10});
    Seconds(0.2f);
    EXPECT_EQ(artifacts->GetCurrentObjectiveState(), MissionObjectiveState::InProgress) << "carried out again";
    // Without this last move one artifact would still lie in the hall when the team goes aboard,
    // and the objective would not be complete at the end.
    second->GetTransform().SetPosition(hold + engine::Vector3{1.0f, -1.5f, 2.0f});

    // On the way out the porter arms the vault's self-destruct at its console.
    auto* selfDestruct = Find<AwayTeamSwitchableInteractive>("Levers/SelfDestructConsole");
    auto* countdown = Find<AwayTeamForcedReturnTimer>("Timers/EscapeTimer");
    ASSERT_TRUE(selfDestruct && countdown);
    // The porter still stands in the hold, so this order makes him walk back to the console. The
    // remaining steps up to the return begin with the countdown running.
    ASSERT_NO_FATAL_FAILURE(Order(porter, *selfDestruct));
    ASSERT_TRUE(Until([&] { return countdown->IsCountingDown(); }, 30.0f)) << "walked to the console and threw it";

    // Everybody back in the dock: the return needs no question and the outpost is done.
    desk->FinishLeavingStation(hacker);
    for (size_t i = 0; i < awayTeam.size(); ++i) {
        awayTeam[i]->GetInstructionRunner()->TotalBreakingReset();
        // The three are set side by side: for i of 0, 1 and 2 the x offsets are -1.5, 0 and 1.5.
        // The index is cast to float before 1 is subtracted, because 0 - 1 in size_t would wrap to
        // a huge number.
        awayTeam[i]->GetMovementController()->WarpToPosition(
            hold + engine::Vector3{1.5f * (static_cast<float>(i) - 1.0f), -1.5f, -1.0f}, engine::Quaternion::Identity);
    }
    Seconds(0.5f);
    ASSERT_TRUE(ObjectiveManager::Instance()->IsCompleteExcludingReturnToBase());
    auto* returnPanel = runtime.FindObjectOfType<StationPanelAwayTeamReturnToShip>();
    ASSERT_NE(returnPanel, nullptr);
    EXPECT_TRUE(Active(returnPanel->m_objectivesCompleteMode));
    // The second entry of the button list belongs to the objectives-complete mode; the first is
    // the one tapped in normal mode in the next test. No popup is answered here, and away mode
    // must be over as soon as the tap is done.
    ASSERT_NO_FATAL_FAILURE(TapThrough("InterfaceCamera", returnPanel->m_returnToShipButton[1]->GetGameObject()));
    EXPECT_FALSE(AwayTeamManager::IsAwayTeamMode());
    Seconds(0.5f);
    EXPECT_EQ(artifacts->GetCurrentObjectiveState(), MissionObjectiveState::Complete)
        << "both lay in the hold at the last look before going aboard";
    EXPECT_EQ(power->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    EXPECT_FALSE(ObjectiveManager::Instance()->HasFailedAnyNotAborted());
    // The vault's self-destruct was started, so the station was marked: the ship lifts off and,
    // once clear, the outpost blows up and leaves its wreck.
    LandableStation* station = Outpost();
    ASSERT_NE(station, nullptr);
    EXPECT_TRUE(station->IsMarkedForDestroyByAwayTeam());
    auto* blast = station->GetGameObject().GetComponent<ResearchStationExplosion>();
    ASSERT_NE(blast, nullptr);
    engine::Transform* intact = station->GetTransform().Find("Model");
    engine::Transform* wreck = station->GetTransform().Find("Wreck");
    ASSERT_TRUE(intact && wreck);
    // Three moments are checked in turn: no destruction yet shortly after the return, its start
    // within three seconds, and the wreck showing within another six. The intact model must
    // already be hidden in the step that shows the wreck, so the two are not seen together.
    EXPECT_FALSE(blast->IsDestructing()) << "not before the take-off's head start";
    ASSERT_TRUE(Until([&] { return blast->IsDestructing(); }, 3.0f));
    ASSERT_TRUE(Until([&] { return wreck->GetGameObject().GetActiveSelf(); }, 6.0f));
    EXPECT_FALSE(intact->GetGameObject().GetActiveSelf());

    // The captain, who stayed aboard in the pilot's seat, sits back down in it after the forced
    // take-off: a tap on him selects him, and the ship answers the helm.
    Station* helm = ship->GetShipStations()->GetPilotStation();
    ASSERT_NE(helm, nullptr);
    // The seat is not filled at the instant of the return, so the test waits for an occupant.
    // After that both sides of the link are compared: the station names the captain, and the
    // captain names the station.
    ASSERT_TRUE(Until([&] { return helm->GetOccupiedBy() != nullptr; }, 10.0f)) << "nobody sat back at the helm";
    auto* pilot = dynamic_cast<CharacterAvatar*>(helm->GetOccupiedBy());
    ASSERT_NE(pilot, nullptr);
    EXPECT_EQ(pilot->GetCrewMemberData()->GetRolePrimary()->GetRoleType(), "CrewRole_Captain");
    EXPECT_EQ(pilot->GetCurrentStation(), helm);
    ASSERT_TRUE(Until([&] { return Flight()->GetCurrentState() == CurrentShipState::NormalFlight; }, 10.0f));
    // Whatever was selected before is cleared first, so the captain can be the selected member
    // afterwards just because of the tap on him.
    ContextControl::Instance()->DeselectActiveCharacter();
    Tap(pilot->GetTransform().GetPosition() + engine::Vector3{0, 1.0f, 0});
    EXPECT_EQ(ContextControl::Instance()->GetCurrentlySelectedCrewCharacter(), pilot);
    // Each test closes with this check: an error reported along the way fails it even when the
    // states came out as expected.
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(ShippedAwayTeam, TheOutpostRunLandsSendsThreeInWalksThemThroughTheLevelAndBackAboardTooEarlyFailsIt) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C02_M05", 1));
    // This local hides the fixture's member of the same name, which stays null here because GoOut
    // is not used. Find must therefore not be called in this test; level objects are looked up
    // through levelObject.
    LandableStation* outpost = Outpost();
    ASSERT_NE(outpost, nullptr) << "the mission builds the outpost station in its target area";
    EXPECT_TRUE(outpost->AllowAwayTeam());
    engine::GameObject* levelObject = outpost->GetAwayTeamLevel();
    ASSERT_NE(levelObject, nullptr) << "set-up links the level to its station";
    EXPECT_EQ(levelObject->GetName(), "Outpost01");
    EXPECT_FALSE(levelObject->IsActiveInHierarchy()) << "it waits inactive";
    // The level has no parent and sits at the origin, so points in it such as {0, 0, 10} can be
    // written as plain world positions in the walks below.
    EXPECT_EQ(levelObject->GetTransform().GetParent(), nullptr);
    EXPECT_LT(levelObject->GetTransform().GetPosition().Magnitude(), 1e-4f);
    AwayTeamManager* manager = AwayTeamManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(manager->CanGoToAwayTeam()) << "landed at home, not at the outpost";

    ASSERT_NO_FATAL_FAILURE(FlyToTheOutpostAndLand());
    EXPECT_TRUE(manager->CanGoToAwayTeam()) << "the shipped level passed its check";
    auto* arrive = runtime.FindObjectOfType<MissionObjectiveLandAtStationPreAwayTeamDynamic>();
    auto* send = runtime.FindObjectOfType<MissionObjectiveLandAtStationGoToAwayTeamDynamic>();
    ASSERT_NE(arrive, nullptr);
    ASSERT_NE(send, nullptr);
    // The landing is covered by two objectives in sequence. Touching down finishes the first and
    // leaves the second in progress, and that one completes when the team has gone in, which is
    // checked further down.
    EXPECT_EQ(arrive->GetCurrentObjectiveStateRaw(), MissionObjectiveState::Complete);
    EXPECT_EQ(send->GetCurrentObjectiveStateRaw(), MissionObjectiveState::InProgress);

    const std::vector<CharacterAvatar*> crew = Crew();
    ASSERT_GE(crew.size(), 3u);
    for (size_t i = 0; i < 3; ++i) ASSERT_NO_FATAL_FAILURE(ToCargoBay(crew[i], i));
    Seconds(0.5f);
    auto* panel = runtime.FindObjectOfType<StationPanelAwayTeamDocking>();
    ASSERT_NE(panel, nullptr);
    for (int place = 0; place < 3; ++place) EXPECT_NE(panel->GetShown(place), nullptr) << place;
    UISelectable* go = panel->m_goToAwayTeamButton.Get();
    ASSERT_NE(go, nullptr);
    ASSERT_TRUE(go->IsInteractionEnabled());
    // Copied before the button is pressed, because the list is needed long after the choice is
    // made. Its order is also the order the cards are expected in.
    const std::vector<engine::Handle<CharacterAvatar>> team = manager->GetCurrentTeamSelection();
    // The markers of things in space, shown in flight.
    std::vector<TaggableUIMarker*> markers;
    runtime.FindObjectsOfType(markers);
    std::vector<engine::Handle<engine::GameObject>> spaceMarkers;
    for (TaggableUIMarker* marker : markers)
        if (marker->GetGameObject().IsActiveInHierarchy()) spaceMarkers.emplace_back(&marker->GetGameObject());
    ASSERT_FALSE(spaceMarkers.empty());
    go->DoOnClick();
    ASSERT_TRUE(Until([] { return AwayTeamManager::IsAwayTeamMode(); }, 4.0f));
    // Away, space is out of sight: its markers go, the team's own bars stay.
    for (const auto& marker : spaceMarkers)
        EXPECT_FALSE(marker->IsActiveInHierarchy()) << marker->GetName() << " shows during away play";
    for (const auto& member : team) {
        const StatusOverlayTracker* tracker = member->GetGameObject().GetComponent<StatusOverlayTracker>();
        ASSERT_NE(tracker, nullptr);
        ASSERT_NE(tracker->GetInstance(), nullptr);
        EXPECT_TRUE(tracker->GetInstance()->IsActiveInHierarchy()) << member->GetName() << "'s bars";
    }

    // The outpost replaces the ship: the team stands on its starting places in the dock, on the
    // level's walking floor, seen through the level camera.
    AwayTeamLevel* level = levelObject->GetComponent<AwayTeamLevel>();
    // The level reached through the station and the one the manager plays have to be one and the
    // same object.
    EXPECT_EQ(manager->GetLevel(), level);
    EXPECT_TRUE(levelObject->IsActiveInHierarchy());
    EXPECT_FALSE(ship->GetGameObject().IsActiveInHierarchy());
    WalkCollider* floor = manager->GetWalkCollider();
    ASSERT_NE(floor, nullptr);
    EXPECT_TRUE(floor->GetGameObject().IsActiveInHierarchy());
    std::vector<engine::Camera*> cameras;
    runtime.FindObjectsOfType(cameras);
    for (engine::Camera* c : cameras)
        if (c->GetGameObject().GetName() == "LevelCamera") levelCamera = c;
    ASSERT_TRUE(levelCamera);
    EXPECT_TRUE(levelCamera->GetGameObject().IsActiveInHierarchy());
    Seconds(0.5f);
    AwayTeamRoomArea* dock = Room("Dock");
    AwayTeamRoomArea* hall = Room("Hall");
    AwayTeamRoomArea* store = Room("Store");
    ASSERT_TRUE(dock && hall && store);
    EXPECT_EQ(manager->GetReturnToShipArea(), dock);
    for (size_t j = 0; j < team.size(); ++j) {
        CharacterAvatar* member = team[j].Get();
        ASSERT_NE(member, nullptr);
        EXPECT_TRUE(In(dock, member)) << j;
        // Being in the right room is not enough: the movement controller must also have been
        // switched to the level's nav mesh, since a member still tied to the ship's could not walk
        // here.
        EXPECT_EQ(member->GetMovementController()->GetNavMeshArea(), floor->m_navMeshArea.Get()) << j;
    }
    EXPECT_TRUE(manager->CanReturnFromAwayTeam());
    EXPECT_EQ(send->GetCurrentObjectiveStateRaw(), MissionObjectiveState::Complete);

    // The crew list now holds the team's three cards under the four group selectors: a tap on
    // "1+2" selects the first two members, a tap on the third's card that one alone.
    const auto rootNamed = [&](const std::string& name) {
        engine::GameObject* found = nullptr;
        runtime.ForEachObject([&](engine::GameObject& o) {
            if (!found && !o.GetTransform().GetParent() && o.GetName() == name) found = &o;
        });
        return found;
    };
    engine::GameObject* awayList = rootNamed("AwayCrewList");
    engine::GameObject* shipList = rootNamed("CrewList");
    ASSERT_TRUE(awayList && shipList);
    EXPECT_TRUE(awayList->IsActiveInHierarchy());
    EXPECT_FALSE(shipList->IsActiveInHierarchy());
    std::vector<CrewMemberDisplayUIPanel*> cards;
    awayList->GetComponentsInChildren(cards);
    ASSERT_EQ(cards.size(), 3u);
    // The cards follow the team's order, while their numbers count from 1: the card at index 0
    // shows number 1.
    for (size_t j = 0; j < cards.size(); ++j) {
        EXPECT_EQ(cards[j]->GetCharacter(), team[j].Get()) << j;
        EXPECT_EQ(cards[j]->GetNumber(), static_cast<int>(j) + 1);
    }
    std::vector<CrewMemberSelectAllPanel*> groups;
    awayList->GetComponentsInChildren(groups);
    ASSERT_EQ(groups.size(), 4u);
    CrewMemberSelectAllPanel* firstTwo = nullptr;
    for (CrewMemberSelectAllPanel* g : groups)
        if (g->m_selectGroupType == SelectGroupType::Group01) firstTwo = g;
    ASSERT_TRUE(firstTwo && firstTwo->GetSelectable());
    ContextControl* hub = ContextControl::Instance();
    // A member without outlines counts as not lit. The check that hovering does light the first
    // two therefore also proves that they have outlines, which gives the later check for darkness
    // its meaning.
    const auto lit = [&](size_t j) { return team[j]->GetOutlines() && team[j]->GetOutlines()->IsHovered(); };
    firstTwo->GetSelectable()->HoverOver();
    EXPECT_TRUE(lit(0) && lit(1)) << "hovering a selector lights its group up";
    EXPECT_FALSE(lit(2));
    firstTwo->GetSelectable()->HoverOff();
    EXPECT_FALSE(lit(0) || lit(1));
    ASSERT_NO_FATAL_FAILURE(TapThrough("InterfaceCamera", firstTwo->GetSelectable()->GetGameObject()));
    EXPECT_EQ(hub->GetMultiSelectType(), SelectGroupType::Group01);
    EXPECT_TRUE(hub->IsCharacterSelectedMultiSelect(team[0].Get()) &&
                hub->IsCharacterSelectedMultiSelect(team[1].Get()));
    EXPECT_FALSE(hub->IsCharacterSelectedMultiSelect(team[2].Get()));
    // The group of two is still selected when the card is tapped, so this also shows that a single
    // choice replaces a group and is not added to it.
    ASSERT_NO_FATAL_FAILURE(TapThrough("InterfaceCamera", cards[2]->GetSelectButton()->GetGameObject()));
    EXPECT_EQ(hub->GetCurrentlySelectedCrewCharacter(), team[2].Get());
    EXPECT_FALSE(hub->IsCharacterSelectedMultiSelect(team[0].Get())) << "a card picks its member alone";
    // WalkTo selects its member by a tap and checks that it worked. Clearing the selection before
    // a walk makes sure that this tap did it; the same is done before the later walks.
    hub->SelectCrewCharacter(nullptr);

    // Taps walk one member through the hall into the store and back to the dock.
    CharacterAvatar* walker = team[0].Get();
    ASSERT_TRUE(WalkTo(walker, {0, 0, 10}, dock, hall)) << "dock to hall through the doorway";
    EXPECT_FALSE(manager->CanReturnFromAwayTeam()) << "one member is out of the dock";

    // With the walker out of the dock the return panel offers only to leave it behind; the tap
    // asks first, behind a pause, and cancelling resumes the game and keeps the team out.
    Seconds(0.2f);
    auto* returnPanel = runtime.FindObjectOfType<StationPanelAwayTeamReturnToShip>();
    ASSERT_NE(returnPanel, nullptr) << "the hub shows the return panel in away mode";
    // The panel's three modes are traced across the tests. With a member out of the dock it shows
    // the abandon mode; with all in the dock and work left, the normal mode; with all in the dock
    // and the objectives done, the objectives-complete mode.
    EXPECT_TRUE(Active(returnPanel->m_abandonMode));
    EXPECT_FALSE(Active(returnPanel->m_normalMode));
    EXPECT_FALSE(Active(returnPanel->m_objectivesCompleteMode));
    ASSERT_NE(returnPanel->m_returnToShipAbandonButton.Get(), nullptr);
    ASSERT_NO_FATAL_FAILURE(TapThrough("InterfaceCamera", returnPanel->m_returnToShipAbandonButton->GetGameObject()));
    Seconds(0.5f);
    auto* popups = OstervaineCommon::UIPopupManager::Instance();
    ASSERT_NE(popups, nullptr);
    OstervaineCommon::UIPopUp* question = popups->ActivePopup();
    ASSERT_NE(question, nullptr) << "leaving a member behind is asked about";
    EXPECT_EQ(Shown(question->GetGameObject(), "Title"), English("awayteam_panel_abandon"));
    EXPECT_EQ(Shown(question->GetGameObject(), "Message"), English("awayteam_popup_really_return_abandon"));
    EXPECT_EQ(Shown(question->GetGameObject(), "YesButton/Bump/Label"), English("awayteam_panel_abandon"));
    // The time scale is exactly zero, yet the runtime can still be stepped, which is what lets the
    // tap on the popup's button below get through while the game stands still.
    EXPECT_EQ(GameSpeedTimeManager::Instance()->GetCurrentTimeScale(), 0.0f) << "the question pauses the game";
    auto* confirm = question->GetGameObject().GetComponent<StandardConfirmPopup>();
    ASSERT_NE(confirm, nullptr);
    ASSERT_NO_FATAL_FAILURE(TapThrough("PopupCamera", confirm->GetNoButton()->GetGameObject()));
    Seconds(0.5f);
    EXPECT_EQ(popups->ActivePopup(), nullptr);
    EXPECT_FALSE(returnPanel->IsPausing());
    EXPECT_GT(GameSpeedTimeManager::Instance()->GetCurrentTimeScale(), 0.0f) << "cancelling resumes the game";
    EXPECT_TRUE(AwayTeamManager::IsAwayTeamMode()) << "and the team stays out";
    ContextControl::Instance()->SelectCrewCharacter(nullptr);
    ASSERT_TRUE(WalkTo(walker, {8, 0, 12}, hall, store)) << "hall to store";
    ContextControl::Instance()->SelectCrewCharacter(nullptr);
    ASSERT_TRUE(WalkTo(walker, {0, 0, 0}, store, dock)) << "and back to the dock";
    EXPECT_TRUE(manager->CanReturnFromAwayTeam());

    // Back: all three are in the dock with one artifact of two in the hold, but the outpost's work
    // is not done, so the panel's button asks first; confirmed, the team goes aboard, the outpost
    // is put away and its unfinished objectives fail.
    engine::Transform* artifact = levelObject->GetTransform().Find("Artifacts/ArtifactA");
    ASSERT_NE(artifact, nullptr);
    // Moved straight into the hold without a pick-up. One artifact of two leaves the objective
    // open, so the return is tried with work partly done.
    artifact->SetPosition(dock->GetTransform().GetPosition() + engine::Vector3{0, -1.5f, 2.5f});
    Seconds(0.2f);
    auto* artifacts = levelObject->GetTransform()
                          .Find("Objectives/Artifacts")
                          ->GetGameObject()
                          .GetComponent<MissionObjectiveAwayTeamRetrieveArtifacts>();
    ASSERT_NE(artifacts, nullptr);
    EXPECT_EQ(artifacts->GetProgressValue(), 1);
    EXPECT_FALSE(ObjectiveManager::Instance()->IsCompleteExcludingReturnToBase());
    EXPECT_TRUE(Active(returnPanel->m_normalMode));
    EXPECT_FALSE(Active(returnPanel->m_abandonMode));
    ASSERT_EQ(returnPanel->m_returnToShipButton.size(), 2u);
    ASSERT_NE(returnPanel->m_returnToShipButton[0].Get(), nullptr);
    ASSERT_NO_FATAL_FAILURE(TapThrough("InterfaceCamera", returnPanel->m_returnToShipButton[0]->GetGameObject()));
    Seconds(0.5f);
    question = popups->ActivePopup();
    ASSERT_NE(question, nullptr) << "going back with the outpost's work undone is asked about";
    // This question has a text of its own, different from the one about leaving a member behind,
    // so the popup tells the player which loss is at stake.
    EXPECT_EQ(Shown(question->GetGameObject(), "Message"), English("awayteam_popup_really_return"));
    confirm = question->GetGameObject().GetComponent<StandardConfirmPopup>();
    ASSERT_NE(confirm, nullptr);
    ASSERT_NO_FATAL_FAILURE(TapThrough("PopupCamera", confirm->GetYesButton()->GetGameObject()));
    EXPECT_FALSE(AwayTeamManager::IsAwayTeamMode());
    // The power relay was left alone in this test, so its objective goes from unfinished to failed
    // through the return alone. It can still be read here because the level is switched off after
    // the excursion and not destroyed.
    auto* power = levelObject->GetTransform()
                      .Find("Mechanisms/PowerObjective")
                      ->GetGameObject()
                      .GetComponent<MissionObjectiveAwayTeamMechanism>();
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(power->GetCurrentObjectiveState(), MissionObjectiveState::Failed)
        << "unfinished when the team went aboard";
    EXPECT_TRUE(ObjectiveManager::Instance()->HasFailedAnyNotAborted());
    EXPECT_TRUE(ship->GetGameObject().IsActiveInHierarchy());
    EXPECT_FALSE(levelObject->IsActiveInHierarchy());
    EXPECT_FALSE(levelCamera->GetGameObject().IsActiveInHierarchy());
    Seconds(3.0f);
    for (const auto& marker : spaceMarkers)
        EXPECT_TRUE(marker->IsActiveInHierarchy()) << marker->GetName() << " is back aboard the ship";
    for (const auto& member : team) {
        EXPECT_EQ(member->GetHealthState()->GetCurrentState(), State::Normal);
        // The members must hang under the ship again. Left under the level they would be switched
        // off together with it.
        EXPECT_EQ(member->GetTransform().GetParent(), &ship->GetTransform());
    }
    EXPECT_FALSE(manager->CanGoToAwayTeam()) << "one excursion per mission";
    EXPECT_FALSE(awayList->IsActiveInHierarchy()) << "the ship's crew list is back";
    EXPECT_TRUE(shipList->IsActiveInHierarchy());
    // The list is emptied first, so none of the three earlier cards can linger in it. The search
    // includes inactive objects because the away list is switched off by now; without that an
    // empty result would say nothing about whether the cards were removed.
    cards.clear();
    awayList->GetComponentsInChildren(cards, true);
    EXPECT_TRUE(cards.empty());
    EXPECT_EQ(ContextControl::Instance()->GetCrewSpawner()->GetSpawnedDisplays().size(), crew.size());

    // Flown home and landed, the mission ends lost.
    Station* helm = ship->GetShipStations()->GetPilotStation();
    // Taking off needs somebody at the controls, and the crew takes its seats again some time
    // after the return, so the flight home starts after this wait.
    ASSERT_TRUE(Until([&] { return helm->GetOccupiedBy() != nullptr; }, 20.0f)) << "somebody back at the helm";
    Seconds(2.0f);
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    AreaManager::Instance()->JumpToArea(Mission()->GetStartArea());
    Seconds(5.0f);
    LandingNavigationObject* home = nullptr;
    std::vector<LandingNavigationObject*> beacons;
    runtime.FindObjectsOfType(beacons);
    // The outpost's beacon may turn up in the search too, so the home beacon is picked as one
    // whose station is not the outpost.
    for (LandingNavigationObject* b : beacons)
        if (b->GetRelatedStation() != outpost) home = b;
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(Until([&] { return home->TryTag(); }, 10.0f));
    ASSERT_TRUE(Until([&] { return Flight()->GetCurrentState() == CurrentShipState::Landed; }, 120.0f));
    bool lost = false;
    ASSERT_TRUE(Until(
        [&] {
            // The end of the mission is read from the log. Searching backwards from position 0 can
            // match at the very start of a line and nowhere else, so a line that merely contains
            // the phrase further in does not count.
            for (const engine::LogLine& line : log.GetLines())
                if (line.message.rfind("[MISSION] Mission ended: lost", 0) == 0) lost = true;
            return lost;
        },
        10.0f))
        << "an outpost left unfinished loses the mission";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(ShippedAwayTeam, ConfirmingTheAbandonLeavesTheMemberOutsideDeadAndBringsTheDockAboard) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C02_M05", 1));
    ASSERT_NO_FATAL_FAILURE(FlyToTheOutpostAndLand());
    AwayTeamManager* manager = AwayTeamManager::Instance();
    const std::vector<CharacterAvatar*> crew = Crew();
    ASSERT_GE(crew.size(), 3u);
    for (size_t i = 0; i < 3; ++i) ASSERT_NO_FATAL_FAILURE(ToCargoBay(crew[i], i));
    Seconds(0.5f);
    // The way out is done by hand in this test, so the fixture's awayTeam and outpost stay empty
    // and the team is kept in this local list.
    const std::vector<engine::Handle<CharacterAvatar>> team = manager->GetCurrentTeamSelection();
    ASSERT_EQ(team.size(), 3u);
    runtime.FindObjectOfType<StationPanelAwayTeamDocking>()->m_goToAwayTeamButton->DoOnClick();
    ASSERT_TRUE(Until([] { return AwayTeamManager::IsAwayTeamMode(); }, 4.0f));
    std::vector<engine::Camera*> cameras;
    runtime.FindObjectsOfType(cameras);
    for (engine::Camera* c : cameras)
        if (c->GetGameObject().GetName() == "LevelCamera") levelCamera = c;
    ASSERT_TRUE(levelCamera);
    Seconds(0.5f);
    CharacterAvatar* walker = team[0].Get();
    ASSERT_TRUE(WalkTo(walker, {0, 0, 10}, Room("Dock"), Room("Hall")));

    Seconds(0.2f);
    auto* returnPanel = runtime.FindObjectOfType<StationPanelAwayTeamReturnToShip>();
    ASSERT_NE(returnPanel, nullptr);
    // With the panel up the alert strip's bars lift clear of it: no bar lies over its buttons.
    const engine::GameObject& abandon = returnPanel->m_returnToShipAbandonButton->GetGameObject();
    // The bars move when the panel is up, so their places mean something just while the abandon
    // button is really shown.
    ASSERT_TRUE(abandon.IsActiveInHierarchy());
    const engine::BoxCollider* button = abandon.GetComponent<engine::BoxCollider>();
    ASSERT_NE(button, nullptr);
    const engine::Vector3 at = abandon.GetTransform().GetPosition();
    const engine::Vector3 size = button->GetSize();
    const EventAlertController* strip = runtime.FindObjectOfType<EventAlertController>();
    ASSERT_NE(strip, nullptr);
    ASSERT_FALSE(strip->m_displayAwayTeam.empty());
    for (const auto& slot : strip->m_displayAwayTeam) {
        ASSERT_TRUE(slot);
        const engine::Vector3 barAt = slot->GetTransform().GetPosition();
        // Two upright rectangles are clear of each other when their centres are at least half the
        // sum of their widths apart in x, or half the sum of their heights in y. A bar is taken as
        // 360 by 44. For a button of 200 by 60 that means 280 in x or 52 in y; edges that just
        // touch count as apart.
        const bool apart =
            std::fabs(barAt.x - at.x) >= (360.0f + size.x) / 2 || std::fabs(barAt.y - at.y) >= (44.0f + size.y) / 2;
        EXPECT_TRUE(apart) << slot->GetGameObject().GetName() << " at " << barAt.x << ", " << barAt.y
                           << " over the button at " << at.x << ", " << at.y;
    }
    ASSERT_NO_FATAL_FAILURE(TapThrough("InterfaceCamera", abandon));
    Seconds(0.5f);
    OstervaineCommon::UIPopUp* question = OstervaineCommon::UIPopupManager::Instance()->ActivePopup();
    ASSERT_NE(question, nullptr);
    auto* confirm = question->GetGameObject().GetComponent<StandardConfirmPopup>();
    ASSERT_NE(confirm, nullptr);
    ASSERT_NO_FATAL_FAILURE(TapThrough("PopupCamera", confirm->GetYesButton()->GetGameObject()));
    EXPECT_FALSE(AwayTeamManager::IsAwayTeamMode()) << "the confirmed return ends the excursion";
    EXPECT_FALSE(returnPanel->IsPausing());
    Seconds(3.0f);
    EXPECT_EQ(GameSpeedTimeManager::Instance()->GetCurrentTimeScale(), 1.0f) << "the game runs on";
    // The loop below starts at 1 because entry 0 is the walker, who has a fate of his own. The
    // other two must be unhurt and back under the ship.
    EXPECT_EQ(walker->GetHealthState()->GetCurrentState(), State::Dead) << "left outside the dock";
    for (size_t j = 1; j < team.size(); ++j) {
        EXPECT_EQ(team[j]->GetHealthState()->GetCurrentState(), State::Normal) << j;
        EXPECT_EQ(team[j]->GetTransform().GetParent(), &ship->GetTransform()) << j;
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace

// The near outpost is the first outpost's level in a station one jump from Haven, so a short flight
// reaches it; the headless input-script run flies there and works the level.
TEST_F(ShippedAwayTeam, TheNearOutpostStandsOneJumpFromHavenWithTheFirstOutpostsLevel) {
    // Nothing is flown in this test: it checks what the mission has set up at its start, so it
    // stays quick and fails close to the cause when the area, station or level link is wrong.
    ASSERT_NO_FATAL_FAILURE(PlayMission("C02_M26", 1));
    AreaData* target = Mission() ? Mission()->GetTargetArea() : nullptr;
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->GetContentPath(), "sector/areas/OrrinReach.json");
    // Turns true at the first neighbour that is Haven and stays true for the rest of the list.
    // Empty entries among the paths are skipped.
    bool nextToHaven = false;
    for (AreaData* next : target->GetPaths())
        nextToHaven = nextToHaven || (next && next->GetContentPath() == "sector/areas/Haven.json");
    EXPECT_TRUE(nextToHaven) << "one jump from the start";
    LandableStation* station = Outpost();
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(station->GetGameObject().GetName(), "OutpostStation");
    EXPECT_TRUE(station->AllowAwayTeam());
    ASSERT_NE(station->GetAwayTeamLevel(), nullptr);
    EXPECT_EQ(station->GetAwayTeamLevel()->GetName(), "Outpost01");
    EXPECT_NE(station->GetGameObject().GetComponent<ResearchStationExplosion>(), nullptr)
        << "its level's self-destruct can blow it up";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Every room of a level has air: a member who stays in a room without an air model of its own (the
// store, at the security desk) breathes there; outside every room the crew would suffocate.
TEST_F(ShippedAwayTeam, AMemberStayingInAPlainRoomOfTheOutpostBreathes) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C02_M26", 1));
    ASSERT_NO_FATAL_FAILURE(GoOut());
    CharacterAvatar* member = awayTeam[0].Get();
    ASSERT_NE(member, nullptr);
    member->GetInstructionRunner()->TotalBreakingReset();
    // Sets the member down inside the store, away from the dock. The reset before it stops earlier
    // instructions from walking him out again during the long wait.
    member->GetMovementController()->WarpToPosition({9.5f, 0.0f, 14.5f}, engine::Quaternion::Identity);
    Seconds(0.5f);
    const ShipRoomArea* room = member->GetMovementController()->GetRoomArea();
    ASSERT_NE(room, nullptr) << "the store is a room";
    // The room area the movement controller reports sits on a child object, so the room's name is
    // found on its parent.
    EXPECT_EQ(room->GetTransform().GetParent()->GetGameObject().GetName(), "Store");
    Seconds(20.0f);
    // The damage is compared with exactly zero: after 20 seconds even a trace of it would mean the
    // room's air does not reach him.
    EXPECT_EQ(member->GetHealthState()->GetOxygenDamage(), 0.0f);
    EXPECT_EQ(member->GetHealthState()->GetCurrentState(), State::Normal);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// A member who stays aboard is out of the away play even when the player had him selected as the
// team left: the outpost's floor then orders nobody, and he stays in his seat.
TEST_F(ShippedAwayTeam, AMemberSelectedAboardAsTheTeamLeavesTakesNoOrderFromTheOutpostFloor) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C02_M26", 1));
    ContextControl* hub = ContextControl::Instance();
    CharacterAvatar* stayer = nullptr;
    ASSERT_NO_FATAL_FAILURE(GoOut([&] {
        stayer = Crew()[3];
        // Selected inside the hook, while the ship is still in play and after the three have been
        // placed, so he is the selected member at the moment the team leaves. The assertion after
        // it matters, because with nobody selected the floor tap would prove nothing.
        hub->TapCrewMember(stayer);
        ASSERT_EQ(hub->GetCurrentlySelectedCrewCharacter(), stayer);
    }));
    EXPECT_NE(hub->GetCurrentlySelectedCrewCharacter(), stayer) << "the selection stays aboard with him";
    // Remembered before the tap and compared after it. An order that reached him would show either
    // as a walk instruction at the end of his queue or as a changed seat.
    const Station* seat = stayer->GetCurrentStation();
    TapOnLevel({9.5f, 0.0f, 14.5f});  // the store's floor
    Seconds(0.5f);
    // The cast gives null both for an empty queue and for a last instruction of another kind, so
    // other things he may be doing aboard do not fail the test.
    const InstructionBase* last = stayer->GetInstructionRunner()->GetFinalInstruction();
    EXPECT_EQ(dynamic_cast<const CharacterInstructionWalkToLocation*>(last), nullptr)
        << "ordered to walk on the outpost from aboard the ship";
    EXPECT_EQ(stayer->GetCurrentStation(), seat);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The crew left aboard go out of play with the switched-off ship: a member seated at a station
// neither suffocates nor stands up while the team is out, and is seated again after the return.
TEST_F(ShippedAwayTeam, AMemberSeatedAboardWaitsOutTheExcursionUnharmedAndSitsOnAfterTheReturn) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C02_M26", 1));
    CharacterAvatar* stayer = nullptr;
    Station* seat = nullptr;
    ASSERT_NO_FATAL_FAILURE(GoOut([&] {
        const std::vector<CharacterAvatar*> crew = Crew();
        ASSERT_GE(crew.size(), 4u);
        // Whoever of those staying is not at a station takes one the team has left.
        stayer = crew[3];
        seat = stayer->GetCurrentStation();
        if (!seat) {
            // The first station found that is free and offers this member an interaction is taken;
            // once seat is set, the rest are passed over. The hook runs after the three have left
            // their seats, so those are among the candidates.
            for (const auto& station : ship->GetShipStations()->GetAllStationsExceptPassenger())
                if (!seat && station && !station->GetOccupiedBy() && station->GetInteraction(stayer))
                    seat = station.Get();
            ASSERT_NE(seat, nullptr);
            ASSERT_NO_FATAL_FAILURE(Order(stayer, *seat));
            ASSERT_TRUE(Until([&] { return stayer->GetCurrentStation() == seat; }, 20.0f));
        }
        Seconds(1.0f);
        // Being assigned to a station is not yet sitting in it. The locked movement mode shows he
        // has settled, so the excursion starts with him properly seated.
        ASSERT_EQ(stayer->GetMovementController()->GetCurrentMovementMode(),
                  CharacterMovementController::MovementMode::Locked);
    }));
    // The ship has to be switched off for the wait to mean anything: the 40 seconds test a member
    // whose surroundings are out of play.
    ASSERT_FALSE(ship->GetGameObject().IsActiveInHierarchy());
    CharacterHealthState* health = stayer->GetHealthState();
    Seconds(40.0f);
    EXPECT_EQ(health->GetCurrentState(), State::Normal);
    EXPECT_EQ(health->GetOxygenDamage(), 0.0f);
    EXPECT_EQ(stayer->GetCurrentStation(), seat);

    // Called directly, with no panel or question, because the subject here is the crew aboard and
    // not the way back. Away mode must be over when the call returns.
    AwayTeamManager::Instance()->ReturnToShip();
    ASSERT_FALSE(AwayTeamManager::IsAwayTeamMode());
    Seconds(3.0f);
    EXPECT_EQ(health->GetCurrentState(), State::Normal);
    EXPECT_EQ(health->GetOxygenDamage(), 0.0f);
    EXPECT_EQ(stayer->GetCurrentStation(), seat);
    // Seat and member have to name each other. The room is checked as well, since a member without
    // one after the return would have no air around him.
    EXPECT_EQ(seat->GetOccupiedBy(), stayer);
    EXPECT_NE(stayer->GetMovementController()->GetRoomArea(), nullptr) << "back in the room of the seat";
    EXPECT_TRUE(stayer->CanSelect());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}
