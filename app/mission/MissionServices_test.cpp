// The running mission answers what the ship and crew ask upward: its answers are installed while
// the mission scene runs (once, however often a mission starts) and gone in the menu after it, and
// each one reaches the ship's or crew's own code in the default test mission played headless.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <unistd.h>

#include "app/HeadlessMissionFixture.h"
#include "app/MissionRequest.h"
#include "engine/audio/AudioLayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/services/MissionCCTVHost.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/control/services/MissionEmbarkServices.h"
#include "game/control/services/MissionEnemyBoarderServices.h"
#include "game/missions/objectives/MissionObjectiveBase.h"
#include "game/missions/objectives/ObjectiveManager.h"
#include "game/control/services/MissionFireLinks.h"
#include "game/control/services/MissionOnBoardCombatServices.h"
#include "game/control/services/MissionShipInteriorServices.h"
#include "game/control/services/MissionSpeechCrew.h"
#include "game/control/services/MissionTractorBeamServices.h"
#include "game/crew/boarders/AndroidBombInteractive.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/hub/CharacterEmbarkServices.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/fire/CharacterInstructionExtinguishFire.h"
#include "game/crew/instructions/CharacterInstructionInteractWithItem.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/combat/CharacterRifleAttack.h"
#include "game/crew/boarders/EnemyBoarderController.h"
#include "game/crew/boarders/EnemyBoarderServices.h"
#include "game/crew/fire/FireExtinguisher.h"
#include "game/crew/fire/FireInteractive.h"
#include "game/crew/combat/OnBoardCombatServices.h"
#include "game/crew/boarders/OnBoardBombTarget.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"
#include "game/crew/fire/OnBoardFireManager.h"
#include "game/crew/targeting/OnBoardTarget.h"
#include "game/crew/hub/PassengerDefaultBehaviour.h"
#include "game/crew/speech/SpeechPrioritiser.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/frame/achievements/AchievementSystem.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/ship/rooms/IFire.h"
#include "game/ship/blocking/GameFeatureBlockSettings.h"
#include "game/ship/reactor/PlayerShipReactorExplode.h"
#include "game/ship/reactor/PowerConduitInteractive.h"
#include "game/ship/interaction/RepairableInteractiveItem.h"
#include "game/ship/systems/ShipInteriorServices.h"
#include "game/ship/doors/ShipOpenableDoor.h"
#include "game/ship/rooms/ShipPurgeAtmosphereSystem.h"
#include "game/ship/comms/ShipCCTVCameras.h"
#include "game/ship/interaction/InteractionPosition.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/rooms/ShipRoomLookup.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/reactor/ShipSystemHealthReactor.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/stations/Station.h"
#include "game/ship/stations/StationCrewServices.h"
#include "game/ship/reactor/EMPController.h"
#include "game/ship/tractorbeam/TractorBeamEscapePod.h"
#include "game/ship/tractorbeam/TractorBeamEscapePodSurprise.h"
#include "game/ship/tractorbeam/TractorBeamFireTrapObject.h"
#include "game/ship/tractorbeam/TractorBeamPodCarryableItems.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/hull/ShipShieldRechargeSettingBase.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"
#include "game/ship/tractorbeam/TractorBeamServices.h"

namespace {

// An objective whose state the test sets.
class SetStateObjective : public MissionObjectiveBase {
public:
    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::Blank;
    }
    AreaData* GetAssociatedArea() const override { return nullptr; }
    ProcessedStringPtr GetText() const override { return nullptr; }
    bool IsCompletionRequired() const override { return true; }
    MissionObjectiveState m_state = MissionObjectiveState::InProgress;

protected:
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override { return m_state; }
};

class MissionServices : public HeadlessMissionFixture {
protected:
    MissionServices() : HeadlessMissionFixture("veltranix-mission-services") {}
    // The mission played, with the ship's fire manager.
    void PlayMission() {
        ASSERT_NO_FATAL_FAILURE(HeadlessMissionFixture::PlayMission());
        fires = OnBoardFireManager::FromShip(ship);
        ASSERT_NE(fires, nullptr);
    }

