// Keeps a camera with another: after each frame this object takes the other camera's position
// (unless rotation only), its rotation node the other's rotation, and this camera the other's
// projection (field of view, or orthographic size) and, unless told not to, its clip planes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class Camera;
}

class CopyCameraPosition : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void LateUpdate() override;

    engine::Handle<engine::Camera> m_cameraToCopy;
    engine::Handle<engine::Camera> m_thisCamera;
    engine::Handle<engine::GameObject> m_rotationNode;
    bool m_copyRotationOnly = false;
    bool m_dontCopyClipPlanes = false;
};

// A camera marker other platforms scale the resolution of; nothing to do here.
class DynamicResolutionCamera : public engine::Component {};

// Image-effect settings for another platform; on this one it does nothing.
class PlatformPostProcessOverride : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    bool m_overrideForSwitch = false;
};
