/*
 * Checks what a character's trigger passes on as it enters and leaves volumes: rooms and external
 * doors go to the movement controller, openable doors receive open requests. The trigger methods
 * are called directly with a collider, so no physics step is involved. Doors are ticked by hand,
 * because a request and the door's movement are separate steps. The last test runs the other way
 * round and hands the character's collider to a warp volume.
 */
#include "game/crew/CharacterTrigger.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "game/crew/CharacterAvatar.h"
#include "game/crew/CharacterMovementController.h"
#include "game/crew/CharacterWarpCollider.h"
#include "game/ship/PositionConverter.h"
#include "game/ship/ShipExternalDoor.h"
#include "game/ship/ShipOpenableDoor.h"
#include "game/ship/ShipRoomArea.h"

namespace {

class CharacterTriggerTest : public ::testing::Test {
protected:
    CharacterTriggerTest() {
        engine::GameObject* character = runtime.CreateGameObject("Crew");
        m_avatar = character->AddComponent<CharacterAvatar>();
        // The controller is given no position converter, so a warp in this fixture sets the
        // character's transform directly in world space.
        m_movement = character->AddComponent<CharacterMovementController>();
        m_trigger = character->AddComponent<CharacterTrigger>();
        m_trigger->m_movementController = m_movement;
        m_trigger->m_characterAvatar = m_avatar;
    }

    // Returns the collider, which is what the trigger methods take. The room or door to be found
    // is then added to the same object.
    engine::BoxCollider* Volume(const char* name) {
        return runtime.CreateGameObject(name)->AddComponent<engine::BoxCollider>();
    }
    ShipRoomArea* Room(engine::BoxCollider* volume) { return volume->GetGameObject().AddComponent<ShipRoomArea>(); }

    // Plain pointers let a test compare the whole list, order included. A room that no longer
    // exists would show up as null.
    std::vector<ShipRoomArea*> Rooms() const {
        std::vector<ShipRoomArea*> rooms;
        for (const auto& h : m_movement->GetRoomAreas()) rooms.push_back(h.Get());
        return rooms;
    }

