/*
 * Turns a progress value into one component of the node's local scale. The axis, maximum and clamp
 * settings are read only while a value is applied, so changing one shows with the next different
 * value.
 */
#include "game/interface/widgets/ScalingProgressBar.h"

#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

VX_REGISTER_COMPONENT(ScalingProgressBar);

void ScalingProgressBar::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_yAxis", m_yAxis);
    engine::Field(v, "m_maxScale", m_maxScale);
    engine::Field(v, "m_clamp", m_clamp);
}

void ScalingProgressBar::SetValue(float value) {
    // A NaN fraction (0 / 0 from a caller) would poison the transform and everything under it.
    if (std::isnan(value)) value = 0.0f;
    // Compares the value as given, before clamping: 1.5 and then 2.0 on a clamped bar writes the
    // scale twice. The starting value is the largest float, so a first value of 0 is applied too.
    if (value == m_currentValue) return;
    m_currentValue = value;
    const float shown = m_maxScale * (m_clamp ? engine::Mathf::Clamp01(value) : value);
    engine::Transform& transform = GetTransform();
    engine::Vector3 scale = transform.GetLocalScale();
    if (m_yAxis)
        scale.y = shown;
    else
        scale.x = shown;
    transform.SetLocalScale(scale);
}
