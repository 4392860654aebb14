/*
 * Deals radiation damage on each tick to the characters listed by trigger events, weaker with
 * distance from the centre. Enter and exit add and remove one listing each, and TickFor drops the
 * handles that no longer resolve before it does damage once per listing. SetRadius keeps the
 * collider, the particle size and the falloff on one radius.
 */
#include "game/missions/hazards/RadiationSource.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/hub/CharacterTrigger.h"

VX_REGISTER_COMPONENT(RadiationSource);

void RadiationSource::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_strength", m_strength);
    engine::Field(v, "m_sphereCollider", m_sphereCollider);
    engine::Field(v, "m_radius", m_radius);
    engine::Field(v, "m_particleSystem", m_particleSystem);
    engine::Field(v, "m_damageEnabled", m_damageEnabled);
    engine::Field(v, "m_useParentLossyScale", m_useParentLossyScale);
}

void RadiationSource::Start() {
    SetRadius(m_radius);
    // Set directly, not through SetParticles, which would return early because the flag already
    // reads false.
    if (engine::ParticleSystem* particles = m_particleSystem.Get()) particles->SetEmissionEnabled(false);
    m_particlesEnabled = false;
}

void RadiationSource::SetRadius(float radius) {
    m_radius = radius;
    if (engine::SphereCollider* sphere = m_sphereCollider.Get()) sphere->SetRadius(radius);
    // The size is a diameter: a radius of 10 gives 20.
    if (engine::ParticleSystem* particles = m_particleSystem.Get())
        particles->SetStartSize(2.0f * radius, 2.0f * radius);
}

void RadiationSource::OnTriggerEnter(engine::Collider& other) {
    if (CharacterTrigger* trigger = other.GetGameObject().GetComponent<CharacterTrigger>())
        if (CharacterAvatar* c = trigger->GetCharacterAvatar()) AddCharacter(c);
}

void RadiationSource::OnTriggerExit(engine::Collider& other) {
    if (CharacterTrigger* trigger = other.GetGameObject().GetComponent<CharacterTrigger>())
        if (CharacterAvatar* c = trigger->GetCharacterAvatar()) RemoveCharacter(c);
}

void RadiationSource::AddCharacter(CharacterAvatar* character) {
    m_currentlyAffectedCharacters.emplace_back(character);
}

void RadiationSource::RemoveCharacter(CharacterAvatar* character) {
    auto it = std::find(m_currentlyAffectedCharacters.begin(), m_currentlyAffectedCharacters.end(),
                        engine::Handle<CharacterAvatar>(character));
    // One listing goes per exit, and a character that is not listed is ignored.
    if (it != m_currentlyAffectedCharacters.end()) m_currentlyAffectedCharacters.erase(it);
}

float RadiationSource::GetEffectiveRadius() const {
    // Reads this object's own world scale, and only its x, so it fits uniform scaling: radius 10
    // at scale 2 reaches 20.
    return m_useParentLossyScale ? m_radius * GetTransform().GetLossyScale().x : m_radius;
}

float RadiationSource::GetFalloff(float distance) const {
    const float r = GetEffectiveRadius();
    // Linear: 5 away with a radius of 10 gives 0.5. The test on r avoids a division by zero, and
    // the clamp keeps distances past the radius from going negative.
    return r > 0.0f ? engine::Mathf::Clamp01(1.0f - distance / r) : 0.0f;
}

void RadiationSource::SetParticles(bool on) {
    if (m_particlesEnabled == on) return;
    m_particlesEnabled = on;
    if (engine::ParticleSystem* particles = m_particleSystem.Get()) particles->SetEmissionEnabled(on);
}

void RadiationSource::Tick() { TickFor(static_cast<float>(engine::Time::DeltaTime())); }

void RadiationSource::TickFor(float dt) {
    // Enter and exit still keep the list while the source is off, so harm resumes at once for
    // those inside when it is turned on again.
    if (m_strength <= 0.0f || !m_damageEnabled) {
        SetParticles(false);
        return;
    }
    SetParticles(true);
    m_currentlyAffectedCharacters.erase(
        std::remove_if(m_currentlyAffectedCharacters.begin(), m_currentlyAffectedCharacters.end(),
                       [](const auto& h) { return !h.Get(); }),
        m_currentlyAffectedCharacters.end());
    const engine::Vector3 centre = GetTransform().GetPosition();
    for (const auto& handle : m_currentlyAffectedCharacters) {
        CharacterAvatar* character = handle.Get();
        CharacterHealthState* health = character ? character->GetHealthState() : nullptr;
        // A character without a health state is skipped but stays listed.
        if (!health) continue;
        const float falloff = GetFalloff((character->GetTransform().GetPosition() - centre).Magnitude());
        // Strength 1 at falloff 0.5 over 0.02 s does 0.01. A character listed twice takes this
        // twice per tick.
        if (falloff > 0.0f) health->DoRadiationDamage(falloff * dt * m_strength);
    }
}
