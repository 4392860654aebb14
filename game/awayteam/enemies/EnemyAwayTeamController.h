// The brain of an away-level enemy (alien and android guards, bomb bots): whenever its queue runs
// dry it looks for a target and queues one behaviour, attacking (or, as a bomb bot, running in to
// explode), answering a sounding alarm when it may, or patrolling. Each behaviour ends itself
// once the situation that chose it changes, and the brain chooses again.
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/crew/boarders/EnemyBoarderController.h"
#include "game/frame/pools/PoolTemplate.h"

class AwayTeamAlarm;
class AwayTeamPatrolPath;
class EnemyAndroidBombBotAnimationTriggers;
class OnBoardTargetFinderFieldOfView;

class EnemyAwayTeamController : public EnemyBoarderController {
public:
    static constexpr float c_defaultPatrolSpeed = 0.35f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

    void QueueAttack(const InstructionBase* relatedTo) override;
    void HandleDeath(const DamageInformation* info) override;
    void DoBehaviourUpdate(float deltaTime) override;
    bool IsAndroidSpeech() const override { return m_isAndroidSpeech; }
    virtual bool IsAwayTeamEnemy() const { return true; }

    // A pod's lift: held still at `start` (off the walkable floor), it steps onto the floor at
    // `end` after `delay`.
    void DoSpawnedWalk(const engine::Transform& start, const engine::Transform& end, float delay);

    float GetPatrolSpeed() const { return m_patrolSpeed; }
    AwayTeamPatrolPath* GetPatrolPath() const;
    void SetPatrolPath(AwayTeamPatrolPath* path);
    OnBoardTargetFinderFieldOfView* GetTargetFinder() const;
    EnemyAndroidBombBotAnimationTriggers* GetBombBotTriggers() const;
    const engine::Vector3& GetStartingPosition() const { return m_startingPosition; }
    bool HasGravityBoots() const { return m_hasGravityBoots; }
    // The first sounding alarm it can reach and that takes it; false when it does not answer alarms.
    bool ShouldRespondToAlarms(AwayTeamAlarm*& alarm) const;
    // The character's position in the frame walks are measured in.
    engine::Vector3 GetLocalPosition() const;

    float m_deathDestroyDelay = 5.0f;
    PoolTemplate m_deathFxOptional;
    float m_deathFxOptionalDelay = 0.0f;
    PoolTemplate m_explodeEffectObject;
    bool m_hasGravityBoots = false;
    engine::Handle<OnBoardTargetFinderFieldOfView> m_targetFinder;
    engine::Handle<AwayTeamPatrolPath> m_patrolPath;
    bool m_shouldRespondToAlarms = false;
    bool m_startWithAnimationBehaviour = false;
    int m_customAnimIndex = 0;
    bool m_setHoldingRifle = false;
    bool m_isBombBot = false;
    engine::Handle<EnemyAndroidBombBotAnimationTriggers> m_bombBotTriggers;
    float m_patrolSpeed = c_defaultPatrolSpeed;
    bool m_isAndroidSpeech = false;
    engine::Vector3 m_startingPosition;
    int32_t m_orExplodeEffectObject = 0;
    int32_t m_deathFXOR = 0;

protected:
    // Normal health, walking the floor and nothing queued: the brain may choose.
    bool IsReadyToChoose() const;
    // Floating loose it cannot live: straight to death. True when that happened.
    bool DieIfFloatingLoose();
};