    // A square of the free crew member's room that may burn, with its eight neighbours too (a
    // fire started within a square of it stays in the room), away from any door.
    const ShipGridSquare* SquareInFreeRoom() const {
        const OnBoardCombatShipTacticalGrid* grid = fires->m_onBoardGrid.Get();
        const ShipGridSquare* here = grid->GetGridSquare(free->GetMovementController()->GetShipLocalPosition());
        if (!here) return nullptr;
        auto burns = [&](const ShipGridSquare* s) {
            return s && s->m_accessible && s->IsFireAccessible() && !s->m_relatedDoor &&
                   s->m_relatedRoom.Get() == here->m_relatedRoom.Get();
        };
        for (const ShipGridSquare& s : grid->m_grid) {
            bool inside = true;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dz = -1; dz <= 1; ++dz)
                    inside = inside && burns(grid->GetGridSquare(s.m_gridX + dx, s.m_gridZ + dz));
            if (inside) return &s;
        }
        return nullptr;
    }
    // The shipped conduit whose repair point stands in the free crew member's room (the medical bay).
    PowerConduitInteractive* WiredConduit() {
        const ShipRoomArea* room = free->GetMovementController()->GetRoomArea();
        for (const auto& conduit : ship->GetAllPowerConduits()) {
            const RepairableInteractiveItem* point = conduit ? conduit->GetRepairable() : nullptr;
            const InteractionPosition* at = point ? point->GetInteractionStartPosition() : nullptr;
            if (at && ship->GetShipRoomLookup()->GetRoomContainingPosition(at->GetPosition()) == room)
                return conduit.Get();
        }
        return nullptr;
    }
    template <class T>
    size_t Count() const {
        std::vector<T*> found;
        runtime.FindObjectsOfType(found);
        return found.size();
    }
    // Which of the mission's answers each interface gets now (nullptr: its quiet default).
    struct Installed {
        const void* interior;
        const void* tractorBeam;
        const void* boarders;
        const void* combat;
        const void* embark;
    };
    static Installed Current() {
        return {dynamic_cast<const MissionShipInteriorServices*>(&ShipInteriorServices::Get()),
                dynamic_cast<const MissionTractorBeamServices*>(&TractorBeamServices::Get()),
                dynamic_cast<const MissionEnemyBoarderServices*>(&EnemyBoarderServices::Get()),
                dynamic_cast<const MissionOnBoardCombatServices*>(&OnBoardCombatServices::Get()),
                dynamic_cast<const MissionEmbarkServices*>(&CharacterEmbarkServices::Get())};
    }
    // The one answer of a type in the loaded scenes.
    template <class T>
    const void* Found() const {
        return runtime.FindObjectOfType<T>();
    }

    OnBoardFireManager* fires = nullptr;
};

