/*
 * Checks the chosen scale on waking and on each update, touching the transform only when the value
 * has changed.
 */
#include "game/interface/layout/InvertUIViewSizeScale.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/layout/UIViewSizeScaler.h"

VX_REGISTER_COMPONENT(InvertUIViewSizeScale);

void InvertUIViewSizeScale::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_scaleTransform", m_scaleTransform);
}

void InvertUIViewSizeScale::Apply() {
    const float scale = UIViewSizeScaler::ChosenScale(c_smallInterfaceScale);
    if (scale == m_lastScaleSet) return;
    engine::Transform* transform = m_scaleTransform.Get();
    // Leaving the last scale unrecorded here lets the scale be applied once a transform is set.
    if (!transform) return;
    transform->SetLocalScale({scale, scale, scale});
    m_lastScaleSet = scale;
}
