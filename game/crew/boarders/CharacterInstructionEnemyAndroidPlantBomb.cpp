/*
 * Claims a bomb site, walks to it, plays the floor-repair animation while a timer fills, then
 * places a bomb under the current ship and finishes. DoBegin has to run before Run, because it
 * sets both the claim and the abort flag that Run tests first. The claim is checked again on every
 * call, so losing it to another avatar ends the work midway.
 */
#include "game/crew/boarders/CharacterInstructionEnemyAndroidPlantBomb.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/crew/boarders/AndroidBombInteractive.h"
#include "game/crew/appearance/CharacterAnimation.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/boarders/OnBoardBombTarget.h"
#include "game/crew/targeting/OnBoardTargetManager.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/ship/navigation/PositionConverter.h"

CharacterInstructionEnemyAndroidPlantBomb::CharacterInstructionEnemyAndroidPlantBomb(CharacterAvatar* character,
                                                                                     OnBoardBombTarget* site)
    : CharacterInstructionBase(character), m_bombTarget(site) {
    // The bomb template is drawn once and copied here. If the site offers none, m_bombPrefab keeps
    // its default value and the failure surfaces only in Run, at the check on the created bomb.
    if (const PoolTemplate* prefab = site ? site->GetRandomValidBombPrefab() : nullptr) m_bombPrefab = *prefab;
}

void CharacterInstructionEnemyAndroidPlantBomb::DoBegin() {
    OnBoardBombTarget* site = m_bombTarget.Get();
    if (!site) return;
    // An existing claim is left alone. If it belongs to another avatar, the comparison in Run
    // finishes this instruction on its first call.
    if (!site->GetIsBeingPlantedBy()) site->SetIsBeingPlantingBy(GetAvatar());
    int outOfPlay = 0;
    if (const OnBoardTargetManager* manager = OnBoardTargetManager::Instance())
        for (const auto& handle : manager->GetPlayerShipBombTargets())
            if (const OnBoardBombTarget* other = handle.Get(); other && other != site && !other->IsTargetable())
                ++outOfPlay;
    m_abort = outOfPlay >= OnBoardBombTarget::MAX_ACTIVE_BOMBS_ALLOWED;
}

void CharacterInstructionEnemyAndroidPlantBomb::ReleaseSite() {
    if (OnBoardBombTarget* site = m_bombTarget.Get()) site->SetIsBeingPlantingBy(nullptr);
}

InstructionBaseRunResult CharacterInstructionEnemyAndroidPlantBomb::Run() {
    return Run(static_cast<float>(engine::Time::DeltaTime()));
}

InstructionBaseRunResult CharacterInstructionEnemyAndroidPlantBomb::Run(float deltaTime) {
    CharacterAvatar* avatar = GetAvatar();
    OnBoardBombTarget* site = m_bombTarget.Get();
    CharacterMovementController* movement = avatar ? avatar->GetMovementController() : nullptr;
    if (m_abort || !site || !movement || !movement->IsOnBoardShip() || site->GetIsBeingPlantedBy() != avatar)
        return InstructionBaseRunResult::IsFinished;
    if (!movement->WalkTowardsWithThresholdIsFinished(
            &movement->GetWalkPath(site->GetLocalPosition(), site->GetNavMeshArea(), m_walkPath), 0.1f, this, false))
        return InstructionBaseRunResult::IsStillRunning;
    if (CharacterAnimation* animation = avatar->GetAnimation()) animation->SetIsRepairingFloor();
    // Time counts only on calls where the walk reports arrival within 0.1. If the avatar is moved
    // off the site it walks back first, and the time already gathered is kept.
    m_plantTime += deltaTime;
    if (m_plantTime < c_plantTime) return InstructionBaseRunResult::IsStillRunning;

    engine::Transform* ship = PositionConverter::GetCurrentShip();
    // The bomb is created inactive so that its position, rotation and target are all in place
    // before SetActive turns it on. It is parented to the ship, which is why the site's local
    // position can be used directly.
    engine::GameObject* bomb = m_bombPrefab.InstantiateInactive(ship ? &ship->GetGameObject() : nullptr);
    AndroidBombInteractive* interactive = bomb ? bomb->GetComponent<AndroidBombInteractive>() : nullptr;
    if (!interactive) {
        DebugLogWrapper::LogError("The bomb site has no bomb template with a bomb on it");
        return InstructionBaseRunResult::IsFinished;
    }
    bomb->GetTransform().SetLocalPosition(site->GetLocalPosition());
    bomb->GetTransform().SetLocalRotation(engine::Quaternion::Identity);
    interactive->SetTarget(site);
    bomb->SetActive(true);
    return InstructionBaseRunResult::IsFinished;
}
