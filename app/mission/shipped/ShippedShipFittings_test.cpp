// The shipped player ship's smaller fittings in the running mission: the power conduits break,
// burn and are repaired; the security cameras show the rooms and cycle through them; passengers
// find the passenger seats.
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <set>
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
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "game/combat/damage/DamageableCollider.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"
#include "game/crew/fire/OnBoardFireManager.h"
#include "game/frame/core/DamageInformation.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/ship/reactor/PowerConduitInteractive.h"
#include "game/ship/interaction/RepairableInteractiveItem.h"
#include "game/ship/comms/ShipCCTVCameras.h"
#include "game/ship/systems/ShipInteriorServices.h"
#include "game/ship/interaction/InteractionPosition.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/rooms/ShipRoomLookup.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/stations/Station.h"
#include "game/ship/tractorbeam/TractorBeamEscapePod.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

namespace {

class ShippedShipFittings : public HeadlessMissionFixture {
protected:
    ShippedShipFittings() : HeadlessMissionFixture("veltranix-ship-fittings") {}

    ShipRoomArea* RoomAt(const engine::Vector3& world) const {
        return ship->GetShipRoomLookup()->GetRoomContainingPosition(world);
    }
    const OnBoardCombatShipTacticalGrid* Grid() const {
        const OnBoardFireManager* fires = OnBoardFireManager::FromShip(ship);
        return fires ? fires->m_onBoardGrid.Get() : nullptr;
    }
};

// Every conduit has its own health, a repair point standing in a room, and a square of that room
// to set on fire; destroyed, each sets its own square burning a few seconds later.
TEST_F(ShippedShipFittings, EveryConduitIsWiredAndDestroyedSetsItsOwnSquareOnFire) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    const auto& conduits = ship->GetAllPowerConduits();
    ASSERT_EQ(conduits.size(), 4u);
    const OnBoardCombatShipTacticalGrid* grid = Grid();
    ASSERT_NE(grid, nullptr);
    std::set<const ShipSystemHealth*> healths;
    std::set<const ShipRoomArea*> rooms;
    for (const auto& handle : conduits) {
        PowerConduitInteractive* conduit = handle.Get();
        ASSERT_NE(conduit, nullptr);
        const std::string name = conduit->GetGameObject().GetName();
        ShipSystemHealth* health = conduit->m_systemHealth.Get();
        ASSERT_NE(health, nullptr) << name;
        EXPECT_TRUE(healths.insert(health).second) << name << " shares its health";
        RepairableInteractiveItem* repair = conduit->GetRepairable();
        ASSERT_NE(repair, nullptr) << name;
        EXPECT_EQ(repair->m_healthSystem.Get(), health) << name;
        ASSERT_NE(repair->GetInteractionStartPosition(), nullptr) << name;
        ShipRoomArea* room = RoomAt(repair->GetInteractionStartPosition()->GetPosition());
        ASSERT_NE(room, nullptr) << name << ": its repair point stands in no room";
        rooms.insert(room);
        const ShipGridSquare* square = grid->GetGridSquare(conduit->m_fireX, conduit->m_fireZ);
        ASSERT_NE(square, nullptr) << name;
        EXPECT_TRUE(square->m_accessible && square->IsFireAccessible()) << name << ": its fire square cannot burn";
        EXPECT_EQ(square->m_relatedRoom.Get(), room) << name << ": its fire square is in another room";
        EXPECT_EQ(repair->GetInteraction(free), nullptr) << name << ": nothing to repair yet";
    }
    EXPECT_GE(rooms.size(), 3u) << "the conduits run through the ship, not one room";

