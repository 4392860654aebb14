// What a repair item asks of the character doing the repair, beyond InteractiveItemUser: its repair
// speed from gear, its holster item, its repair animation, its anchoring while it works, its
// slowdown and its carried rifle. The crew's character hub implements it; a character that does not
// repairs at speed 1 with no animation.
#pragma once

class InteractiveItemRepairer {
public:
    virtual ~InteractiveItemRepairer() = default;

    // The product of the character's gear repair boosts.
    virtual float GetRepairSpeedBoostTotal() const = 0;
    virtual bool UsesRepairHolster() const = 0;
    // Set at the start of a repair: the animation's repair speed multiplier.
    virtual void SetRepairAnimationSpeed(float multiplier) = 0;
    // Every frame of a repair: the repair pose (floor or standing), and the holster item with its
    // particles when used.
    virtual void PumpRepairAnimation(bool floorRepair, bool holster) = 0;
    virtual void SetMovementAnchoringFactor(float factor) = 0;
    virtual float GetSlowdownSpeedMultiplier() const = 0;
    // A carried projectile weapon held in the left hand while repairing, or back in its default hand.
    virtual void HoldProjectileWeaponForRepair(bool repairing) = 0;
};
