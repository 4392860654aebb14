/*
 * Drives a bomb bot from chase to blast, with m_armed as the one-way step between. Before arming,
 * losing the target ends the instruction; afterwards Run steers only while there is a target and
 * waits for the animation triggers to report the explosion. Explode deals the damage, asks for the
 * boom and destroys the bot, and Run finishes straight after.
 */
#include "game/awayteam/enemies/CharacterInstructionEnemyAwayTeamBombBotSelfDestruct.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/awayteam/enemies/EnemyAwayTeamController.h"
#include "game/crew/boarders/EnemyAndroidBombBotAnimationTriggers.h"
#include "game/crew/boarders/EnemyBoarderServices.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/targeting/OnBoardTarget.h"
#include "game/crew/targeting/OnBoardTargetFinderFieldOfView.h"
#include "game/frame/core/DamageReceiver.h"

using engine::Vector3;

CharacterInstructionEnemyAwayTeamBombBotSelfDestruct::CharacterInstructionEnemyAwayTeamBombBotSelfDestruct(
    CharacterAvatar* character, EnemyAwayTeamController* controller, EnemyAndroidBombBotAnimationTriggers* triggers)
    : CharacterInstructionBase(character), m_controller(controller), m_bombBotTriggers(triggers) {}

void CharacterInstructionEnemyAwayTeamBombBotSelfDestruct::DoCancel() {
    // Only an armed bot has a count-down to call off.
    if (!m_armed) return;
    if (EnemyAndroidBombBotAnimationTriggers* triggers = m_bombBotTriggers.Get()) triggers->CancelDetonate();
}

InstructionBaseRunResult CharacterInstructionEnemyAwayTeamBombBotSelfDestruct::Run() {
    return Run(static_cast<float>(engine::Time::DeltaTime()));
}

InstructionBaseRunResult CharacterInstructionEnemyAwayTeamBombBotSelfDestruct::Run(float deltaTime) {
    CharacterAvatar* avatar = GetAvatar();
    EnemyAwayTeamController* controller = m_controller.Get();
    OnBoardTargetFinderFieldOfView* finder = controller ? controller->GetTargetFinder() : nullptr;
    CharacterMovementController* movement = avatar ? avatar->GetMovementController() : nullptr;
    if (!finder || !movement) return InstructionBaseRunResult::IsFinished;
    finder->UpdateTarget(deltaTime);
    if (AwayTeamManager* manager = AwayTeamManager::Instance()) manager->SetActionEvent();
    OnBoardTarget* target = finder->GetCurrentTarget();
    if (!m_armed && !target) return InstructionBaseRunResult::IsFinished;
    EnemyAndroidBombBotAnimationTriggers* triggers = m_bombBotTriggers.Get();
    if (target) {
        const Vector3 position = controller->GetLocalPosition();
        const Vector3 offset = target->GetShipLocalPosition() - position;
        const float d = offset.Magnitude();
        const Vector3 dir = d > 0.00001f ? offset / d : Vector3{};
        // The goal lies 1.5 units short of the target on the bot's side: from 10 units away it
        // walks 8.5. Closer than 1.5, the goal falls behind the bot.
        movement->WalkTowardsWithThresholdIsFinished(
            &movement->GetWalkPath(target->GetShipLocalPosition() - dir * c_stopShort, m_cachedPath), 0.1f, this,
            false);
        // The flag makes this happen once; without it each tick in range would begin the
        // detonation again. Arming needs less than 3 units, and a target that runs off later does
        // not undo it.
        if (!m_armed && d < c_armDistance) {
            m_armed = true;
            if (triggers) triggers->BeginDetonation();
            movement->SetSpeedMultiplier(c_armedSpeed, false);
        }
    }
    // Armed without the count-down's bridge it goes off at once rather than never.
    if (m_armed && (!triggers || triggers->ShouldExplode())) {
        // Without triggers this is reached in the same tick as the arming.
        Explode();
        return InstructionBaseRunResult::IsFinished;
    }
    return InstructionBaseRunResult::IsStillRunning;
}

// Needs a live avatar, which Run has checked before calling.
void CharacterInstructionEnemyAwayTeamBombBotSelfDestruct::Explode() {
    CharacterAvatar* avatar = GetAvatar();
    DamageInformation info;
    info.m_damageType = DamageType::DirectOnly;
    info.m_damageSource = DamageSource::ShipWeaponStandard;
    info.m_damageTeam = DamageTeam::All;
    info.m_effectHintType = EffectHintType::NoEffect;
    info.m_splashSize = c_splashSize;
    info.m_maxDamage = c_maxDamage;
    info.m_minDamage = 0.0f;
    info.m_looseDistance = true;
    engine::GameObject& bot = avatar->GetGameObject();
    // Read once, so that the damage and the boom share the same spot.
    const Vector3 at = bot.GetTransform().GetPosition();
    DamageSphere::DoSphereDamagePrimary(at, info, 1.0f, bot.GetComponent<DamageReceiver>(),
                                        DamageLayers::Get().m_damageLayersAll);
    // The blast stays with the level, which is the world's frame out here.
    AwayTeamManager* manager = AwayTeamManager::Instance();
    // Without a manager the boom is asked for with no level transform; if no boom object comes
    // back, only the scaling is skipped and the bot is still destroyed.
    if (engine::GameObject* boom =
            EnemyBoarderServices::Get().DoBombBotBoom(at, manager ? manager->GetLevelTransform() : nullptr))
        boom->GetTransform().SetLocalScale(Vector3::One);
    // Comes last, because the position and the damage receiver used above belong to the bot.
    if (engine::Runtime* rt = engine::Runtime::TryCurrent()) rt->Destroy(&bot);
}
