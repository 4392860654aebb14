// The controller's light bar clock. The game would return the last active controller's light bar
// to its resting colour (0.2, 0.2, 0.4, 0.5) when this component goes, but the engine drives no
// light bar, so nothing is sent.
#pragma once

#include "engine/core/Component.h"

class ControllerLighting : public engine::Component {
public:
    void Update() override;

    float GetTime() const { return m_t; }

private:
    // Seconds of game time.
    float m_t = 0.0f;
};
