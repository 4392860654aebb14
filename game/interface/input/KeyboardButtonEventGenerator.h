// The mission's shortcut keys on the interaction stack: each key goes out once per frame, late, as
// the stack's keyboard button, pressed, held and released, for the input filters to answer. The
// camera's own keys (Z, W and S) are sent by the camera's key component.
#pragma once

#include "engine/core/Component.h"

class KeyboardButtonEventGenerator : public engine::Component {
public:
    void LateUpdate() override;
};
