// A character's repairing side: its gear's repair speed and holster, the repair pose and speed on
// its animation, its anchoring while it works and its slowdown, and a carried rifle held in the
// left hand for the length of a repair. Owned by the character's hub.
#pragma once

#include "game/ship/interaction/InteractiveItemRepairer.h"

class CharacterAvatar;

class CharacterRepairer : public InteractiveItemRepairer {
public:
    explicit CharacterRepairer(CharacterAvatar& avatar) : m_avatar(avatar) {}

    float GetRepairSpeedBoostTotal() const override;
    bool UsesRepairHolster() const override;
    void SetRepairAnimationSpeed(float multiplier) override;
    void PumpRepairAnimation(bool floorRepair, bool holster) override;
    void SetMovementAnchoringFactor(float factor) override;
    float GetSlowdownSpeedMultiplier() const override;
    void HoldProjectileWeaponForRepair(bool repairing) override;

private:
    CharacterAvatar& m_avatar;
};
