// What the presentation above does when an area's sky becomes the scene's (the sky, light and fog
// themselves are the scene's render environment): its sky effects start over with the area's star
// field. Without a provider nothing more happens.
#pragma once

#include "engine/core/InstallableService.h"
#include "engine/math/Color.h"

class AreaSkyServices : public engine::InstallableService<AreaSkyServices> {
public:
    struct Settings {
        int m_rotationDegrees = 0;
        float m_ambientIntensity = 2.0f;
        engine::Color m_fogColor;
        int m_starsType = 0;  // 0 normal, 1 hemisphere
    };

    virtual ~AreaSkyServices() = default;
    virtual void CommitSkyboxSettings(const Settings& settings) {}
};
