/*
 * Queues a flight to its own transform on the ship's navigation system, and each tick checks
 * whether the waypoint is still wanted, destroying its object if not.
 */
#include "game/flight/tagging/CustomNavigationWaypoint.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/flight/navigation/NavigationInstructionReachPosition.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(CustomNavigationWaypoint);

void CustomNavigationWaypoint::StartNavigateUsing(ShipSystems& ship) {
    if (auto* navigation = dynamic_cast<ShipNavigationSystem*>(ship.GetNavigationSystem()))
        navigation->AddInstruction(std::make_shared<NavigationInstructionReachPosition>(&ship, this, &GetTransform()),
                                   true);
}

void CustomNavigationWaypoint::Tick() {
    // The base class ticks first, so the removal test below sees the state it leaves behind.
    ShipNavigationTaggableItem::Tick();
    const TaggableItem* item = GetTaggableItem();
    // Without a taggable item there is no tag to judge by, so the waypoint stays.
    if (!item || IsCurrentDestination() || !item->IsTagEmpty()) return;
    if (GetGameObject().IsDestroyRequested()) return;
    if (engine::Runtime* runtime = engine::Runtime::TryCurrent()) runtime->Destroy(&GetGameObject());
}
