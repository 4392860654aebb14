// A layer mask over the selectables under the player ship: its filter works on selectables of its
// layers, and directional searches and the first highlight look only among the active ones beneath
// the ship's systems object (none outside a mission).
#pragma once

#include "game/interface/filters/UIInteractionFilterMaskByLayer.h"

class UIInteractionFilterMaskUnderShipByLayer : public UIInteractionFilterMaskByLayer {
public:
    void GetAllSelectable(std::vector<UISelectable*>& out) override;
};
