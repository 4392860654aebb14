// Widens the ship interior camera's view on tablet screens (4:3 to 16:10), whose narrower shape
// would otherwise cut off the sides of the ship: the field of view is interpolated between the
// 4:3 and 16:10 values by the screen's aspect ratio; wider screens keep the scene's own value.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Camera;
}

class TabletInteriorCameraAdjuster : public engine::Component {
public:
    // Width over height at or below which a screen counts as a tablet's.
    static constexpr float c_tabletMaxAspect = 1.6f;
    static constexpr float c_aspect43 = 1.33f;
    // From the 4:3 aspect to the 16:10 one.
    static constexpr float c_aspectRange = 0.27f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;

    static bool IsProbablyTablet();
    // The field of view for a screen of this shape.
    float FieldOfViewFor(float aspect) const;

    void SetFieldsOfView(float fov43, float fov1610) {
        m_43FieldOfView = fov43;
        m_1610FieldOfView = fov1610;
    }

private:
    float m_1610FieldOfView = 60.0f;
    float m_43FieldOfView = 60.0f;
    float m_defaultFieldOfView = 60.0f;
    engine::Handle<engine::Camera> m_camera;
};
