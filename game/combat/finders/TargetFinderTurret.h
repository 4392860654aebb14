// An enemy turret's, homing projectile's or mine's finder: the player ship alone, or a choice
// among the tagged enemies by distance and facing that favours keeping its previous choice. It
// chooses every frame.
#pragma once

#include "game/combat/finders/TargetFinderBase.h"

class TargetFinderTurret : public TargetFinderBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Tick() override { DoTargetUpdate(); }

    bool DoVisibilityCheck(const TargetIdentifier& tid, const engine::Vector3& thisPosition) const override;
    void DoTargetUpdate() override;

    TargetIdentifier::TargetType m_targetTypeToLookFor = TargetIdentifier::TargetType::PlayerTeam;
    bool m_onlyLookForPlayerShip = false;
    float m_maxVisibilityRange = 1000.0f;
    engine::Handle<engine::Transform> m_basicAimForwardNode;
    float m_minDistance = 0.0f;
};
