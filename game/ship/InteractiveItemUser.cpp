/*
 * Finds the repairer or carrier side of a user by casting the object itself; null when absent.
 */
#include "game/ship/InteractiveItemUser.h"

#include "game/ship/CarryableItem.h"
#include "game/ship/InteractiveItemRepairer.h"

InteractiveItemRepairer* InteractiveItemUser::GetRepairer() { return dynamic_cast<InteractiveItemRepairer*>(this); }

CarryableItemCarrier* InteractiveItemUser::GetCarrier() { return dynamic_cast<CarryableItemCarrier*>(this); }
