/*
 * Awake records each sprite's alpha, and Update multiplies the recorded value by the multiplier
 * whenever that has changed since the last write. Working from the recorded alpha keeps the result
 * from drifting: 0.8 at a multiplier of 0.5 shows 0.4, and 0.8 again at 1.
 */
#include "game/frame/animation/AnimateSpriteAlpha.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/sprites/Sprite.h"

VX_REGISTER_COMPONENT(AnimateSpriteAlpha);

void AnimateSpriteAlpha::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_alphaMultiplier", m_alphaMultiplier);
    engine::Field(v, "m_uiSprites", m_uiSprites);
    engine::Field(v, "m_startWithZeroAlpha", m_startWithZeroAlpha);
}

void AnimateSpriteAlpha::Awake() {
    if (m_uiSprites.empty()) {
        std::vector<engine::Sprite*> found;
        GetGameObject().GetComponentsInChildren(found, true);
        for (engine::Sprite* sprite : found) m_uiSprites.emplace_back(sprite);
    }
    for (const auto& handle : m_uiSprites) {
        engine::Sprite* sprite = handle.Get();
        // An empty handle still gets an entry, because Update pairs the two lists by index. The
        // alpha is read before the zero below replaces it.
        m_alphaValues.push_back(sprite ? sprite->GetColor().a : 1.0f);
        if (sprite && m_startWithZeroAlpha) {
            engine::Color c = sprite->GetColor();
            c.a = 0.0f;
            sprite->SetColor(c);
        }
    }
    // Starting at zero, the first frame must write whatever the multiplier is.
    m_lastMultiplier = m_startWithZeroAlpha ? -1.0f : 1.0f;
}

void AnimateSpriteAlpha::Update() {
    // An unchanged multiplier leaves the sprites alone, so an alpha set elsewhere lasts until the
    // next change.
    if (m_alphaMultiplier == m_lastMultiplier) return;
    m_lastMultiplier = m_alphaMultiplier;
    for (size_t i = 0; i < m_uiSprites.size(); ++i) {
        engine::Sprite* sprite = m_uiSprites[i].Get();
        if (!sprite) continue;
        engine::Color c = sprite->GetColor();
        c.a = m_alphaValues[i] * m_alphaMultiplier;
        sprite->SetColor(c);
    }
}
