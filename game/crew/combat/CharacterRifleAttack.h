// A character's rifle shot, fired by its animation's keyframe event: a boarder's own weapon, or
// the launcher of the rifle a crew member carries (none carried, nothing fired). Firing in zero
// gravity aboard kicks the shooter backwards.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/crew/appearance/AnimationEventBinding.h"

class CharacterAvatar;
class OnBoardProjectileLauncher;
class OnBoardProjectile;

class CharacterRifleAttack : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override {
        if (!m_events.IsBound()) OnEnable();
    }
    void OnEnable() override;
    void OnDisable() override { m_events.Unbind(); }

    // The shot fired, or none.
    OnBoardProjectile* DoRifleAttackFire();

    bool m_isEnemyBoarder = false;
    engine::Handle<CharacterAvatar> m_characterAvatar;
    float m_zeroGKickStrength = 0.0f;
    bool m_hasDirectWeaponReference = false;
    engine::Handle<OnBoardProjectileLauncher> m_weapon;

private:
    AnimationEventBinding m_events;
};

namespace CharacterAttackKick {
// Aboard a ship without gravity since last frame: pushes the character against its facing.
void ApplyZeroGravityKick(CharacterAvatar* character, float strength);
}  // namespace CharacterAttackKick
