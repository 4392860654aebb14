/*
 * Awake and Update both run Apply, which asks ChosenScale for a zoom and hands it to the camera
 * when it differs from the last one set.
 */
#include "game/interface/layout/UIViewSizeScaler.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Screen.h"
#include "game/frame/persistence/SaveTypeAccess.h"

VX_REGISTER_COMPONENT(UIViewSizeScaler);

void UIViewSizeScaler::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_uiCamera", m_uiCamera); }

float UIViewSizeScaler::ChosenScale(float smallScale) {
    const SystemData* data = SaveTypeAccess::CurrentSystemData();
    if (!data || !data->GetSmallUI()) return 1.0f;
    return engine::Screen::GetHeight() > c_largestUnscaledScreenHeight ? smallScale : 1.0f;
}

void UIViewSizeScaler::Apply() {
    const float scale = ChosenScale(c_smallZoom);
    // An exact comparison works because the scale is one of two constants, and the initial maximum
    // float matches neither.
    if (scale == m_lastScaleSet) return;
    engine::SpriteCamera* camera = m_uiCamera.Get();
    if (!camera) return;
    camera->SetZoomFactor(scale);
    // Remembered only after a camera received it, so a missing camera is tried again next frame.
    m_lastScaleSet = scale;
}
