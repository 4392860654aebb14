// A crew member's personal shield (a holster item): a bubble with its own health whose colliders
// take direct hits meant for the wearer. Broken, it lets everything through until it starts to
// recharge after its longer delay from zero; any hit, on the bubble or past it, restarts the
// delay. Its colour follows its health. Does nothing unless the holster item is a shield.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/frame/core/UpdateList.h"

namespace engine {
class ClipPlayer;
class Collider;
class Material;
class Renderer;
}  // namespace engine
class CharacterAvatar;
class CrewEquipmentHolsterItemPersonalShield;
class DamageReceiver;
class ReusableGradient;
class SetActiveWrapper;
struct DamageInformation;

class CharacterPersonalShield : public engine::Component, public UpdateList::ManualUpdateable {
public:
    ~CharacterPersonalShield() override;
    void VisitFields(engine::FieldVisitor& v) override;
    // Takes the shield's details from the wearer's gear; only then are its visuals shown.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Tick() override;

    // A hit on the bubble, from its damage receiver's damage event.
    void OnDamage(const DamageInformation& info, float amount, const engine::Vector3& position,
                  const engine::Vector3& normal, bool isDirect);
    void SetColliderStatus(bool enabled);
    float GetNormalisedHealth() const;
    bool HasShield() const { return m_shieldDetails != nullptr; }
    engine::Material* GetShieldMaterial() const { return m_material.get(); }

    engine::Handle<CharacterAvatar> m_avatar;
    engine::Handle<SetActiveWrapper> m_enableHierarchy;
    engine::Handle<DamageReceiver> m_damageable;
    engine::Handle<engine::Renderer> m_renderer;
    std::vector<engine::Handle<engine::Collider>> m_colliders;
    ReusableGradient* m_shieldColourGradient = nullptr;
    engine::Handle<engine::Component> m_audioVoice;
    std::string m_hitAudioEvent;
    std::string m_destroyAudioEvent = "SHIELD_SMASH";
    engine::Handle<engine::ClipPlayer> m_shieldAnimations;
    std::string m_hitEffect;
    std::string m_rechargeStartEffect;
    std::string m_rechargeFinishEffect;
    std::string m_destroyedEffect;
    engine::Handle<engine::Transform> m_transformToMove;
    engine::Handle<engine::Transform> m_transformToFollow;
    const CrewEquipmentHolsterItemPersonalShield* m_shieldDetails = nullptr;
    float m_health = 0.0f;
    float m_timeSinceHit = 0.0f;
    bool m_rechargedLastFrame = false;

private:
    void PlayEffect(const std::string& clip, bool stopCurrent = false);
    void Post(const std::string& event) const;
    std::unique_ptr<engine::Material> m_material;
    uint64_t m_damageSubscription = 0;
};
