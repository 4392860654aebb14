// Next to the rig's brain: the two interior cameras are updated on the fixed step (their targets
// move with the physics), every other camera late in the frame.
#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class CameraBrain;
class VirtualCamera;
}  // namespace engine

class CameraRigUpdateMethodSwitcher : public engine::Component {
public:
    static constexpr std::string_view c_interior01 = "Cam_Interior01_Camera";
    static constexpr std::string_view c_interior02 = "Cam_Interior02_Camera";

    void Start() override;
    void OnDestroy() override;

    void OnCameraActivated(engine::VirtualCamera* camera);

private:
    engine::Handle<engine::CameraBrain> m_cameraRigBrain;
};
