/*
 * Turns the enter and exit events of the character's collider into calls on the movement
 * controller and on the triggerables of the object met. The handles in m_currentTriggerables
 * record which triggerables were entered and not yet left, and OnDestroy uses them to send the
 * releases for which no exit event will come. Enter and exit share m_spareTriggerables as working
 * storage, taken at the start of an event and put back at its end.
 */
#include "game/crew/hub/CharacterTrigger.h"

#include <algorithm>
#include <utility>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/ship/doors/CharacterTriggerable.h"
#include "game/ship/doors/ShipExternalDoor.h"
#include "game/ship/rooms/ShipRoomArea.h"

VX_REGISTER_COMPONENT(CharacterTrigger);

// Room for the doors and plates a character can touch at once from the start: lists grown as it
// first meets more of them would allocate in the middle of play.
CharacterTrigger::CharacterTrigger() {
    m_currentTriggerables.reserve(8);
    m_spareTriggerables.reserve(8);
}

void CharacterTrigger::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_movementController", m_movementController);
    engine::Field(v, "m_characterAvatar", m_characterAvatar);
}

CharacterAvatar* CharacterTrigger::GetCharacterAvatar() const { return m_characterAvatar.Get(); }

void CharacterTrigger::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& object = other.GetGameObject();
    CharacterMovementController* movement = m_movementController.Get();
    // Room, door and triggerables are looked up separately because one object may carry several of
    // them. Without a movement controller the room and door are passed over, but the triggerables
    // are still told.
    if (ShipRoomArea* room = object.GetComponent<ShipRoomArea>(); room && movement) movement->EnterArea(room);
    if (ShipExternalDoor* door = object.GetComponent<ShipExternalDoor>(); door && movement)
        movement->ExternalDoorCollision(door);
    // Looping over a local list keeps the iterators valid if a reaction brings another event in
    // here.
    std::vector<CharacterTriggerable*> triggerables = std::move(m_spareTriggerables);
    triggerables.clear();
    object.GetComponents(triggerables);
    for (CharacterTriggerable* t : triggerables) {
        t->TriggerWithCharacter(m_characterAvatar.Get());
        // Listed once however often it is entered, so OnDestroy releases it at most once.
        engine::Handle<CharacterTriggerable> handle(t);
        if (std::find(m_currentTriggerables.begin(), m_currentTriggerables.end(), handle) ==
            m_currentTriggerables.end())
            m_currentTriggerables.push_back(handle);
    }
    // Drops the raw pointers, which may not outlive the event, but keeps the capacity.
    triggerables.clear();
    m_spareTriggerables = std::move(triggerables);
}

void CharacterTrigger::OnTriggerExit(engine::Collider& other) {
    engine::GameObject& object = other.GetGameObject();
    CharacterMovementController* movement = m_movementController.Get();
    if (ShipRoomArea* room = object.GetComponent<ShipRoomArea>(); room && movement) movement->LeaveArea(room);
    if (ShipExternalDoor* door = object.GetComponent<ShipExternalDoor>(); door && movement)
        movement->ExternalDoorCollisionEnd(door);
    std::vector<CharacterTriggerable*> triggerables = std::move(m_spareTriggerables);
    triggerables.clear();
    object.GetComponents(triggerables);
    for (CharacterTriggerable* t : triggerables) {
        t->UntriggerWithCharacter(m_characterAvatar.Get());
        // The untrigger above is sent whether or not the handle is listed. Erasing, not swapping
        // with the last, keeps the rest in entry order.
        auto it = std::find(m_currentTriggerables.begin(), m_currentTriggerables.end(),
                            engine::Handle<CharacterTriggerable>(t));
        if (it != m_currentTriggerables.end()) m_currentTriggerables.erase(it);
    }
    triggerables.clear();
    m_spareTriggerables = std::move(triggerables);
}

void CharacterTrigger::OnDestroy() {
    // Copied first: a triggerable's reaction may end up back here.
    std::vector<engine::Handle<CharacterTriggerable>> held;
    // The member is empty from here on, so a nested call finds nothing to release a second time.
    held.swap(m_currentTriggerables);
    for (const auto& handle : held)
        if (CharacterTriggerable* t = handle.Get()) t->UntriggerWithCharacter(m_characterAvatar.Get());
}
