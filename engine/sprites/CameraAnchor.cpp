#include "engine/sprites/CameraAnchor.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/sprites/SpriteCamera.h"

namespace engine {

VX_REGISTER_COMPONENT(CameraAnchor);

void CameraAnchor::VisitFields(FieldVisitor& v) {
    Field(v, "m_anchorCamera", m_anchorCamera);
    Field(v, "m_anchorPoint", m_anchorPoint);
    Field(v, "m_offset", m_offset);
}

Camera* CameraAnchor::GetAnchorCamera() const { return m_anchorCamera.Get(); }
void CameraAnchor::SetAnchorCamera(Camera* camera) { m_anchorCamera = camera; }
void CameraAnchor::ClearCachedCamera() { m_cachedSpriteCamera = nullptr; }

void CameraAnchor::UpdateAnchor() {
    Camera* camera = m_anchorCamera.Get();
    if (!camera) return;
    SpriteCamera* toolkit = m_cachedSpriteCamera.Get();
    if (!toolkit || toolkit->GetCamera() != camera) {
        toolkit = camera->GetComponent<SpriteCamera>();
        m_cachedSpriteCamera = toolkit;
    }
    Rect extents;
    if (toolkit) {
        extents = toolkit->GetScreenExtents();
    } else if (camera->IsOrthographic()) {
        const float height = 2.0f * camera->GetOrthographicSize();
        const float width = height * camera->GetAspect();
        extents = {-0.5f * width, -0.5f * height, width, height};
    }
    if (extents.width <= 0.0f || extents.height <= 0.0f) return;

    const int point = static_cast<int>(m_anchorPoint);
    const float column = static_cast<float>(point % 3) * 0.5f;      // 0 left, 0.5 centre, 1 right
    const float row = 1.0f - static_cast<float>(point / 3) * 0.5f;  // 1 upper, 0.5 middle, 0 lower
    const Transform& eye = camera->GetGameObject().GetTransform();
    const Vector3 local{extents.x + extents.width * column + m_offset.x, extents.y + extents.height * row + m_offset.y,
                        0.0f};
    Transform& own = GetGameObject().GetTransform();
    // The anchor keeps its own depth in front of the camera: only the screen-plane position moves.
    const float depth = eye.InverseTransformPoint(own.GetPosition()).z;
    own.SetPosition(eye.TransformPoint({local.x, local.y, depth}));
}

}  // namespace engine
