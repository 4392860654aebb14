// The hierarchy mask for screens whose highlight may rest on a selectable whose interaction is off:
// its candidates and default item ignore the interaction flag.
#pragma once

#include "game/interface/filters/UIInteractionFilterMaskUnderHierarchy.h"

class UIInteractionFilterMaskUnderHierarchyIncludeDisabled : public UIInteractionFilterMaskUnderHierarchy {
public:
    UISelectable* GetDefaultItem() override;
    void GetAllSelectable(std::vector<UISelectable*>& out) override;
};
