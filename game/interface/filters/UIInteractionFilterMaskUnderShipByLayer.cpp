/*
 * Looks up the player ship anew for each gathering and lists the enabled selectables under it on
 * the mask's layers; the inherited GetDefaultItem picks from this list.
 */
#include "game/interface/filters/UIInteractionFilterMaskUnderShipByLayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/mission/MissionInputState.h"

VX_REGISTER_COMPONENT(UIInteractionFilterMaskUnderShipByLayer);

void UIInteractionFilterMaskUnderShipByLayer::GetAllSelectable(std::vector<UISelectable*>& out) {
    out.clear();
    const MissionInputState* hub = MissionInputState::Find();
    const engine::GameObject* ship = hub ? hub->GetPlayerShipSystemsObject() : nullptr;
    // Callers get an empty list, not the previous contents.
    if (!ship) return;
    ship->GetComponentsInChildren<UISelectable>(out);
    std::erase_if(out, [this](const UISelectable* s) { return !MatchesFilter(*s) || !s->IsInteractionEnabled(); });
}
