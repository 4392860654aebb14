/*
 * Takes a bomb-bot site in DoBegin, walks to it, runs the countdown held by the animation triggers
 * and then sets off a damage sphere and destroys its own game object. The claim on the site is the
 * shared state: ChooseSite reads it to spread bots out, and the finish, cancel, runner-disabled
 * and explosion paths all go through FreeSite. An empty m_target ends the instruction, both when
 * no site was found and after the explosion.
 */
#include "game/crew/boarders/CharacterInstructionEnemyAndroidBombBotSelfDestruct.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/SharedRandom.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/boarders/EnemyAndroidBombBotAnimationTriggers.h"
#include "game/crew/boarders/EnemyBoarderServices.h"
#include "game/crew/boarders/OnBoardBombBotTarget.h"
#include "game/crew/targeting/OnBoardTargetManager.h"
#include "game/frame/core/DamageReceiver.h"
#include "game/ship/navigation/PositionConverter.h"

CharacterInstructionEnemyAndroidBombBotSelfDestruct::CharacterInstructionEnemyAndroidBombBotSelfDestruct(
    CharacterAvatar* character, EnemyAndroidBombBotAnimationTriggers* triggers, EnemyBoarderVoiceAudio*)
    : CharacterInstructionBase(character), m_bombBotTriggers(triggers) {}

OnBoardBombBotTarget* CharacterInstructionEnemyAndroidBombBotSelfDestruct::ChooseSite() {
    const OnBoardTargetManager* manager = OnBoardTargetManager::Instance();
    if (!manager) return nullptr;
    std::vector<OnBoardBombBotTarget*> all;
    std::vector<OnBoardBombBotTarget*> free;
    for (const auto& handle : manager->GetPlayerShipBombBotTargets())
        if (OnBoardBombBotTarget* site = handle.Get()) {
            all.push_back(site);
            if (!site->GetBombBotAssigned()) free.push_back(site);
        }
    // When every site has a bot, the draw falls back to the full list, so bots can share a site.
    // With three sites of which one is free, that one is certain to be picked; with none free,
    // each has one chance in three.
    const std::vector<OnBoardBombBotTarget*>& from = free.empty() ? all : free;
    if (from.empty()) return nullptr;
    return from[engine::SharedRandom::Range(0, static_cast<int>(from.size()))];
}

void CharacterInstructionEnemyAndroidBombBotSelfDestruct::DoBegin() {
    m_target = ChooseSite();
    // On a shared site this replaces the earlier bot's claim, since a site holds a single assigned
    // avatar.
    if (OnBoardBombBotTarget* site = m_target.Get()) site->SetBombBotAssigned(GetAvatar());
}

void CharacterInstructionEnemyAndroidBombBotSelfDestruct::FreeSite() {
    OnBoardBombBotTarget* site = m_target.Get();
    // The claim is cleared only if it is still this avatar's. If a second bot has taken over the
    // site, the first one leaving must not wipe the newer claim. A repeated call does nothing, so
    // several exit paths can run one after another.
    if (site && site->GetBombBotAssigned() == GetAvatar()) site->SetBombBotAssigned(nullptr);
}

void CharacterInstructionEnemyAndroidBombBotSelfDestruct::DoCancel() {
    if (EnemyAndroidBombBotAnimationTriggers* triggers = m_bombBotTriggers.Get()) triggers->CancelDetonate();
    FreeSite();
}

InstructionBaseRunResult CharacterInstructionEnemyAndroidBombBotSelfDestruct::Run() {
    return Run(static_cast<float>(engine::Time::DeltaTime()));
}

InstructionBaseRunResult CharacterInstructionEnemyAndroidBombBotSelfDestruct::Run(float deltaTime) {
    CharacterAvatar* avatar = GetAvatar();
    OnBoardBombBotTarget* site = m_target.Get();
    // No site (the ship has none, or it went): its controller decides again.
    if (!avatar || !site) return InstructionBaseRunResult::IsFinished;
    EnemyAndroidBombBotAnimationTriggers* triggers = m_bombBotTriggers.Get();
    // The flag latches on arrival, so BeginDetonation is called once and the bot does not walk
    // again afterwards. That call returns straight away, so the countdown first advances on the
    // following one.
    if (!m_didReachTarget) {
        CharacterMovementController* movement = avatar->GetMovementController();
        if (movement && movement->WalkTowardsWithThresholdIsFinished(
                            &movement->GetWalkPath(site->GetLocalPosition(), site->GetNavMeshArea(), m_walkPath), 0.1f,
                            this, false)) {
            m_didReachTarget = true;
            if (triggers) triggers->BeginDetonation();
        }
        return InstructionBaseRunResult::IsStillRunning;
    }
    if (triggers) triggers->AdvanceCountDown(deltaTime);
    // Without triggers there is no countdown to wait for, and the bot explodes on the first call
    // after arriving.
    if (!triggers || triggers->ShouldExplode()) Explode();
    return InstructionBaseRunResult::IsStillRunning;
}

void CharacterInstructionEnemyAndroidBombBotSelfDestruct::Explode() {
    CharacterAvatar* avatar = GetAvatar();
    DamageInformation info;
    info.m_damageType = DamageType::DirectOnly;
    info.m_damageSource = DamageSource::ShipWeaponStandard;
    info.m_damageTeam = DamageTeam::All;
    info.m_effectHintType = EffectHintType::NoEffect;
    // The sphere has a splash size of 4 and a damage range from 50 down to 0, with the team set to
    // All, so crew and boarders are both covered by it.
    info.m_splashSize = c_splashSize;
    info.m_maxDamage = c_maxDamage;
    info.m_minDamage = 0.0f;
    info.m_looseDistance = true;
    engine::GameObject& bot = avatar->GetGameObject();
    // The bot's own receiver is spared: it is about to go anyway.
    DamageSphere::DoSphereDamagePrimary(bot.GetTransform().GetPosition(), info, 1.0f,
                                        bot.GetComponent<DamageReceiver>(), DamageLayers::Get().m_damageLayersAll);
    if (engine::GameObject* boom = EnemyBoarderServices::Get().DoBombBotBoom(bot.GetTransform().GetPosition(),
                                                                             PositionConverter::GetCurrentShip()))
        boom->GetTransform().SetLocalScale(engine::Vector3::One);
    // The order matters: FreeSite finds the site through m_target, so the claim has to go before
    // the handle is cleared. With the handle empty, another Run ends at its first check and cannot
    // explode a second time.
    FreeSite();
    m_target = nullptr;
    if (engine::Runtime* rt = engine::Runtime::TryCurrent()) rt->Destroy(&bot);
}
