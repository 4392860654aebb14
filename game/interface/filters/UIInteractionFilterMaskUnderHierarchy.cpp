/*
 * Builds its candidates in two steps: GatherUnderHierarchy takes the active selectables from the
 * object down and applies the layer test, then GetAllSelectable drops those with interaction off.
 * Keeping the first step separate lets a derived mask retain the disabled ones. MatchesFilter
 * answers for a single selectable and needs no gathering.
 */
#include "game/interface/filters/UIInteractionFilterMaskUnderHierarchy.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/LayerMask.h"

VX_REGISTER_COMPONENT(UIInteractionFilterMaskUnderHierarchy);

void UIInteractionFilterMaskUnderHierarchy::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_useLayerMask", m_useLayerMask);
    engine::Field(v, "m_layerMask", m_layerMask);
    engine::Field(v, "m_hierarchy", m_hierarchy);
}

bool UIInteractionFilterMaskUnderHierarchy::MatchesFilterLight(const UISelectable& selectable) const {
    return !m_useLayerMask || engine::LayerMask::Contains(m_layerMask, selectable.GetGameObject().GetLayer());
}

bool UIInteractionFilterMaskUnderHierarchy::MatchesFilter(const UISelectable& selectable) {
    // Without a hierarchy nothing matches; the null test must come first because the last
    // condition dereferences the pointer.
    const engine::GameObject* hierarchy = m_hierarchy.Get();
    return hierarchy && MatchesFilterLight(selectable) && selectable.GetGameObject().IsActiveInHierarchy() &&
           selectable.GetTransform().IsChildOf(&hierarchy->GetTransform());
}

void UIInteractionFilterMaskUnderHierarchy::GatherUnderHierarchy(std::vector<UISelectable*>& out) const {
    out.clear();
    if (const engine::GameObject* hierarchy = m_hierarchy.Get()) hierarchy->GetComponentsInChildren<UISelectable>(out);
    // With m_useLayerMask off the layer test accepts every selectable, so nothing is erased.
    std::erase_if(out, [this](const UISelectable* s) { return !MatchesFilterLight(*s); });
}

void UIInteractionFilterMaskUnderHierarchy::GetAllSelectable(std::vector<UISelectable*>& out) {
    GatherUnderHierarchy(out);
    std::erase_if(out, [](const UISelectable* s) { return !s->IsInteractionEnabled(); });
}

UISelectable* UIInteractionFilterMaskUnderHierarchy::GetDefaultItem() {
    std::vector<UISelectable*> all;
    GetAllSelectable(all);
    for (UISelectable* s : all)
        if (s->IsDefault()) return s;
    return all.empty() ? nullptr : all.front();
}
