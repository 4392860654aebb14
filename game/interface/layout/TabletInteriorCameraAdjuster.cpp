/*
 * Sets the camera's field of view from the screen's aspect ratio each time the component is
 * enabled. Awake keeps the camera and its original value, which FieldOfViewFor returns for screens
 * wider than the tablet limit. A change of screen shape while enabled has no effect until the next
 * enable.
 */
#include "game/interface/layout/TabletInteriorCameraAdjuster.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

VX_REGISTER_COMPONENT(TabletInteriorCameraAdjuster);

namespace {
float ScreenAspect() {
    // Converted before dividing, since whole numbers would turn 1920 / 1200 into 1 instead of 1.6.
    return static_cast<float>(engine::Screen::GetWidth()) / static_cast<float>(engine::Screen::GetHeight());
}
}  // namespace

void TabletInteriorCameraAdjuster::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_1610FieldOfView", m_1610FieldOfView);
    engine::Field(v, "m_43FieldOfView", m_43FieldOfView);
}

bool TabletInteriorCameraAdjuster::IsProbablyTablet() { return ScreenAspect() <= c_tabletMaxAspect; }

void TabletInteriorCameraAdjuster::Awake() {
    m_camera = GetGameObject().GetComponent<engine::Camera>();
    // Read before OnEnable first writes to the camera, so later enables still have the scene's
    // value and not an adjusted one.
    if (const engine::Camera* camera = m_camera.Get()) m_defaultFieldOfView = camera->GetFieldOfView();
}

float TabletInteriorCameraAdjuster::FieldOfViewFor(float aspect) const {
    if (aspect > c_tabletMaxAspect) return m_defaultFieldOfView;
    // An aspect of 1.465 gives t = 0.135 / 0.27 = 0.5, halfway between the two values. Clamping
    // gives shapes narrower than 4:3, portrait ones included, the 4:3 value.
    const float t = engine::Mathf::Clamp01((aspect - c_aspect43) / c_aspectRange);
    return m_43FieldOfView + t * (m_1610FieldOfView - m_43FieldOfView);
}

void TabletInteriorCameraAdjuster::OnEnable() {
    if (engine::Camera* camera = m_camera.Get()) camera->SetFieldOfView(FieldOfViewFor(ScreenAspect()));
}
