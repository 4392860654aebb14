// The 2D toolkit's camera, beside an orthographic engine Camera on the same object: the visible
// rectangle in the camera's own units (its screen extents) and a zoom factor. The zoom divides
// the orthographic size the camera had when this component first applied it, so 0.75 shows a
// third more of the interface and 2 shows half as much.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Rect.h"

namespace engine {

class Camera;

class SpriteCamera final : public Component {
public:
    void VisitFields(FieldVisitor& v) override;
    void Awake() override;

    float GetZoomFactor() const { return m_zoomFactor; }
    // Factors of 0 or less are refused: the view would have no bounds.
    void SetZoomFactor(float zoomFactor);

    // Centred on the camera, (-w / 2, -h / 2, w, h) with h twice the orthographic size and w by
    // the aspect; empty without an orthographic engine camera on the object.
    Rect GetScreenExtents() const;
    // The engine camera on the same object, or nullptr.
    Camera* GetCamera() const;

    // The first toolkit camera, in drawing order, whose enabled engine camera draws the layer.
    static SpriteCamera* CameraForLayer(int layer);

private:
    void ApplyZoom();

    float m_zoomFactor = 1.0f;
    float m_unzoomedOrthographicSize = 0.0f;
    bool m_hasUnzoomedSize = false;
    // The camera found last: it stays the object's first until it goes, and an emptied handle is
    // looked up again. Markers ask for the extents many times a frame.
    mutable Handle<Camera> m_camera;
};

}  // namespace engine
