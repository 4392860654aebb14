/*
 * Polls the listed rooms on each update, reduces them to one wanted alarm and posts sound events
 * when that differs from the current one. m_currentAlarm is null or points at one of this
 * component's own alarm members, so comparing pointers is enough to detect a change.
 */
#include "game/ship/rooms/ShipAlarm.h"

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/rooms/ShipRoomAtmosphere.h"

VX_REGISTER_COMPONENT(ShipAlarm);

void ShipAlarm::ShipAlarmType::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_alarmStart", m_alarmStart);
    engine::Field(v, "m_alarmStop", m_alarmStop);
}

void ShipAlarm::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_allRooms", m_allRooms);
    engine::Field(v, "m_warningAlarm", m_warningAlarm);
    engine::Field(v, "m_breachAlarm", m_breachAlarm);
    engine::Field(v, "m_subcriticalAlarm", m_subcriticalAlarm);
    engine::Field(v, "m_criticalAlarm", m_criticalAlarm);
    engine::Field(v, "m_audioVoice", m_audioVoice);
}

void ShipAlarm::Update() {
    bool breach = false, alert = false;
    for (const auto& handle : m_allRooms) {
        const ShipRoomArea* room = handle.Get();
        if (!room) continue;
        const ShipRoomAtmosphere* air = room->GetAtmosphere();
        breach = breach || (air && air->IsBreached());
        alert = alert || room->IsShowingAlert();
    }
    // A breach outranks an alert: with one room breached and another on alert the breach alarm is
    // wanted, and once the breach ends the warning alarm follows if the alert still stands.
    const ShipAlarmType* wanted = breach ? &m_breachAlarm : alert ? &m_warningAlarm : nullptr;
    if (wanted == m_currentAlarm) return;
    const engine::GameObject* voice = m_audioVoice.Get();
    if (!voice) voice = &GetGameObject();
    // An empty event name posts nothing, yet the alarm still becomes current below.
    if (m_currentAlarm && !m_currentAlarm->m_alarmStop.empty())
        engine::Audio::PostEvent(m_currentAlarm->m_alarmStop, voice);
    m_currentAlarm = wanted;
    if (wanted && !wanted->m_alarmStart.empty()) engine::Audio::PostEvent(wanted->m_alarmStart, voice);
}
