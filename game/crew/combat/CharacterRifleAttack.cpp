/*
 * Resolves which launcher a rifle event fires and for which team, then applies the recoil.
 * Boarders and characters with a direct weapon reference fire as the enemy team, others through
 * the item they carry as the player team. Both routes end in one shared step that kicks the
 * shooter if a projectile came out. The kick lives in its own namespace because the phase pistol
 * uses it too.
 */
#include "game/crew/combat/CharacterRifleAttack.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/combat/OnBoardCombatServices.h"
#include "game/crew/combat/OnBoardProjectileLauncher.h"
#include "game/crew/targeting/OnBoardTargetFinder.h"
#include "game/interface/mission/AwayTeamModeState.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/systems/ShipGravityGenerator.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(CharacterRifleAttack);

namespace CharacterAttackKick {

// Does nothing in away team mode, without a ship or gravity generator, or while gravity was on
// last frame. Callers may pass a null character.
void ApplyZeroGravityKick(CharacterAvatar* character, float strength) {
    if (!character || AwayTeamModeState::IsAwayTeamMode()) return;
    const ShipSystems* ship = PositionConverter::GetShipSystems();
    const ShipGravityGenerator* gravity = ship ? ship->GetGravityGenerator() : nullptr;
    if (!gravity || gravity->WasGravityOnLastFrame()) return;
    const PositionConverter* pc = character->GetPositionConverter();
    CharacterMovementController* movement = character->GetMovementController();
    if (!pc || !movement) return;
    // The minus sign turns the ship-local facing into a backward push: a strength of 2 adds a
    // velocity of 2 against the facing, if the facing has unit length.
    movement->AddMotionVelocityGravity(pc->GetShipLocalFowardDirection() * -strength);
}

}  // namespace CharacterAttackKick

void CharacterRifleAttack::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_isEnemyBoarder", m_isEnemyBoarder);
    engine::Field(v, "m_characterAvatar", m_characterAvatar);
    engine::Field(v, "m_zeroGKickStrength", m_zeroGKickStrength);
    engine::Field(v, "m_hasDirectWeaponReference", m_hasDirectWeaponReference);
    engine::Field(v, "m_weapon", m_weapon);
}

void CharacterRifleAttack::OnEnable() {
    m_events.Bind(GetGameObject(), {{"DoRifleAttackFire", [this] { DoRifleAttackFire(); }}});
}

OnBoardProjectile* CharacterRifleAttack::DoRifleAttackFire() {
    CharacterAvatar* character = m_characterAvatar.Get();
    OnBoardProjectile* shot = nullptr;
    // A direct reference is enough to take this branch and outranks the weapon from the combat
    // services. The mission's damage multiplier applies here, whereas crew shots below use a plain
    // 1.0.
    if (m_hasDirectWeaponReference || m_isEnemyBoarder) {
        OnBoardProjectileLauncher* weapon =
            m_hasDirectWeaponReference ? m_weapon.Get() : OnBoardCombatServices::Get().GetBoarderWeapon(character);
        if (weapon)
            shot = weapon->Fire(OnBoardTarget::TargetTeam::EnemyTeam, character,
                                OnBoardCombatServices::Get().GetBoarderDamageMultiplier());
    } else if (character) {
        const CharacterInMissionController* controller = character->GetInMissionController();
        const CarryableItem* item = controller ? controller->GetCarriedItem() : nullptr;
        OnBoardProjectileLauncher* launcher =
            item ? item->GetGameObject().GetComponentInChildren<OnBoardProjectileLauncher>() : nullptr;
        if (!launcher) return nullptr;  // nothing fired, nothing to kick
        const OnBoardTargetFinder* finder = character->GetTargetFinder();
        const OnBoardTarget* target = finder ? finder->GetCurrentTarget() : nullptr;
        bool aimed = false;
        // Away teams get aim help: a target almost straight ahead is shot at directly. For unit
        // vectors a dot product above 0.99 means within about 8 degrees of the character's
        // forward.
        if (AwayTeamModeState::IsAwayTeamMode() && target) {
            const engine::Transform& own = character->GetGameObject().GetTransform();
            float d = 0.0f;
            const engine::Vector3 toTarget =
                OnBoardSight::DirectionTo(own.GetPosition(), target->GetWorldPosition(), d);
            if (engine::Vector3::Dot(toTarget, own.GetForward()) > 0.99f) {
                shot = launcher->Fire(OnBoardTarget::TargetTeam::PlayerTeam, character, 1.0f, toTarget);
                aimed = true;
            }
        }
        // Reached aboard the ship, without a target, or with the target too far off the forward
        // line; the launcher is then given no direction.
        if (!aimed) shot = launcher->Fire(OnBoardTarget::TargetTeam::PlayerTeam, character, 1.0f);
    }
    // A null weapon or a launch that yields no projectile leaves the shooter where it is.
    if (shot) CharacterAttackKick::ApplyZeroGravityKick(character, m_zeroGKickStrength);
    return shot;
}
