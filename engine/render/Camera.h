// A view into the world: projection (perspective or orthographic), normalised viewport, the
// layers it draws, and its place in the drawing order (lower depth draws first). Converts between
// world space and the screen: pixels with the origin at the bottom left, and a depth along the
// camera's forward axis in world units. The camera looks along its transform's forward (+z); its
// scale is ignored. A camera with a target texture draws into that render texture instead of the
// screen (before the screen's cameras, so the texture shows this frame's picture); its pixel
// rectangle is then measured in the texture.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSlot.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace engine {

class RenderTexture;

// What a camera clears in its rectangle before drawing: colour and depth, depth only (drawing over
// what earlier cameras drew, as the interface does over the 3D view), or nothing.
enum class CameraClearFlags : int32_t { SolidColor = 0, Depth = 1, Nothing = 2 };

class Camera final : public Component, public SlotMember<Camera> {
public:
    void VisitFields(FieldVisitor& v) override;

    bool IsOrthographic() const { return m_orthographic; }
    void SetOrthographic(bool orthographic) { m_orthographic = orthographic; }
    // Half the view's height in world units (orthographic).
    float GetOrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }
    // Vertical field of view in degrees (perspective).
    float GetFieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    float GetNearClipPlane() const { return m_nearClipPlane; }
    void SetNearClipPlane(float distance) { m_nearClipPlane = distance; }
    float GetFarClipPlane() const { return m_farClipPlane; }
    void SetFarClipPlane(float distance) { m_farClipPlane = distance; }
    // Viewport in fractions of the screen, (0, 0, 1, 1) for the whole of it.
    const Rect& GetRect() const { return m_rect; }
    void SetRect(const Rect& rect) { m_rect = rect; }
    int32_t GetCullingMask() const { return m_cullingMask; }
    void SetCullingMask(int32_t mask) { m_cullingMask = mask; }
    float GetDepth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }

    CameraClearFlags GetClearFlags() const { return m_clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { m_clearFlags = flags; }
    const Color& GetBackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(const Color& color) { m_backgroundColor = color; }

    // The render texture it draws into, or nullptr for the screen. The texture is not owned; the
    // camera reads as targeting the screen again once the texture is destroyed.
    RenderTexture* GetTargetTexture() const;
    void SetTargetTexture(RenderTexture* texture);

    // In pixels of the target texture, or of the screen without one.
    Rect GetPixelRect() const;
    float GetAspect() const;

    // World to view space in the OpenGL convention (the view looks down -z), and the projection.
    Matrix4x4 GetWorldToCameraMatrix() const;
    Matrix4x4 GetProjectionMatrix() const;

    // The ray from the near plane through a screen point.
    Ray ScreenPointToRay(Vector2 screenPosition) const;
    // x, y in pixels; z the depth in front of the camera (negative behind it).
    Vector3 WorldToScreenPoint(const Vector3& worldPosition) const;
    // The world point at depth z in front of the camera under the screen point (x, y); at depth 0
    // that is the camera's own position for a perspective camera.
    Vector3 ScreenToWorldPoint(const Vector3& screenPosition) const;

    // The first enabled camera tagged "MainCamera", or nullptr.
    static Camera* GetMain();
    // Every enabled camera in drawing order (depth, then creation).
    static void GetAllCameras(std::vector<Camera*>& out);

    // The screen the pixel rectangles refer to (engine::Screen's size): the window's drawable
    // size once a display backend reports it, 1920 x 1080 when headless.
    static Vector2Int GetScreenSize();
    static void SetScreenSize(int width, int height);

private:
    Vector3 ViewportToLocalDirection(Vector2 ndc) const;
    Vector2 ScreenToNdc(Vector2 screen) const;

    bool m_orthographic = false;
    float m_orthographicSize = 5.0f;
    float m_fieldOfView = 60.0f;
    float m_nearClipPlane = 0.3f;
    float m_farClipPlane = 1000.0f;
    Rect m_rect{0.0f, 0.0f, 1.0f, 1.0f};
    int32_t m_cullingMask = -1;
    float m_depth = 0.0f;
    CameraClearFlags m_clearFlags = CameraClearFlags::Depth;
    Color m_backgroundColor{0, 0, 0, 0};
    Handle<RenderTexture> m_targetTexture;
};

// Names content uses for the values; here, so that every unit reading the field sees them.
template <>
struct EnumNames<CameraClearFlags> {
    static constexpr std::array<const char*, 3> names{"SolidColor", "Depth", "Nothing"};
};

}  // namespace engine
