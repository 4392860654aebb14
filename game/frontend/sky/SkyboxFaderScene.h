// What the sky fader reads and writes of the scene around it: the current area's fog colour (none
// between areas) and the scene's fog colour and distances. The area and render owners implement it
// and hand it to the fader before it is enabled.
#pragma once

#include "engine/math/Color.h"

class SkyboxFaderScene {
public:
    virtual ~SkyboxFaderScene() = default;
    // False while there is no current area.
    virtual bool GetAreaFogColor(engine::Color& out) const = 0;
    virtual void SetFogColor(const engine::Color& color) = 0;
    virtual float GetFogStartDistance() const = 0;
    virtual float GetFogEndDistance() const = 0;
    virtual void SetFogDistances(float start, float end) = 0;
};
