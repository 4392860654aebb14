// What the behaviours of a non-player ship share: the ship's hub and steering, the player ship,
// the lead aim point of a target and the switching of forward guns.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/flight/npc/NonPlayerShipInstructionBase.h"

class FighterWingMember;
class NonPlayerShip;
class NonPlayerShipMovementBehaviour;
class PoolTemplate;
class ShipSystems;
class ShipTurretWeapon;
class TargetIdentifier;

class NonPlayerShipCombatInstruction : public NonPlayerShipInstructionBase {
public:
    engine::Handle<NonPlayerShip> m_ship;

    static TargetIdentifier* PlayerShip();
    // The player ship's parts (its booking, flight, door and interior); none outside a mission.
    static ShipSystems* PlayerShipSystems();

protected:
    // The ship's steering; behaviours on a ship without one command nothing.
    NonPlayerShipMovementBehaviour* Movement() const;
    engine::Vector3 Position() const;
    engine::Vector3 Forward() const;
    engine::Vector3 OwnVelocity() const;
    static float FrameTime();
    // Where to aim at `point` on the moving target with the first forward gun's bullet speed
    // (0 without guns).
    engine::Vector3 LeadAimPoint(const engine::Vector3& point, const TargetIdentifier& target,
                                 const std::vector<engine::Handle<ShipTurretWeapon>>& weapons) const;
    // Firing guns are told how far the target is.
    static void SetFiring(const std::vector<engine::Handle<ShipTurretWeapon>>& weapons, bool firing,
                          float targetDistance = 0.0f);
    // Each entry a component that implements IStandaloneTurretAttack; others are passed over.
    static void SetTurretsAttacking(const std::vector<engine::Handle<engine::Component>>& turrets, bool attacking);
    bool Faces(const engine::Vector3& point, float threshold) const;
    void DestroyShip() const;
    // The experience of the ship's hull: the floating label from its pool over the ship, and the
    // mission's tally. Without a label template nothing is awarded; zero only when `evenZero`.
    void AwardExperience(const PoolTemplate& overlay, int32_t overlayKey, bool evenZero) const;

    static bool IsWingLeader(FighterWingMember& member);
    // The leader's position, forward and speed.
    static void LeaderCourse(FighterWingMember& member, engine::Vector3& position, engine::Vector3& forward,
                             float& speed);
};
