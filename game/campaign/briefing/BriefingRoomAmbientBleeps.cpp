/*
 * Counts one timer down and, each time it runs below zero, posts a bleep or draws the next burst.
 * As no burst is pending at first, the component starts with a pause.
 */
#include "game/campaign/briefing/BriefingRoomAmbientBleeps.h"

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"

VX_REGISTER_COMPONENT(BriefingRoomAmbientBleeps);

void BriefingRoomAmbientBleeps::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_betweenTimingMin", m_betweenTimingMin);
    engine::Field(v, "m_betweenTimingMax", m_betweenTimingMax);
    engine::Field(v, "m_minBleeps", m_minBleeps);
    engine::Field(v, "m_maxBleeps", m_maxBleeps);
    engine::Field(v, "m_postBleepTimeMin", m_postBleepTimeMin);
    engine::Field(v, "m_postBleepTimeMax", m_postBleepTimeMax);
    engine::Field(v, "m_audioVoice", m_audioVoice);
}

void BriefingRoomAmbientBleeps::Update() { Step(static_cast<float>(engine::Time::DeltaTime())); }

void BriefingRoomAmbientBleeps::Step(float deltaTime) {
    m_timer -= deltaTime;
    if (m_timer >= 0.0f) return;
    // The last bleep sets the spacing as well and the pause follows it: with 0.4 s and a pause of
    // 2 s, the next burst starts 2.4 s after the last bleep.
    if (m_bleepsToDo > 0) {
        --m_bleepsToDo;
        m_timer = m_fixedBleepLength;
        engine::GameObject* voice = m_audioVoice.Get();
        // Without a voice object the event is posted on this one.
        engine::Audio::PostEvent(c_bleepEvent, voice ? voice : &GetGameObject());
        return;
    }
    m_bleepsToDo = engine::SharedRandom::Range(m_minBleeps, m_maxBleeps);
    m_timer = engine::SharedRandom::Range(m_postBleepTimeMin, m_postBleepTimeMax);
    m_fixedBleepLength = engine::SharedRandom::Range(m_betweenTimingMin, m_betweenTimingMax);
}
