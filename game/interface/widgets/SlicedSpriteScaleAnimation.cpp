/*
 * Swings a sprite's node scale around a rest point with a sine of real time. Start measures the
 * sprite once and Update only reuses the result, so the sprite, its dimensions and the swing must
 * be set before Start runs.
 */
#include "game/interface/widgets/SlicedSpriteScaleAnimation.h"

#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/sprites/SlicedSprite.h"

VX_REGISTER_COMPONENT(SlicedSpriteScaleAnimation);

void SlicedSpriteScaleAnimation::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_sprite", m_sprite);
    engine::Field(v, "m_scaleAmount", m_scaleAmount);
    engine::Field(v, "m_scaleSpeed", m_scaleSpeed);
}

namespace {
// A sprite of no size on an axis has no swing there rather than an infinite one.
float PerUnit(float amount, float dimension) { return dimension != 0.0f ? amount / dimension : 0.0f; }
}  // namespace

void SlicedSpriteScaleAnimation::Start() {
    engine::SlicedSprite* sprite = m_sprite.Get();
    if (!sprite) return;
    m_startScale = sprite->GetTransform().GetLocalScale();
    const engine::Vector2& dimensions = sprite->GetDimensions();
    m_transformScaleAmount = {PerUnit(m_scaleAmount.x, dimensions.x), PerUnit(m_scaleAmount.y, dimensions.y)};
    // The rest point lies a quarter of the swing below the node's own scale: scale 2 with swing
    // 0.05 rests at 1.9875 and moves between 1.9375 and 2.0375.
    m_startScale.x -= m_transformScaleAmount.x * 0.25f;
    m_startScale.y -= m_transformScaleAmount.y * 0.25f;
    m_newScale = m_startScale;
}

void SlicedSpriteScaleAnimation::Update() {
    engine::SlicedSprite* sprite = m_sprite.Get();
    if (!sprite) return;
    const double t = engine::Time::RealtimeSinceStartup();
    // Each frame starts from the stored rest point, not from the current scale, so errors do not
    // add up. Speeds are in radians per second, and a speed of 0 holds that axis at its rest
    // point. The sine is taken in double precision, so its phase stays accurate as the running
    // time grows.
    m_newScale = {m_startScale.x + m_transformScaleAmount.x * static_cast<float>(std::sin(t * m_scaleSpeed.x)),
                  m_startScale.y + m_transformScaleAmount.y * static_cast<float>(std::sin(t * m_scaleSpeed.y)),
                  m_startScale.z};
    sprite->GetTransform().SetLocalScale(m_newScale);
}
