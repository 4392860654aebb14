// A sphere that slows the characters inside it: most at its centre, not at all at its rim. Each
// character's slowdown record combines the pulls of every area it stands in.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/PhysicsListener.h"

namespace engine {
class SphereCollider;
}
class CharacterTrigger;

class AbilitySlowdownAOE : public engine::Component, public engine::PhysicsListener {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // The pull at distance r from the centre of a sphere of radius R: the full modifier at the
    // centre, falling linearly to 1 at the rim.
    static float GetPull(float speedModifier, float r, float R);
    // This area's pull on a character trigger where it stands now.
    float GetPullAt(const CharacterTrigger& trigger) const;

    float m_speedModifier = 1.0f;
    engine::Handle<engine::SphereCollider> m_collider;
    std::vector<engine::Handle<CharacterTrigger>> m_currentlyAffected;

private:
    bool IsAffected(const CharacterTrigger* trigger) const;
};