    engine::Runtime runtime;
    CharacterAvatar* m_avatar = nullptr;
    CharacterMovementController* m_movement = nullptr;
    CharacterTrigger* m_trigger = nullptr;
};

TEST_F(CharacterTriggerTest, WalkingThroughRoomVolumesKeepsTheRoomsInEntryOrder) {
    engine::BoxCollider* bridgeVolume = Volume("Bridge");
    engine::BoxCollider* corridorVolume = Volume("Corridor");
    engine::BoxCollider* bayVolume = Volume("Bay");
    ShipRoomArea* bridge = Room(bridgeVolume);
    ShipRoomArea* corridor = Room(corridorVolume);
    ShipRoomArea* bay = Room(bayVolume);
    // The bay answers as the initial room although the list is still empty.
    m_movement->SetInitialRoom(bay);
    EXPECT_EQ(m_movement->GetRoomArea(), bay);

    m_trigger->OnTriggerEnter(*bridgeVolume);
    EXPECT_EQ(m_movement->GetRoomArea(), bridge) << "entering a room ends the initial room";
    m_trigger->OnTriggerEnter(*corridorVolume);
    EXPECT_EQ(Rooms(), (std::vector<ShipRoomArea*>{bridge, corridor}));
    EXPECT_EQ(m_movement->GetRoomArea(), corridor);

    // The room entered first is left first, so the entry has to go from the front of the list and
    // not from its end.
    m_trigger->OnTriggerExit(*bridgeVolume);
    m_trigger->OnTriggerEnter(*bayVolume);
    EXPECT_EQ(Rooms(), (std::vector<ShipRoomArea*>{corridor, bay}));
    // Leaving the newest room falls back to the corridor, which the character has been in all
    // along.
    m_trigger->OnTriggerExit(*bayVolume);
    EXPECT_EQ(m_movement->GetRoomArea(), corridor);

    // The corridor is now the only entry, which is the one case where LeaveArea remembers the room
    // it removes.
    m_trigger->OnTriggerExit(*corridorVolume);
    EXPECT_TRUE(Rooms().empty());
    EXPECT_EQ(m_movement->GetRoomArea(), corridor) << "out of every room, the room left last";
}

TEST_F(CharacterTriggerTest, DoorsOpenForTheCharacterAndAreReleasedWhenItIsDestroyedInside) {
    engine::BoxCollider* doorVolume = Volume("Door");
    auto* door = doorVolume->GetGameObject().AddComponent<ShipOpenableDoor>();
    engine::BoxCollider* otherVolume = Volume("OtherDoor");
    auto* other = otherVolume->GetGameObject().AddComponent<ShipOpenableDoor>();

    m_trigger->OnTriggerEnter(*doorVolume);
    m_trigger->OnTriggerEnter(*otherVolume);
    // Each door counts its own requests, so leaving the other door below must not touch this one.
    EXPECT_EQ(door->GetOpenRequests(), 1);
    ASSERT_EQ(m_trigger->GetTriggers().size(), 2u);
    m_trigger->OnTriggerExit(*otherVolume);
    EXPECT_EQ(other->GetOpenRequests(), 0);
    // A request alone does not move the door; the tick acts on it.
    door->Tick();
    EXPECT_TRUE(door->IsOpen());

    // The character goes while still inside the first door and already out of the other, so only
    // one request is left to give back. Destroying at once lets the counts be checked on the next
    // line.
    runtime.DestroyImmediate(&m_trigger->GetGameObject());
    EXPECT_EQ(door->GetOpenRequests(), 0);
    EXPECT_EQ(other->GetOpenRequests(), 0) << "a triggerable already left is not released twice";
    door->Tick();
    EXPECT_FALSE(door->IsOpen());
}

TEST_F(CharacterTriggerTest, ADestroyedTriggerableIsSkippedWhenTheCharacterGoes) {
    engine::BoxCollider* doorVolume = Volume("Door");
    doorVolume->GetGameObject().AddComponent<ShipOpenableDoor>();
    m_trigger->OnTriggerEnter(*doorVolume);
    // The door goes before the character, with no exit reported, so the trigger still has an entry
    // for something that no longer exists when its own turn comes.
    runtime.DestroyImmediate(&doorVolume->GetGameObject());
    EXPECT_NO_THROW(runtime.DestroyImmediate(&m_trigger->GetGameObject()));
}

TEST_F(CharacterTriggerTest, TheExternalDoorIsForgottenOnlyByTheDoorThatIsRemembered) {
    engine::BoxCollider* aVolume = Volume("DoorA");
    auto* a = aVolume->GetGameObject().AddComponent<ShipExternalDoor>();
    engine::BoxCollider* bVolume = Volume("DoorB");
    auto* b = bVolume->GetGameObject().AddComponent<ShipExternalDoor>();
    m_trigger->OnTriggerEnter(*aVolume);
    m_trigger->OnTriggerEnter(*bVolume);
    // Entering the second door replaced the first as the remembered one. Leaving the first
    // therefore matches nothing, and only leaving the second clears the door.
    m_trigger->OnTriggerExit(*aVolume);
    EXPECT_EQ(m_movement->GetExternalDoor(), b);
    m_trigger->OnTriggerExit(*bVolume);
    EXPECT_EQ(m_movement->GetExternalDoor(), nullptr);
    (void)a;
}

TEST_F(CharacterTriggerTest, ALockedDoorStaysShutWhateverItsRequestsAndOpensOnceUnlocked) {
    engine::BoxCollider* doorVolume = Volume("Door");
    auto* door = doorVolume->GetGameObject().AddComponent<ShipOpenableDoor>();
    door->SetLocked(true);
    // The request is made while the door is locked and is not lost: after unlocking, the door
    // opens without the character entering again.
    m_trigger->OnTriggerEnter(*doorVolume);
    door->Tick();
    EXPECT_FALSE(door->IsOpen());
    door->SetLocked(false);
    // Unlocking does not move the door by itself; that waits for the next tick.
    EXPECT_FALSE(door->IsOpen());
    door->Tick();
    EXPECT_TRUE(door->IsOpen());
}

TEST_F(CharacterTriggerTest, AWarpVolumePutsTheCharacterAtItsPoint) {
    engine::GameObject* ship = runtime.CreateGameObject("Ship");
    // The ship is offset and turned by 90 degrees, yet the character is expected at the point's
    // own world pose, with nothing of the ship's pose added.
    ship->GetTransform().SetPositionAndRotation({10, 0, 0}, engine::Quaternion::Euler(0, 90, 0));
    engine::GameObject* warp = runtime.CreateGameObject("Warp");
    auto* warpCollider = warp->AddComponent<CharacterWarpCollider>();
    engine::GameObject* point = runtime.CreateGameObject("Point");
    point->GetTransform().SetPositionAndRotation({3, 1, 4}, engine::Quaternion::Euler(0, 45, 0));
    warpCollider->m_warpToPosition = &point->GetTransform();
    // The warp volume receives the collider that entered it, so here the character needs one of
    // its own.
    auto* characterBox = m_trigger->GetGameObject().AddComponent<engine::BoxCollider>();

    warpCollider->OnTriggerEnter(*characterBox);
    EXPECT_TRUE(engine::Vector3::ApproximatelyEqual(m_trigger->GetTransform().GetPosition(), {3, 1, 4}, 1e-4f));
    EXPECT_TRUE(engine::Quaternion::ApproximatelyEqual(m_trigger->GetTransform().GetRotation(),
                                                       engine::Quaternion::Euler(0, 45, 0)));
}

}  // namespace
