// Feeds the camera rig's input axes from the mouse while its left button is held (nothing
// otherwise), for rig cameras that turn by the mouse in free look.
#pragma once

#include <string_view>

#include "engine/core/Component.h"

class FreeLookUserInput : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    float GetInputAxis(std::string_view axisName) const;
    bool IsFreeLookActive() const { return _freeLookActive; }

private:
    bool _freeLookActive = false;
};