// Before the mission the quiet defaults answer; the mission installs its own; a second start
// leaves one answer of each, the new scene's; the main menu after it sees the defaults again.
TEST_F(MissionServices, AreInstalledForTheMissionScenesLifetimeOnly) {
    const Installed before = Current();
    EXPECT_EQ(before.interior, nullptr);
    EXPECT_EQ(before.tractorBeam, nullptr);
    EXPECT_EQ(before.boarders, nullptr);
    EXPECT_EQ(before.combat, nullptr);
    EXPECT_EQ(before.embark, nullptr);

    ASSERT_NO_FATAL_FAILURE(PlayMission());
    const Installed first = Current();
    EXPECT_NE(first.interior, nullptr);
    EXPECT_EQ(first.interior, Found<MissionShipInteriorServices>());
    EXPECT_EQ(first.tractorBeam, Found<MissionTractorBeamServices>());
    EXPECT_EQ(first.boarders, Found<MissionEnemyBoarderServices>());
    EXPECT_EQ(first.combat, Found<MissionOnBoardCombatServices>());
    EXPECT_EQ(first.embark, Found<MissionEmbarkServices>());

    ASSERT_NO_FATAL_FAILURE(PlayMission());
    EXPECT_EQ(Count<MissionShipInteriorServices>(), 1u);
    EXPECT_EQ(Count<MissionEnemyBoarderServices>(), 1u);
    const Installed second = Current();
    EXPECT_NE(second.interior, nullptr);
    EXPECT_EQ(second.interior, Found<MissionShipInteriorServices>());
    EXPECT_EQ(second.tractorBeam, Found<MissionTractorBeamServices>());
    EXPECT_EQ(second.boarders, Found<MissionEnemyBoarderServices>());
    EXPECT_EQ(second.combat, Found<MissionOnBoardCombatServices>());
    EXPECT_EQ(second.embark, Found<MissionEmbarkServices>());

    runtime.LoadScene("MainMenu");
    Seconds(0.5f);
    const Installed after = Current();
    EXPECT_EQ(after.interior, nullptr);
    EXPECT_EQ(after.tractorBeam, nullptr);
    EXPECT_EQ(after.boarders, nullptr);
    EXPECT_EQ(after.combat, nullptr);
    EXPECT_EQ(after.embark, nullptr);
    EXPECT_FALSE(ShipInteriorServices::Get().IsSpawnedCrewInRoom(nullptr));
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// A power conduit destroyed in the mission sets its square on fire a few seconds later through
// the ship's services, and the fire is the fire manager's: counted, and holding the conduit off
// starting another while it burns.
TEST_F(MissionServices, AConduitsFireReachesTheFireManagerAndIsCountedAboard) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    PowerConduitInteractive* conduit = WiredConduit();
    ASSERT_NE(conduit, nullptr);
    EXPECT_EQ(ShipInteriorServices::Get().GetOnBoardFireCount(), 0);
    conduit->ForceDestroy();
    ASSERT_TRUE(conduit->IsDestroyed());
    for (int frame = 0; frame < 30 * 8 && fires->GetNumFiresCurrently() == 0; ++frame) runtime.Step(kFrame);
    ASSERT_EQ(fires->GetNumFiresCurrently(), 1);
    runtime.Step(kFrame);
    EXPECT_EQ(ShipInteriorServices::Get().GetOnBoardFireCount(), fires->GetFireCount());
    EXPECT_GE(ShipInteriorServices::Get().GetOnBoardFireCount(), 1);
    // Its own square burns, so it starts no second fire there.
    EXPECT_TRUE(ShipInteriorServices::Get().IsFireSquareBurning(ship, conduit->m_fireX, conduit->m_fireZ));
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The crew in a room, the language's texts and the overlays flag come from the mission.
TEST_F(MissionServices, TheShipAsksTheMissionAboutItsCrewTextsAndOverlays) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    ShipInteriorServices& services = ShipInteriorServices::Get();
    const ShipRoomArea* room = free->GetMovementController()->GetRoomArea();
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(services.IsSpawnedCrewInRoom(room));
    std::vector<ShipRoomArea*> rooms;
    ship->GetGameObject().GetComponentsInChildren(rooms, true);
    int empty = 0;
    for (const ShipRoomArea* r : rooms) empty += services.IsSpawnedCrewInRoom(r) ? 0 : 1;
    EXPECT_GT(empty, 0) << "not every room holds crew";

    // A key of the shipped language comes back as its text, not as the key.
    EXPECT_NE(services.GetNamedText("computer_reactor_critical"), "computer_reactor_critical");

    EXPECT_TRUE(services.ShouldShowSystemUIOverlays());
    services.BeginShipLossPresentation();
    EXPECT_FALSE(services.ShouldShowSystemUIOverlays());
    EXPECT_TRUE(ContextControl::Instance()->IsInCinematicMode());
    EXPECT_FALSE(ContextControl::Instance()->HasSelectedCrewMember());
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The reactor's explosion plays the ship's loss through the mission: the controls go, the system
// overlays hide, every crew member aboard dies at once and the ship is gone at the end.
TEST_F(MissionServices, TheReactorsExplosionPlaysTheShipsLossThroughTheMission) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    std::vector<PlayerShipReactorExplode*> explosions;
    ship->GetGameObject().GetComponentsInChildren(explosions, true);
    ASSERT_EQ(explosions.size(), 1u);
    // The features the player reaches through scene objects: all there until the explosion.
    std::vector<engine::GameObject*> blockedByLoss;
    for (const char* name : {"TaggingInput", "CrewList", "StationPanels", "WalkFloors"}) {
        blockedByLoss.push_back(runtime.FindGameObject(name));
        ASSERT_NE(blockedByLoss.back(), nullptr) << name;
    }
    engine::GameObject* cameraControls = runtime.FindGameObject("CameraControls");
    ASSERT_NE(cameraControls, nullptr);
    bool finished = false;
    explosions.front()->Explode([&] { finished = true; });
    for (const engine::GameObject* o : blockedByLoss) EXPECT_FALSE(o->GetActiveSelf()) << o->GetName();
    ContextControl::Instance()->TapCrewMember(
        ContextControl::Instance()->GetCrewSpawner()->GetSpawnedCrew().front().Get());
    EXPECT_EQ(ContextControl::Instance()->GetCurrentlySelectedCrewCharacter(), nullptr) << "no crew member is selected";
    EXPECT_TRUE(cameraControls->GetActiveSelf());
    EXPECT_TRUE(GameFeatureBlockSettings::Current().m_blockCCTV);
    EXPECT_FALSE(ShipInteriorServices::Get().ShouldShowSystemUIOverlays());
    EXPECT_TRUE(ContextControl::Instance()->IsInCinematicMode());
    for (int frame = 0; frame < 30 * 5 && !finished; ++frame) runtime.Step(kFrame);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(ship->GetGameObject().GetActiveSelf());
    for (const auto& avatar : ContextControl::Instance()->GetCrewSpawner()->GetSpawnedCrew())
        EXPECT_EQ(avatar->GetHealthState()->GetCurrentState(), CharacterHealthState::CharacterState::Dead)
            << avatar->GetGameObject().GetName();
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// A fire trap brought aboard opens and starts its fire on the ship's grid through the tractor
// beam's services.
TEST_F(MissionServices, AFireTrapAboardStartsItsFireOnTheShipsGrid) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    const ShipGridSquare* square = SquareInFreeRoom();
    ASSERT_NE(square, nullptr);
    engine::GameObject* crate = runtime.CreateGameObject("FireTrap", ship->GetGameObject().GetScene());
    crate->GetTransform().SetPosition(ship->GetTransform().TransformPoint(square->m_shipLocalCentrePosition));
    crate->GetTransform().SetParent(&ship->GetTransform(), true);  // aboard: it flies with the ship
    auto* trap = crate->AddComponent<TractorBeamFireTrapObject>();
    trap->m_minTime = trap->m_maxTime = 0.5f;
    runtime.Step(kFrame);
    trap->m_hasStarted = true;  // as released inside the ship
    for (int frame = 0; frame < 30 * 3 && fires->GetNumFiresCurrently() == 0; ++frame) runtime.Step(kFrame);
    EXPECT_TRUE(trap->HasOpened());
    EXPECT_EQ(fires->GetNumFiresCurrently(), 1);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// A cruiser's defend recharge is powered only while its linked objective is complete, as the
// mission's objectives answer it; a failed or destroyed objective leaves it unpowered.
TEST_F(MissionServices, ACruiserDefendShieldIsPoweredWhileItsLinkedObjectiveIsComplete) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    engine::Scene* scene = ship->GetGameObject().GetScene();
    engine::GameObject* cruiser = runtime.CreateGameObject("Cruiser", scene);
    auto* recharge = cruiser->AddComponent<ShipShieldRechargeCruiserDefend>();
    engine::GameObject* goal = runtime.CreateGameObject("Defend", scene);
    goal->SetActive(false);  // kept off the objective list: only its state is asked
    auto* objective = goal->AddComponent<SetStateObjective>();
    runtime.Step(kFrame);
    EXPECT_FALSE(recharge->IsPowered()) << "no objective linked";
    recharge->m_linkedObjective = objective;
    EXPECT_FALSE(recharge->IsPowered());
    objective->m_state = MissionObjectiveState::Complete;
    EXPECT_TRUE(recharge->IsPowered());
    objective->m_state = MissionObjectiveState::Failed;
    EXPECT_FALSE(recharge->IsPowered());
    objective->m_state = MissionObjectiveState::Complete;
    runtime.Destroy(goal);
    runtime.Step(kFrame);
    EXPECT_FALSE(recharge->IsPowered()) << "the objective is gone";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// A supply pod opened aboard sets its gear down on the centre of the ship's grid square under it.
TEST_F(MissionServices, ASupplyPodsGearIsSetDownOnTheShipsGrid) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    const ShipGridSquare* square = SquareInFreeRoom();
    ASSERT_NE(square, nullptr);
    engine::GameObject* podObject = runtime.CreateGameObject("SupplyPod", ship->GetGameObject().GetScene());
    engine::GameObject* node = runtime.CreateGameObject("GearNode", ship->GetGameObject().GetScene());
    node->GetTransform().SetPosition(
        ship->GetTransform().TransformPoint(square->m_shipLocalCentrePosition + engine::Vector3{0.3f, 0.4f, -0.2f}));
    node->GetTransform().SetParent(&ship->GetTransform(), true);  // the pod's node flies with the ship
    auto* grabbable = podObject->AddComponent<TractorBeamGrabbableObject>();
    auto* pod = podObject->AddComponent<TractorBeamPodCarryableItems>();
    pod->m_grabbableObject = grabbable;
    pod->m_carryableItemsToSpawn = {content.Load<engine::Template>("templates/gear/MedicalKit.json")};
    pod->m_alignmentNode = {&node->GetTransform()};
    runtime.Step(kFrame);
    const size_t before = ship->GetAllCarriables().size();
    grabbable->OnTractorBeamRelease.Invoke(true);
    runtime.Step(kFrame);
    ASSERT_EQ(ship->GetAllCarriables().size(), before + 1);
    const CarryableItem* item = ship->GetAllCarriables().back().Get();
    ASSERT_NE(item, nullptr);
    const engine::Vector3 at = ship->GetTransform().InverseTransformPoint(item->GetTransform().GetPosition());
    EXPECT_NEAR(at.x, square->m_shipLocalCentrePosition.x, 1e-3f);
    EXPECT_NEAR(at.z, square->m_shipLocalCentrePosition.z, 1e-3f);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// A crew member sitting down at its shipped station with a shipped boarder close by remembers it
// (shot while seated, it then stays put); with the boarder far off, it does not.
TEST_F(MissionServices, SittingDownWithABoarderCloseByIsRemembered) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    CharacterAvatar* seated = nullptr;
    Station* station = nullptr;
    for (const auto& avatar : ContextControl::Instance()->GetCrewSpawner()->GetSpawnedCrew())
        if (Station* s = avatar->GetInMissionController()->GetCurrentStation(); s && !seated) {
            seated = avatar.Get();
            station = s;
        }
    ASSERT_NE(seated, nullptr);
    CharacterInMissionController* controller = seated->GetInMissionController();
    EXPECT_FALSE(controller->EnteredWhileReravidsNearby()) << "no boarder aboard when the crew sat down";

    engine::GameObject* android = content.Instantiate(
        *content.Load<engine::Template>("templates/boarders/AndroidBoarder.json"), &ship->GetGameObject());
    android->SetActive(true);
    runtime.Step(kFrame);  // its target joins the enemy team's list
    const engine::Vector3 at = seated->GetTransform().GetPosition();
    for (const auto& [offset, nearby] :
         {std::pair{engine::Vector3{2, 0, 0}, true}, std::pair{engine::Vector3{0, 0, 20}, false}}) {
        android->GetTransform().SetPosition(at + offset);
        controller->LeaveStation(station, true, false);
        controller->EnterStation(station, true, nullptr);
        EXPECT_EQ(controller->EnteredWhileReravidsNearby(), nearby) << offset.z;
    }
}

