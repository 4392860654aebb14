// The burn around a fire: characters whose trigger is inside the volume take fire falling off
// linearly from full at m_minDistance to nothing at m_maxDistance, while the fire is strong enough.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/PhysicsListener.h"
#include "game/frame/core/UpdateList.h"

class CharacterAvatar;
class IFire;

class OnBoardFireDamageCollider : public engine::Component,
                                  public engine::PhysicsListener,
                                  public UpdateList::ManualUpdateable {
public:
    OnBoardFireDamageCollider();

    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Tick() override;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    // Listed once per entry: a character entering twice is listed twice.
    void AddCharacter(CharacterAvatar* character);
    void RemoveCharacter(CharacterAvatar* character);
    void DoPartExtinguish(float amount);
    // The share of the fire that reaches this far: 1 up to m_minDistance, 0 from m_maxDistance.
    float GetFalloff(float distance) const;

    engine::Handle<IFire> m_fire;
    float m_damageMultiplier = 1.0f;
    float m_minDistance = 0.75f;
    float m_maxDistance = 2.0f;
    // Room for a crowd in the flames: the busiest fights measured put more than eight in one fire.
    static constexpr size_t c_burningRoom = 16;
    std::vector<engine::Handle<CharacterAvatar>> m_currentlyBurning;
};
