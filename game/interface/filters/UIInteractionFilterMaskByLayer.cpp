/*
 * Accepts selectables whose object's layer is in m_layerMask, and lists those the runtime finds
 * that also have interaction on.
 */
#include "game/interface/filters/UIInteractionFilterMaskByLayer.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/LayerMask.h"

VX_REGISTER_COMPONENT(UIInteractionFilterMaskByLayer);

void UIInteractionFilterMaskByLayer::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_layerMask", m_layerMask);
}

// Looks at the layer alone; GetAllSelectable and GetPointInteraction test the interaction flag
// themselves.
bool UIInteractionFilterMaskByLayer::MatchesFilter(const UISelectable& selectable) {
    return engine::LayerMask::Contains(m_layerMask, selectable.GetGameObject().GetLayer());
}

void UIInteractionFilterMaskByLayer::GetAllSelectable(std::vector<UISelectable*>& out) {
    out.clear();
    engine::Runtime::Current().FindObjectsOfType<UISelectable>(out);
    std::erase_if(out, [this](const UISelectable* s) { return !MatchesFilter(*s) || !s->IsInteractionEnabled(); });
}

UISelectable* UIInteractionFilterMaskByLayer::GetDefaultItem() {
    std::vector<UISelectable*> all;
    // A virtual call, so a derived mask that narrows the candidates narrows the default item too.
    GetAllSelectable(all);
    for (UISelectable* s : all)
        if (s->IsDefault()) return s;
    return all.empty() ? nullptr : all.front();
}
