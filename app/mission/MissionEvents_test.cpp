// Events aboard the running default test mission, as the executable plays it headless: a fire put
// out by a crew member ordered to it by taps, a cargo-bay breach that drains the rooms behind it
// and refills them once the door shuts, a destroyed system repaired by an ordered crew member.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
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
#include "engine/render/Camera.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/fire/CharacterInstructionExtinguishFire.h"
#include "game/crew/equipment/CharacterItemCarrier.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/fire/FireExtinguisher.h"
#include "game/crew/fire/FireInteractive.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"
#include "game/crew/fire/OnBoardFireManager.h"
#include "game/crew/fire/OnBoardFirePiece.h"
#include "game/frame/achievements/AchievementSystem.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/frame/persistence/CrewmemberStatistics.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/interaction/InteractiveItemUISelectable.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/frontend/camera/ShipCameraController.h"
#include "engine/platform/Screen.h"
#include "game/ship/interaction/RepairableInteractiveItem.h"
#include "game/ship/systems/ShipEnvironmentalControlSystem.h"
#include "game/ship/doors/ShipExternalDoor.h"
#include "game/ship/doors/ShipOpenableDoor.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/rooms/ShipRoomAtmosphere.h"
#include "game/ship/rooms/ShipRoomLookup.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

class MissionEvents : public HeadlessMissionFixture {
protected:
    MissionEvents() : HeadlessMissionFixture("veltranix-mission-events") {}

    // Selects the crew member by a tap on it.
    void TapCrew(CharacterAvatar* avatar) {
        Tap(avatar->GetGameObject().GetTransform().GetPosition());
        ASSERT_TRUE(ContextControl::Instance()->IsSelectedCrewCharacter(avatar));
    }
    // A tap on the screen where the item's touch target is drawn.
    void TapItem(InteractiveItem& item) {
        InteractiveItemUISelectable* target = item.GetSelectable();
        ASSERT_NE(target, nullptr) << item.GetGameObject().GetName() << " has a touch target";
        Tap(target->GetGameObject().GetTransform().GetPosition());
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const engine::LogLine& line : log.GetLines())
            if (line.level == engine::LogLevel::Error) errors.push_back(line.message);
        return errors;
    }
};

// A fire started in the medical bay: the crew member there, handed an extinguisher, is tapped and
// then the fire is tapped; it walks there and puts it out, and the fire is counted once.
TEST_F(MissionEvents, ACrewMemberOrderedByTapsPutsOutAFireStartedInItsRoom) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    OnBoardFireManager* fires = OnBoardFireManager::FromShip(ship);
    ASSERT_NE(fires, nullptr);
    engine::GameObject* gear =
        content.Instantiate(*content.Load<engine::Template>("templates/gear/FireExtinguisher.json"),
                            &ship->GetLooseItemsTransform()->GetGameObject());
    gear->SetActive(true);
    FireExtinguisher* extinguisher = gear->GetComponent<FireExtinguisher>();
    extinguisher->m_carryable->PickUp(*free->GetItemCarrier());
    runtime.Step(kFrame);
    ASSERT_EQ(FireExtinguisher::GetCarried(*free), extinguisher);

    // A square of its room, out of the extinguisher's reach.
    OnBoardCombatShipTacticalGrid* grid = fires->m_onBoardGrid.Get();
    const engine::Vector3 local = free->GetMovementController()->GetShipLocalPosition();
    const ShipGridSquare* here = grid->GetGridSquare(local);
    ASSERT_NE(here, nullptr);
    const ShipGridSquare* square = nullptr;
    for (const ShipGridSquare& s : grid->m_grid) {
        const float d = engine::Vector3::Distance(s.m_shipLocalCentrePosition, local);
        if (!square && s.m_accessible && s.IsFireAccessible() && !s.m_relatedDoor &&
            s.m_relatedRoom.Get() == here->m_relatedRoom.Get() && d >= 2.5f && d <= 5.0f)
            square = &s;
    }
    ASSERT_NE(square, nullptr);

    int outbreaks = 0;
    fires->OnFireOutbreak.Subscribe([&](ShipGridSquare*, CharacterAvatar*) { ++outbreaks; });
    const int countedBefore = AchievementSystem::GetUserStat(OnBoardFireManager::c_statFiresExtinguished)->GetValue();
    ASSERT_TRUE(fires->SpawnFire(square->m_gridX, square->m_gridZ, 0));
    Seconds(1.0f);
    OnBoardFirePiece* piece = fires->GetFireAt(square->m_gridX, square->m_gridZ);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(fires->GetNumFiresCurrently(), 1);

    ASSERT_NO_FATAL_FAILURE(TapCrew(free));
    // The fire's touch target, half a metre above the floor.
    Tap(piece->GetGameObject().GetTransform().GetPosition() + engine::Vector3{0, 0.5f, 0});
    auto fromFire = [&] {
        return engine::Vector3::Distance(free->GetMovementController()->GetShipLocalPosition(),
                                         square->m_shipLocalCentrePosition);
    };
    float closest = fromFire();
    for (int frame = 0; frame < 30 * 20 && fires->GetNumFiresCurrently() > 0; ++frame) {
        runtime.Step(kFrame);
        closest = std::min(closest, fromFire());
    }
    EXPECT_EQ(fires->GetNumFiresCurrently(), 0);
    EXPECT_LT(closest, CharacterInstructionExtinguishFire::c_reachFactor * extinguisher->GetRange() + 0.1f)
        << "walked up to it";
    // Whatever is left of the put-out fire clears; nothing counts twice meanwhile.
    Seconds(3.0f);
    EXPECT_EQ(outbreaks, 1);
    EXPECT_EQ(AchievementSystem::GetUserStat(OnBoardFireManager::c_statFiresExtinguished)->GetValue(),
              countedBefore + 1);
    EXPECT_EQ(free->GetCrewMemberData()->GetStats().GetFiresExtinguished().Get(), 1);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The cargo-bay door opened with the doors to its neighbours held open: the air leaks out of the
