/*
 * Drives one crew member's fight against a boarder, tick by tick, remembering the last target, its
 * square, the square chosen for the member and whether it attacked at range. A tick refreshes the
 * target, checks whether the chosen square still holds, moves, and then queues a shot or punch if
 * distance, sight and facing allow. Losing the target ends the instruction. Outside self-defence
 * it first queues the seek instruction, which queues this one again on arrival or once the finder
 * has a target, so the two take turns until the seeker finds nobody.
 */
#include "game/crew/combat/CharacterInstructionAttackEnemyBoarder.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/SharedRandom.h"
#include "game/crew/appearance/CharacterAnimation.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/combat/CharacterInstructionDoMeleeAttack.h"
#include "game/crew/combat/CharacterInstructionDoPhasePistolAttack.h"
#include "game/crew/combat/CharacterInstructionDoRifleAttack.h"
#include "game/crew/combat/CharacterInstructionSeekNearestEnemy.h"
#include "game/crew/combat/CharacterPhasePistolAttack.h"
#include "game/crew/speech/CrewMiscSpeechTriggers.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"
#include "game/crew/targeting/OnBoardTarget.h"
#include "game/crew/targeting/OnBoardTargetFinder.h"
#include "game/frame/core/InstructionMemory.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameMode.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/navigation/PositionConverter.h"

namespace {

bool IsFirstDownloadableCampaign() {
    const CurrentGameState* state = CurrentGameState::Instance();
    // A mode can only come from a non-null state, so the test of mode below also covers the use of
    // state; with either one null the answer is false.
    const GameMode* mode = state ? state->GetCurrentGameMode() : nullptr;
    // A game mode's identifier is its name; compared in place, as this runs at each engagement.
    return mode && mode->GetName() == state->GetGameModeNameDLC01();
}

// With no controller or nothing carried the member counts as having no rifle, and Run falls back
// to the pistol or fists.
bool CarriesRifle(const CharacterAvatar& avatar) {
    const CharacterInMissionController* controller = avatar.GetInMissionController();
    const CarryableItem* item = controller ? controller->GetCarriedItem() : nullptr;
    return item && item->GetItemCategory() == CarryableItem::CarryableItemCategory::ProjectileWeapon;
}

}  // namespace

// The hand of the first punch is drawn at random; Run switches it after each punch it queues.
CharacterInstructionAttackEnemyBoarder::CharacterInstructionAttackEnemyBoarder(CharacterAvatar* character,
                                                                               bool selfDefenseOnly)
    : CharacterInstructionBase(character),
      m_mirrorPunchAttack(engine::SharedRandom::Range(0, 2) == 1),
      m_selfDefenseOnly(selfDefenseOnly) {}

void CharacterInstructionAttackEnemyBoarder::DoBegin() {
    CharacterAvatar* avatar = GetAvatar();
    CrewMiscSpeechTriggers* speech = CrewMiscSpeechTriggers::Instance();
    if (!avatar || !speech) return;
    speech->DoExternalTrigger(IsFirstDownloadableCampaign() ? SpeechExternalTrigger::EnemyBoarderEngagingAndroid
                                                            : SpeechExternalTrigger::EnemyBoarderEngaging,
                              avatar, nullptr);
}

InstructionBaseRunResult CharacterInstructionAttackEnemyBoarder::Run() {
    return Run(static_cast<float>(engine::Time::DeltaTime()));
}