// A boarder killed in the mission earns the mission its experience and raises the campaign's
// statistic; its rifle reaches its controller's weapon.
TEST_F(MissionServices, ABoardersDeathEarnsExperienceAndCountsAndItsRifleUsesItsControllersWeapon) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    auto* boarders = runtime.FindObjectOfType<MissionEnemyBoarderServices>();
    ASSERT_NE(boarders, nullptr);
    engine::GameObject* android = content.Instantiate(
        *content.Load<engine::Template>("templates/boarders/AndroidBoarder.json"), &ship->GetGameObject());
    android->SetActive(true);
    runtime.Step(kFrame);
    EnemyBoarderController* controller = android->GetComponent<EnemyBoarderController>();
    ASSERT_NE(controller, nullptr);
    CharacterAvatar* avatar = android->GetComponent<CharacterAvatar>();
    ASSERT_NE(avatar, nullptr);
    // The boarder brains' questions reach its controller: a rifle attack holding no weapon of its
    // own fires the controller's.
    EXPECT_EQ(OnBoardCombatServices::Get().GetBoarderWeapon(avatar), controller->GetWeapon());
    ASSERT_NE(controller->GetWeapon(), nullptr);
    auto* rifle = android->GetComponent<CharacterRifleAttack>();
    ASSERT_NE(rifle, nullptr);
    rifle->m_hasDirectWeaponReference = false;
    rifle->m_weapon = nullptr;
    EXPECT_NE(rifle->DoRifleAttackFire(), nullptr);
    EXPECT_TRUE(OnBoardCombatServices::Get().CanBoarderSurviveInSpace(avatar)) << "an android lives on the hull";
    EXPECT_FALSE(OnBoardCombatServices::Get().CanBoarderSurviveInSpace(free));

    const int killedBefore = AchievementSystem::GetUserStat("BoardersKilled")->GetValue();
    avatar->GetHealthState()->InstantIncapacitate(true);
    EXPECT_EQ(boarders->GetMissionXP(), controller->GetXPGainedOnDeath());
    EXPECT_GT(boarders->GetMissionXP(), 0);
    EXPECT_EQ(ObjectiveManager::Instance()->GetCurrentXP(), controller->GetXPGainedOnDeath())
        << "the mission's total, which its debriefing reads";
    EXPECT_EQ(AchievementSystem::GetUserStat("BoardersKilled")->GetValue(), killedBefore + 1);

    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// A bomb planted at the shipped reactor's bomb site pushes it sub-critical, except when the
