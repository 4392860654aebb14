// A ship weapon's design data as the turrets and crew stations read it.
#pragma once

namespace engine {
class FieldVisitor;
}

struct WeaponDefinition {
    bool m_requiresPower = false;
    float m_autoSwitchRangeLimitation = 0.0f;  // 0 = none
    float m_damageMultiplierShield = 1.0f;
    float m_damageMultiplierHull = 1.0f;
    float m_damageMultiplierArmour = 1.0f;
    float m_aimSkillMultiplier = 1.0f;
    float m_projectileSpeed = 0.0f;  // 0 for a beam
    bool m_aimAheadFrame = false;

    // As design data names it (an upgrade item lists the weapons it fits).
    void VisitFields(engine::FieldVisitor& v);
};
