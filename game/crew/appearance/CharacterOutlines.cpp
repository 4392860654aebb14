/*
 * Keeps a white outline flash on a character while it is marked as selected and its health state
 * is normal, touching the flash manager only when that combined answer changes. Hovering has the
 * same health condition but is worked out on request.
 */
#include "game/crew/appearance/CharacterOutlines.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/health/CharacterHealthState.h"

VX_REGISTER_COMPONENT(CharacterOutlines);

void CharacterOutlines::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_outlineFlashManager", m_outlineFlashManager);
    engine::Field(v, "m_healthState", m_healthState);
}

bool CharacterOutlines::IsNormal() const {
    const CharacterHealthState* health = m_healthState.Get();
    // A character without a health component counts as normal.
    return !health || health->GetCurrentState() == CharacterHealthState::CharacterState::Normal;
}

bool CharacterOutlines::IsHovered() const { return m_shouldBeHovered && IsNormal(); }

void CharacterOutlines::Update() {
    // Leaving the normal state drops the outline while the selection mark stays, so recovery
    // brings it back.
    const bool wanted = m_shouldBeSelected && IsNormal();
    if (wanted == m_currentlySelected) return;
    m_currentlySelected = wanted;
    FlashManager* flashes = m_outlineFlashManager.Get();
    if (flashes == nullptr) return;
    if (wanted)
        m_selectFlash = flashes->AddOrUpdateFlash(0.0f, 0.0f, 0.0f, 1, 0.0f, {1, 1, 1, 1}, m_selectFlash);
    else
        flashes->RemoveFlash(m_selectFlash);
}
