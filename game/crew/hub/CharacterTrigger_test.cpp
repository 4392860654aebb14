/*
 * Checks what the trigger passes on to rooms, doors and warp volumes, at two levels. The first
 * fixture builds a bare character and calls OnTriggerEnter and OnTriggerExit directly, so each
 * test sets the exact order of events. The second loads a whole ship, moves the crew and steps
 * frames, so the events come from the physics and the scene's own volumes. Both read the results
 * from the movement controller's room list and remembered door, and from the doors' open requests.
 */
#include "game/crew/hub/CharacterTrigger.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/movement/CharacterWarpCollider.h"
#include "game/crew/movement/SoftAvoider.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/doors/ShipExternalDoor.h"
#include "game/ship/doors/ShipOpenableDoor.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/rooms/ShipRoomLookup.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

// A character made of the three components that work together, with the trigger's handles set by
// hand. No frame is stepped in this fixture: doors are ticked by the tests themselves.
class CharacterTriggerTest : public ::testing::Test {
protected:
    CharacterTriggerTest() {
        engine::GameObject* character = runtime.CreateGameObject("Crew");
        m_avatar = character->AddComponent<CharacterAvatar>();
        m_movement = character->AddComponent<CharacterMovementController>();
        m_trigger = character->AddComponent<CharacterTrigger>();
        m_trigger->m_movementController = m_movement;
        m_trigger->m_characterAvatar = m_avatar;
    }

    // The collider serves as the argument of an event and as the way to its object, so its size
    // and place are left at their defaults.
    engine::BoxCollider* Volume(const char* name) {
        return runtime.CreateGameObject(name)->AddComponent<engine::BoxCollider>();
    }
    ShipRoomArea* Room(engine::BoxCollider* volume) { return volume->GetGameObject().AddComponent<ShipRoomArea>(); }

    // Unwraps the handles into plain pointers, so that a whole list, order included, can be
    // compared in one check.
    std::vector<ShipRoomArea*> Rooms() const {
        std::vector<ShipRoomArea*> rooms;
        for (const auto& h : m_movement->GetRoomAreas()) rooms.push_back(h.Get());
        return rooms;
    }

    engine::Runtime runtime;
    // Objects of the runtime, not owned here. A test that destroys the character must not use
    // these afterwards.
    CharacterAvatar* m_avatar = nullptr;
    CharacterMovementController* m_movement = nullptr;
    CharacterTrigger* m_trigger = nullptr;
};

// The current room is the one entered last among those the character is still in. The bay is first
// set as the initial room and later entered as a real volume, so both ways of being there are
// covered.
TEST_F(CharacterTriggerTest, WalkingThroughRoomVolumesKeepsTheRoomsInEntryOrder) {
    engine::BoxCollider* bridgeVolume = Volume("Bridge");
    engine::BoxCollider* corridorVolume = Volume("Corridor");
    engine::BoxCollider* bayVolume = Volume("Bay");
    ShipRoomArea* bridge = Room(bridgeVolume);
    ShipRoomArea* corridor = Room(corridorVolume);
    ShipRoomArea* bay = Room(bayVolume);
    m_movement->SetInitialRoom(bay);
    EXPECT_EQ(m_movement->GetRoomArea(), bay);

    m_trigger->OnTriggerEnter(*bridgeVolume);
    EXPECT_EQ(m_movement->GetRoomArea(), bridge) << "entering a room ends the initial room";
    m_trigger->OnTriggerEnter(*corridorVolume);
    EXPECT_EQ(Rooms(), (std::vector<ShipRoomArea*>{bridge, corridor}));
    EXPECT_EQ(m_movement->GetRoomArea(), corridor);

    // The usual order at a doorway: the next room is entered before the last is left. Taking the
    // bridge from the front of the list must leave the corridor in place, with the bay added
    // behind it.
    m_trigger->OnTriggerExit(*bridgeVolume);
    m_trigger->OnTriggerEnter(*bayVolume);
    EXPECT_EQ(Rooms(), (std::vector<ShipRoomArea*>{corridor, bay}));
    // Leaving the newest room falls back to the one entered before it, which is the corridor.
    m_trigger->OnTriggerExit(*bayVolume);
    EXPECT_EQ(m_movement->GetRoomArea(), corridor);

    // The list is now empty, yet the current room stays the corridor, so code asking for a room
    // still gets one between volumes.
    m_trigger->OnTriggerExit(*corridorVolume);
    EXPECT_TRUE(Rooms().empty());
    EXPECT_EQ(m_movement->GetRoomArea(), corridor) << "out of every room, the room left last";
}

