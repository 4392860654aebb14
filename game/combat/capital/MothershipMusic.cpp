/*
 * Switches a named music trigger with the component and moves one value between 0 and 1 each frame
 * according to whether a watched part stands, then hands it to the audio layer.
 */
#include "game/combat/capital/MothershipMusic.h"

#include <algorithm>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/capital/DamageableHierarchy.h"
#include "game/control/services/MissionMusicServices.h"

VX_REGISTER_COMPONENT(MothershipMusic);

void MothershipMusic::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_triggerName", m_triggerName);
    engine::Field(v, "m_damageablesToMonitor", m_damageablesToMonitor);
    engine::Field(v, "m_serialisedParameter", m_serialisedParameter);
}

void MothershipMusic::OnEnable() {
    if (!m_triggerName.empty()) MissionMusicServices::Get().SetMusicTrigger(m_triggerName, true);
}

void MothershipMusic::OnDisable() {
    if (!m_triggerName.empty()) MissionMusicServices::Get().SetMusicTrigger(m_triggerName, false);
}

void MothershipMusic::Update() { TickFor(static_cast<float>(engine::Time::DeltaTime())); }

void MothershipMusic::TickFor(float dt) {
    const bool anyAlive = std::any_of(m_damageablesToMonitor.begin(), m_damageablesToMonitor.end(),
                                      [](const engine::Handle<DamageableHierarchy>& h) {
                                          const DamageableHierarchy* part = h.Get();
                                          // An empty handle counts as fallen, so a part that no
                                          // longer exists cannot hold the value down.
                                          return part && !part->IsDestroyed();
                                      });
    // One unit per second either way: from 0.4, a step of 0.1 gives 0.3 with a part standing and
    // 0.5 with none. A revived part turns the value back from where it is, without a jump.
    m_t = std::clamp(m_t + (anyAlive ? -dt : dt), 0.0f, 1.0f);
    if (!m_serialisedParameter.empty()) engine::Audio::SetGlobalParameter(m_serialisedParameter, m_t);
}
