/*
 * Blends the fading mixers and a decaying ambient level into one high/low pair per frame and
 * passes it to the rumble output. Game code kicks a mixer or raises the ambient level; Update then
 * ages the mixers, sums their mixes and hands the total to SendToMotors. Mixers fade in real time
 * and the ambient level in game time, but both stand still while MayAdvance is false. The last
 * pair sent is kept, for GetTotalMix and so that a stop is not repeated.
 */
#include "game/interface/input/ControllerRumble.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/ControllerRumbleOutput.h"
#include "engine/math/Mathf.h"
#include "game/frame/persistence/SaveTypeAccess.h"

VX_REGISTER_COMPONENT(ControllerRumble);

void ControllerRumble::RumbleMixer::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_maxAmplitude", m_maxAmplitude);
    engine::Field(v, "m_fadeDelay", m_fadeDelay);
    engine::Field(v, "m_pitch", m_pitch);
}

// The timer may run far past the fade delay; GetMix clamps the result.
void ControllerRumble::RumbleMixer::Update(float speedMultiplier) {
    m_currentTimer += static_cast<float>(engine::Time::UnscaledDeltaTime()) * speedMultiplier;
}

// With a peak of 0.5 and a delay of 0.15, 0.075 s after a kick the fade is 0.5 and the level 0.25;
// HighPitch then gives high 0.25 and low 0.0625.
ControllerRumble::Mix ControllerRumble::RumbleMixer::GetMix() const {
    // A zero delay has no fade: the mixer is silent.
    const float fade = m_fadeDelay > 0.0f ? engine::Mathf::Clamp01(1.0f - m_currentTimer / m_fadeDelay) : 0.0f;
    const float level = m_maxAmplitude * fade;
    switch (m_pitch) {
        case Pitch::LowPitch:
            return {0.25f * level, level};
        case Pitch::HighPitch:
            return {level, 0.25f * level};
        case Pitch::Combined:
            break;
    }
    return {0.75f * level, 0.75f * level};
}

// The list points at this object's own members, so a copied list would still drive the original's
// mixers.
ControllerRumble::ControllerRumble() : m_allRumbleMixers{&m_getHitMixer, &m_shockMixer, &m_stampMixer, &m_longShock} {}

void ControllerRumble::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_platformMultiplierSwitch", m_platformMultiplierSwitch);
    engine::Field(v, "m_platformMultiplierXbox", m_platformMultiplierXbox);
    engine::Field(v, "m_platformMultiplierPS4", m_platformMultiplierPS4);
    engine::Field(v, "m_switchLowFrequencyLow", m_switchLowFrequencyLow);
    engine::Field(v, "m_switchLowFrequencyHigh", m_switchLowFrequencyHigh);
    engine::Field(v, "m_switchHighFrequencyLow", m_switchHighFrequencyLow);
    engine::Field(v, "m_switchHighFrequencyHigh", m_switchHighFrequencyHigh);
    engine::Field(v, "m_ambientRumbleMax", m_ambientRumbleMax);
    engine::Field(v, "m_ambientRumbleGate", m_ambientRumbleGate);
    engine::Field(v, "m_ambientRumbleMultiplier", m_ambientRumbleMultiplier);
    engine::Field(v, "m_ambientRumbleDropoff", m_ambientRumbleDropoff);
    engine::Field(v, "m_speedMultiplierSwitch", m_speedMultiplierSwitch);
    engine::Field(v, "m_getHitMixer", m_getHitMixer);
    engine::Field(v, "m_shockMixer", m_shockMixer);
    engine::Field(v, "m_stampMixer", m_stampMixer);
    engine::Field(v, "m_longShock", m_longShock);
}

// Scene values may have changed the fade delays since construction.
void ControllerRumble::Awake() {
    // With a delay raised from 0.15 to 0.5 and the timer left at 0.15, a mixer would start at 70
    // percent strength.
    for (RumbleMixer* mixer : m_allRumbleMixers) mixer->Silence();
}

bool ControllerRumble::MayAdvance() {
    // The mixers run on unscaled time, so without the time scale check they would fade out during
    // a pause.
    const SystemData* data = SaveTypeAccess::CurrentSystemData(true);
    return data && data->AllowVibration() && engine::Time::TimeScale() != 0.0;
}

void ControllerRumble::Update() {
    // Leaving before the loop freezes the timers and the ambient level, so a kick made meanwhile
    // plays in full later.
    if (!MayAdvance()) {
        // Vibration switched off (or the game paused) stops the motors at once.
        SendToMotors({});
        return;
    }
    Mix total;
    for (RumbleMixer* mixer : m_allRumbleMixers) {
        mixer->Update(1.0f);
        const Mix mix = mixer->GetMix();
        total.high += mix.high;
        total.low += mix.low;
    }
    m_ambientRumble -= m_ambientRumble * m_ambientRumbleDropoff * static_cast<float>(engine::Time::DeltaTime());
    total.high += m_ambientRumble;
    total.low += m_ambientRumble;
    SendToMotors(total);
}

ControllerRumble::Mix ControllerRumble::GetTotalMix() const { return m_lastSent; }

// Overlapping mixers can exceed full strength: a fresh shock and stamp sum to 0.5625 + 0.45 =
// 1.0125, sent as 1.
void ControllerRumble::SendToMotors(Mix mix) {
    mix.high = engine::Mathf::Clamp01(mix.high);
    mix.low = engine::Mathf::Clamp01(mix.low);
    const bool still = mix.high == 0.0f && mix.low == 0.0f;
    // A running motor is renewed every frame (the request lapses on its own should the game stall);
    // a still one is told once.
    if (still && m_lastSent.high == 0.0f && m_lastSent.low == 0.0f) return;
    m_lastSent = mix;
    engine::ControllerRumbleOutput::Send(mix.low, mix.high, kMotorRequestMs);
}

// Calls accumulate up to the cap. With the default settings an amount of 3 adds 0.05 x (3 - 1) =
// 0.1.
void ControllerRumble::SetAmbientRumble(float amount) {
    m_ambientRumble += m_ambientRumbleMultiplier * std::max(amount - m_ambientRumbleGate, 0.0f);
    m_ambientRumble = std::min(m_ambientRumble, m_ambientRumbleMax);
}
