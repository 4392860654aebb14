/*
 * Gives the ship behaviours their common ways of reading the ship and the player ship, aiming,
 * switching guns, awarding experience and following a wing leader. Handles and managers are looked
 * up again on each call and checked for null, with a neutral result such as null or zero velocity
 * when one is gone. Position and heading come from the instruction's own object, while steering,
 * hull and destruction go through m_ship, so the two must belong together.
 */
#include "game/combat/npc/NonPlayerShipCombatInstruction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/combat/npc/IStandaloneTurretAttack.h"
#include "game/combat/weapons/ShipTurretWeapon.h"
#include "game/combat/npc/INonPlayerShipHull.h"
#include "game/combat/npc/NonPlayerShip.h"
#include "game/combat/npc/NonPlayerShipServices.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/combat/wings/FighterWingMember.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/crew/hub/IInMissionXPGainedOverlay.h"
#include "game/flight/motion/ShipMotionControllerBase.h"
#include "game/flight/npc/NonPlayerShipMovementBehaviour.h"
#include "game/frame/pools/PoolManager.h"
#include "game/frame/util/AimingUtils.h"

using engine::Vector3;

NonPlayerShipMovementBehaviour* NonPlayerShipCombatInstruction::Movement() const {
    const NonPlayerShip* ship = m_ship.Get();
    return ship ? ship->GetMovementBehaviour() : nullptr;
}

Vector3 NonPlayerShipCombatInstruction::Position() const { return GetTransform().GetPosition(); }
Vector3 NonPlayerShipCombatInstruction::Forward() const { return GetTransform().GetForward(); }

// Falls back to zero when the steering or its motion controller is absent, which makes
// LeadAimPoint treat this ship as standing still.
Vector3 NonPlayerShipCombatInstruction::OwnVelocity() const {
    const NonPlayerShipMovementBehaviour* movement = Movement();
    const ShipMotionControllerBase* controller = movement ? movement->GetMotionController() : nullptr;
    return controller ? controller->GetVelocity() : Vector3{};
}

TargetIdentifier* NonPlayerShipCombatInstruction::PlayerShip() {
    const TargetManager* manager = TargetManager::Instance();
    return manager ? manager->GetPlayerShip() : nullptr;
}

ShipSystems* NonPlayerShipCombatInstruction::PlayerShipSystems() {
    const ContextControl* hub = ContextControl::Instance();
    const PlayerShipSource* source = hub ? hub->GetShipSpawner() : nullptr;
    return source ? source->GetShipSystems() : nullptr;
}

float NonPlayerShipCombatInstruction::FrameTime() { return static_cast<float>(engine::Time::DeltaTime()); }

Vector3 NonPlayerShipCombatInstruction::LeadAimPoint(
    const Vector3& point, const TargetIdentifier& target,
    const std::vector<engine::Handle<ShipTurretWeapon>>& weapons) const {
    // The first gun's speed stands for the whole list; if that gun is gone the speed is 0, even
    // when later ones remain.
    const ShipTurretWeapon* first = weapons.empty() ? nullptr : weapons.front().Get();
    const float bulletSpeed = first ? first->GetWeaponVelocity() : 0.0f;
    // The lead uses relative velocity: a target at (0, 0, 50) seen from a ship at (0, 0, 30)
    // counts as moving at (0, 0, 20).
    return OstervaineCommon::AimingUtils::GetAimAheadTarget(Position(), point, target.GetVelocity() - OwnVelocity(),
                                                            bulletSpeed, false);
}

void NonPlayerShipCombatInstruction::SetTurretsAttacking(const std::vector<engine::Handle<engine::Component>>& turrets,
                                                         bool attacking) {
    // The cast also yields null for a handle whose component is gone, so such entries are skipped
    // too.
    for (const auto& turret : turrets)
        if (auto* t = dynamic_cast<IStandaloneTurretAttack*>(turret.Get())) t->SetAttackEnabled(attacking);
}

void NonPlayerShipCombatInstruction::SetFiring(const std::vector<engine::Handle<ShipTurretWeapon>>& weapons,
                                               bool firing, float targetDistance) {
    for (const auto& weapon : weapons)
        if (ShipTurretWeapon* w = weapon.Get()) {
            // The distance goes in before the trigger so that a gun does not start on an old
            // range. Ceasing fire leaves the last distance as it was.
            if (firing) w->SetTargetDistance(targetDistance);
            w->SetIsFiring(firing);
        }
}

// The threshold is the cosine of the half-angle and is itself excluded: 0.5 accepts points less
// than 60 degrees off the nose.
bool NonPlayerShipCombatInstruction::Faces(const Vector3& point, float threshold) const {
    return Vector3::Dot((point - Position()).Normalized(), Forward()) > threshold;
}

// Without a ship in m_ship, the object carrying this instruction is destroyed instead.
void NonPlayerShipCombatInstruction::DestroyShip() const {
    const NonPlayerShip* ship = m_ship.Get();
    engine::Runtime::Current().Destroy(ship ? &ship->GetGameObject() : &GetGameObject());
}

void NonPlayerShipCombatInstruction::AwardExperience(const PoolTemplate& overlay, int32_t overlayKey,
                                                     bool evenZero) const {
    const NonPlayerShip* ship = m_ship.Get();
    const INonPlayerShipHull* hull = ship ? ship->GetShipHull() : nullptr;
    const int xp = hull ? hull->GetXPToGiveOnDestroy() : 0;
    // evenZero lifts only the zero check: a missing label template still stops both the label and
    // the tally.
    if (!overlay.IsSet() || (xp == 0 && !evenZero)) return;
    if (PoolManager* pools = PoolManager::Instance()) {
        // A key of 0 means none was given, so the template's own id picks the pool.
        const int32_t key = overlayKey != 0 ? overlayKey : overlay.GetInstanceID();
        engine::GameObject* label = pools->GetFromPool(overlay, key);
        if (auto* shown = label ? label->GetComponent<IInMissionXPGainedOverlay>() : nullptr)
            shown->Setup(xp, Position(), nullptr);
    }
    // Kept outside the pool block so that the experience still counts when no label could be
    // shown.
    NonPlayerShipServices::Get().ModifyCurrentXP(xp);
}

// Compares identity, so a wing without a leader gives false for its members.
bool NonPlayerShipCombatInstruction::IsWingLeader(FighterWingMember& member) {
    return member.GetFighterWing().GetLeadMember() == &member;
}

void NonPlayerShipCombatInstruction::LeaderCourse(FighterWingMember& member, Vector3& position, Vector3& forward,
                                                  float& speed) {
    FighterWingMember* leader = member.GetFighterWing().GetLeadMember();
    // In a leaderless wing the member follows its own course, so the three outputs are filled
    // either way.
    if (!leader) leader = &member;
    const engine::Transform& ship = leader->GetShip().GetTransform();
    position = ship.GetPosition();
    forward = ship.GetForward();
    speed = leader->GetVelocity();
}
