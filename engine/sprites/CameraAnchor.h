// The 2D toolkit's camera anchor: keeps its object at a point of a camera's visible rectangle (a
// corner, an edge's middle or the centre) plus an offset in the camera's units, every frame, so a
// widget stays at the screen's edge whatever its shape. The toolkit camera beside the engine
// camera is looked up once and kept until ClearCachedCamera.
#pragma once

#include <array>
#include <cstdint>

#include "engine/content/EnumNames.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class SpriteCamera;

class CameraAnchor final : public Component {
public:
    enum class AnchorPoint : int32_t {
        UpperLeft = 0,
        UpperCenter = 1,
        UpperRight = 2,
        MiddleLeft = 3,
        MiddleCenter = 4,
        MiddleRight = 5,
        LowerLeft = 6,
        LowerCenter = 7,
        LowerRight = 8,
    };

    void VisitFields(FieldVisitor& v) override;
    void LateUpdate() override { UpdateAnchor(); }

    Camera* GetAnchorCamera() const;
    void SetAnchorCamera(Camera* camera);
    // Forgets the toolkit camera found for the last anchor camera; the next update looks again.
    void ClearCachedCamera();
    // Moves the object to its point now; nothing without an orthographic anchor camera.
    void UpdateAnchor();

    Handle<Camera> m_anchorCamera;
    AnchorPoint m_anchorPoint = AnchorPoint::UpperLeft;
    Vector2 m_offset;

private:
    Handle<SpriteCamera> m_cachedSpriteCamera;
};

template <>
struct EnumNames<CameraAnchor::AnchorPoint> {
    static constexpr std::array<const char*, 9> names{"UpperLeft",  "UpperCenter",  "UpperRight",
                                                      "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                      "LowerLeft",  "LowerCenter",  "LowerRight"};
};

}  // namespace engine