// cargo bay and of the rooms behind the open doors; once the door shuts, the air comes back.
TEST_F(MissionEvents, ACargoBayBreachDrainsTheRoomsAlongTheLeakAndTheAirRefillsOnceItCloses) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    ShipExternalDoor* door = ship->GetCargoBayDoor();
    ASSERT_NE(door, nullptr);
    ShipRoomArea* cargo = door->GetRoom();
    ASSERT_NE(cargo, nullptr);
    std::vector<ShipOpenableDoor*> held;
    std::vector<ShipRoomArea*> walk = {cargo};
    for (const auto& connection : cargo->GetConnectedRooms()) {
        for (const auto& d : connection.GetAllDoors()) {
            d->RequestOpen();
            held.push_back(d.Get());
        }
        if (!connection.GetAllDoors().empty()) walk.push_back(connection.GetConnectedToRoom());
    }
    ASSERT_GE(walk.size(), 2u) << "the cargo bay opens onto a room";
    Seconds(0.5f);
    std::vector<ShipRoomAtmosphere*> all;
    for (const auto& room : ship->GetShipRoomLookup()->GetAllRooms())
        if (room && room->GetAtmosphere()) all.push_back(room->GetAtmosphere());
    for (ShipRoomAtmosphere* air : all) ASSERT_FLOAT_EQ(air->GetRoomOxygenNormalised(), 1.0f);

    door->RequestOpen();
    Seconds(0.5f);
    ASSERT_TRUE(door->IsOpenWithBreach());
    ASSERT_FALSE(ship->GetEnvironmentControls()->IsOxygenSystemDown());
    std::map<ShipRoomArea*, float> before;
    for (ShipRoomArea* room : walk) {
        EXPECT_TRUE(room->GetAtmosphere()->IsBreached()) << room->GetGameObject().GetName();
        EXPECT_LT(room->GetAtmosphere()->GetRoomOxygenNormalised(), 1.0f) << room->GetGameObject().GetName();
        before[room] = room->GetAtmosphere()->GetCurrentRoomVolume();
    }
    Seconds(0.5f);
    // The cargo bay is topped up from the rooms behind it while they have air (the overflow passes
    // on); those lose the breach's rate, each of them.
    const float lost = door->GetDrainRate() * 0.5f;
    for (size_t i = 1; i < walk.size(); ++i)
        EXPECT_NEAR(before[walk[i]] - walk[i]->GetAtmosphere()->GetCurrentRoomVolume(), lost, 0.05f * lost)
            << walk[i]->GetGameObject().GetName();
    for (ShipRoomAtmosphere* air : all) {
        if (!air->IsBreached()) {
            EXPECT_FLOAT_EQ(air->GetRoomOxygenNormalised(), 1.0f)
                << air->GetGameObject().GetName() << " is off the leak";
        }
    }

    door->EndOpenRequest();
    for (ShipOpenableDoor* d : held) d->RequestOpenFinished();
    runtime.StepFrames(2, kFrame);
    EXPECT_FALSE(door->IsOpen());
    EXPECT_FALSE(ship->GetEnvironmentControls()->IsBreached());
    std::map<ShipRoomArea*, float> low;
    for (ShipRoomArea* room : walk) {
        EXPECT_FALSE(room->GetAtmosphere()->IsBreached());
        low[room] = room->GetAtmosphere()->GetCurrentRoomVolume();
    }
    runtime.Step(kFrame);
    for (size_t i = 1; i < walk.size(); ++i)
        EXPECT_GT(walk[i]->GetAtmosphere()->GetCurrentRoomVolume(), low[walk[i]]) << walk[i]->GetGameObject().GetName();
    // The whole ship refills in 5 s.
    Seconds(6.0f);
    for (ShipRoomAtmosphere* air : all)
        EXPECT_FLOAT_EQ(air->GetRoomOxygenNormalised(), 1.0f) << air->GetGameObject().GetName();
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// A repair point's system destroyed: the crew member without a station is tapped, then the point;
// it walks there, works through the repair and the system is whole again. The
// oxygen system's point is in the medical bay beside it, the shield generator's in engineering.
class MissionRepair : public MissionEvents, public ::testing::WithParamInterface<const char*> {};

