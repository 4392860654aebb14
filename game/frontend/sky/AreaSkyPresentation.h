// The mission's sky as the presentation sees it: the sky fader mixes the hazards over the current
// area's fog and writes the result into the scene's render environment through this scene; when an
// area's sky is committed on arrival, the sky effects start over with that area's star field.
// The hazards reach the fader and the sky effects through it.
// Placed before the SkyboxFader on the same object, so the fader has its scene when it is enabled
// (and only in a scene with an area manager, the fader's condition for ticking).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frontend/sky/SkyboxFaderScene.h"
#include "game/missions/areas/AreaSkyServices.h"
#include "game/missions/hazards/HazardSkyServices.h"

class SkyboxFader;

class AreaSkyPresentation : public engine::Component,
                            public SkyboxFaderScene,
                            public AreaSkyServices,
                            public HazardSkyServices {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool GetAreaFogColor(engine::Color& out) const override;
    void SetFogColor(const engine::Color& color) override;
    float GetFogStartDistance() const override;
    float GetFogEndDistance() const override;
    void SetFogDistances(float start, float end) override;

    void CommitSkyboxSettings(const Settings& settings) override;

    // The hazards' sky: their contributions go to the fader, their effects to the sky's rig.
    void RegisterFader(const std::shared_ptr<SkyFadeContribution>& fader) override;
    void RemoveFader(const std::shared_ptr<SkyFadeContribution>& fader) override;
    void SetMeteorShowerActive(bool active, const engine::Quaternion& rotation) override;
    void SetIonStormActive(bool active) override;
    void SetNeutrinoStormActive(bool active) override;
    void DoIonStormFlare() override;
    void DoNeutrinoStormFlare() override;

    engine::Handle<SkyboxFader> m_fader;
};
