/*
 * Runs a small state machine over m_isDown, m_hasBeenPressed and m_heldCounter, driven by press,
 * held and release steps from the derived filters. A press opens the hold, held steps add time
 * until it confirms or cancels, and a release cancels an open hold or clears a finished one.
 * Update only draws the counter, so the sprite follows whatever the steps left there.
 */
#include "game/control/tagging/HoldToConfirmHold.h"

#include <algorithm>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/widgets/RadialFillSprite.h"

void HoldToConfirmHold::VisitFields(engine::FieldVisitor& v) {
    UIInteractionFilter::VisitFields(v);
    engine::Field(v, "m_clickButton", m_clickButton);
    engine::Field(v, "m_holdButton", m_holdButton);
    engine::Field(v, "m_radialSpriteForButtonPress", m_radialSpriteForButtonPress);
    engine::Field(v, "m_holdTime", m_holdTime);
    engine::Field(v, "m_audioStartEvent", m_audioStartEvent);
    engine::Field(v, "m_audioConfirmEvent", m_audioConfirmEvent);
    engine::Field(v, "m_audioCancelEvent", m_audioCancelEvent);
    engine::Field(v, "m_audioProgressParameter", m_audioProgressParameter);
    engine::Field(v, "m_audioVoice", m_audioVoice);
}

float HoldToConfirmHold::UnscaledHoldTime() {
    // At scale 0.5 a scaled frame of 0.02 s gives 0.04 s of hold time. A scale of 0 cannot be
    // divided by, so the unscaled delta is used.
    const double scale = engine::Time::TimeScale();
    return static_cast<float>(scale > 0.0 ? engine::Time::DeltaTime() / scale : engine::Time::UnscaledDeltaTime());
}

float HoldToConfirmHold::Progress() const {
    if (m_holdTime <= 0.0f) return m_heldCounter > 0.0f ? 1.0f : 0.0f;
    return std::clamp(m_heldCounter / m_holdTime, 0.0f, 1.0f);
}

void HoldToConfirmHold::Update() {
    // The sprite shows what is left: 0.25 s held of 1 s gives 0.75.
    if (RadialFillSprite* radial = m_radialSpriteForButtonPress.Get()) radial->SetValue(1.0f - Progress());
}

const engine::GameObject* HoldToConfirmHold::Voice() const {
    const engine::GameObject* voice = m_audioVoice.Get();
    return voice ? voice : &GetGameObject();
}

void HoldToConfirmHold::Post(const std::string& event) const {
    if (!event.empty()) engine::Audio::PostEvent(event, Voice());
}

void HoldToConfirmHold::WriteProgress() const {
    if (!m_audioProgressParameter.empty())
        engine::Audio::SetVoiceParameter(m_audioProgressParameter, Progress(), Voice());
}

void HoldToConfirmHold::PressStep(bool checkEnabled) {
    UISelectable* click = m_clickButton.Get();
    // A refused press does not set m_isDown, so the held steps that follow it do nothing.
    if (!click || (checkEnabled && !click->IsInteractionEnabled())) return;
    m_isDown = true;
    m_hasBeenPressed = false;
    m_heldCounter = 0.0f;
    ShowRadial(true);
    click->PressDown();
    WriteProgress();
    Post(m_audioStartEvent);
}

void HoldToConfirmHold::HeldStep(float dt, bool checkEnabled) {
    if (!m_isDown || m_hasBeenPressed) return;
    m_heldCounter += dt;
    WriteProgress();
    UISelectable* click = m_clickButton.Get();
    // Tested before the hold time, so a pressable that is disabled on the very step that would
    // confirm still cancels.
    if (!click || (checkEnabled && !click->IsInteractionEnabled())) {
        Cancel();
        return;
    }
    // Strictly longer: with a hold time of 1, a counter of exactly 1 does not confirm yet.
    if (m_heldCounter <= m_holdTime) return;
    // Clearing the counter makes the sprite full again on the next Update. The audio parameter was
    // written above and keeps its final value.
    if (!KeepsCounterOnConfirm()) m_heldCounter = 0.0f;
    // The state is closed before PressUp, so if the click takes this filter off the input stack,
    // OnLeaveInputStack finds no open hold to cancel.
    m_isDown = false;
    m_hasBeenPressed = true;
    click->PressUp();
    Post(m_audioConfirmEvent);
}

void HoldToConfirmHold::ReleaseStep() {
    // After a confirmation m_isDown is already false, so letting go only resets and posts no
    // cancel event.
    if (m_isDown) {
        Cancel();
        return;
    }
    m_hasBeenPressed = false;
    m_heldCounter = 0.0f;
    ShowRadial(false);
}

void HoldToConfirmHold::Cancel() {
    Post(m_audioCancelEvent);
    if (UISelectable* click = m_clickButton.Get()) click->Release();
    m_isDown = false;
    m_hasBeenPressed = false;
    m_heldCounter = 0.0f;
    ShowRadial(false);
}

void HoldToConfirmHold::OnLeaveInputStack() {
    if (m_isDown) {
        if (UISelectable* click = m_clickButton.Get()) click->Release();
        m_isDown = false;
        Post(m_audioCancelEvent);
    }
    // Unlike Cancel, this leaves m_heldCounter as it is; the next accepted press sets it to 0.
    m_hasBeenPressed = false;
    ShowRadial(false);
}

void HoldToConfirmHold::HandleButton(UIInteractionStack::ButtonPressType type, float dt) {
    if (type == UIInteractionStack::ButtonPressType::PressDown)
        PressStep(true);
    else if (type == UIInteractionStack::ButtonPressType::Held)
        HeldStep(dt, true);
    else
        ReleaseStep();
}
