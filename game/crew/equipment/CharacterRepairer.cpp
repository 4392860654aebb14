/*
 * Passes what a repair needs from its worker on to the parts of the character's avatar. The
 * animation, movement, slowdown and hands are looked up again on every call and may be absent, in
 * which case the call does nothing or answers a neutral value. No repair state is kept here.
 */
#include "game/crew/equipment/CharacterRepairer.h"

#include "game/crew/appearance/CharacterAnimation.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/equipment/CharacterItemCarrier.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/ship/interaction/CarryableItem.h"

float CharacterRepairer::GetRepairSpeedBoostTotal() const { return m_avatar.GetRepairSpeedBoost(); }

bool CharacterRepairer::UsesRepairHolster() const { return m_avatar.GetUseRepairHolster(); }

void CharacterRepairer::SetRepairAnimationSpeed(float multiplier) {
    if (CharacterAnimation* animation = m_avatar.GetAnimation()) animation->SetRepairSpeedMultiplier(multiplier);
}

void CharacterRepairer::PumpRepairAnimation(bool floorRepair, bool holster) {
    CharacterAnimation* animation = m_avatar.GetAnimation();
    if (!animation) return;
    if (floorRepair)
        animation->SetIsRepairingFloor();
    else
        animation->SetIsRepairing();
    // The holster tool comes on top of the pose chosen above and does not replace it.
    if (holster) {
        animation->SetIsHoldingHolsterItem();
        animation->EnableHolsterParticleSystem();
    }
}

void CharacterRepairer::SetMovementAnchoringFactor(float factor) {
    if (CharacterMovementController* movement = m_avatar.GetMovementController())
        movement->SetAnchoringFactorForFrame(factor);
}

// 1 is the neutral factor, so a character without a slowdown repairs at its gear's speed.
float CharacterRepairer::GetSlowdownSpeedMultiplier() const {
    const AbilitySlowdown* slowdown = m_avatar.GetAbilitySlowdown();
    return slowdown ? slowdown->GetSpeedMultiplier() : 1.0f;
}

// Acts on whatever is in the hands at the time of the call, so a weapon put down during the repair
// is not touched by the closing call. Other kinds of item keep their hand.
void CharacterRepairer::HoldProjectileWeaponForRepair(bool repairing) {
    CharacterItemCarrier* hands = m_avatar.GetItemCarrier();
    CarryableItem* item = hands ? hands->GetCarriedItem() : nullptr;
    if (!item || item->GetItemCategory() != CarryableItem::CarryableItemCategory::ProjectileWeapon) return;
    if (repairing)
        item->SetHandOverride(*hands, CarryableItem::CarryingHand::Left);
    else
        item->SetHandToDefault(*hands);
}