    for (const auto& handle : conduits) handle->ForceDestroy();
    runtime.Step(kFrame);
    for (const auto& handle : conduits) {
        EXPECT_TRUE(handle->IsDestroyed());
        ASSERT_NE(handle->m_particleSystem.Get(), nullptr);
        EXPECT_GT(handle->m_particleSystem->GetParticleCount(), 0u) << "a destroyed conduit sparks";
        EXPECT_NE(handle->GetRepairable()->GetInteraction(free), nullptr) << "a destroyed conduit is repairable";
    }
    Seconds(6.0f);
    for (const auto& handle : conduits)
        EXPECT_TRUE(ShipInteriorServices::Get().IsFireSquareBurning(ship, handle->m_fireX, handle->m_fireZ))
            << handle->GetGameObject().GetName();
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The conduit in the medical bay is shot until it breaks for good (a hit may spare it half
// broken); the crew member there is tapped, then the conduit's repair point; it walks there and
// repairs it, and the conduit shows whole again and is briefly protected.
TEST_F(ShippedShipFittings, AConduitShotToDestroyedIsRepairedByTheCrewMemberOrderedToIt) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    PowerConduitInteractive* conduit = nullptr;
    for (const auto& handle : ship->GetAllPowerConduits())
        if (handle && RoomAt(handle->GetRepairable()->GetInteractionStartPosition()->GetPosition()) ==
                          free->GetMovementController()->GetRoomArea())
            conduit = handle.Get();
    ASSERT_NE(conduit, nullptr) << "no conduit in the free crew member's room";
    auto* receiver = conduit->m_damageableObject.Get()->GetComponent<DamageableCollider>();
    ASSERT_NE(receiver, nullptr);
    ShipSystemHealth* health = conduit->m_systemHealth.Get();
    DamageInformation shot;
    shot.m_damageSource = DamageSource::InternalWeapon;
    for (int hit = 0; hit < 60 && !conduit->IsDestroyed(); ++hit) {
        receiver->DoPassThroughDamage(shot, health->m_maxHealth);
        runtime.Step(kFrame);
    }
    ASSERT_TRUE(conduit->IsDestroyed());
    EXPECT_TRUE(conduit->m_damagedHierarchy->GetActiveSelf());
    EXPECT_FALSE(conduit->m_repairedHierarchy->GetActiveSelf());

    Tap(free->GetGameObject().GetTransform().GetPosition());
    ASSERT_TRUE(ContextControl::Instance()->IsSelectedCrewCharacter(free));
    RepairableInteractiveItem* point = conduit->GetRepairable();
    // The repair points carry no touch target yet, so the tap goes in at the target's click.
    point->OnSelectableClick();
    int repairFrames = 0;
    for (int frame = 0; frame < 30 * 40 && conduit->IsDestroyed(); ++frame) {
        runtime.Step(kFrame);
        if (point->GetContractProgress() > 0.0f) ++repairFrames;
    }
    EXPECT_FALSE(conduit->IsDestroyed());
    EXPECT_FLOAT_EQ(health->m_currentHealth, health->m_maxHealth);
    EXPECT_GT(repairFrames, 30) << "worked on it for a while rather than at once";
    EXPECT_LT(engine::Vector3::Distance(free->GetGameObject().GetTransform().GetPosition(),
                                        point->GetInteractionStartPosition()->GetPosition()),
              1.0f)
        << "repaired where the point stands";
    EXPECT_TRUE(conduit->m_repairedHierarchy->GetActiveSelf());
    EXPECT_FALSE(conduit->m_damagedHierarchy->GetActiveSelf());
    EXPECT_TRUE(conduit->IsInvulnerable());
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// One camera per room, the cargo bay's at the index the embark staging shows; each is a view that
// only shows while it is the current camera, and the screen saver starts after the idle delay and
// moves on to the next camera after its time.
TEST_F(ShippedShipFittings, TheSecurityCamerasShowEveryRoomAndCycleThroughThem) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    ShipCCTVCameras* cctv = ship->GetCCTV();
    ASSERT_NE(cctv, nullptr);
    const auto& cameras = cctv->m_cctvCameras;
    const auto& allRooms = ship->GetShipRoomLookup()->m_allRooms;
    ASSERT_EQ(cameras.size(), allRooms.size());
    std::set<const ShipRoomArea*> seen;
    for (const auto& camera : cameras) {
        ASSERT_TRUE(camera);
        EXPECT_FALSE(camera->GetActiveSelf()) << camera->GetName() << " shows before the view is on";
        EXPECT_NE(camera->GetComponent<engine::Camera>(), nullptr) << camera->GetName();
        const ShipRoomArea* room = RoomAt(camera->GetTransform().GetPosition());
        ASSERT_NE(room, nullptr) << camera->GetName() << " hangs in no room";
        seen.insert(room);
    }
    EXPECT_EQ(seen.size(), allRooms.size()) << "a room without its camera";
    EXPECT_EQ(RoomAt(cameras[ShipCCTVCameras::c_cargoBayCamera]->GetTransform().GetPosition()),
              ship->GetShipRoomLookup()->GetCargoBay());

    auto shown = [&] {
        int current = -1, count = 0;
        for (size_t i = 0; i < cameras.size(); ++i)
            if (cameras[i]->GetActiveSelf()) current = static_cast<int>(i), ++count;
        return count == 1 ? current : -count - 1;
    };
    // Left alone, the screen saver comes on after the idle delay and blocks the controls.
    const int blocksBefore = ContextControl::Instance()->GetGameControlBlockRequests();
    Seconds(cctv->m_inactiveDelay + 1.0f);
    ASSERT_EQ(cctv->GetState(), ShipCCTVCameras::State::ActiveIdle);
    EXPECT_EQ(ContextControl::Instance()->GetGameControlBlockRequests(), blocksBefore + 1);
    const int first = shown();
    ASSERT_GE(first, 0);
    std::vector<engine::Camera*> drawing;
    engine::Camera::GetAllCameras(drawing);
    // Only the interface (the station panels) and the popups are drawn over it.
    std::erase_if(drawing, [](const engine::Camera* c) {
        return c->GetGameObject().GetName() == "InterfaceCamera" || c->GetGameObject().GetName() == "PopupCamera";
    });
    ASSERT_FALSE(drawing.empty());
    // Over the mission's view; only the interface camera (the tag markers) and the popups' camera
    // draw after it.
    const auto view = std::find(drawing.begin(), drawing.end(), cameras[first]->GetComponent<engine::Camera>());
    const auto mission = std::find(drawing.begin(), drawing.end(), ContextControl::Instance()->GetMainCamera());
    ASSERT_NE(view, drawing.end());
    EXPECT_GT(view - mission, 0) << "drawn over the mission's view";
    for (auto after = view + 1; after != drawing.end(); ++after)
        if ((*after)->GetGameObject().GetName() != "PopupCamera") {
            EXPECT_EQ(*after, ContextControl::Instance()->GetInterfaceCamera());
        }
    Seconds(cctv->m_nextCamDelay + 0.1f);
    EXPECT_EQ(shown(), (first + 1) % static_cast<int>(cameras.size()));
    // Stepping through by hand wraps round every camera.
    std::set<int> visited;
    for (size_t i = 0; i < cameras.size(); ++i) {
        cctv->NextCamera();
        visited.insert(shown());
    }
    EXPECT_EQ(visited.size(), cameras.size());
    cctv->SetManuallyEnabled(false, 0);
    EXPECT_EQ(shown(), -1) << "no camera shows once the view is off";
    EXPECT_EQ(ContextControl::Instance()->GetGameControlBlockRequests(), blocksBefore);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// With the seats shown, a passenger brought aboard in a pod leaves it, walks to the first free
// passenger seat and sits there; the seats stand in a room.
TEST_F(ShippedShipFittings, APassengerBroughtAboardFindsAFreeSeatAndSits) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    ShipStations* stations = ship->GetShipStations();
    const auto& seats = stations->GetPassengerSeatStations();
    ASSERT_GE(seats.size(), 2u);
    for (const auto& seat : seats) {
        ASSERT_TRUE(seat);
        EXPECT_EQ(seat->GetStationType(), ShipStations::StationType::PassengerSeat);
        EXPECT_FALSE(seat->GetGameObject().IsActiveInHierarchy()) << "hidden until a mission carries passengers";
        EXPECT_NE(RoomAt(seat->GetInteractionStartPosition()->GetPosition()), nullptr);
    }
    stations->SetPassengerSeatEnabled(true);
    // Someone already sits in the first seat.
    Station* taken = seats.front().Get();
    ASSERT_NE(taken->GetInteraction(free), nullptr);

    Station* podSeat = stations->GetEscapePodStations().front().Get();
    engine::GameObject* podObject = runtime.CreateGameObject("Pod", ship->GetGameObject().GetScene());
    engine::GameObject* node = runtime.CreateGameObject("PodSeat", ship->GetGameObject().GetScene());
    node->GetTransform().SetParent(&podObject->GetTransform(), false);
    auto* grabbable = podObject->AddComponent<TractorBeamGrabbableObject>();
    auto* pod = podObject->AddComponent<TractorBeamEscapePodDynamic>();
    pod->m_alignmentNode = &node->GetTransform();
    pod->m_grabbableObject = grabbable;
    pod->m_startingStation = podSeat;
    runtime.Step(kFrame);
    auto* passenger = dynamic_cast<CharacterAvatar*>(pod->GetPassengerInstance());
    ASSERT_NE(passenger, nullptr);
    ASSERT_EQ(passenger->GetCurrentStation(), podSeat);
    // The free crew member takes the first seat before the passenger is let out.
    const InteractiveItem::ContractPtr held = taken->CreateContract(free, *taken->GetInteraction(free));
    ASSERT_NE(held, nullptr);

    grabbable->OnTractorBeamRelease.Invoke(true);
    Station* sat = nullptr;
    for (int frame = 0; frame < 30 * 30 && !sat; ++frame) {
        runtime.Step(kFrame);
        Station* at = passenger->GetCurrentStation();
        if (at && at->GetStationType() == ShipStations::StationType::PassengerSeat) sat = at;
    }
    ASSERT_NE(sat, nullptr) << "never sat down";
    EXPECT_NE(sat, taken) << "took a seat already taken";
    EXPECT_LT(engine::Vector3::Distance(passenger->GetGameObject().GetTransform().GetPosition(),
                                        sat->GetInteractionStartPosition()->GetPosition()),
              1.0f);
    Seconds(3.0f);
    EXPECT_EQ(passenger->GetCurrentStation(), sat) << "stays in its seat";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
