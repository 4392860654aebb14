/*
 * Gathers the selectables the runtime finds whose interaction is on, and takes as default the
 * first one marked so, else the first in the list.
 */
#include "game/interface/filters/UIInteractionFilterMaskAll.h"

#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(UIInteractionFilterMaskAll);

void UIInteractionFilterMaskAll::GetAllSelectable(std::vector<UISelectable*>& out) {
    out.clear();
    engine::Runtime::Current().FindObjectsOfType<UISelectable>(out);
    std::erase_if(out, [](const UISelectable* s) { return !s->IsInteractionEnabled(); });
}

UISelectable* UIInteractionFilterMaskAll::GetDefaultItem() {
    std::vector<UISelectable*> all;
    GetAllSelectable(all);
    for (UISelectable* s : all)
        if (s->IsDefault()) return s;
    // Null when no selectable is enabled.
    return all.empty() ? nullptr : all.front();
}
