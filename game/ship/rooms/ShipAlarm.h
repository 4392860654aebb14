// The ship's alarm: the breach alarm while any watched room is breached, else the warning alarm
// while any is on alert. A change stops the sounding alarm before the next one starts.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}
class ShipRoomArea;

class ShipAlarm : public engine::Component {
public:
    struct ShipAlarmType {
        std::string m_alarmStart;
        std::string m_alarmStop;
        void VisitFields(engine::FieldVisitor& v);
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;
    const ShipAlarmType* GetCurrentAlarm() const { return m_currentAlarm; }

    std::vector<engine::Handle<ShipRoomArea>> m_allRooms;
    ShipAlarmType m_warningAlarm;
    ShipAlarmType m_breachAlarm;
    // Authored, never chosen.
    ShipAlarmType m_subcriticalAlarm;
    ShipAlarmType m_criticalAlarm;
    // The object its sounds are posted on; the alarm's own object when none.
    engine::Handle<engine::GameObject> m_audioVoice;
    const ShipAlarmType* m_currentAlarm = nullptr;
};