// campaign save the mission runs on is played on Casual.
class MissionReactorBomb : public MissionServices, public ::testing::WithParamInterface<SaveData::Difficulty> {};

TEST_P(MissionReactorBomb, SparesTheReactorOnlyOnCasual) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    SaveData* save = SaveTypeAccess::Instance()->GetCampaignData()->GetData();
    ASSERT_NE(save, nullptr);
    save->SetDifficulty(GetParam());
    const bool casual = GetParam() == SaveData::Difficulty::Casual;
    EXPECT_EQ(EnemyBoarderServices::Get().IsCasualCampaign(), casual);

    std::vector<OnBoardBombTarget*> sites;
    ship->GetGameObject().GetComponentsInChildren(sites, true);
    OnBoardBombTarget* site = nullptr;
    for (OnBoardBombTarget* s : sites)
        if (dynamic_cast<ShipSystemHealthReactor*>(s->GetSystemHealthAffected())) site = s;
    ASSERT_NE(site, nullptr);
    auto* reactor = dynamic_cast<ShipSystemHealthReactor*>(site->GetSystemHealthAffected());
    engine::GameObject* bombObject = content.Instantiate(
        *content.Load<engine::Template>("templates/boarders/AndroidBomb.json"), &ship->GetGameObject());
    bombObject->SetActive(true);
    auto* bomb = bombObject->GetComponent<AndroidBombInteractive>();
    ASSERT_NE(bomb, nullptr);
    bomb->m_detonationTime = 1.0f;
    bomb->SetTarget(site);
    runtime.Step(kFrame);
    for (int i = 0; i < 11; ++i) bomb->Tick(0.1f);
    EXPECT_EQ(reactor->GetCurrentState() == ShipSystemHealthReactor::CurrentState::SubCritical, !casual);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, MissionReactorBomb,
                         ::testing::Values(SaveData::Difficulty::Classic, SaveData::Difficulty::Casual,
                                           SaveData::Difficulty::PanicStation));

