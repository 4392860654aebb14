/*
 * Lets the death ray burn through a floating shield. Each accepted hit adds a frame's time to a
 * contact total, and reaching the limit breaks the shield. Tick, run from LateUpdate, fades that
 * total as time passes since the last hit and turns what is left into shake and colour. A hit sets
 * the time since the last one back to zero, which is how it holds off the cooling.
 */
#include "game/missions/capital/RogueAndroidBaseFloatingShieldDamageable.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/frame/core/DamageInformation.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/capital/RogueAndroidBase.h"

VX_REGISTER_COMPONENT(RogueAndroidBaseFloatingShieldDamageable);

void RogueAndroidBaseFloatingShieldDamageable::VisitFields(engine::FieldVisitor& v) {
    DamageableCollider::VisitFields(v);
    engine::Field(v, "m_explosionEffect", m_explosionEffect);
    engine::Field(v, "m_root", m_root);
    engine::Field(v, "m_meshRenderer", m_meshRenderer);
    engine::Field(v, "m_shakeNode", m_shakeNode);
    engine::Field(v, "m_beamContactTimeToDestroy", m_beamContactTimeToDestroy);
    engine::Field(v, "m_damageCooldownTime", m_damageCooldownTime);
    engine::Field(v, "m_maxShakeAmplitude", m_maxShakeAmplitude);
    engine::Field(v, "m_heatUpColour", m_heatUpColour);
}

void RogueAndroidBaseFloatingShieldDamageable::Start() {
    // A base already set is kept; otherwise one is searched for. A shield without a base ignores
    // all damage.
    if (!m_rogueBase.Get())
        if (RogueAndroidBase* base = engine::Runtime::Current().FindObjectOfType<RogueAndroidBase>())
            m_rogueBase = base;
    // The renderer's own instance, so heating one shield leaves the others cold; the renderer owns it.
    // Content shows the shield through a placed model, whose renderer only exists once placed.
    if (!m_meshRenderer.Get())
        if (engine::GameObject* root = m_root.Get())
            if (auto* placed = root->GetComponentInChildren<engine::Renderer>()) m_meshRenderer = placed;
    if (engine::Renderer* renderer = m_meshRenderer.Get()) m_meshMaterial = renderer->GetMaterial();
}

void RogueAndroidBaseFloatingShieldDamageable::DoDirectDamage(const DamageHitInfo&, const DamageInformation& info) {
    const RogueAndroidBase* base = m_rogueBase.Get();
    if (!base || m_broken) return;
    const TargetIdentifier* ray = base->GetMegaweaponTarget();
    if (!ray || info.m_fromTarget.Get() != ray) return;
    m_timeSinceDamageTaken = 0.0f;
    // Counts time, not damage: at 60 frames a second with one hit per frame, a limit of 2 seconds
    // takes about 120 hits in a row.
    m_damageTimeTaken += static_cast<float>(engine::Time::DeltaTime());
    if (m_damageTimeTaken >= m_beamContactTimeToDestroy) Break();
}

void RogueAndroidBaseFloatingShieldDamageable::Break() {
    // Set first, so hits that still arrive after this cannot start a second explosion.
    m_broken = true;
    engine::GameObject* root = m_root.Get();
    if (!root) return;
    if (m_explosionEffect)
        if (engine::ContentLibrary* content = engine::ContentLibrary::Current()) {
            const AreaManager* areas = AreaManager::Instance();
            engine::GameObject* parent = areas ? areas->GetCurrentSpawningHierarchy(false) : nullptr;
            if (engine::GameObject* effect = content->Instantiate(*m_explosionEffect, parent)) {
                // The effect copies its place from the root, so this must come before the root is
                // destroyed.
                const engine::Transform& at = root->GetTransform();
                effect->GetTransform().SetPositionAndRotation(at.GetPosition(), at.GetRotation());
            }
        }
    engine::Runtime::Current().Destroy(root);
}

void RogueAndroidBaseFloatingShieldDamageable::LateUpdate() { Tick(static_cast<float>(engine::Time::DeltaTime())); }

void RogueAndroidBaseFloatingShieldDamageable::Tick(float dt) {
    // The share lost per frame grows with the time since the last hit. With a cooldown of 2
    // seconds, 0.5 seconds after a hit cool is 0.25 and the total keeps 75 percent; the cut
    // repeats each frame, and from 2 seconds on the total is 0.
    const float cool =
        m_damageCooldownTime > 0.0f ? std::clamp(m_timeSinceDamageTaken / m_damageCooldownTime, 0.0f, 1.0f) : 1.0f;
    m_damageTimeTaken *= 1.0f - cool;
    // A limit of zero shows no heat; the first accepted hit then breaks the shield outright.
    const float heat = m_beamContactTimeToDestroy > 0.0f
                           ? std::clamp(m_damageTimeTaken / m_beamContactTimeToDestroy, 0.0f, 1.0f)
                           : 0.0f;
    m_shakeAmplitude = m_maxShakeAmplitude * heat;
    if (engine::Transform* shake = m_shakeNode.Get()) {
        // A point inside the unit circle: a random angle, the square root keeping the spread even.
        const float angle = m_shakeRandom.NextFloat() * 6.2831853f;
        const float r = std::sqrt(m_shakeRandom.NextFloat());
        shake->SetLocalPosition(engine::Vector3{std::cos(angle) * r, std::sin(angle) * r, 0.0f} * m_shakeAmplitude);
    }
    if (m_meshMaterial) {
        // Each channel blends from 1 when cold to the hot colour: a hot green of 0.2 at heat 0.5
        // gives 0.6.
        const engine::Color& hot = m_heatUpColour;
        m_meshMaterial->SetColor("_HighlightColor",
                                 engine::Color{1.0f + (hot.r - 1.0f) * heat, 1.0f + (hot.g - 1.0f) * heat,
                                               1.0f + (hot.b - 1.0f) * heat, 1.0f + (hot.a - 1.0f) * heat});
    }
    // Added last, so a hit taken since the previous Tick counts as zero seconds old and loses
    // nothing to cooling.
    m_timeSinceDamageTaken += dt;
}
