// A sphere of radiation: the characters inside its trigger are irradiated, fully at its centre and
// not at all from its radius on. Its particles show while it does harm. The ship's engine nacelles
// grow theirs through SetRadius.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/PhysicsListener.h"
#include "game/frame/core/UpdateList.h"
#include "game/ship/rooms/IShipRadiationSource.h"

namespace engine {
class ParticleSystem;
class SphereCollider;
}  // namespace engine
class CharacterAvatar;

class RadiationSource : public engine::Component,
                        public engine::PhysicsListener,
                        public UpdateList::ManualUpdateable,
                        public IShipRadiationSource {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override { UpdateList::RegisterUpdate(this); }
    void OnDisable() override { UpdateList::DeregisterUpdate(this); }
    void Tick() override;
    // One tick of `dt` seconds.
    void TickFor(float dt);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    // Listed once per entry: a character inside two of its colliders is listed twice.
    void AddCharacter(CharacterAvatar* character);
    void RemoveCharacter(CharacterAvatar* character);

    void SetRadius(float radius) override;
    void SetDamageEnabled(bool enabled) override { m_damageEnabled = enabled; }
    void SetStrength(float strength) override { m_strength = strength; }
    // The share of the strength that reaches this far from the centre.
    float GetFalloff(float distance) const;
    float GetEffectiveRadius() const;
    bool AreParticlesEnabled() const { return m_particlesEnabled; }
    size_t GetAffectedCount() const { return m_currentlyAffectedCharacters.size(); }

    float m_strength = 1.0f;
    engine::Handle<engine::SphereCollider> m_sphereCollider;
    float m_radius = 0.0f;
    engine::Handle<engine::ParticleSystem> m_particleSystem;
    bool m_damageEnabled = true;
    bool m_useParentLossyScale = false;

private:
    void SetParticles(bool on);

    std::vector<engine::Handle<CharacterAvatar>> m_currentlyAffectedCharacters;
    bool m_particlesEnabled = false;
};