TEST_P(MissionRepair, ADestroyedSystemIsRepairedByTheCrewMemberOrderedToIt) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    std::vector<RepairableInteractiveItem*> items;
    runtime.FindObjectsOfType(items);
    RepairableInteractiveItem* point = nullptr;
    for (RepairableInteractiveItem* item : items)
        if (item->GetGameObject().GetName() == GetParam()) point = item;
    ASSERT_NE(point, nullptr);
    ShipSystemHealth* system = point->m_healthSystem.Get();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(point->GetInteraction(free), nullptr) << "nothing to repair yet";
    const bool oxygen = system == ship->GetOxygenSystem();

    system->ForceDestroy();
    runtime.Step(kFrame);
    ASSERT_TRUE(system->IsDestroyed());
    if (oxygen) {
        EXPECT_TRUE(ship->GetEnvironmentControls()->IsOxygenSystemDown());
    }
    // The member starts in the medical bay on the oxygen point, where it would take the tap itself:
    // it stands aside, across the bay, first.
    if (engine::Vector3::Distance(free->GetGameObject().GetTransform().GetPosition(),
                                  point->GetGameObject().GetTransform().GetPosition()) < 1.5f) {
        free->GetMovementController()->WarpToPosition(engine::Vector3{6.0f, 0.0f, 6.5f},
                                                      free->GetGameObject().GetTransform().GetRotation());
        runtime.Step(kFrame);
    }
    ASSERT_NO_FATAL_FAILURE(TapCrew(free));
    ASSERT_NO_FATAL_FAILURE(TapItem(*point));
    ASSERT_EQ(point->GetNumCurrentContracts(), 1) << "the tap sent it to the point";
    int repairFrames = 0;
    for (int frame = 0; frame < 30 * 40 && system->IsDestroyed(); ++frame) {
        runtime.Step(kFrame);
        if (point->GetContractProgress() > 0.0f) ++repairFrames;
    }
    EXPECT_FALSE(system->IsDestroyed());
    EXPECT_FLOAT_EQ(system->m_currentHealth, system->m_maxHealth);
    if (oxygen) {
        EXPECT_FALSE(ship->GetEnvironmentControls()->IsOxygenSystemDown());
    }
    EXPECT_GT(repairFrames, 30) << "worked on it for a while rather than at once";
    EXPECT_LT(engine::Vector3::Distance(free->GetGameObject().GetTransform().GetPosition(),
                                        point->GetGameObject().GetTransform().GetPosition()),
              1.0f)
        << "repaired where the point stands";
    Seconds(1.0f);
    EXPECT_EQ(point->GetInteraction(free), nullptr) << "nothing left to repair";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// With the crew member selected, Z shows the ship from outside: a tap where a square of the deck
// lies on the screen orders nothing (the drag would turn the camera). Back inside, the same
// square takes the tap and the member walks there.
TEST_F(MissionEvents, InTheOutsideViewATapWhereTheDeckLiesGivesNoOrder) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    auto* view = runtime.FindObjectOfType<ShipCameraController>();
    ASSERT_NE(view, nullptr);
    ASSERT_NO_FATAL_FAILURE(TapCrew(free));
    const engine::Vector3 deck = ship->GetTransform().TransformPoint(engine::Vector3{6.0f, 0.0f, 6.5f});
    const engine::Vector3 start = free->GetGameObject().GetTransform().GetPosition();
    auto pressZ = [&] {
        script.Key(engine::KeyCode::Z, true).Wait(1).Key(engine::KeyCode::Z, false).Wait(1);
        while (!script.IsFinished()) runtime.Step(kFrame);
    };

    pressZ();
    ASSERT_TRUE(view->IsExterior());
    const engine::Vector3 screen = ContextControl::Instance()->GetMainCamera()->WorldToScreenPoint(deck);
    ASSERT_TRUE(screen.x > 0 && screen.y > 0 && screen.x < engine::Screen::GetWidth() &&
                screen.y < engine::Screen::GetHeight())
        << "the deck square lies on the screen of the outside view";
    Tap(deck);
    Seconds(0.5f);
    EXPECT_TRUE(free->GetInstructionRunner()->IsIdle()) << "no walk order from outside";
    EXPECT_LT(engine::Vector3::Distance(free->GetGameObject().GetTransform().GetPosition(), start), 0.1f);
    EXPECT_TRUE(ContextControl::Instance()->IsSelectedCrewCharacter(free));

    pressZ();
    ASSERT_TRUE(view->IsInterior());
    Tap(deck);
    EXPECT_TRUE(Until(
        [&] { return engine::Vector3::Distance(free->GetGameObject().GetTransform().GetPosition(), deck) < 1.0f; },
        6.0f))
        << "inside, the same square takes the walk order";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

INSTANTIATE_TEST_SUITE_P(Points, MissionRepair, ::testing::Values("OxygenRepair", "ShieldGeneratorRepair"));

}  // namespace
