/*
 * Turns a press into a timed hold. PressDown starts the count, Update feeds it unscaled frame time
 * through AdvanceHold, and letting go or being disabled ends it in ResetHold. m_isDown and
 * m_didActivate together decide whether time still counts and whether the ending needs the stop
 * sound.
 */
#include "game/interface/buttons/HoldDownProgressButton.h"

#include <algorithm>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/widgets/RadialFillSprite.h"

VX_REGISTER_COMPONENT(HoldDownProgressButton);

void HoldDownProgressButton::VisitFields(engine::FieldVisitor& v) {
    StandardButton::VisitFields(v);
    engine::Field(v, "m_radialSpriteForButtonPress", m_radialSpriteForButtonPress);
    engine::Field(v, "m_holdTime", m_holdTime);
    engine::Field(v, "m_audioVoice", m_audioVoice);
}

const engine::GameObject* HoldDownProgressButton::Voice() const {
    const engine::GameObject* voice = m_audioVoice.Get();
    // Sounds play from the button's own object when no voice object is set or it is gone.
    return voice ? voice : &GetGameObject();
}

void HoldDownProgressButton::ShowFill() {
    // A hold time of 0 or less shows a full fill instead of dividing by zero; 0.75 of 1.5 seconds
    // shows 0.5.
    if (RadialFillSprite* fill = m_radialSpriteForButtonPress.Get())
        fill->SetValue(m_holdTime > 0.0f ? std::clamp(m_progress / m_holdTime, 0.0f, 1.0f) : 1.0f);
}

void HoldDownProgressButton::ResetHold(bool early) {
    // Tested before the flags are cleared. A finished hold gets no stop sound, nor does a second
    // reset, as m_isDown is false by then.
    if (early && m_isDown && !m_didActivate) engine::Audio::PostEvent(c_stopEvent, Voice());
    m_isDown = false;
    m_progress = 0.0f;
    m_didActivate = false;
    ShowFill();
}

void HoldDownProgressButton::PressDown() {
    StandardButton::PressDown();
    if (!IsInteractionEnabled()) return;
    m_isDown = true;
    m_progress = 0.0f;
    m_didActivate = false;
    engine::Audio::PostEvent(c_startEvent, Voice());
    ShowFill();
}

// A release over the button is no click: only the full hold acts.
void HoldDownProgressButton::PressUp() {
    StandardButton::Release();
    ResetHold(true);
}

void HoldDownProgressButton::Release() {
    StandardButton::Release();
    ResetHold(true);
}

void HoldDownProgressButton::OnInteractionEnabledChange(bool enabled) {
    StandardButton::OnInteractionEnabledChange(enabled);
    if (!enabled) ResetHold(true);
}

void HoldDownProgressButton::AdvanceHold(float unscaledSeconds) {
    if (!m_isDown || m_didActivate) return;
    if (!IsInteractionEnabled()) {
        ResetHold(true);
        return;
    }
    m_progress += unscaledSeconds;
    ShowFill();
    if (m_progress < m_holdTime) return;
    // Set before the listeners run, so that advancing the hold from inside one cannot finish it
    // twice.
    m_didActivate = true;
    engine::Audio::PostEvent(c_completeEvent, Voice());
    OnChargeFinish.Invoke();
}

void HoldDownProgressButton::Update() { AdvanceHold(static_cast<float>(engine::Time::UnscaledDeltaTime())); }
