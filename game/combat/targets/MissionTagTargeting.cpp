/*
 * Forwards each request to the current TargetManager, looked up on every call; without one the
 * setters do nothing and no priority is available.
 */
#include "game/combat/targets/MissionTagTargeting.h"

#include "engine/core/TypeRegistry.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"

VX_REGISTER_COMPONENT(MissionTagTargeting);

// A null component, or one that is not a TargetIdentifier, reaches the manager as a null
// highlight.
void MissionTagTargeting::SetPriorityHighlight(engine::Component* targetIdentifier) {
    if (TargetManager* manager = TargetManager::Instance())
        manager->SetCurrentPriorityHighlight(dynamic_cast<TargetIdentifier*>(targetIdentifier));
}

void MissionTagTargeting::SetPriorityTag() {
    if (TargetManager* manager = TargetManager::Instance()) manager->SetPriorityTag();
}

bool MissionTagTargeting::IsPriorityAvailable() const {
    const TargetManager* manager = TargetManager::Instance();
    const TargetIdentifier* highlight = manager ? manager->GetCurrentPriorityHighlight() : nullptr;
    // A highlight that already is the priority tag leaves nothing to promote.
    return highlight && highlight != manager->GetCurrentPriorityTag();
}
