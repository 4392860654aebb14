// Follows the player's camera-shake option: the virtual camera's noise part shakes at full gain
// while the option is on and not at all while it is off, from the frame after it changes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class CameraNoise;
class VirtualCamera;
}  // namespace engine

class CameraRigToggleNoiseEnabled : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    engine::Handle<engine::VirtualCamera> m_camera;
    bool m_noiseOn = true;
    engine::Handle<engine::CameraNoise> m_noise;

private:
    void Apply(bool on);
};