// Two doors tell the two ways of release apart: one is left by an exit event, the other is still
// held when the character is destroyed.
TEST_F(CharacterTriggerTest, DoorsOpenForTheCharacterAndAreReleasedWhenItIsDestroyedInside) {
    engine::BoxCollider* doorVolume = Volume("Door");
    auto* door = doorVolume->GetGameObject().AddComponent<ShipOpenableDoor>();
    engine::BoxCollider* otherVolume = Volume("OtherDoor");
    auto* other = otherVolume->GetGameObject().AddComponent<ShipOpenableDoor>();

    m_trigger->OnTriggerEnter(*doorVolume);
    m_trigger->OnTriggerEnter(*otherVolume);
    EXPECT_EQ(door->GetOpenRequests(), 1);
    // Stops the test here if the doors were not recorded, since the release on destruction works
    // from this list.
    ASSERT_EQ(m_trigger->GetTriggers().size(), 2u);
    m_trigger->OnTriggerExit(*otherVolume);
    EXPECT_EQ(other->GetOpenRequests(), 0);
    // Entering only changes the request count. The door acts on it in Tick, so a tick comes before
    // each look at IsOpen.
    door->Tick();
    EXPECT_TRUE(door->IsOpen());

    // OnDestroy runs within this call, so the counts can be read on the next lines without a
    // frame.
    runtime.DestroyImmediate(&m_trigger->GetGameObject());
    EXPECT_EQ(door->GetOpenRequests(), 0);
    EXPECT_EQ(other->GetOpenRequests(), 0) << "a triggerable already left is not released twice";
    door->Tick();
    EXPECT_FALSE(door->IsOpen());
}

// Each event deals only with the volume it is about: the list kept from the last event is not
// dealt again.
TEST_F(CharacterTriggerTest, AnEventTouchesOnlyItsOwnVolumesTriggerables) {
    engine::BoxCollider* doorVolume = Volume("Door");
    auto* door = doorVolume->GetGameObject().AddComponent<ShipOpenableDoor>();
    engine::BoxCollider* plainVolume = Volume("Plain");
    m_trigger->OnTriggerEnter(*doorVolume);
    // The plain volume has no triggerable. Were the door left in the working list, this enter and
    // the exit after it could take its count from 1 to 2 and back to 1, which looks right, but its
    // handle would be erased. That is why the size of the list is checked along with the count.
    m_trigger->OnTriggerEnter(*plainVolume);
    m_trigger->OnTriggerExit(*plainVolume);
    EXPECT_EQ(door->GetOpenRequests(), 1);
    EXPECT_EQ(m_trigger->GetTriggers().size(), 1u);
    m_trigger->OnTriggerExit(*doorVolume);
    // An exit with nothing entered or listed must pass quietly, and must not release the door
    // again.
    m_trigger->OnTriggerExit(*plainVolume);
    EXPECT_EQ(door->GetOpenRequests(), 0);
    EXPECT_TRUE(m_trigger->GetTriggers().empty());
}

// The list still holds a handle to the door when the character goes. The handle gives null for the
// destroyed door, and OnDestroy has to pass over it.
TEST_F(CharacterTriggerTest, ADestroyedTriggerableIsSkippedWhenTheCharacterGoes) {
    engine::BoxCollider* doorVolume = Volume("Door");
    doorVolume->GetGameObject().AddComponent<ShipOpenableDoor>();
    m_trigger->OnTriggerEnter(*doorVolume);
    runtime.DestroyImmediate(&doorVolume->GetGameObject());
    EXPECT_NO_THROW(runtime.DestroyImmediate(&m_trigger->GetGameObject()));
}

// Door volumes may overlap, so the exit from one can come after the enter of another.
TEST_F(CharacterTriggerTest, TheExternalDoorIsForgottenOnlyByTheDoorThatIsRemembered) {
    engine::BoxCollider* aVolume = Volume("DoorA");
    auto* a = aVolume->GetGameObject().AddComponent<ShipExternalDoor>();
    engine::BoxCollider* bVolume = Volume("DoorB");
    auto* b = bVolume->GetGameObject().AddComponent<ShipExternalDoor>();
    m_trigger->OnTriggerEnter(*aVolume);
    m_trigger->OnTriggerEnter(*bVolume);
    // B took A's place when it was entered. If an exit cleared the remembered door without
    // comparing, leaving A here would lose B.
    m_trigger->OnTriggerExit(*aVolume);
    EXPECT_EQ(m_movement->GetExternalDoor(), b);
    m_trigger->OnTriggerExit(*bVolume);
    EXPECT_EQ(m_movement->GetExternalDoor(), nullptr);
    (void)a;
}

