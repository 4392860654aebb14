/*
 * Turns the crew's summed radiation intake into at most one sound event a frame. Update drains the
 * intake from the crew's health states and passes the sum to Step, which picks an event from the
 * rate, the remembered rate and the time since the last event. A zero m_previous means no warning
 * is on.
 */
#include "game/missions/hazards/RadiationAudioController.h"

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"

VX_REGISTER_COMPONENT(RadiationAudioController);

void RadiationAudioController::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_lowThreshold", m_lowThreshold);
    engine::Field(v, "m_highThreshold", m_highThreshold);
    engine::Field(v, "m_audioRepeatDelay", m_audioRepeatDelay);
    engine::Field(v, "m_audioRepeatDelayInfrequent", m_audioRepeatDelayInfrequent);
}

void RadiationAudioController::Update() {
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    if (dt <= 0.0f) return;
    // Taken and cleared every frame, so intake from before a warning may sound is never counted.
    float intake = 0.0f;
    const ContextControl* hub = ContextControl::Instance();
    if (const CrewSpawner* crew = hub ? hub->GetCrewSpawner() : nullptr)
        for (const auto& handle : crew->GetAllCrew())
            if (CharacterAvatar* member = handle.Get())
                if (CharacterHealthState* health = member->GetHealthState())
                    intake += health->GetAndClearFrameRadiationDamage();
    const std::string posted = Step(dt, intake);
    if (!posted.empty()) engine::Audio::PostEvent(posted, &GetGameObject());
}

std::string RadiationAudioController::Step(float dt, float intake) {
    if (dt <= 0.0f) return {};
    // The timer runs on the fixed step whatever the frame's length.
    m_timeSinceAudio += static_cast<float>(engine::Time::FixedDeltaTime());
    // Before the delay has passed m_previous is left alone too, so intake that starts and ends
    // within it is never heard.
    if (m_timeSinceAudio <= m_audioRepeatDelay) return {};
    // Per second: 0.1 taken in 0.05 s is 2.0, which is not above a high threshold of 2.0.
    const float rate = intake / dt;
    if (rate > 0.0f && m_previous == 0.0f) {
        m_timeSinceAudio = 0.0f;
        m_previous = rate;
        return rate > m_highThreshold ? c_upHighEvent : c_upEvent;
    }
    // The exact comparison works because the sum starts at 0 and stays there when nobody took any.
    if (rate == 0.0f && m_previous > 0.0f) {
        m_timeSinceAudio = 0.0f;
        m_previous = 0.0f;
        return c_downEvent;
    }
    // A rate at or below the low threshold leaves the timer running, so a later climb above it is
    // heard at once.
    if (m_timeSinceAudio > m_audioRepeatDelayInfrequent) {
        if (rate > m_highThreshold) {
            m_timeSinceAudio = 0.0f;
            return c_highEvent;
        }
        if (rate > m_lowThreshold) {
            m_timeSinceAudio = 0.0f;
            return c_lowEvent;
        }
    }
    return {};
}
