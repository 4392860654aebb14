/*
 * Keeps a wanted size and anchor and pushes them to the sliced sprite on the same object. Awake
 * finds the sprite, and both setters store their value first and then go through ApplyChanges.
 */
#include "game/frontend/layout/SpriteSizeCustomizer.h"

#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/sprites/SlicedSprite.h"

VX_REGISTER_COMPONENT(SpriteSizeCustomizer);

void SpriteSizeCustomizer::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_bApplyChangesOnEdit", m_bApplyChangesOnEdit);
    engine::Field(v, "m_size", m_size);
    engine::Field(v, "m_anchor", m_anchor);
    engine::Field(v, "m_debugOriginalSize", m_debugOriginalSize);
}

void SpriteSizeCustomizer::Awake() {
    m_slicedSprite = GetComponent<engine::SlicedSprite>();
    ApplyChanges();
}

void SpriteSizeCustomizer::SetSize(const engine::Vector2& newSize) {
    m_size = newSize;
    ApplyChanges();
}

void SpriteSizeCustomizer::SetAnchor(int32_t newAnchor) {
    m_anchor = newAnchor;
    ApplyChanges();
}

void SpriteSizeCustomizer::ApplyChanges() {
    engine::SlicedSprite* sprite = m_slicedSprite.Get();
    // Before Awake has found the sprite nothing is written, but the stored size and anchor remain
    // and Awake applies them.
    if (!sprite) return;
    const engine::Vector2 d = sprite->GetDimensions() - m_size;
    // Compares the squared distance, so 1e-10 means a difference of 0.00001 units; smaller ones
    // count as equal. Build below runs even when neither value changed.
    if (d.x * d.x + d.y * d.y >= 1e-10f) sprite->SetDimensions(m_size);
    if (sprite->GetAnchor() != m_anchor) sprite->SetAnchor(m_anchor);
    sprite->Build();
}

void SpriteSizeCustomizer::GetOriginalSize() {
    if (engine::SlicedSprite* sprite = m_slicedSprite.Get()) {
        m_debugOriginalSize = sprite->GetDimensions();
        engine::Log::Info(
            "Original size: " + std::to_string(m_debugOriginalSize.x) + " x " + std::to_string(m_debugOriginalSize.y),
            this);
    }
}