// The request made while the door is locked must be kept: the character is already inside, so no
// new enter event comes after the unlocking.
TEST_F(CharacterTriggerTest, ALockedDoorStaysShutWhateverItsRequestsAndOpensOnceUnlocked) {
    engine::BoxCollider* doorVolume = Volume("Door");
    auto* door = doorVolume->GetGameObject().AddComponent<ShipOpenableDoor>();
    door->SetLocked(true);
    m_trigger->OnTriggerEnter(*doorVolume);
    door->Tick();
    EXPECT_FALSE(door->IsOpen());
    door->SetLocked(false);
    // Unlocking alone moves nothing. The next tick finds the waiting request and opens the door.
    EXPECT_FALSE(door->IsOpen());
    door->Tick();
    EXPECT_TRUE(door->IsOpen());
}

// Here the warp volume receives the event, and the collider passed in is the character's.
TEST_F(CharacterTriggerTest, AWarpVolumePutsTheCharacterAtItsPoint) {
    engine::GameObject* ship = runtime.CreateGameObject("Ship");
    ship->GetTransform().SetPositionAndRotation({10, 0, 0}, engine::Quaternion::Euler(0, 90, 0));
    engine::GameObject* warp = runtime.CreateGameObject("Warp");
    auto* warpCollider = warp->AddComponent<CharacterWarpCollider>();
    engine::GameObject* point = runtime.CreateGameObject("Point");
    point->GetTransform().SetPositionAndRotation({3, 1, 4}, engine::Quaternion::Euler(0, 45, 0));
    warpCollider->m_warpToPosition = &point->GetTransform();
    // Added to the character's own object, since the warp volume is given nothing but this
    // collider to find whom to move.
    auto* characterBox = m_trigger->GetGameObject().AddComponent<engine::BoxCollider>();

    warpCollider->OnTriggerEnter(*characterBox);
    // Position and rotation are both taken from the point, and compared with a tolerance because
    // they are floats.
    EXPECT_TRUE(engine::Vector3::ApproximatelyEqual(m_trigger->GetTransform().GetPosition(), {3, 1, 4}, 1e-4f));
    EXPECT_TRUE(engine::Quaternion::ApproximatelyEqual(m_trigger->GetTransform().GetRotation(),
                                                       engine::Quaternion::Euler(0, 45, 0)));
}

// The shipped ship scene, its crew moved by hand and the physics reporting what they walk into.
class CharacterTriggerAboard : public ::testing::Test {
protected:
    CharacterTriggerAboard() : content(VELTRANIX_CONTENT_DIR) {
        runtime.SetContent(&content);
        runtime.LoadScene("PlayerShipInterior");
        // Lets the physics report where the crew already stand: the first check of the walking
        // test expects the corridor before anyone has moved.
        runtime.StepFrames(2, 1.0 / 30);
        ship = engine::GameObject::Find("PlayerShip01")->GetComponent<ShipSystems>();
        engineer = engine::GameObject::Find("Engineer");
    }
    // A jump, not a walk: the position is set at once and two frames follow for the physics to
    // report it. Volumes between the old and new place are not touched, so a test has to stop at
    // each place it cares about. The point is given in ship space and converted to world space.
    void WalkTo(engine::GameObject* who, engine::Vector3 shipLocal) {
        who->GetTransform().SetPosition(PositionConverter::NavMeshToWorldPoint(shipLocal));
        runtime.StepFrames(2, 1.0 / 30);
    }
    std::vector<ShipRoomArea*> Rooms() const {
        std::vector<ShipRoomArea*> rooms;
        for (const auto& h : engineer->GetComponent<CharacterMovementController>()->GetRoomAreas())
            rooms.push_back(h.Get());
        return rooms;
    }
    // A name that is not under Doors ends in a null dereference, so a renamed door crashes the
    // test.
    ShipOpenableDoor* Door(const char* name) {
        return ship->GetTransform()
            .Find(std::string("Doors/") + name)
            ->GetGameObject()
            .GetComponent<ShipOpenableDoor>();
    }

