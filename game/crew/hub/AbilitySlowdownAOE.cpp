/*
 * Turns physics trigger callbacks into entries in a character's slowdown record. Entering lists
 * the character and sets its pull, staying refreshes the pull as it moves, and leaving withdraws
 * both. The area's address is its key in the record, so several areas can pull at one character
 * without overwriting each other.
 */
#include "game/crew/hub/AbilitySlowdownAOE.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "game/crew/hub/AbilitySlowdown.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/hub/CharacterTrigger.h"

VX_REGISTER_COMPONENT(AbilitySlowdownAOE);

namespace {

CharacterTrigger* TriggerOf(engine::Collider& other) { return other.GetGameObject().GetComponent<CharacterTrigger>(); }

AbilitySlowdown* SlowdownOf(const CharacterTrigger* trigger) {
    CharacterAvatar* avatar = trigger ? trigger->GetCharacterAvatar() : nullptr;
    return avatar ? avatar->GetAbilitySlowdown() : nullptr;
}

}  // namespace

void AbilitySlowdownAOE::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_speedModifier", m_speedModifier);
    engine::Field(v, "m_collider", m_collider);
}

float AbilitySlowdownAOE::GetPull(float speedModifier, float r, float R) {
    // A sphere of no size has no inside to pull in.
    const float t = R > 0.0f ? engine::Mathf::Clamp01(r / R) : 1.0f;
    // With a modifier of 0.4 and a radius of 6, a distance of 3 gives 1 - 0.6 * 0.5 = 0.7. Beyond
    // the rim the result stays 1.
    return 1.0f + (speedModifier - 1.0f) * engine::Mathf::Clamp01(1.0f - t);
}

float AbilitySlowdownAOE::GetPullAt(const CharacterTrigger& trigger) const {
    const engine::SphereCollider* sphere = m_collider.Get();
    // Without a sphere the radius is 0, which GetPull answers with no slowdown.
    const float R = sphere ? sphere->GetRadius() : 0.0f;
    const float r =
        (trigger.GetGameObject().GetTransform().GetPosition() - GetGameObject().GetTransform().GetPosition())
            .Magnitude();
    return GetPull(m_speedModifier, r, R);
}

// An empty handle would match a null trigger, so callers rule out null first.
bool AbilitySlowdownAOE::IsAffected(const CharacterTrigger* trigger) const {
    return std::any_of(m_currentlyAffected.begin(), m_currentlyAffected.end(),
                       [trigger](const engine::Handle<CharacterTrigger>& h) { return h.Get() == trigger; });
}

void AbilitySlowdownAOE::OnTriggerEnter(engine::Collider& other) {
    CharacterTrigger* trigger = TriggerOf(other);
    AbilitySlowdown* slowdown = SlowdownOf(trigger);
    // A second enter for a listed character changes nothing, which keeps the list to one entry
    // each.
    if (!slowdown || IsAffected(trigger)) return;
    m_currentlyAffected.emplace_back(trigger);
    slowdown->SetSpeedModifier(this, GetPullAt(*trigger));
}

void AbilitySlowdownAOE::OnTriggerStay(engine::Collider& other) {
    CharacterTrigger* trigger = TriggerOf(other);
    // Only characters that entered are refreshed, so a stray stay cannot create a pull that no
    // exit would remove.
    if (!trigger || !IsAffected(trigger)) return;
    if (AbilitySlowdown* slowdown = SlowdownOf(trigger)) slowdown->SetSpeedModifier(this, GetPullAt(*trigger));
}

void AbilitySlowdownAOE::OnTriggerExit(engine::Collider& other) {
    CharacterTrigger* trigger = TriggerOf(other);
    if (!trigger || !IsAffected(trigger)) return;
    AbilitySlowdown* slowdown = SlowdownOf(trigger);
    if (!slowdown) return;
    slowdown->RemoveSlowdown(this);
    m_currentlyAffected.erase(
        std::remove_if(m_currentlyAffected.begin(), m_currentlyAffected.end(),
                       [trigger](const engine::Handle<CharacterTrigger>& h) { return h.Get() == trigger; }),
        m_currentlyAffected.end());
}