// The fire manager is linked to the mission: the nearest crew member spots an outbreak, a room
// being purged is left to the purge, and a fire-fighter with no fire near repairs a broken conduit.
TEST_F(MissionServices, TheFireManagerKnowsTheMissionsCrewPurgeAndConduits) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    ASSERT_EQ(runtime.FindObjectOfType<MissionFireLinks>()->GetLinkedManager(), fires);
    const ShipGridSquare* square = SquareInFreeRoom();
    ASSERT_NE(square, nullptr);
    CharacterAvatar* spotter = nullptr;
    fires->OnFireOutbreak.Subscribe([&](ShipGridSquare*, CharacterAvatar* who) { spotter = who; });
    ASSERT_TRUE(fires->SpawnFire(square->m_gridX, square->m_gridZ, 0));
    EXPECT_EQ(spotter, free) << "the one standing in that room";
    fires->RemoveFire(square->m_gridX, square->m_gridZ);

    // No purge runs, so no room is being purged.
    const ShipRoomArea* room = free->GetMovementController()->GetRoomArea();
    EXPECT_FALSE(fires->IsRoomBeingPurged(room));
    ShipPurgeAtmosphereSystem* purge = ship->GetPurgeSystem();
    ASSERT_NE(purge, nullptr);
    int group = -1;
    for (size_t i = 0; i < purge->GetPurgeConfigs().size(); ++i)
        if (purge->GetPurgeConfigs()[i].Contains(room)) group = static_cast<int>(i);
    ASSERT_GE(group, 0);
    // A purge runs only in flight.
    runtime.FindObjectOfType<PlayerShipMotionControl>()->m_currentShipState = CurrentShipState::NormalFlight;
    {
        purge->PurgeRooms(group);
        for (int frame = 0; frame < 30 * 30 && purge->GetState() != ShipPurgeAtmosphereSystem::PurgeState::Purging;
             ++frame)
            runtime.Step(kFrame);
        EXPECT_TRUE(fires->IsRoomBeingPurged(room));
        purge->CancelPurge();
    }
}

// With no fire left after spraying, the fire-fighter is sent to repair the nearest broken conduit.
TEST_F(MissionServices, AFireFighterWithNoFireNearRepairsTheNearestBrokenConduit) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    PowerConduitInteractive* conduit = WiredConduit();
    ASSERT_NE(conduit, nullptr);
    conduit->ForceDestroy();
    runtime.Step(kFrame);

    auto order = std::make_shared<CharacterInstructionExtinguishFire>(free, false, fires);
    free->GetInstructionRunner()->QueueAction(order, true);
    order->m_hasExtinguishedThisTime = true;
    EXPECT_TRUE(order->GetTarget()) << "no fire near: the conduit comes first";
    auto* repair =
        dynamic_cast<CharacterInstructionInteractWithItem*>(free->GetInstructionRunner()->GetCurrentInstruction());
    ASSERT_NE(repair, nullptr);
    EXPECT_EQ(conduit->GetRepairable()->GetNumCurrentContracts(), 1);
    // A conduit already being repaired is not offered to another.
    auto second = std::make_shared<CharacterInstructionExtinguishFire>(free, false, fires);
    EXPECT_FALSE(fires->OfferRepairDetour(free, 1000.0f, second.get()));
    // Nor one farther than the fires.
    free->GetInstructionRunner()->CancelAll();
    runtime.Step(kFrame);
    ASSERT_EQ(conduit->GetRepairable()->GetNumCurrentContracts(), 0);
    free->GetInstructionRunner()->QueueAction(second, true);
    EXPECT_FALSE(fires->OfferRepairDetour(free, 0.01f, second.get()));
    EXPECT_TRUE(fires->OfferRepairDetour(free, 1000.0f, second.get()));
}

