/*
 * Runs the alarm as a three-state machine on one shared countdown: triggering leads from Off to
 * On, switching off leads to Blocked, and Update returns either one to Off when the time runs out.
 * Registration with the manager has its own flag, which also decides whether a stop event is
 * posted. Two lists control who may come: responders with their path lengths, and arrivals, whose
 * number lowers the places left. Asking through CanRespondToAlarm adds nobody; RegisterResponder
 * does.
 */
#include "game/awayteam/AwayTeamAlarm.h"

#include <algorithm>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/awayteam/AwayTeamLightingGroup.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/awayteam/AwayTeamRoomArea.h"
#include "game/awayteam/enemies/AwayTeamPatrolPath.h"
#include "game/ship/rooms/ShipRoomLightingConfiguration.h"
#include "game/crew/hub/CharacterAvatar.h"

VX_REGISTER_COMPONENT(AwayTeamAlarm);

void AwayTeamAlarm::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_alarmRoom", m_alarmRoom);
    engine::Field(v, "m_alarmDuration", m_alarmDuration);
    engine::Field(v, "m_switchOffBlockDuration", m_switchOffBlockDuration);
    engine::Field(v, "m_audioVoice", m_audioVoice);
    engine::Field(v, "m_pointOfInterest", m_pointOfInterest);
    engine::Field(v, "m_maxResponders", m_maxResponders);
    engine::Field(v, "m_alarmPatrolPath", m_alarmPatrolPath);
    engine::Field(v, "m_alarmLighting", m_alarmLighting);
    engine::Field(v, "m_defaultLighting", m_defaultLighting);
}

void AwayTeamAlarm::TriggerAlarm() {
    if (m_state != State::Off) return;
    if (!m_isRegistered)
        if (AwayTeamManager* manager = AwayTeamManager::InstanceDontFetch()) {
            manager->RegisterAlarm(this);
            m_isRegistered = true;
        }
    // OnDisable leaves the last alarm's arrivals in the list, so they are cleared here; otherwise
    // they would use up places in the new alarm.
    m_didRespond.clear();
    m_state = State::On;
    m_countdown = m_alarmDuration;
    SetRoomLighting(m_alarmLighting);
    Post(c_startEvent);
    DebugLogWrapper::Log("[AWAY TEAM] Alarm " + GetGameObject().GetName() + " sounds");
}

void AwayTeamAlarm::SwitchOffAlarm() {
    // A second switch-off must not restart the block time. From Off the call does go through, so a
    // silent alarm can be blocked in advance.
    if (m_state == State::Blocked) return;
    Unregister(true);
    m_didRespond.clear();
    SetRoomLighting(m_defaultLighting);
    m_state = State::Blocked;
    m_countdown = m_switchOffBlockDuration;
}

void AwayTeamAlarm::Update() {
    std::erase_if(m_responders, [](const Responder& r) { return !r.m_character.Get(); });
    std::erase_if(m_didRespond, [](const auto& h) { return !h.Get(); });
    m_countdown -= static_cast<float>(engine::Time::DeltaTime());
    // On and Blocked both end here, in the first frame that takes the countdown below zero: 10
    // seconds in steps of 0.5 reach exactly 0 on frame 20 and end on frame 21.
    if (m_countdown >= 0.0f || m_state == State::Off) return;
    Unregister(true);
    SetRoomLighting(m_defaultLighting);
    m_didRespond.clear();
    m_state = State::Off;
}

void AwayTeamAlarm::OnDisable() {
    m_state = State::Off;
    Unregister(false);
}

void AwayTeamAlarm::Unregister(bool withSound) {
    if (!m_isRegistered) return;
    m_isRegistered = false;
    if (withSound) Post(c_stopEvent);
    if (AwayTeamManager* manager = AwayTeamManager::InstanceDontFetch()) manager->UnregisterAlarm(this);
}

void AwayTeamAlarm::RegisterResponder(CharacterAvatar* character, float pathLength) {
    m_responders.push_back({pathLength, character});
}

void AwayTeamAlarm::RemoveResponder(CharacterAvatar* character) {
    auto it = std::find_if(m_responders.begin(), m_responders.end(),
                           [&](const Responder& r) { return r.m_character.Get() == character; });
    if (it != m_responders.end()) m_responders.erase(it);
}

void AwayTeamAlarm::SetDidRespond(CharacterAvatar* character) {
    if (std::none_of(m_didRespond.begin(), m_didRespond.end(), [&](const auto& h) { return h.Get() == character; }))
        m_didRespond.emplace_back(character);
}

// A shorter walk may take a place from a responder still on its way; those who arrived keep theirs.
bool AwayTeamAlarm::CanRespondToAlarm(CharacterAvatar* character, float pathLength) {
    const int free = m_maxResponders - static_cast<int>(m_didRespond.size());
    if (free <= 0) return false;
    if (static_cast<int>(m_responders.size()) < free) return true;
    // Sorting and trimming drops the longest walks beyond the places left; equal lengths keep
    // their order of registration. With two places and walks of 8 and 5 listed, a newcomer at 6
    // beats the 8 and gets true. Once it is registered, the next call trims the list to 5 and 6,
    // and the character at 8 is refused if it asks again with the same length.
    std::stable_sort(m_responders.begin(), m_responders.end(),
                     [](const Responder& a, const Responder& b) { return a.m_pathLength < b.m_pathLength; });
    m_responders.resize(static_cast<size_t>(free));
    for (Responder& r : m_responders)
        if (r.m_character.Get() == character) {
            r.m_pathLength = pathLength;
            return true;
        }
    return std::any_of(m_responders.begin(), m_responders.end(),
                       [&](const Responder& r) { return pathLength < r.m_pathLength; });
}

void AwayTeamAlarm::Post(const char* event) const {
    const engine::GameObject* voice = m_audioVoice.Get();
    engine::Audio::PostEvent(event, voice ? voice : &GetGameObject());
}

void AwayTeamAlarm::SetRoomLighting(const ShipRoomLightingConfiguration* config) const {
    const AwayTeamRoomArea* room = m_alarmRoom.Get();
    if (AwayTeamLightingGroup* group = room ? room->GetLightingGroup() : nullptr) group->SetLighting(config);
}

int AwayTeamAlarm::TakePatrolOffset() {
    const int count = static_cast<int>(AwayTeamPatrolPath::DefaultOffsets().size());
    // Picks the lowest free index: with 0 and 1 out and 0 returned, the next walker gets 0 again.
    for (int i = 0; i < count; ++i)
        if (std::find(m_offsetsOut.begin(), m_offsetsOut.end(), i) == m_offsetsOut.end()) {
            m_offsetsOut.push_back(i);
            return i;
        }
    return -1;
}

void AwayTeamAlarm::ReturnPatrolOffset(int index) {
    // An index that is not out, such as the -1 given when none was free, is ignored.
    auto it = std::find(m_offsetsOut.begin(), m_offsetsOut.end(), index);
    if (it != m_offsetsOut.end()) m_offsetsOut.erase(it);
}
