/*
 * Turns a camera's settings and transform into matrices, rays and point conversions, and finds the
 * cameras of the running scene. The conversions share one chain: GetPixelRect gives the viewport
 * in pixels, ScreenToNdc maps a pixel into -1..1 across it, and ViewportToLocalDirection takes
 * that into camera space, where +z is forward. WorldToScreenPoint runs the chain the other way, so
 * a change to one direction has to be matched in the other. The screen size itself lives in
 * Screen; the methods for it here only forward.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeServices.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderTexture.h"

namespace engine {

VX_REGISTER_COMPONENT(Camera);

namespace {
// The main camera is where the player hears from, unless the audio is told otherwise.
[[maybe_unused]] const bool s_mainCameraListens =
    (AudioLayer::SetDefaultListenerFinder([]() -> const Object* { return Camera::GetMain(); }), true);
}  // namespace

// The target texture is not visited, so a visitor neither sees nor sets it; it is assigned through
// SetTargetTexture.
void Camera::VisitFields(FieldVisitor& v) {
    Field(v, "m_orthographic", m_orthographic);
    Field(v, "m_orthographicSize", m_orthographicSize);
    Field(v, "m_fieldOfView", m_fieldOfView);
    Field(v, "m_nearClipPlane", m_nearClipPlane);
    Field(v, "m_farClipPlane", m_farClipPlane);
    Field(v, "m_rect", m_rect);
    Field(v, "m_cullingMask", m_cullingMask);
    Field(v, "m_depth", m_depth);
    Field(v, "m_clearFlags", m_clearFlags);
    Field(v, "m_backgroundColor", m_backgroundColor);
}

Vector2Int Camera::GetScreenSize() { return Screen::GetSize(); }

void Camera::SetScreenSize(int width, int height) { Screen::SetDeviceSize(width, height); }

RenderTexture* Camera::GetTargetTexture() const { return m_targetTexture.Get(); }
void Camera::SetTargetTexture(RenderTexture* texture) { m_targetTexture = texture; }

// Scales the fractional viewport by the target's size: {0.5, 0, 0.5, 1} on a 600 x 800 screen
// gives {300, 0, 300, 800}. It is computed on each call, so a resize needs no notice to the
// camera.
Rect Camera::GetPixelRect() const {
    const RenderTexture* target = GetTargetTexture();
    const Vector2Int screen = target ? Vector2Int(target->GetWidth(), target->GetHeight()) : Screen::GetSize();
    const auto w = static_cast<float>(screen.x);
    const auto h = static_cast<float>(screen.y);
    return {m_rect.x * w, m_rect.y * h, m_rect.width * w, m_rect.height * h};
}

float Camera::GetAspect() const {
    const Rect r = GetPixelRect();
    // A viewport without height reads as square, which avoids a division by zero.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::GetWorldToCameraMatrix() const {
    const Transform& t = GetTransform();
    // Built with unit scale instead of the transform's own, so that a scaled object does not
    // distort the view.
    const Matrix4x4 cameraToWorld = Matrix4x4::TRS(t.GetPosition(), t.GetRotation(), Vector3::One);
    // The flip is on the left, so it applies after the inverse: a point 5 units ahead has z = 5 in
    // camera space and -5 in view space.
    return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * cameraToWorld.Inverse();
}

Matrix4x4 Camera::GetProjectionMatrix() const {
    const float aspect = GetAspect();
    if (m_orthographic)
        return Matrix4x4::Ortho(-m_orthographicSize * aspect, m_orthographicSize * aspect, -m_orthographicSize,
                                m_orthographicSize, m_nearClipPlane, m_farClipPlane);
    return Matrix4x4::Perspective(m_fieldOfView, aspect, m_nearClipPlane, m_farClipPlane);
}

// With a pixel rectangle of {300, 0, 300, 800}, x = 300 gives -1, 450 gives 0 and 600 gives 1.
// Points outside the rectangle are not clamped and land beyond -1..1.
Vector2 Camera::ScreenToNdc(Vector2 screen) const {
    const Rect r = GetPixelRect();
    const float w = r.width > 0.0f ? r.width : 1.0f;
    const float h = r.height > 0.0f ? r.height : 1.0f;
    return {2.0f * (screen.x - r.x) / w - 1.0f, 2.0f * (screen.y - r.y) / h - 1.0f};
}

// For perspective: the camera-space point at depth 1 under the viewport point; for orthographic:
// the offset on the camera plane.
Vector3 Camera::ViewportToLocalDirection(Vector2 ndc) const {
    const float aspect = GetAspect();
    if (m_orthographic) return {ndc.x * m_orthographicSize * aspect, ndc.y * m_orthographicSize, 0.0f};
    // Half the angle, as the field of view spans the full height: at 60 degrees the tangent is
    // about 0.577, so the top edge lies 0.577 units up at depth 1.
    const float tanHalf = std::tan(m_fieldOfView * 0.5f * Mathf::Deg2Rad);
    return {ndc.x * tanHalf * aspect, ndc.y * tanHalf, 1.0f};
}

Ray Camera::ScreenPointToRay(Vector2 screenPosition) const {
    const Transform& t = GetTransform();
    const Vector3 position = t.GetPosition();
    const Quaternion rotation = t.GetRotation();
    const Vector3 local = ViewportToLocalDirection(ScreenToNdc(screenPosition));
    if (m_orthographic) {
        // Orthographic rays are parallel: the screen point moves the origin across the near plane,
        // and the direction stays the camera's forward.
        const Vector3 origin = position + rotation * Vector3(local.x, local.y, m_nearClipPlane);
        return Ray(origin, rotation * Vector3::Forward);
    }
    // local has z = 1, so multiplying it by the near distance puts the origin exactly on the near
    // plane.
    return Ray(position + rotation * (local * m_nearClipPlane), rotation * local);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& worldPosition) const {
    const Transform& t = GetTransform();
    const Vector3 local = Quaternion::Inverse(t.GetRotation()) * (worldPosition - t.GetPosition());
    const Rect r = GetPixelRect();
    const float aspect = r.height > 0.0f ? r.width / r.height : 1.0f;  // GetAspect, without a second rect
    Vector2 ndc;
    if (m_orthographic) {
        ndc = {local.x / (m_orthographicSize * aspect), local.y / m_orthographicSize};
    } else {
        const float tanHalf = std::tan(m_fieldOfView * 0.5f * Mathf::Deg2Rad);
        // Keeps the division finite for a point level with the camera. The z returned below is the
        // unchanged local.z.
        const float depth = std::fabs(local.z) > 1e-7f ? local.z : 1e-7f;
        // Behind the camera the depth is negative, which mirrors x and y about the centre, so
        // callers should check the sign of z before using them.
        ndc = {local.x / (depth * tanHalf * aspect), local.y / (depth * tanHalf)};
    }
    return {r.x + (ndc.x + 1.0f) * 0.5f * r.width, r.y + (ndc.y + 1.0f) * 0.5f * r.height, local.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screenPosition) const {
    const Transform& t = GetTransform();
    Vector3 local = ViewportToLocalDirection(ScreenToNdc({screenPosition.x, screenPosition.y}));
    // The perspective point was computed at depth 1 and scales with the wanted depth; an
    // orthographic offset is the same at every depth, so only z is filled in.
    local = m_orthographic ? Vector3(local.x, local.y, screenPosition.z) : local * screenPosition.z;
    return t.GetPosition() + t.GetRotation() * local;
}

namespace {
// The cameras GetMain looks through, kept by the runtime so that asking (several times a frame)
// allocates nothing once the list has grown.
struct MainCameraSearch {
    std::vector<Camera*> cameras;
};
}  // namespace

// Without a current runtime there is no main camera. Among several tagged ones the first in the
// listing wins; m_depth plays no part.
Camera* Camera::GetMain() {
    RuntimeServices* services = RuntimeServices::Current();
    if (!services) return nullptr;
    std::vector<Camera*>& cameras = services->Get<MainCameraSearch>().cameras;
    cameras.clear();
    SceneSlot<Camera>::FindAllActive(cameras);
    for (Camera* c : cameras)
        if (c->IsEnabled() && c->GetGameObject().CompareTag("MainCamera")) return c;
    return nullptr;
}

void Camera::GetAllCameras(std::vector<Camera*>& out) {
    out.clear();
    SceneSlot<Camera>::FindAllActive(out);
    std::erase_if(out, [](const Camera* c) { return !c->IsEnabled(); });
    // Creation order settles equal depths, so the drawing order does not hang on the order of the
    // listing.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        if (a->m_depth != b->m_depth) return a->m_depth < b->m_depth;
        return a->GetCreationSequence() < b->GetCreationSequence();
    });
}

}  // namespace engine
