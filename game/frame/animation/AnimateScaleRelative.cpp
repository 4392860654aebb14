/*
 * Each write multiplies the scale found in Awake by the animated one, axis by axis, so repeated
 * writes never build up: a base of 2 animated to 1.5 gives 3. Tick writes only when the animated
 * value differs from the last one applied.
 */
#include "game/frame/animation/AnimateScaleRelative.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(AnimateScaleRelative);

void AnimateScaleRelative::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_animatedScale", m_animatedScale);
}

void AnimateScaleRelative::Awake() {
    m_initialScale = GetTransform().GetLocalScale();
    Apply();
}

void AnimateScaleRelative::OnEnable() { UpdateList::RegisterUpdate(this); }
void AnimateScaleRelative::OnDisable() { UpdateList::DeregisterUpdate(this); }

void AnimateScaleRelative::Tick() {
    if (!(m_animatedScale == m_lastScale)) Apply();
}

void AnimateScaleRelative::Apply() {
    // Remembered with every write, so the Tick after Awake doesn't write the same scale again.
    m_lastScale = m_animatedScale;
    GetTransform().SetLocalScale({m_initialScale.x * m_animatedScale.x, m_initialScale.y * m_animatedScale.y,
                                  m_initialScale.z * m_animatedScale.z});
}
