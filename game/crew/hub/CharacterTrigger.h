// A character's own trigger volume: tells the movement controller which ship rooms it is in and
// which external door it touches, and tells each triggerable (doors, away-team triggers) that the
// character came or went. When the character goes, every triggerable still alive is released, so a
// character destroyed in a doorway does not hold the door open.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsListener.h"

class CharacterAvatar;
class CharacterMovementController;
class CharacterTriggerable;

class CharacterTrigger : public engine::Component, public engine::PhysicsListener {
public:
    CharacterTrigger();

    void VisitFields(engine::FieldVisitor& v) override;
    void OnDestroy() override;

    // The volumes the character's trigger enters and leaves.
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    CharacterAvatar* GetCharacterAvatar() const;
    // The triggerables whose volumes the character is in, in the order entered.
    const std::vector<engine::Handle<CharacterTriggerable>>& GetTriggers() const { return m_currentTriggerables; }

    engine::Handle<CharacterMovementController> m_movementController;
    engine::Handle<CharacterAvatar> m_characterAvatar;
    std::vector<engine::Handle<CharacterTriggerable>> m_currentTriggerables;

private:
    // The storage of the last event's list of triggerables, kept so an event allocates nothing.
    // A reaction that comes back here while one is being dealt finds it taken and makes its own.
    std::vector<CharacterTriggerable*> m_spareTriggerables;
};