    // Declared before the runtime, which is given its address: members are destroyed in reverse
    // order, so the content outlives the runtime.
    engine::ContentLibrary content;
    engine::Runtime runtime;
    ShipSystems* ship = nullptr;
    engine::GameObject* engineer = nullptr;
};

// The stops run along x at the same z: 1.0 is in the door's volume, 1.6 in both rooms, 5.0 well
// inside the bay and 8.9 at the external door.
TEST_F(CharacterTriggerAboard, WalkingIntoTheCargoBayListsTheRoomsInEntryOrderAndOpensTheDoorOnTheWay) {
    ShipRoomLookup* rooms = ship->GetShipRoomLookup();
    ShipRoomArea* corridor = rooms->GetAccessCorridors();
    ShipRoomArea* cargo = rooms->GetCargoBay();
    EXPECT_EQ(Rooms(), std::vector<ShipRoomArea*>{corridor});

    WalkTo(engineer, {1.0f, 0, -3.5f});
    EXPECT_EQ(Door("Door_CargoBay")->GetOpenRequests(), 1);
    EXPECT_TRUE(Door("Door_CargoBay")->IsOpen());
    WalkTo(engineer, {1.6f, 0, -3.5f});  // astride the wall between the two rooms
    EXPECT_EQ(Rooms(), (std::vector<ShipRoomArea*>{corridor, cargo}));
    // One jump leaves both the corridor and the door's volume, so the room list shrinks and the
    // door shuts in the same two frames.
    WalkTo(engineer, {5.0f, 0, -3.5f});
    EXPECT_EQ(Rooms(), std::vector<ShipRoomArea*>{cargo});
    EXPECT_EQ(Door("Door_CargoBay")->GetOpenRequests(), 0);
    EXPECT_FALSE(Door("Door_CargoBay")->IsOpen());

    auto* movement = engineer->GetComponent<CharacterMovementController>();
    WalkTo(engineer, {8.9f, 0, -3.5f});
    EXPECT_EQ(movement->GetExternalDoor(), ship->GetCargoBayDoor());
    WalkTo(engineer, {5.0f, 0, -3.5f});
    EXPECT_EQ(movement->GetExternalDoor(), nullptr);

    WalkTo(engineer, {0.0f, 0, -10.0f});
    // Without a request held here, the zero checked after the destruction would prove nothing.
    ASSERT_EQ(Door("Door_Engineering")->GetOpenRequests(), 1);
    // Unlike DestroyImmediate in the first fixture, this is followed by frames before the result
    // is read. They also give the door time to shut.
    runtime.Destroy(engineer);
    runtime.StepFrames(2, 1.0 / 30);
    EXPECT_EQ(Door("Door_Engineering")->GetOpenRequests(), 0) << "a character destroyed in the doorway lets it shut";
    EXPECT_FALSE(Door("Door_Engineering")->IsOpen());
}

// The engineer stays put while the pilot is moved next to it and away again, so each change in the
// pilot's list comes from the pilot's move.
TEST_F(CharacterTriggerAboard, TwoCrewWhoMeetFeelEachOtherAndPartAgain) {
    engine::GameObject* pilot = engine::GameObject::Find("Pilot");
    auto* pilotAvoider = pilot->GetTransform().Find("SoftAvoider")->GetGameObject().GetComponent<SoftAvoider>();
    auto* engineerAvoider = engineer->GetTransform().Find("SoftAvoider")->GetGameObject().GetComponent<SoftAvoider>();
    EXPECT_TRUE(pilotAvoider->GetAllCurrentCollisions().empty());

    WalkTo(pilot, {0, 0, -1.4f});
    ASSERT_EQ(pilotAvoider->GetAllCurrentCollisions().size(), 1u);
    EXPECT_EQ(pilotAvoider->GetAllCurrentCollisions()[0].Get(), engineerAvoider);
    // The direction asked about goes in as world space and the answer comes back in world space.
    // It is converted to ship space before its sign is read, so the check holds however the ship
    // is turned.
    const engine::Vector3 away = pilotAvoider->GetMostRelevantSoftColliderDirection(
        PositionConverter::NavMeshDirectionToWorldDirection(engine::Vector3::Back));
    EXPECT_LT(PositionConverter::WorldDirectionToNavMeshDirection(away).z, 0.0f);

    WalkTo(pilot, {0, 0, 5.0f});
    EXPECT_TRUE(pilotAvoider->GetAllCurrentCollisions().empty());
}

}  // namespace
