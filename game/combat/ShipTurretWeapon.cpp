/*
 * Answers the station's questions from the weapon definition the turret carries. Without one, the
 * answers are neutral: no power needed, no aim-ahead, an aim multiplier of 1 and a velocity of 0.
 */
#include "game/combat/ShipTurretWeapon.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(ShipTurretWeapon);

bool ShipTurretWeapon::CurrentWeaponRequiresPower() const {
    return m_currentWeaponDefinition && m_currentWeaponDefinition->m_requiresPower;
}

bool ShipTurretWeapon::GetAimAheadFrame() const {
    return m_currentWeaponDefinition && m_currentWeaponDefinition->m_aimAheadFrame;
}

float ShipTurretWeapon::GetWeaponAimMultiplier() const {
    return m_currentWeaponDefinition ? m_currentWeaponDefinition->m_aimSkillMultiplier : 1.0f;
}

float ShipTurretWeapon::GetWeaponVelocity() const {
    return m_currentWeaponDefinition ? m_currentWeaponDefinition->m_projectileSpeed : 0.0f;
}
