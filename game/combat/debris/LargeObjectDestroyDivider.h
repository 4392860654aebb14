// How a large object (the mothership) dies: it hides its intact parts, shows the wreck left in the
// area, charges a flickering flash while small explosions run over it, turns white, blows up in a
// chain of huge explosions and throws the pieces of its broken hull outward. Switched off during
// the sequence it finishes at once; the finish runs once.
#pragma once

#include <vector>

#include "game/combat/npc/INonPlayerShipDestroyer.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/combat/effects/CommonObjectPoolReferences.h"
#include "game/frame/FlashManager.h"

namespace engine {
class GameObject;
class RigidBody;
class Transform;
}  // namespace engine

class LargeObjectDestroyDivider : public engine::Component, public INonPlayerShipDestroyer {
public:
    enum class Phase { Idle, PreWait, Charging, FadeOut, Chain, Finished };

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // Once; later calls do nothing.
    void DoDestroy() override;
    // Only while the sequence runs, and only once.
    void FinishDestroy();
    Phase GetPhase() const { return m_phase; }
    bool IsDestroying() const { return m_isDestroying; }
    bool HasFinishedDestroying() const { return m_finishedDestroying; }

    engine::Handle<FlashManager> m_flashManager;
    std::vector<engine::Handle<engine::Transform>> m_hugeExplosionTransforms;
    CommonObjectPoolReferences::ExplosionType m_finalExplosionType =
        CommonObjectPoolReferences::ExplosionType::ExtraHuge;
    std::vector<engine::Handle<engine::GameObject>> m_toDeactivate;
    engine::Handle<engine::GameObject> m_nodeToEnableReparent;
    engine::Handle<engine::GameObject> m_nodeToEnableReparentMisison;
    engine::Handle<engine::GameObject> m_explosionsEnabler;
    float m_explosionForceScaleMin = 1.0f;
    float m_explosionForceScaleMax = 2.0f;

private:
    void SetFlash(float frequency, float phase, const engine::Color& colour);

    Phase m_phase = Phase::Idle;
    bool m_isDestroying = false;
    bool m_finishedDestroying = false;
    FlashManager::FlashPtr m_activeFlash;
    std::vector<engine::Handle<engine::RigidBody>> m_allRigidBodies;
    float m_timer = 0.0f;
    size_t m_nextExplosion = 0;
};
