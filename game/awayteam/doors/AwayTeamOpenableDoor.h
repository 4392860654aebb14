// A door of an away level: open while anybody asks (any character standing in its volume, the
// mechanisms holding it open) unless it is locked shut; a locked door opens on the tick after it
// is unlocked if requests remain. While locked, its obstacle closes the doorway for paths and its
// fog connector counts as blocked; the connector is open exactly while the door is. Its lock
// display mechanism follows the lock; lock changes are heard except the one it is built with.
#pragma once

#include "engine/core/Handle.h"
#include "game/awayteam/mechanisms/AwayTeamMechanism.h"
#include "game/frame/core/UpdateList.h"
#include "game/ship/doors/CharacterTriggerable.h"

namespace engine {
class Animator;
class GameObject;
class NavMeshObstacle;
}  // namespace engine
class AwayTeamFogOfWarConnector;

class AwayTeamOpenableDoor : public CharacterTriggerable, public UpdateList::ManualUpdateable {
public:
    static constexpr const char* c_lockEvent = "AWAYTEAM_DOOR_LOCK";
    static constexpr const char* c_unlockEvent = "AWAYTEAM_DOOR_UNLOCK";
    static constexpr const char* c_openEvent = "INTERNAL_DOOR_OPEN_AWAYTEAM";
    static constexpr const char* c_closeEvent = "INTERNAL_DOOR_CLOSE_AWAYTEAM";

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Tick() override;

    void TriggerWithCharacter(CharacterAvatar* character) override { RequestOpen(); }
    void UntriggerWithCharacter(CharacterAvatar* character) override { RequestOpenFinished(); }
    void RequestOpen() { ++m_openRequests; }
    // Never below 0: one owner's extra withdrawal cannot swallow a later request.
    void RequestOpenFinished() {
        if (m_openRequests > 0) --m_openRequests;
    }
    void SetLocked(bool locked);
    bool IsLocked() const { return m_lockedClosed; }
    bool IsOpen() const { return m_open; }
    int GetOpenRequests() const { return m_openRequests; }
    AwayTeamFogOfWarConnector* GetFogConnector() const;

    engine::Handle<engine::NavMeshObstacle> m_obstacle;
    // Takes the bool "IsOpen".
    engine::Handle<engine::Animator> m_doorAnimator;
    // The object its sounds are posted on; the door itself when none.
    engine::Handle<engine::GameObject> m_voiceTarget;
    engine::Handle<AwayTeamMechanism> m_lockedDisplayMechanism;
    bool m_lockedToStart = false;
    engine::Handle<AwayTeamFogOfWarConnector> m_fogConnector;
    bool m_hasFogConnector = false;

private:
    void Post(const char* event) const;

    bool m_lockedClosed = false;
    int m_openRequests = 0;
    bool m_open = false;
    bool m_doLockAudio = false;
};