InstructionBaseRunResult CharacterInstructionAttackEnemyBoarder::Run(float deltaTime) {
    CharacterAvatar* avatar = GetAvatar();
    if (!avatar) return InstructionBaseRunResult::IsFinished;
    OnBoardTargetFinder* finder = avatar->GetTargetFinder();
    OnBoardTarget* self = avatar->GetSelfTarget();
    CharacterMovementController* movement = avatar->GetMovementController();
    CharacterAnimation* animation = avatar->GetAnimation();
    const PositionConverter* pc = avatar->GetPositionConverter();
    if (!finder || !pc) return InstructionBaseRunResult::IsFinished;

    const bool rifle = CarriesRifle(*avatar);
    const bool pistol = GetHolsterPhasePistol(avatar) != nullptr;
    // A carried rifle takes precedence over the holstered pistol, here for the pose and below for
    // the shot.
    if (pistol && !rifle && animation) animation->SetIsHoldingHolsterItem();

    // The finder must be updated before it is asked, or the tick would act on the previous tick's
    // target.
    finder->UpdateTarget(deltaTime);
    OnBoardTarget* target = finder->GetCurrentTarget();
    if (!target) {
        if (!m_selfDefenseOnly)
            if (InstructionRunner* runner = avatar->GetInstructionRunner())
                runner->QueueAction(MakeInstruction<CharacterInstructionSeekNearestEnemy>(avatar), true);
        return InstructionBaseRunResult::IsFinished;
    }

    const OnBoardCombatShipTacticalGrid* grid = OnBoardCombatShipTacticalGrid::Instance();
    const engine::Vector3 position = pc->GetShipLocalPosition();
    ShipGridSquare* targetSquare = target->GetCurrentGridSquare();
    const bool ranged = rifle || pistol;
    // A new square is picked only when there is none, when it is reported full, or when the
    // target, the target's square or the kind of attack has changed. Otherwise it is kept, which
    // matters most for fists: their square is a random neighbour, and a fresh pick each tick would
    // keep changing the destination.
    if (grid && targetSquare &&
        (!m_thisTargetShipGridSquare || grid->IsSquareFull(m_thisTargetShipGridSquare, self) ||
         !(m_previousTarget == target) || targetSquare != m_previousTargetShipGridSquare ||
         ranged != m_wasAttackingWithLongRange)) {
        if (ranged) {
            m_thisTargetShipGridSquare =
                grid->GetFreeSquareNearest(targetSquare->m_lineOfSightToThisPositions, position);
        } else {
            // With no free neighbour a fist fighter heads for the boarder's own square, so this
            // branch cannot leave the choice null.
            ShipGridSquare* adjacent = grid->FindRandomFreeAdjacent(targetSquare);
            m_thisTargetShipGridSquare = adjacent ? adjacent : targetSquare;
        }
    }
    // Stored after the comparison above, which needs the values of the previous tick.
    m_previousTarget = target;
    m_previousTargetShipGridSquare = targetSquare;
    m_wasAttackingWithLongRange = ranged;

    // A ranged pick that found nothing ends up here. The tick stops after storing a cover square,
    // without moving or attacking; if one was found, later ticks walk to it like any other chosen
    // square.
    if (!m_thisTargetShipGridSquare) {
        if (grid && targetSquare)
            m_thisTargetShipGridSquare =
                grid->GetFreeSquareNearest(targetSquare->m_goodCoverFromThisPositions, position);
        return InstructionBaseRunResult::IsStillRunning;
    }

    // Grows while there is line of sight and is zero without it. With ticks of 0.15 s, the first
    // tick in sight gives 0.15, below c_walkStraightFor, so the member still walks straight at the
    // boarder's square; the second gives 0.30 and it strafes to its own square, facing the
    // boarder.
    if (finder->HasLineOfSight())
        m_timeSinceLosBroken += deltaTime;
    else
        m_timeSinceLosBroken = 0.0f;

    const engine::Vector3 targetPosition = target->GetShipLocalPosition();
    engine::Vector3 toTarget = targetPosition - position;
    const float distance = toTarget.Magnitude();
    // At practically the same spot there is no direction to normalise. The zero vector avoids a
    // division by zero and makes facing 0, so neither attack test below passes.
    toTarget = distance > 0.00001f ? toTarget / distance : engine::Vector3{};
    if (movement) {
        if (m_timeSinceLosBroken < c_walkStraightFor && targetSquare) {
            movement->WalkTowardsWithThresholdIsFinished(
                &movement->GetWalkPath(targetSquare->m_shipLocalCentrePosition, m_walkPath), 0.01f, this, false);
        } else {
            movement->StrafeWalkRelativeToTarget(
                &movement->GetWalkPath(m_thisTargetShipGridSquare->m_shipLocalCentrePosition, m_walkPath), 0.01f,
                toTarget, true, this);
        }
    }

    InstructionRunner* runner = avatar->GetInstructionRunner();
    const float facing = engine::Vector3::Dot(toTarget, pc->GetShipLocalFowardDirection());
    // Facing is the cosine of the angle to the target, so 0.5 allows about 60 degrees either way:
    // a boarder 0.9 units away and 45 degrees aside (0.71) is punched.
    if (!ranged && distance < c_punchReach && facing > 0.5f && runner) {
        runner->QueueSubAction(m_melee.Make(avatar, nullptr, m_mirrorPunchAttack), this);
        m_mirrorPunchAttack = !m_mirrorPunchAttack;
    }

    const ShipGridSquare* own = self ? self->GetCurrentGridSquare() : nullptr;
    // A member whose own square is unknown is not held back from firing.
    const bool badSquare = own && (own->m_notGoodToFireFrom || !own->m_accessible);
    // Shots need a much tighter aim than punches, about 11 degrees. An unarmed member may pass
    // this test too, but neither branch inside applies to it.
    if (runner && finder->HasLineOfSight() && facing > 0.98f && !badSquare) {
        if (rifle)
            runner->QueueSubAction(m_rifle.Make(avatar, nullptr), this);
        else if (pistol)
            runner->QueueSubAction(m_pistol.Make(avatar, nullptr), this);
    }
    return InstructionBaseRunResult::IsStillRunning;
}
