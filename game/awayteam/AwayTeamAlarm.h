// A room's alarm on an away level: triggered by the level's mechanisms it sounds for its duration,
// turns the room's lighting to its alarm look and is listed with the manager as active, so enemies
// that answer alarms can come. It lets only so many come, preferring the shortest walks. Switched
// off, it stays silent for a block time.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {
class GameObject;
}
class AwayTeamRoomArea;
class CharacterAvatar;
class ShipRoomLightingConfiguration;

class AwayTeamAlarm : public engine::Component {
public:
    enum class State { Off = 0, On = 1, Blocked = 2 };
    struct Responder {
        float m_pathLength = 0.0f;
        engine::Handle<CharacterAvatar> m_character;
    };

    static constexpr const char* c_startEvent = "AIRLOCK_ALARM_START";
    static constexpr const char* c_stopEvent = "AIRLOCK_ALARM_STOP";

    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;
    void OnDisable() override;

    // Only from Off: a sounding alarm keeps its time left.
    void TriggerAlarm();
    void SwitchOffAlarm();
    bool IsAlarmOn() const { return m_state == State::On; }
    State GetState() const { return m_state; }
    engine::Transform* GetPointOfInterest() const { return m_pointOfInterest.Get(); }
    const std::vector<engine::Handle<engine::Transform>>& GetPatrolPath() const { return m_alarmPatrolPath; }

    void RegisterResponder(CharacterAvatar* character, float pathLength);
    void RemoveResponder(CharacterAvatar* character);
    void SetDidRespond(CharacterAvatar* character);
    // May trim the responders on their way to the places left.
    bool CanRespondToAlarm(CharacterAvatar* character, float pathLength);
    const std::vector<Responder>& GetResponders() const { return m_responders; }
    // Walkers on the patrol route each keep their own offset from its points: the first free one,
    // -1 when all are out (they then walk the bare points).
    int TakePatrolOffset();
    void ReturnPatrolOffset(int index);

    engine::Handle<AwayTeamRoomArea> m_alarmRoom;
    float m_alarmDuration = 10.0f;
    float m_switchOffBlockDuration = 5.0f;
    engine::Handle<engine::GameObject> m_audioVoice;
    engine::Handle<engine::Transform> m_pointOfInterest;
    int m_maxResponders = 2;
    // The points responders patrol once there, in order.
    std::vector<engine::Handle<engine::Transform>> m_alarmPatrolPath;
    const ShipRoomLightingConfiguration* m_alarmLighting = nullptr;
    const ShipRoomLightingConfiguration* m_defaultLighting = nullptr;

private:
    void Post(const char* event) const;
    void Unregister(bool withSound);
    void SetRoomLighting(const ShipRoomLightingConfiguration* config) const;

    State m_state = State::Off;
    float m_countdown = 0.0f;
    bool m_isRegistered = false;
    std::vector<Responder> m_responders;
    std::vector<engine::Handle<CharacterAvatar>> m_didRespond;
    std::vector<int> m_offsetsOut;
};
