// The sky-fade contributions of the hazards in view (meteor showers, storms, a radioactive comet):
// each registers its own record while it is enabled and may change it in between. Each frame the
// records are mixed, in registration order, into a tint over the sky, a fog colour and a factor on
// the fog distances. A record whose owner let it go (destroyed without removing it) no longer counts.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "game/frame/core/Singleton.h"

class SkyboxFader : public OstervaineCommon::Singleton<SkyboxFader> {
public:
    struct SkyboxFaderCurrent {
        engine::Color m_colorTarget{0, 0, 0, 0};  // added to the tint; its alpha is the tint's strength
        float m_fogDistanceMultiplier = 1.0f;
        float m_fogColorLerp = 0.0f;  // clamped to 0..1 when used
        engine::Color m_fogColorLerpTo{0, 0, 0, 0};
    };

    struct Mix {
        engine::Color m_tint{0, 0, 0, 0};
        engine::Color m_fogColor;
        float m_fogDistanceFactor = 1.0f;
    };

    // Adds the record once; the fader keeps only a weak reference to it.
    void RegisterFader(const std::shared_ptr<SkyboxFaderCurrent>& fader);
    void RemoveFader(const std::shared_ptr<SkyboxFaderCurrent>& fader);
    size_t GetFaderCount() const;

    // The records mixed over the area's own fog colour; records that are gone are dropped.
    Mix MixFaders(const engine::Color& areaFogColor);

private:
    std::vector<std::weak_ptr<SkyboxFaderCurrent>> m_currentSkyboxFaders;
};
