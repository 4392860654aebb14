/*
 * Burns the characters standing in a fire's trigger volume. Enter and exit events keep the list
 * m_currentlyBurning, and each Tick walks it and sends damage to each character's fire controller,
 * scaled by distance and by the fire's intensity. The fire is reached through IFire, which also
 * decides whether damage is dealt at all.
 */
#include "game/crew/fire/OnBoardFireDamageCollider.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/fire/CharacterFireController.h"
#include "game/crew/hub/CharacterTrigger.h"
#include "game/ship/rooms/IFire.h"

VX_REGISTER_COMPONENT(OnBoardFireDamageCollider);

// Room for the crew fighting the fire from the start, made with the fire (pooled ones before
// play): a list grown as characters first walk in would allocate in the middle of play.
OnBoardFireDamageCollider::OnBoardFireDamageCollider() { m_currentlyBurning.reserve(c_burningRoom); }

void OnBoardFireDamageCollider::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_fire", m_fire);
    engine::Field(v, "m_damageMultiplier", m_damageMultiplier);
    engine::Field(v, "m_minDistance", m_minDistance);
    engine::Field(v, "m_maxDistance", m_maxDistance);
}

void OnBoardFireDamageCollider::OnEnable() { UpdateList::RegisterUpdate(this); }

void OnBoardFireDamageCollider::OnDisable() {
    UpdateList::DeregisterUpdate(this);
    // Nobody is carried over to the next time this is enabled; characters get back on the list
    // through a new enter event.
    m_currentlyBurning.clear();
}

void OnBoardFireDamageCollider::OnTriggerEnter(engine::Collider& other) {
    if (CharacterTrigger* trigger = other.GetGameObject().GetComponent<CharacterTrigger>())
        if (CharacterAvatar* c = trigger->GetCharacterAvatar()) AddCharacter(c);
}

void OnBoardFireDamageCollider::OnTriggerExit(engine::Collider& other) {
    if (CharacterTrigger* trigger = other.GetGameObject().GetComponent<CharacterTrigger>())
        if (CharacterAvatar* c = trigger->GetCharacterAvatar()) RemoveCharacter(c);
}

// No check for duplicates is made: each enter adds one entry and each exit removes one, so entries
// balance per trigger collider, not per character.
void OnBoardFireDamageCollider::AddCharacter(CharacterAvatar* character) { m_currentlyBurning.emplace_back(character); }

void OnBoardFireDamageCollider::RemoveCharacter(CharacterAvatar* character) {
    auto it =
        std::find(m_currentlyBurning.begin(), m_currentlyBurning.end(), engine::Handle<CharacterAvatar>(character));
    if (it != m_currentlyBurning.end()) m_currentlyBurning.erase(it);
}

void OnBoardFireDamageCollider::DoPartExtinguish(float amount) {
    if (IFire* fire = m_fire.Get()) fire->PartExtinguish(amount);
}

// Gives 1 up to m_minDistance, then falls in a straight line to 0 at m_maxDistance. With 0.5 and
// 1.5 as the limits, a distance of 0.75 gives f = 0.25 and a falloff of 0.75.
float OnBoardFireDamageCollider::GetFalloff(float distance) const {
    float f = 0.0f;
    // Equal limits would divide by zero, so f stays 0 and damage is full at any distance.
    if (m_maxDistance != m_minDistance)
        f = std::max(0.0f, (distance - m_minDistance) / (m_maxDistance - m_minDistance));
    return f >= 1.0f ? 0.0f : 1.0f - f;
}

void OnBoardFireDamageCollider::Tick() {
    IFire* fire = m_fire.Get();
    const engine::Vector3 centre = GetTransform().GetPosition();
    for (const auto& h : m_currentlyBurning) {
        CharacterAvatar* c = h.Get();
        // Skips the entry instead of leaving the method, so the clean-up after the loop still runs
        // when the fire deals no damage.
        if (!c || !fire || !fire->CanDealDamage()) continue;
        CharacterFireController* controller = c->GetFireController();
        if (!controller) continue;
        const float falloff = GetFalloff((c->GetTransform().GetPosition() - centre).Magnitude());
        // The three factors multiply: falloff 0.75, multiplier 2 and intensity 0.5 give 0.75
        // damage for this tick.
        if (falloff > 0.0f) controller->TakeFireDamage(falloff * m_damageMultiplier * fire->GetIntensity());
    }
    // Drops entries whose character no longer resolves. It waits until the loop is over because
    // erasing inside it would invalidate the iteration.
    m_currentlyBurning.erase(
        std::remove_if(m_currentlyBurning.begin(), m_currentlyBurning.end(), [](const auto& h) { return !h.Get(); }),
        m_currentlyBurning.end());
}
