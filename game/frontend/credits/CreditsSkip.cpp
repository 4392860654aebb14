/*
 * Held Start events add time and mark the frame; the update then turns that mark into progress, a
 * triggered skip or a reset. The mark is the only link between the two, so a frame without a Held
 * event counts as letting go.
 */
#include "game/frontend/credits/CreditsSkip.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/widgets/RadialFillSprite.h"

VX_REGISTER_COMPONENT(CreditsSkip);

void CreditsSkip::VisitFields(engine::FieldVisitor& v) {
    UIInteractionFilter::VisitFields(v);
    engine::Field(v, "m_radialSprite", m_radialSprite);
    engine::Field(v, "m_maxTime", m_maxTime);
}

UIInteractionFilter::EventResponse CreditsSkip::SendButtonEvent(ButtonInputEvent& event) {
    if (event.m_buttonPressed != UIInteractionStack::PressedButton::StartButton) return EventResponse::PassEventThrough;
    // Other kinds of Start press add no time but are blocked all the same.
    if (event.m_actionType == UIInteractionStack::ButtonPressType::Held)
        AddHeld(static_cast<float>(engine::Time::DeltaTime()));
    return EventResponse::BlockEventPass;
}

void CreditsSkip::AddHeld(float seconds) {
    m_timer += seconds;
    m_downThisFrame = true;
}

void CreditsSkip::Update() { Advance(); }

void CreditsSkip::Advance() {
    RadialFillSprite* radial = m_radialSprite.Get();
    if (m_downThisFrame) {
        if (radial != nullptr) {
            radial->GetGameObject().SetActive(true);
            // A full time of zero or less shows a full radial and avoids the division; 3 of 4
            // seconds shows 0.75.
            radial->SetValue(m_maxTime > 0.0f ? std::clamp(m_timer / m_maxTime, 0.0f, 1.0f) : 1.0f);
        }
        if (m_timer >= m_maxTime) m_shouldSkip = true;
        m_downThisFrame = false;
    } else if (!m_shouldSkip) {
        // Reached only before the skip has triggered, so a finished hold keeps its timer and its
        // radial.
        m_timer = 0.0f;
        if (radial != nullptr) {
            radial->SetValue(0.0f);
            radial->GetGameObject().SetActive(false);
        }
    }
}
