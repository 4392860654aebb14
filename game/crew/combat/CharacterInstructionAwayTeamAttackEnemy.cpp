/*
 * Decides on each tick whether a crew member attacks, holds its place or approaches the finder's
 * target. Weapon choice comes first, because it sets the range and the facing needed; distance,
 * line of sight and, for a defender, the defensive radius then select the branch. DoBegin must run
 * before the first tick, since it records the position the defender's radius is measured from.
 * Attacks are queued by DoAttack as sub-actions of this instruction, which itself keeps running
 * until the target, the member or a needed component rules out fighting.
 */
#include "game/crew/combat/CharacterInstructionAwayTeamAttackEnemy.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/crew/combat/CharacterInstructionDoMeleeAttack.h"
#include "game/crew/combat/CharacterInstructionDoPhasePistolAttack.h"
#include "game/crew/combat/CharacterInstructionDoRifleAttack.h"
#include "game/crew/combat/CharacterPhasePistolAttack.h"
#include "game/crew/fire/CharacterFireController.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/targeting/OnBoardTarget.h"
#include "game/crew/targeting/OnBoardTargetFinder.h"
#include "game/crew/targeting/OnBoardTargetFinderFieldOfView.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/navigation/PositionConverter.h"

using engine::Vector3;

CharacterInstructionAwayTeamAttackEnemy::CharacterInstructionAwayTeamAttackEnemy(CharacterAvatar* character,
                                                                                 bool onlyAttackHostiles)
    : CharacterInstructionBase(character), m_onlyHostiles(onlyAttackHostiles) {}

void CharacterInstructionAwayTeamAttackEnemy::DoBegin() {
    if (const CharacterAvatar* avatar = GetAvatar())
        if (const PositionConverter* pc = avatar->GetPositionConverter()) m_startPosition = pc->GetShipLocalPosition();
}

bool CharacterInstructionAwayTeamAttackEnemy::CarriesRifle() const {
    const CharacterAvatar* avatar = GetAvatar();
    const CharacterInMissionController* controller = avatar ? avatar->GetInMissionController() : nullptr;
    const CarryableItem* item = controller ? controller->GetCarriedItem() : nullptr;
    return item && item->GetItemCategory() == CarryableItem::CarryableItemCategory::ProjectileWeapon;
}

// Tests the same two weapons as DoAttack, so the range and facing limits Run derives from it match
// the attack that is then queued.
bool CharacterInstructionAwayTeamAttackEnemy::ShouldDoPunchAttack() const {
    return !CarriesRifle() && !GetHolsterPhasePistol(GetAvatar());
}

InstructionBaseRunResult CharacterInstructionAwayTeamAttackEnemy::Run() {
    return Run(static_cast<float>(engine::Time::DeltaTime()));
}

InstructionBaseRunResult CharacterInstructionAwayTeamAttackEnemy::Run(float deltaTime) {
    // Cleared before the early exits, so a tick that finishes the instruction reports None and not
    // the choice of an earlier tick.
    m_lastChoice = Choice::None;
    CharacterAvatar* avatar = GetAvatar();
    if (!avatar) return InstructionBaseRunResult::IsFinished;
    if (const CharacterFireController* fire = avatar->GetFireController(); fire && fire->IsOnFire())
        return InstructionBaseRunResult::IsFinished;
    OnBoardTargetFinder* finder = avatar->GetTargetFinder();
    const PositionConverter* pc = avatar->GetPositionConverter();
    CharacterMovementController* movement = avatar->GetMovementController();
    if (!finder || !pc || !movement) return InstructionBaseRunResult::IsFinished;
    finder->UpdateTarget(deltaTime);
    OnBoardTarget* target = finder->GetCurrentTarget();
    const CharacterAvatar* enemy = target ? target->GetAvatar() : nullptr;
    const CharacterHealthState* health = enemy ? enemy->GetHealthState() : nullptr;
    // A target without an avatar or a health state ends the fight just as one that has left the
    // Normal state does.
    if (!health || health->GetCurrentState() != CharacterHealthState::CharacterState::Normal)
        return InstructionBaseRunResult::IsFinished;
    if (m_onlyHostiles) {
        // An enemy that is engaging nobody is left alone by a member only defending itself.
        const OnBoardTargetFinderFieldOfView* theirs = enemy->GetOnBoardTargetFinderFOV();
        if (!theirs || !theirs->GetCurrentTarget()) return InstructionBaseRunResult::IsFinished;
    }
    const Vector3 position = pc->GetShipLocalPosition();
    const Vector3 offset = target->GetShipLocalPosition() - position;
    const float d = offset.Magnitude();
    const Vector3 dir = d > 0.00001f ? offset / d : Vector3{};
    const float r = avatar->GetDefensiveRadius();
    const bool punching = ShouldDoPunchAttack();
    // For fists the limits are 1 unit and a cosine of 0.5, about 60 degrees; for a rifle or pistol
    // they are 8 units and 0.99, about 8 degrees.
    const float range = punching ? c_punchRange : c_shootRange;
    const float threshold = punching ? c_punchFacing : c_shootFacing;
    // The zone is met when the enemy is within the radius, or when an armed member is still that
    // close to its starting point. With a radius of 5 and an enemy 12 away, a rifleman who has
    // moved 3 units may advance, while one with bare fists may not.
    const bool inZone = d < r || (!punching && Vector3::Distance(position, m_startPosition) < r);
    const bool sight = finder->HasLineOfSight();
    // Measured before the turns requested below, so a member that has to turn first attacks on a
    // later tick.
    const float facing = Vector3::Dot(pc->GetShipLocalFowardDirection(), dir);
    if (d < range && sight) {
        m_lastChoice = Choice::Attack;
        movement->RotateTowardsSetTurnAmount(dir, 1.0f);
        if (facing >= threshold) DoAttack();
    } else if (m_onlyHostiles && !inZone) {
        // A defender keeps to where it stood: it shoots from there or waits.
        m_lastChoice = Choice::Hold;
        // Sight on this branch means the enemy is at least 8 units away, or the attack branch
        // above would have been taken. A defender's shot from its place is therefore not limited
        // by c_shootRange.
        if (!punching && sight) {
            movement->RotateTowardsSetTurnAmount(dir, 1.0f);
            if (facing > threshold) DoAttack();
        }
    } else {
        m_lastChoice = Choice::Approach;
        // Reached by a defender inside its zone and by an attacker without that restriction, when
        // the enemy is out of range or out of sight.
        movement->WalkTowardsWithThresholdIsFinished(
            &movement->GetWalkPath(target->GetShipLocalPosition(), m_cachedPath), 0.5f, this, false);
    }
    return InstructionBaseRunResult::IsStillRunning;
}

// Reads the weapons anew at each call: rifle first, then pistol, then fists. Without a runner it
// returns before the punching hand is switched.
void CharacterInstructionAwayTeamAttackEnemy::DoAttack() {
    CharacterAvatar* avatar = GetAvatar();
    InstructionRunner* runner = avatar ? avatar->GetInstructionRunner() : nullptr;
    if (!runner) return;
    if (CarriesRifle()) {
        runner->QueueSubAction(m_rifle.Make(avatar, nullptr), this);
    } else if (GetHolsterPhasePistol(avatar)) {
        runner->QueueSubAction(m_pistol.Make(avatar, nullptr), this);
    } else {
        runner->QueueSubAction(m_melee.Make(avatar, nullptr, m_mirrorPunchAttack), this);
        m_mirrorPunchAttack = !m_mirrorPunchAttack;
    }
}
