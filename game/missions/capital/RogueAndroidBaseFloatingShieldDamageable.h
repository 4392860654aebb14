// A floating shield around the rogue android base: only the base's own death ray burns it. The
// beam's contact heats it (it glows and shakes), contact long enough breaks it, and it cools back
// the longer the beam stays away.
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/SeededRandom.h"
#include "game/combat/damage/DamageableCollider.h"

namespace engine {
class GameObject;
class Material;
class Renderer;
class Template;
class Transform;
}  // namespace engine
class RogueAndroidBase;

class RogueAndroidBaseFloatingShieldDamageable : public DamageableCollider {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void LateUpdate() override;
    void Tick(float dt);

    void DoDirectDamage(const DamageHitInfo& hit, const DamageInformation& info) override;
    void DoPassThroughDamage(const DamageInformation&, float) override {}
    bool AcceptsDamage() const override { return true; }
    float GetDamageAbsorbance() const override { return 1.0f; }

    float GetHeat() const { return m_damageTimeTaken; }
    float GetShakeAmplitude() const { return m_shakeAmplitude; }

    engine::Template* m_explosionEffect = nullptr;
    engine::Handle<engine::GameObject> m_root;
    engine::Handle<engine::Renderer> m_meshRenderer;
    engine::Handle<engine::Transform> m_shakeNode;
    float m_beamContactTimeToDestroy = 2.0f;
    float m_damageCooldownTime = 2.0f;
    float m_maxShakeAmplitude = 0.5f;
    engine::Color m_heatUpColour{1.0f, 0.35f, 0.1f, 1.0f};

private:
    void Break();

    engine::Handle<RogueAndroidBase> m_rogueBase;
    engine::Material* m_meshMaterial = nullptr;
    float m_shakeAmplitude = 0.0f;
    float m_timeSinceDamageTaken = 0.0f;
    float m_damageTimeTaken = 0.0f;
    bool m_broken = false;
    // The shake draws from its own sequence, not the shared one the mission's events use.
    engine::SeededRandom m_shakeRandom{7};
};
