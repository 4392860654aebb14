/*
 * Shows one shield section's state, read afresh every frame. Update finds the player's ship
 * through ContextControl and hands it to Refresh, which reads the section's charge and recharge
 * speed, drives the animation controller, and colours the shield sprite, the hull sprite and the
 * text from the shared gradients. Without a ship or a matching shield section, Refresh returns
 * early and the display keeps its last look.
 */
#include "game/control/panels/defence/ShieldSectionStatusUI.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/sprites/Sprite.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/panels/defence/ShieldSectionRechargeAnimController.h"
#include "game/control/panels/defence/ShieldSectionStatusColours.h"
#include "game/frame/util/ReusableGradient.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/ship/hull/IShieldDisplayHullSection.h"
#include "game/ship/hull/ShipShieldDamageable.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(ShieldSectionStatusUI);

void ShieldSectionStatusUI::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_shieldSectionIndex", m_shieldSectionIndex);
    engine::Field(v, "m_animControl", m_animControl);
    engine::Field(v, "m_sectionSprite", m_sectionSprite);
    engine::Field(v, "m_hullSectionSprite", m_hullSectionSprite);
    engine::Field(v, "m_colourSettings", m_colourSettings);
    engine::Field(v, "m_shieldValueText", m_shieldValueText);
}

float ShieldSectionStatusUI::HullValue(const std::vector<float>& hullHealths) {
    if (hullHealths.empty()) return 1.0f;
    // Starting from 1 caps the lowest value at full health.
    float lowest = 1.0f;
    float sum = 0.0f;
    for (float h : hullHealths) {
        lowest = std::min(lowest, h);
        sum += h;
    }
    // Healths of 0.2, 0.9 and 1.0 have a mean of 0.7 and give 0.45, so one weak section is not
    // hidden by sound neighbours.
    return (lowest + sum / static_cast<float>(hullHealths.size())) * 0.5f;
}

int ShieldSectionStatusUI::ChargePercent(float health) {
    const float h = std::isfinite(health) ? std::clamp(health, 0.0f, 1.0f) : 0.0f;
    // Rounding means 0.996 already reads 100 although the section is not yet full.
    return static_cast<int>(std::nearbyint(h * 100.0f));
}

void ShieldSectionStatusUI::Update() {
    const ContextControl* hub = ContextControl::Instance();
    const PlayerShipSource* spawner = hub ? hub->GetShipSpawner() : nullptr;
    Refresh(spawner ? spawner->GetShipSystems() : nullptr);
}

static engine::Color Evaluate(const ReusableGradient* gradient, float t) {
    // White stands in when no gradient is set.
    return gradient ? gradient->GetGradient().Evaluate(std::clamp(t, 0.0f, 1.0f)) : engine::Color{1, 1, 1, 1};
}

void ShieldSectionStatusUI::Refresh(ShipSystems* ship) {
    ShipShieldDamageable* shield = ship ? ship->GetShieldSection(m_shieldSectionIndex) : nullptr;
    if (!shield) return;
    // Collected once, when the shield section is first found, so hull sections added to the ship
    // later are not picked up.
    if (!m_hullSectionsCollected) {
        m_hullSectionsCollected = true;
        for (const auto& part : ship->GetAllHullSections())
            if (const auto* hull = dynamic_cast<const IShieldDisplayHullSection*>(part.Get());
                hull && hull->GetUIDisplayGroupIndex() == m_shieldSectionIndex)
                m_hullSections.push_back(part);
    }
    bool isRecharging = false;
    const float rate = shield->GetCurrentRechargeSpeed(isRecharging);
    const float health = shield->GetNormalisedHealth();
    if (ShieldSectionRechargeAnimController* anim = m_animControl.Get())
        anim->SetPlaying(isRecharging && health != 1.0f, rate);

    std::vector<float> hullHealths;
    // The handles are resolved again each frame; a section that no longer resolves drops out of
    // both the mean and the minimum.
    for (const auto& part : m_hullSections)
        if (const auto* hull = dynamic_cast<const IShieldDisplayHullSection*>(part.Get()))
            hullHealths.push_back(hull->GetHealthNormalised());
    const float hullValue = HullValue(hullHealths);

    const ShieldSectionStatusColours* colours = m_colourSettings.Get();
    const float shown = std::isfinite(health) ? std::clamp(health, 0.0f, 1.0f) : 0.0f;
    if (engine::Sprite* sprite = m_sectionSprite.Get())
        sprite->SetColor(Evaluate(colours ? colours->GetColorGradientForShield() : nullptr, shown));
    if (engine::Sprite* sprite = m_hullSectionSprite.Get())
        sprite->SetColor(Evaluate(colours ? colours->GetColorGradientForHull() : nullptr, hullValue));

    TextSetter* text = m_shieldValueText.Get();
    if (!text) return;
    const ReusableGradient* textGradient = colours ? colours->GetColorGradientForShieldText() : nullptr;
    // An overdriven section with charge left shows no number and takes the gradient's top colour;
    // at zero charge it falls through and shows the figure.
    if (health > 0.0f && shield->IsOverdriveActive()) {
        // The flag saves setting the empty text again on every overdriven frame; it is cleared
        // below once the number returns.
        if (!m_textEmpty) text->SetText(ProcessedString::Empty());
        m_textEmpty = true;
        text->SetColor(Evaluate(textGradient, 1.0f));
        return;
    }
    m_textEmpty = false;
    m_percentValue.SetValue(ChargePercent(health));
    text->SetText(m_percentValue.GetProcessed());
    text->SetColor(Evaluate(textGradient, shown));
}
