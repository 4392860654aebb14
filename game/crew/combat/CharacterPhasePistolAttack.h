// A crew member's holster pistol shot, fired by its animation's keyframe event along the fire
// origin's forward, for the player team whoever carries it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/crew/appearance/AnimationEventBinding.h"

class CharacterAvatar;
class CrewEquipmentHolsterItemPhasePistol;
class OnBoardProjectile;

class CharacterPhasePistolAttack : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { m_events.Unbind(); }

    // The authored details, else the crew member's holster item when it is a phase pistol.
    void ResolveDetails();
    OnBoardProjectile* DoPistolAttackFire();

    engine::Handle<CharacterAvatar> m_characterAvatar;
    engine::Handle<engine::Transform> m_fireOriginTransform;
    engine::Handle<engine::GameObject> m_voice;
    float m_zeroGKickStrength = 0.0f;
    const CrewEquipmentHolsterItemPhasePistol* m_phasePistolDetails = nullptr;
    const CrewEquipmentHolsterItemPhasePistol* m_details = nullptr;

private:
    AnimationEventBinding m_events;
};

// The phase pistol details of the crew member's holster item, or none.
const CrewEquipmentHolsterItemPhasePistol* GetHolsterPhasePistol(CharacterAvatar* character);
