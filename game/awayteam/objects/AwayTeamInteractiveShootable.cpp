/*
 * Offers the order to shoot an object to armed characters and, once the interaction finishes,
 * passes the shooting on to the character's instruction runner. The offer and the running contract
 * share one armed check, while the destroyed flag, set from outside by the object's owner, affects
 * only the offer.
 */
#include "game/awayteam/objects/AwayTeamInteractiveShootable.h"

#include <memory>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/awayteam/objects/CharacterInstructionAwayTeamAttackTransformPosition.h"
#include "game/crew/combat/CharacterPhasePistolAttack.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/interaction/CarryableItem.h"

VX_REGISTER_COMPONENT(AwayTeamInteractiveShootable);

void AwayTeamInteractiveShootable::VisitFields(engine::FieldVisitor& v) {
    InteractiveItem::VisitFields(v);
    engine::Field(v, "m_collider", m_collider);
}

// An avatar's item comes from its mission controller, other users' from their carrier. A null
// character or missing controller leaves the item null and gives false.
bool AwayTeamInteractiveShootable::CarriesProjectileWeapon(InteractiveItemUser* character) {
    const CarryableItem* item = nullptr;
    if (auto* avatar = dynamic_cast<CharacterAvatar*>(character)) {
        const CharacterInMissionController* controller = avatar->GetInMissionController();
        item = controller ? controller->GetCarriedItem() : nullptr;
    } else if (CarryableItemCarrier* carrier = character ? character->GetCarrier() : nullptr) {
        item = carrier->GetCarriedItem();
    }
    return item && item->GetItemCategory() == CarryableItem::CarryableItemCategory::ProjectileWeapon;
}

bool AwayTeamInteractiveShootable::IsArmed(InteractiveItemUser* character) {
    if (CarriesProjectileWeapon(character)) return true;
    auto* avatar = dynamic_cast<CharacterAvatar*>(character);
    return avatar && GetHolsterPhasePistol(avatar);
}

const InteractiveItem::InteractionOption* AwayTeamInteractiveShootable::GetInteraction(InteractiveItemUser* character) {
    return !m_isDestroyed && IsArmed(character) ? &m_interaction : nullptr;
}

// Destruction is not tested here, so an order already under way stays valid as long as the
// character is armed.
bool AwayTeamInteractiveShootable::IsContractStillValid(const InteractionContract& ic) const {
    return IsArmed(ic.m_forCharacter.Get());
}

void AwayTeamInteractiveShootable::FinishContractInternal(InteractionContract& ic, InteractionPosition*) {
    auto* avatar = dynamic_cast<CharacterAvatar*>(ic.m_forCharacter.Get());
    InstructionRunner* runner = avatar ? avatar->GetInstructionRunner() : nullptr;
    // A user that is no avatar, or has no runner, finishes the contract without an attack being
    // queued.
    if (!runner) return;
    runner->QueueAction(std::make_shared<CharacterInstructionAwayTeamAttackTransformPosition>(avatar, &GetTransform(),
                                                                                              this, m_collider.Get()),
                        true);
}
