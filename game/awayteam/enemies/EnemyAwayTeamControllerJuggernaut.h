// The Juggernaut: a heavy away enemy that strikes in melee. Left without a target for a while it
// roars before it charges again; only an exploding barrel staggers it. It never answers alarms.
#pragma once

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "game/awayteam/enemies/EnemyAwayTeamController.h"

namespace engine {
class GameObject;
}
class DamageableStandard;

class EnemyAwayTeamControllerJuggernaut : public EnemyAwayTeamController {
public:
    static constexpr float c_roarAfterIdle = 10.0f;
    static constexpr float c_patrolStartWait = 3.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    void QueueAttack(const InstructionBase* relatedTo) override;
    void DoBehaviourUpdate(float deltaTime) override;
    bool IsAwayTeamEnemy() const override { return true; }

    engine::Handle<DamageableStandard> m_damageable;
    float m_stunTime = 3.0f;
    engine::Handle<engine::GameObject> m_voice;
    float m_timeSinceRoar = 1000.0f;

private:
    void OnDamaged(const DamageInformation& info, float amount, engine::Vector3 from, engine::Vector3 normal,
                   bool direct);
    engine::SubscriptionId m_damageSubscription = 0;
    engine::Handle<DamageableStandard> m_subscribedTo;
};
