// A mask that lets its filter work on every selectable.
#pragma once

#include "game/interface/filters/UIInteractionFilterMask.h"

class UIInteractionFilterMaskAll : public UIInteractionFilterMask {
public:
    bool MatchesFilter(const UISelectable& selectable) override { return true; }
    UISelectable* GetDefaultItem() override;
    void GetAllSelectable(std::vector<UISelectable*>& out) override;
};
