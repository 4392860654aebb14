/*
 * Finds a character's repairing and carrying sides by casting the character itself; one without
 * that interface yields null.
 */
#include "game/ship/interaction/InteractiveItemUser.h"

#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/interaction/InteractiveItemRepairer.h"

InteractiveItemRepairer* InteractiveItemUser::GetRepairer() { return dynamic_cast<InteractiveItemRepairer*>(this); }

CarryableItemCarrier* InteractiveItemUser::GetCarrier() { return dynamic_cast<CarryableItemCarrier*>(this); }
