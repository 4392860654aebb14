// What the hazards in space ask of the presentation above: their sky-fade contributions (a tint
// over the sky, a fog colour and a factor on the fog distances, mixed while registered) and the
// sky's own storm and shower effects. The mission's sky presentation answers while it runs; the
// quiet default shows nothing, which suits headless tests.
#pragma once

#include <memory>

#include "engine/core/InstallableService.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"

// One hazard's contribution, owned by the hazard; the fader keeps only a weak reference.
struct SkyFadeContribution {
    engine::Color m_colorTarget{0, 0, 0, 0};  // added to the tint; its alpha is the tint's strength
    float m_fogDistanceMultiplier = 1.0f;
    float m_fogColorLerp = 0.0f;  // clamped to 0..1 when used
    engine::Color m_fogColorLerpTo{0, 0, 0, 0};
};

class HazardSkyServices : public engine::InstallableService<HazardSkyServices> {
public:
    virtual ~HazardSkyServices() = default;

    virtual void RegisterFader(const std::shared_ptr<SkyFadeContribution>& fader) {}
    virtual void RemoveFader(const std::shared_ptr<SkyFadeContribution>& fader) {}
    virtual void SetMeteorShowerActive(bool active, const engine::Quaternion& rotation) {}
    virtual void SetIonStormActive(bool active) {}
    virtual void SetNeutrinoStormActive(bool active) {}
    virtual void DoIonStormFlare() {}
    virtual void DoNeutrinoStormFlare() {}
};
