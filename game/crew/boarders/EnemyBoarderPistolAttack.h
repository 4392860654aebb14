// A boarder's pistol shot: the bomber fights with the crew's pistol clip, whose firing event this
// answers with the boarder's own weapon (through its rifle attack), for the enemy team; the
// crew's pistol component would fire for the player team.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/crew/appearance/AnimationEventBinding.h"

class CharacterRifleAttack;
class OnBoardProjectile;

class EnemyBoarderPistolAttack : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override {
        if (!m_events.IsBound()) OnEnable();
    }
    void OnEnable() override;
    void OnDisable() override { m_events.Unbind(); }

    // The shot fired, or none.
    OnBoardProjectile* DoPistolAttackFire();

    engine::Handle<CharacterRifleAttack> m_rifleAttack;

private:
    AnimationEventBinding m_events;
};
