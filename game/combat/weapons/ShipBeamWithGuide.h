// A beam that first shows a thin, harmless aiming beam for a fraction of the shot, then the main
// beam, which swells from two thirds of its width to full at the middle of its time and back.
#pragma once

#include <string>

#include "game/combat/weapons/ShipBeam.h"

namespace engine {
class GameObject;
}

class ShipBeamWithGuide : public ShipBeam {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnDisable() override;

    void SetUp(const WeaponDefinition& wd, float damageMultiplier, DamageTeam damageTeam,
               CharacterAvatar* fromCharacter, float powerScaleNormalised, TargetIdentifier* fromTarget) override;
    void Disengage() override;
    void DoPostUpdate(std::span<const engine::RaycastHit> hits, int startIndex, int max) override;

    // The main beam's width at `t` seconds into a shot of `duration` seconds.
    static float MainBeamThickness(float t, float duration, float guideFraction);

    float m_guideDurationFraction = 0.25f;
    engine::Handle<IBeamDisplay> m_guideBeam;
    std::string m_mainBeamStartEvent;
    std::string m_mainBeamEndEvent;
    engine::Handle<engine::GameObject> m_audioVoice;
    float m_t = 0.0f;
    bool m_hasStartedMainBeam = false;

protected:
    bool ImpactDelayInPreStep() const override { return false; }

private:
    void PostEnd() const;
};
