// Widens a camera's view when the player picks the small interface, so the world fills the room
// the interface gives up.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Camera;
}

class SetCameraFovForUiSize : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;

    void Apply(bool smallUi);

    engine::Handle<engine::Camera> m_camera;
    float m_fovLargeUi = 50.0f;
    float m_fovSmallUi = 62.0f;
};
