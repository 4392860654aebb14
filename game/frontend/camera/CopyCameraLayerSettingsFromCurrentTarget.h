// Next to the real camera: whenever the rig makes another virtual camera live, copies that
// camera's layer settings onto the real one (its layers, its shadow quality from this
// platform's table and, when asked, mission control's overlay and outline switches), at once or
// once the blend into it has finished, so a view that must not show the hull keeps the previous
// layers until it is really there.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frontend/camera/CameraLayerSettingsHolder.h"
#include "game/frontend/camera/ShadowSettings.h"

namespace engine {
class Camera;
class CameraBrain;
class VirtualCamera;
}  // namespace engine

class CopyCameraLayerSettingsFromCurrentTarget : public engine::Component {
public:
    // One row of a shadow table: the quality for one kind of view, or for any (a wild card).
    struct ShadowSetting {
        void VisitFields(engine::FieldVisitor& v);

        CameraLayerSettingsHolder::ShadowSettings m_forShadowSetting =
            CameraLayerSettingsHolder::ShadowSettings::Default;
        bool m_wildCard = false;
        ShadowSettings m_shadowSettings;
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void OnCameraActivated(engine::VirtualCamera* camera);
    bool IsWaitingForBlendFinish() const { return m_waitingForBlendFinish; }
    // The first row of this platform's table for the kind of view, or a wild card before it;
    // nothing changes without one.
    void SetShadows(CameraLayerSettingsHolder::ShadowSettings setting);
    // The table of the platform the game runs on (a computer's).
    const std::vector<ShadowSetting>& GetPlatformShadowTable() const { return m_pcShadowSettings; }

    engine::Handle<engine::Camera> m_targetCamera;
    engine::Handle<engine::CameraBrain> m_cameraRigBrain;
    bool m_setContextControl = false;
    bool m_doShadowChanges = true;  // kept for content; the tables decide
    std::vector<ShadowSetting> m_pcShadowSettings;
    std::vector<ShadowSetting> m_pcLowShadowSettings;
    std::vector<ShadowSetting> m_switchShadowSettings;
    std::vector<ShadowSetting> m_xboxShadowSettings;
    std::vector<ShadowSetting> m_ps4ShadowSettings;
    std::vector<ShadowSetting> m_androidShadowSettings;
    std::vector<ShadowSetting> m_iOSShadowSettings;
    bool m_setDefaultOnEnable = false;

private:
    void Apply(engine::VirtualCamera& camera, const CameraLayerSettingsHolder& holder);

    bool m_waitingForBlendFinish = false;
    engine::Handle<engine::VirtualCamera> m_lastCam;
};
