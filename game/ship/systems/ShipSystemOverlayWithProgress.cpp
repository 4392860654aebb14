/*
 * Keeps two flags, enabled and normal, which the setters change and Tick turns into visible
 * hierarchies. Only the bar's fill is written at once; a new look appears with the next Tick.
 */
#include "game/ship/systems/ShipSystemOverlayWithProgress.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/widgets/RadialFillSprite.h"
#include "game/interface/widgets/SetActiveWrapper.h"
#include "game/ship/systems/ShipInteriorServices.h"

VX_REGISTER_COMPONENT(ShipSystemOverlayWithProgress);

void ShipSystemOverlayWithProgress::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_enabledHierarchy", m_enabledHierarchy);
    engine::Field(v, "m_normalHierarchy", m_normalHierarchy);
    engine::Field(v, "m_isBeingRepairedHierarchy", m_isBeingRepairedHierarchy);
    engine::Field(v, "m_progressBar", m_progressBar);
    engine::Field(v, "m_showAlert", m_showAlert);
}

void ShipSystemOverlayWithProgress::OnEnable() { UpdateList::RegisterUpdate(this); }
void ShipSystemOverlayWithProgress::OnDisable() { UpdateList::DeregisterUpdate(this); }

void ShipSystemOverlayWithProgress::SetEnabled(bool enabled) {
    // Repeating the same value must not disturb a progress display that is under way.
    if (enabled == m_isEnabled) return;
    m_isEnabled = enabled;
    m_isNormal = true;
}

void ShipSystemOverlayWithProgress::SetProgress(float p) {
    m_isNormal = false;
    // The bar shows the remainder: 0.25 done gives 0.75, anything above 1 gives empty, and a
    // negative p gives a full bar.
    if (RadialFillSprite* bar = m_progressBar.Get()) bar->SetValue(p < 0.0f ? 1.0f : 1.0f - std::min(p, 1.0f));
}

void ShipSystemOverlayWithProgress::SetNotProgressing() {
    m_isNormal = true;
    if (RadialFillSprite* bar = m_progressBar.Get()) bar->SetValue(1.0f);
}

void ShipSystemOverlayWithProgress::Tick() {
    // Hiding all overlays leaves the flags alone, so each one returns in its former look.
    const bool shown = ShipInteriorServices::Get().ShouldShowSystemUIOverlays();
    if (SetActiveWrapper* root = m_enabledHierarchy.Get()) root->SetActiveFast(m_isEnabled && shown);
    // Alert and progress need opposite values of m_isNormal, so they are never switched on
    // together.
    if (SetActiveWrapper* alert = m_normalHierarchy.Get())
        alert->SetActiveFast(shown && m_isEnabled && m_showAlert && m_isNormal);
    if (SetActiveWrapper* progress = m_isBeingRepairedHierarchy.Get())
        progress->SetActiveFast(shown && m_isEnabled && !m_isNormal);
}