// The stations and crew speech know the mission's crew: a station's line is said by its crew member.
TEST_F(MissionServices, TheStationsAndCrewSpeechKnowTheMissionsCrew) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    const auto& crew = ContextControl::Instance()->GetCrewSpawner()->GetSpawnedCrew();
    ASSERT_NE(runtime.FindObjectOfType<MissionSpeechCrew>(), nullptr);
    StationCrewServices& stations = StationCrewServices::Find();
    EXPECT_EQ(stations.GetSpawnedCrew().size(), crew.size());
    // The line names the skill that is ready.
    stations.Say(free, StationSpeechLine::SkillReady, {ProcessedString::Make(u"Evasive")});
    bool spoke = false;
    for (int frame = 0; frame < 30 * 3 && !spoke; ++frame) {
        runtime.Step(kFrame);
        spoke = SpeechPrioritiser::Instance()->GetCurrentSpeechFor(free->GetCrewMemberData()) != nullptr;
    }
    EXPECT_TRUE(spoke);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The shipped surprise pod, brought aboard, lets both its phasmids out on the ship's deck.
TEST_F(MissionServices, TheShippedSurprisePodLetsItsPhasmidsOutAboard) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    const ShipGridSquare* square = SquareInFreeRoom();
    ASSERT_NE(square, nullptr);
    engine::GameObject* podObject =
        content.Instantiate(*content.Load<engine::Template>("templates/tractorbeam/SurprisePod.json"), nullptr,
                            ship->GetGameObject().GetScene());
    ASSERT_NE(podObject, nullptr);
    podObject->GetTransform().SetPosition(ship->GetTransform().TransformPoint(square->m_shipLocalCentrePosition));
    podObject->SetActive(true);
    auto* pod = podObject->GetComponent<TractorBeamEscapePodSurprise>();
    ASSERT_NE(pod, nullptr);
    runtime.Step(kFrame);
    const size_t before = Count<EnemyBoarderController>();
    podObject->GetComponent<TractorBeamGrabbableObject>()->OnTractorBeamRelease.Invoke(true);
    for (int frame = 0; frame < 30 * 31 && !pod->HasReleased(); ++frame) runtime.Step(kFrame);
    ASSERT_TRUE(pod->HasReleased());
    runtime.Step(kFrame);
    EXPECT_EQ(Count<EnemyBoarderController>(), before + 2);
    auto* last = dynamic_cast<CharacterAvatar*>(pod->GetPassengerInstance());
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->GetTransform().IsChildOf(&ship->GetTransform()));
    EXPECT_EQ(last->GetMovementController()->GetNavMeshArea(), ship->GetDefaultNavMeshArea());
}

// Embarking stages the mission: controls blocked, the interface hidden and the cargo-bay security
// camera on and locked (the mission hosts the cameras, so the view blocks controls too); every
// request is withdrawn again afterwards.
TEST_F(MissionServices, EmbarkingStagesTheHubAndTheCargoBayCamera) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    ContextControl* hub = ContextControl::Instance();
    ShipCCTVCameras* cameras = ship->GetCCTV();
    ASSERT_NE(cameras, nullptr);
    ASSERT_GT(cameras->m_cctvCameras.size(), static_cast<size_t>(ShipCCTVCameras::c_cargoBayCamera));
    ASSERT_EQ(runtime.FindObjectOfType<MissionCCTVHost>()->GetHosted(), cameras);
    CharacterEmbarkServices::Get().SetEmbarkStaging(true);
    // One block from the staging, one from the camera view it turned on.
    EXPECT_EQ(hub->GetGameControlBlockRequests(), 2);
    EXPECT_EQ(hub->GetHideUIRequests(), 1);
    EXPECT_TRUE(cameras->IsLocked());
    EXPECT_EQ(cameras->GetState(), ShipCCTVCameras::State::ManuallyActivated);
    EXPECT_EQ(cameras->GetCurrentCamera(), ShipCCTVCameras::c_cargoBayCamera);
    CharacterEmbarkServices::Get().SetEmbarkStaging(false);
    EXPECT_EQ(hub->GetGameControlBlockRequests(), 0);
    EXPECT_EQ(hub->GetHideUIRequests(), 0);
    EXPECT_FALSE(cameras->IsLocked());
    EXPECT_EQ(cameras->GetState(), ShipCCTVCameras::State::Inactive);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// A pod's passenger is spawned by the mission's crew spawner, not as crew, seated in the pod's
