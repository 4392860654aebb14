/*
 * Registers itself as the rig's input provider from Start until OnDestroy; Update samples the
 * button once a frame, and axis queries answer from that sample.
 */
#include "game/frontend/camera/FreeLookUserInput.h"

#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/render/VirtualCamera.h"

VX_REGISTER_COMPONENT(FreeLookUserInput);

void FreeLookUserInput::Start() {
    engine::CameraRigInput::SetProvider(this, [this](std::string_view name) { return GetInputAxis(name); });
}

// The provider's lambda holds this object's pointer, so it must not outlive it.
void FreeLookUserInput::OnDestroy() { engine::CameraRigInput::ClearProvider(this); }

void FreeLookUserInput::Update() { _freeLookActive = engine::Input::GetMouseButton(0); }

float FreeLookUserInput::GetInputAxis(std::string_view axisName) const {
    if (!_freeLookActive) return 0.0f;
    // Any name other than "Mouse Y" reads the horizontal axis.
    return engine::Input::GetAxis(axisName == "Mouse Y" ? "Mouse Y" : "Mouse X");
}
