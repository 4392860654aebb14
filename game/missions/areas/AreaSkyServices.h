// Where an arriving area's sky, light and fog go: the presentation layer above answers it (its sky
// fader); without one the settings are only recorded by whoever asks.
#pragma once

#include <string>

#include "engine/core/InstallableService.h"
#include "engine/math/Color.h"

class AreaSkyServices : public engine::InstallableService<AreaSkyServices> {
public:
    struct Settings {
        std::string m_skyboxMaterial;  // content path of the sky material ("" keeps the current sky)
        int m_rotationDegrees = 0;
        float m_ambientIntensity = 2.0f;
        engine::Color m_fogColor;
        int m_starsType = 0;  // 0 normal, 1 hemisphere
    };

    virtual ~AreaSkyServices() = default;
    virtual void CommitSkyboxSettings(const Settings& settings) {}
};