// seat at its node; released inside the ship it walks the ship and leaves the seat.
TEST_F(MissionServices, AnEscapePodsPassengerIsSpawnedSeatedAndBroughtAboard) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    const auto& seats = ship->GetShipStations()->GetEscapePodStations();
    ASSERT_FALSE(seats.empty());
    Station* seat = seats.front().Get();
    CrewSpawner* spawner = ContextControl::Instance()->GetCrewSpawner();
    const size_t crewBefore = spawner->GetSpawnedCrew().size();

    engine::GameObject* podObject = runtime.CreateGameObject("Pod", ship->GetGameObject().GetScene());
    engine::GameObject* node = runtime.CreateGameObject("PodSeat", ship->GetGameObject().GetScene());
    node->GetTransform().SetParent(&podObject->GetTransform(), false);
    auto* grabbable = podObject->AddComponent<TractorBeamGrabbableObject>();
    auto* pod = podObject->AddComponent<TractorBeamEscapePodDynamic>();
    pod->m_alignmentNode = &node->GetTransform();
    pod->m_grabbableObject = grabbable;
    pod->m_startingStation = seat;
    runtime.Step(kFrame);

    auto* passenger = dynamic_cast<CharacterAvatar*>(pod->GetPassengerInstance());
    ASSERT_NE(passenger, nullptr);
    EXPECT_EQ(spawner->GetSpawnedCrew().size(), crewBefore) << "a passenger is no crew member";
    ASSERT_EQ(spawner->GetSpawnedPassengers().size(), 1u);
    EXPECT_EQ(spawner->GetSpawnedPassengers().front().Get(), passenger);
    EXPECT_NE(passenger->GetGameObject().GetComponent<PassengerDefaultBehaviour>(), nullptr);
    EXPECT_NE(passenger->GetCrewMemberData(), nullptr);
    EXPECT_EQ(passenger->GetCurrentStation(), seat);
    EXPECT_EQ(TractorBeamServices::Get().IsLegendaryOrUltraRare(passenger),
              passenger->GetCrewMemberData()->GetRarity() >= CrewMemberData::Rarity::UltraRare);

    grabbable->OnTractorBeamRelease.Invoke(true);
    Seconds(3.0f);
    EXPECT_NE(passenger->GetCurrentStation(), seat) << "left the pod's seat";
    EXPECT_EQ(passenger->GetMovementController()->GetNavMeshArea(), ship->GetDefaultNavMeshArea());
    EXPECT_EQ(pod->GetRescuesRegistered(), 1);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// A surprise pod opened aboard lets its boarder out where its node stands in the ship, held back
// for its first seconds; the ship's EMP device then knocks out everyone fighting on board.
TEST_F(MissionServices, ASurprisePodsBoarderComesAboardAndTheEMPKnocksOutTheCombatants) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    const ShipGridSquare* square = SquareInFreeRoom();
    ASSERT_NE(square, nullptr);
    engine::GameObject* podObject = runtime.CreateGameObject("SurprisePod", ship->GetGameObject().GetScene());
    engine::GameObject* node = runtime.CreateGameObject("BoarderNode", ship->GetGameObject().GetScene());
    node->GetTransform().SetPosition(ship->GetTransform().TransformPoint(square->m_shipLocalCentrePosition));
    node->GetTransform().SetParent(&ship->GetTransform(), true);  // the pod's node flies with the ship
    auto* grabbable = podObject->AddComponent<TractorBeamGrabbableObject>();
    auto* pod = podObject->AddComponent<TractorBeamEscapePodSurprise>();
    pod->m_boarderTemplates = {content.Load<engine::Template>("templates/boarders/AndroidBoarder.json")};
    pod->m_alignmentNode = {&node->GetTransform()};
    pod->m_grabbableObject = grabbable;
    pod->m_minDelay = pod->m_maxDelay = 0.1f;
    runtime.Step(kFrame);
    grabbable->OnTractorBeamRelease.Invoke(true);
    Seconds(0.5f);
    ASSERT_TRUE(pod->HasReleased());
    auto* boarder = dynamic_cast<CharacterAvatar*>(pod->GetPassengerInstance());
    ASSERT_NE(boarder, nullptr);
    EXPECT_TRUE(boarder->GetTransform().IsChildOf(&ship->GetTransform()));
    EXPECT_LT(engine::Vector3::Distance(boarder->GetMovementController()->GetShipLocalPosition(),
                                        square->m_shipLocalCentrePosition),
              1.0f);
    EXPECT_EQ(boarder->GetMovementController()->GetNavMeshArea(), ship->GetDefaultNavMeshArea());
    EXPECT_TRUE(boarder->GetMovementController()->IsOnBoardShip());

    std::vector<EMPController*> emps;
    ship->GetGameObject().GetComponentsInChildren(emps, true);
    ASSERT_FALSE(emps.empty());
    emps.front()->ActivateEMP();
    for (int frame = 0; frame < 30 * 30 && emps.front()->CanCancel(); ++frame) runtime.Step(kFrame);
    runtime.Step(kFrame);
    OnBoardTarget* boarderTarget = boarder->GetGameObject().GetComponent<OnBoardTarget>();
    ASSERT_NE(boarderTarget, nullptr);
    EXPECT_TRUE(boarderTarget->IsHitByEMP());
    EXPECT_TRUE(free->GetGameObject().GetComponent<OnBoardTarget>()->IsHitByEMP());
}

}  // namespace
