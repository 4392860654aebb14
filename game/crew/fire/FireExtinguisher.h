// The fire extinguisher, beside its carryable item: its carrier resists fire, and while the
// carrier's extinguish order has it spraying, every fire in reach inside the spray cone (or at
// the carrier's feet) loses strength each frame; a full fire lasts m_fireExtinguishTime seconds.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/frame/core/UpdateList.h"

class CarryableItem;
class CarryableItemCarrier;
class CharacterAvatar;
class IFire;

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

class FireExtinguisher : public engine::Component, public UpdateList::ManualUpdateable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    // Follows its item's pick-up and drop.
    void Awake() override;
    void OnDestroy() override;
    void Tick() override;

    // The extinguisher in the character's hand, or none.
    static FireExtinguisher* GetCarried(const CharacterAvatar& character);
    // Lets go of whatever the character carries (an extinguisher first ends its carrier's resistance).
    static void DropCarriedItem(CharacterAvatar& character);

    float GetPower() const { return m_fireExtinguishTime; }
    float GetConeAngle() const { return m_coneAngleDeg; }
    float GetRange() const { return m_extinguishRange; }
    float GetKickStrength() const { return m_kickStrength; }
    bool IsFiring() const { return m_isFiring; }
    CharacterAvatar* GetCarrier() const { return m_character.Get(); }

    void OnPickUp(CharacterAvatar* character);
    void OnDrop(CharacterAvatar* character);
    void SetFiring(bool isFiring);

    // One frame of spray: the fires overlapping the reach, then those the cone or base radius hits.
    void TickSpray(float dt);
    // Whether the spray from the carrier reaches a fire at this world position.
    bool Hits(const engine::Vector3& fireWorldPosition) const;
    // Takes dt's share off each hit fire; answers how many went out on this frame.
    int SprayAt(const std::vector<IFire*>& fires, float dt);

    engine::Handle<CarryableItem> m_carryable;
    engine::Handle<engine::ParticleSystem> m_particleSystem;
    engine::Handle<engine::Transform> m_nozzlePosition;
    float m_extinguishRange = 1.75f;
    float m_fireExtinguishTime = 1.5f;
    float m_coneAngleDeg = 30.0f;
    float m_extinguishAtCharacterBaseRadius = 0.2f;
    float m_kickStrength = 0.5f;
    engine::Handle<engine::Component> m_audioVoice;
    std::string m_audioEventStart;
    std::string m_audioEventStop;
    engine::Handle<CharacterAvatar> m_character;
    bool m_isFiring = false;

private:
    void OnCarrierPickUp(CarryableItemCarrier* carrier);
    void OnCarrierDrop(CarryableItemCarrier* carrier);
    engine::Handle<CarryableItem> m_subscribedTo;
};
