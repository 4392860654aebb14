// Next to the real camera: whenever the rig makes another virtual camera live, copies that
// camera's layer settings onto the real one (its layers and, when asked, mission control's
// overlay and outline switches), at once or once the blend into it has finished, so a view that
// must not show the hull keeps the previous layers until it is really there.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Camera;
class CameraBrain;
class VirtualCamera;
}  // namespace engine
class CameraLayerSettingsHolder;

class CopyCameraLayerSettingsFromCurrentTarget : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void OnCameraActivated(engine::VirtualCamera* camera);
    bool IsWaitingForBlendFinish() const { return m_waitingForBlendFinish; }

    engine::Handle<engine::Camera> m_targetCamera;
    engine::Handle<engine::CameraBrain> m_cameraRigBrain;
    bool m_setContextControl = false;

private:
    void Apply(engine::VirtualCamera& camera, const CameraLayerSettingsHolder& holder);

    bool m_waitingForBlendFinish = false;
    engine::Handle<engine::VirtualCamera> m_lastCam;
};
