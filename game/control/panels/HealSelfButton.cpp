/*
 * Offers self-healing only while total health is below the maximum, and builds an order lasting
 * the fixed healing time.
 */
#include "game/control/panels/HealSelfButton.h"

#include "engine/core/TypeRegistry.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/health/CharacterInstructionHealSelf.h"

VX_REGISTER_COMPONENT(HealSelfButton);

bool HealSelfButton::IsAvailable(const CharacterAvatar& character) const {
    const CharacterHealthState* health = character.GetHealthState();
    // Strictly below: at 100 of 100 the button is unavailable, as it is without a health state.
    return health && health->GetCurrentHealthTotal() < health->GetMaxHealth();
}

std::shared_ptr<InstructionBase> HealSelfButton::MakeOrder(CharacterAvatar& character) const {
    return std::make_shared<CharacterInstructionHealSelf>(&character, c_healingTime);
}
