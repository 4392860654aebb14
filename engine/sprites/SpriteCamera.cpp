/*
 * Zooms the engine camera on the same object by dividing a remembered orthographic size. Awake and
 * SetZoomFactor both go through ApplyZoom, which records that size the first time it finds a
 * camera and computes from it afterwards. The extents are read from the camera on each call, so
 * they include the zoom.
 */
#include "engine/sprites/SpriteCamera.h"

#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

namespace engine {

VX_REGISTER_COMPONENT(SpriteCamera);

void SpriteCamera::VisitFields(FieldVisitor& v) { Field(v, "m_zoomFactor", m_zoomFactor); }

void SpriteCamera::Awake() {
    if (m_zoomFactor <= 0.0f) m_zoomFactor = 1.0f;
    ApplyZoom();
}

void SpriteCamera::SetZoomFactor(float zoomFactor) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(zoomFactor > 0.0f)) return;
    m_zoomFactor = zoomFactor;
    ApplyZoom();
}

Camera* SpriteCamera::GetCamera() const {
    if (Camera* camera = m_camera.Get()) return camera;
    m_camera = GetComponent<Camera>();
    return m_camera.Get();
}

void SpriteCamera::ApplyZoom() {
    Camera* camera = GetCamera();
    if (!camera) return;
    if (!m_hasUnzoomedSize) {
        m_unzoomedOrthographicSize = camera->GetOrthographicSize();
        m_hasUnzoomedSize = true;
    }
    // A size of 540 at zoom 0.75 becomes 720.
    camera->SetOrthographicSize(m_unzoomedOrthographicSize / m_zoomFactor);
}

Rect SpriteCamera::GetScreenExtents() const {
    const Camera* camera = GetCamera();
    if (!camera || !camera->IsOrthographic()) return {};
    const float height = 2.0f * camera->GetOrthographicSize();
    const float width = height * camera->GetAspect();
    return {-0.5f * width, -0.5f * height, width, height};
}

SpriteCamera* SpriteCamera::CameraForLayer(int layer) {
    // The mask has 32 bits, and shifting by a negative count or by 32 and more would be undefined.
    if (layer < 0 || layer > 31) return nullptr;
    std::vector<Camera*> cameras;
    Camera::GetAllCameras(cameras);
    for (Camera* camera : cameras) {
        if ((static_cast<uint32_t>(camera->GetCullingMask()) & (1u << layer)) == 0) continue;
        if (SpriteCamera* toolkit = camera->GetComponent<SpriteCamera>()) return toolkit;
    }
    return nullptr;
}

}  // namespace engine
