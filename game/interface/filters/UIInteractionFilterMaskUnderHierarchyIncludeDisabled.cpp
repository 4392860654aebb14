/*
 * Uses the gathered list without dropping selectables whose interaction is off; the inherited
 * MatchesFilter is unchanged, and GetPointInteraction still passes over disabled ones under the
 * pointer.
 */
#include "game/interface/filters/UIInteractionFilterMaskUnderHierarchyIncludeDisabled.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(UIInteractionFilterMaskUnderHierarchyIncludeDisabled);

void UIInteractionFilterMaskUnderHierarchyIncludeDisabled::GetAllSelectable(std::vector<UISelectable*>& out) {
    GatherUnderHierarchy(out);
}

UISelectable* UIInteractionFilterMaskUnderHierarchyIncludeDisabled::GetDefaultItem() {
    std::vector<UISelectable*> all;
    GatherUnderHierarchy(all);
    for (UISelectable* s : all)
        if (s->IsDefault()) return s;
    return all.empty() ? nullptr : all.front();
}
