// A lightning beam: it damages as the plain beam, crackles with sparks where it touches (shield
// sparks on the player ship's shields, armour sparks on anything else), and its first hit may
// knock the struck fighter or armour plating out for a while.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/combat/weapons/ShipBeam.h"

class ShipBeamWithEMP : public ShipBeam {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnDisable() override;

    void SetUp(const WeaponDefinition& wd, float damageMultiplier, DamageTeam damageTeam,
               CharacterAvatar* fromCharacter, float powerScaleNormalised, TargetIdentifier* fromTarget) override;
    void DoPostUpdate(std::span<const engine::RaycastHit> hits, int startIndex, int max) override;

    float m_empChancePerHit = 0.25f;
    float m_empDuration = 3.0f;
    engine::Handle<engine::GameObject> m_impactFXShield;
    engine::Handle<engine::GameObject> m_impactFXArmour;
    bool m_enabled = false;

private:
    // The spark of the struck surface's kind, at the hit point facing back along the beam.
    void ShowSpark(DamageReceiver& struck, const engine::Vector3& at);
    void ClearSparks();
    void TryEmp(DamageReceiver& struck) const;
};
