// A grenade that bursts: splash damage around it on its layers.
#pragma once

#include <cstdint>

#include "game/crew/combat/IOnBoardGrenadeDetonation.h"

class OnBoardGrenadeDetonation_Explosion : public IOnBoardGrenadeDetonation {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Detonate(DamageTeam team) override;

    float m_damageMin = 10.0f;
    float m_damageMax = 50.0f;
    float m_splashRadius = 2.0f;
    int32_t m_damageToLayers = ~0;
};
