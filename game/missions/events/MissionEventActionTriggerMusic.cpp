/*
 * Raises music triggers and sets global audio parameters when a mission event performs its action.
 * The plain trigger is raised and left up; the area form counts its raises in m_raised and starts
 * a routine for each, which lowers the trigger once the current area changes, while disabling
 * lowers what is still owed. The parameter action writes its value at once or hands it to a
 * routine that blends it frame by frame.
 */
#include "game/missions/events/MissionEventActionTriggerMusic.h"

#include <algorithm>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/control/services/MissionMusicServices.h"
#include "game/missions/areas/AreaManager.h"

VX_REGISTER_COMPONENT(MissionEventActionTriggerMusic);
VX_REGISTER_COMPONENT(MissionEventActionTriggerMusicArea);
VX_REGISTER_COMPONENT(MissionEventActionSetGlobalAudioParameter);

namespace {
const void* CurrentArea() {
    const AreaManager* areas = AreaManager::Instance();
    return areas ? areas->GetCurrentArea() : nullptr;
}
}  // namespace

void MissionEventActionTriggerMusic::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_trigger", m_trigger); }

void MissionEventActionTriggerMusic::PerformAction() {
    if (!m_trigger.empty()) MissionMusicServices::Get().SetMusicTrigger(m_trigger, true);
}

void MissionEventActionTriggerMusic::CheckContent(std::vector<std::string>& problems) const {
    if (m_trigger.empty()) problems.push_back("m_trigger: names no music trigger");
}

// An inactive action raises nothing, because no routine would be there to lower the trigger again.
void MissionEventActionTriggerMusicArea::PerformAction() {
    if (m_trigger.empty() || !IsActiveAndEnabled()) return;
    MissionMusicServices::Get().SetMusicTrigger(m_trigger, true);
    ++m_raised;
    StartRoutine(UntriggerOnLeave(CurrentArea()));
}

// The area pointer is only compared, never dereferenced, so the area may be gone by then. Becoming
// null also counts as leaving.
engine::Routine MissionEventActionTriggerMusicArea::UntriggerOnLeave(const void* area) {
    auto left = engine::WaitUntil([area] { return CurrentArea() != area; });
    co_await left;
    --m_raised;
    MissionMusicServices::Get().SetMusicTrigger(m_trigger, false);
}

// A trigger whose routine is cut off would stay raised for the rest of the mission.
void MissionEventActionTriggerMusicArea::OnDisable() {
    for (; m_raised > 0; --m_raised) MissionMusicServices::Get().SetMusicTrigger(m_trigger, false);
}

void MissionEventActionSetGlobalAudioParameter::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_parameter", m_parameter);
    engine::Field(v, "m_value", m_value);
    engine::Field(v, "m_lerpTime", m_lerpTime);
}

void MissionEventActionSetGlobalAudioParameter::PerformAction() {
    if (m_parameter.empty()) return;
    if (m_lerpTime <= 0.0f || !IsActiveAndEnabled()) {
        engine::Audio::SetGlobalParameter(m_parameter, m_value);
        return;
    }
    StartRoutine(Lerp());
}

// Blends from the value found at the start; without an audio layer that is already m_value. From
// 0.2 to 0.7 over 1 s, t = 0.5 writes 0.45. The last step writes m_value itself, so rounding
// cannot leave it slightly off.
engine::Routine MissionEventActionSetGlobalAudioParameter::Lerp() {
    const engine::AudioLayer* layer = engine::AudioLayer::Current();
    const float from = layer ? layer->GetGlobalParameter(m_parameter, m_value) : m_value;
    float t = 0.0f;
    while (t < m_lerpTime) {
        co_await engine::NextFrame();
        t += static_cast<float>(engine::Time::DeltaTime());
        const float f = std::clamp(t / m_lerpTime, 0.0f, 1.0f);
        engine::Audio::SetGlobalParameter(m_parameter, t >= m_lerpTime ? m_value : from + (m_value - from) * f);
    }
}

void MissionEventActionSetGlobalAudioParameter::CheckContent(std::vector<std::string>& problems) const {
    if (m_parameter.empty()) problems.push_back("m_parameter: names no audio parameter");
}
