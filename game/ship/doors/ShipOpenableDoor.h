// An internal door between two rooms: open while anybody asks (characters standing in its trigger,
// a fire on its square, the purge) unless it is locked shut. A locked door opens on the tick after
// it is unlocked if requests remain. While locked, its obstacle closes the doorway for path
// finding. Locks are counted like the open requests: every caller that locks it unlocks it once,
// so one owner's unlock cannot end another's lock. Its animator follows the open state and its
// voice sounds each change.
#pragma once

#include "engine/core/Handle.h"
#include "game/frame/core/UpdateList.h"
#include "game/ship/doors/CharacterTriggerable.h"

namespace engine {
class Animator;
class GameObject;
class Template;
}  // namespace engine

class ShipOpenableDoor : public CharacterTriggerable, public UpdateList::ManualUpdateable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void Tick() override;

    void TriggerWithCharacter(CharacterAvatar* character) override { ++m_openRequests; }
    // Never below 0: characters who stood inside when the door was disabled still leave later.
    void UntriggerWithCharacter(CharacterAvatar* character) override { EndRequest(); }
    void RequestOpen() { ++m_openRequests; }
    void RequestOpenFinished() { EndRequest(); }
    void EndRequest() {
        if (m_openRequests > 0) --m_openRequests;
    }

    // Counted: SetLocked(true) adds a lock, SetLocked(false) removes one (never below 0).
    void SetLocked(bool locked);
    bool IsLocked() const { return m_lockedClosed; }
    int GetLockRequests() const { return m_lockRequests; }
    bool IsOpen() const { return m_open; }
    int GetOpenRequests() const { return m_openRequests; }
    // The air rush while a breach draws air through the door; the air system sets it.
    void SetBreachEffectEnabled(bool enabled);
    bool IsBreachEffectEnabled() const { return m_breachEffectEnabled; }

    // Carries the navigation obstacle that closes the doorway while locked.
    engine::Template* m_obstaclePrefab = nullptr;
    // Authored true: the scene holds one lock of its own.
    bool m_lockedClosed = false;
    int m_lockRequests = 0;
    int m_openRequests = 0;
    bool m_open = false;
    engine::Handle<engine::GameObject> m_obstacle;
    // Takes the bool "IsOpen".
    engine::Handle<engine::Animator> m_doorAnimator;
    // The object its sounds are posted on; the door itself when none.
    engine::Handle<engine::GameObject> m_voiceTarget;
    engine::Handle<engine::GameObject> m_doorBreachEffect;
    bool m_breachEffectEnabled = false;

private:
    void ApplyObstacle();
};
