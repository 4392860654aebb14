/*
 * Fades a sprite on each showing: OnEnable resets the clock and shows the full glow, Update lowers
 * the alpha in step with the time passed and switches the object off at the end, so that the next
 * activation starts a new fade.
 */
#include "game/campaign/gear/CurrencyCounterFlash.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/sprites/Sprite.h"

VX_REGISTER_COMPONENT(CurrencyCounterFlash);

void CurrencyCounterFlash::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_seconds", m_seconds);
    engine::Field(v, "m_sprite", m_sprite);
}

void CurrencyCounterFlash::OnEnable() {
    m_elapsed = 0.0f;
    ShowAlpha(1.0f);
}

void CurrencyCounterFlash::Update() {
    m_elapsed += static_cast<float>(engine::Time::UnscaledDeltaTime());
    // Checked before the division below, so a time of 0 or less goes off on the first update. Half
    // way through, an alpha of 0.8 shows as 0.4.
    if (m_seconds <= 0.0f || m_elapsed >= m_seconds) {
        GetGameObject().SetActive(false);
        return;
    }
    ShowAlpha(1.0f - m_elapsed / m_seconds);
}

void CurrencyCounterFlash::ShowAlpha(float share) {
    engine::Sprite* sprite = m_sprite.Get();
    if (!sprite) return;
    // The glow's full colour is the one the scene gave it, read before the first fade touches it.
    if (!m_hasFullColour) {
        m_fullColour = sprite->GetColor();
        m_hasFullColour = true;
    }
    engine::Color colour = m_fullColour;
    colour.a = m_fullColour.a * std::clamp(share, 0.0f, 1.0f);
    sprite->SetColor(colour);
}
