// A barrel of an away level that blows up once its health is gone: after a short random countdown
// it shows a pooled explosion, switches its mechanisms on, hurts everything around it (other
// barrels too, so they go off in a chain) and leaves its wreck or nothing.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "game/awayteam/mechanisms/AwayTeamMechanism.h"
#include "game/frame/pools/PoolTemplate.h"

class AwayTeamInteractiveShootable;
class DamageFlash;
class DamageReceiver;
struct DamageInformation;
namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class AwayTeamExplosiveBarrel : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    void DoDamage(const DamageInformation& info, float amount, engine::Vector3 at, engine::Vector3 normal, bool direct);
    float GetHealth() const { return m_health; }
    bool HasExploded() const { return m_hasExploded; }
    bool IsCountingDown() const { return m_health <= 0.0f && !m_hasExploded; }

    float m_health = 5.0f;
    float m_damageMin = 0.0f;
    float m_damageMax = 0.0f;
    PoolTemplate m_explosionTemplate;
    float m_explosionScale = 1.0f;
    engine::Handle<DamageReceiver> m_damageable;
    float m_damageRadius = 4.0f;
    float m_explodeTimeMin = 0.2f;
    float m_explodeTimeMax = 0.6f;
    engine::Handle<engine::Animator> m_animator;
    engine::Handle<DamageFlash> m_damageFlash;
    engine::Handle<AwayTeamInteractiveShootable> m_shootable;
    AwayTeamMechanismList m_mechanismsToFireOnDestroy;
    bool m_onlyTakeDamageFromOtherExplosions = false;
    bool m_doHierarchySwapOnDestroy = false;
    engine::Handle<engine::GameObject> m_defaultHierarchy;
    engine::Handle<engine::GameObject> m_destroyedHierarchy;

private:
    engine::Routine Destruction();

    int32_t m_explosionObjectId = 0;
    bool m_hasExploded = false;
    engine::Handle<DamageReceiver> m_subscribedTo;
};
