// A crew member's personal cloak (a holster item): the moment an enemy takes the wearer as its
// target, the cloak hides the wearer for its duration, then needs its recharge time before it can
// hide it again. Does nothing unless the wearer's holster item is a cloak.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/frame/core/UpdateList.h"

namespace engine {
class ClipPlayer;
}
class CharacterAvatar;
class CrewEquipmentHolsterItemPersonalCloak;
class SetActiveWrapper;

class CharacterPersonalCloak : public engine::Component, public UpdateList::ManualUpdateable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    // Takes the cloak's details from the wearer's gear.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Tick() override;

    bool HasCloak() const { return m_cloakDetails != nullptr; }
    bool IsCloakActive() const { return m_cloakIsActive; }
    bool IsRecharging() const { return m_cloakIsRecharging; }
    float GetDurationRemaining() const { return m_cloakDurationRemaining; }
    bool IsStealthed() const { return m_stealthed; }

    engine::Handle<CharacterAvatar> m_avatar;
    engine::Handle<SetActiveWrapper> m_enableHierarchy;
    engine::Handle<engine::ClipPlayer> m_cloakAnimation;
    std::string m_animationClip;
    engine::Handle<engine::Transform> m_transformToMove;
    engine::Handle<engine::Transform> m_transformToFollow;
    bool m_cloakIsRecharging = false;
    bool m_cloakIsActive = false;
    float m_cloakDurationRemaining = 0.0f;
    float m_rechargeTimer = 0.0f;
    const CrewEquipmentHolsterItemPersonalCloak* m_cloakDetails = nullptr;

private:
    void Show(bool stealthed);
    bool m_animationStarted = false;
    bool m_stealthed = false;
};
