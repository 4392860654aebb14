/*
 * Matches and gathers selectables under a list of objects. MatchesFilter tests one selectable
 * against the objects until one holds it, while GetAllSelectable collects from the objects in turn
 * and GetDefaultItem picks from that result. Objects are kept as handles, and those that no longer
 * resolve are skipped, so the rest of the list goes on working.
 */
#include "game/interface/filters/UIInteractionFilterMaskUnderHierarchies.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(UIInteractionFilterMaskUnderHierarchies);

void UIInteractionFilterMaskUnderHierarchies::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_hierarchies", m_hierarchies);
}

void UIInteractionFilterMaskUnderHierarchies::SetHierarchies(const std::vector<engine::GameObject*>& hierarchies) {
    m_hierarchies.assign(hierarchies.begin(), hierarchies.end());
}

// With an empty list, or one whose handles all resolve to null, nothing matches. The interaction
// flag is not tested here.
bool UIInteractionFilterMaskUnderHierarchies::MatchesFilter(const UISelectable& selectable) {
    if (!selectable.GetGameObject().IsActiveInHierarchy()) return false;
    return std::any_of(m_hierarchies.begin(), m_hierarchies.end(), [&](const engine::Handle<engine::GameObject>& h) {
        const engine::GameObject* hierarchy = h.Get();
        return hierarchy && selectable.GetTransform().IsChildOf(&hierarchy->GetTransform());
    });
}

void UIInteractionFilterMaskUnderHierarchies::GetAllSelectable(std::vector<UISelectable*>& out) {
    out.clear();
    std::vector<UISelectable*> under;
    for (const engine::Handle<engine::GameObject>& h : m_hierarchies) {
        const engine::GameObject* hierarchy = h.Get();
        if (!hierarchy) continue;
        under.clear();
        // Collects active selectables only, in line with the activity test in MatchesFilter.
        hierarchy->GetComponentsInChildren<UISelectable>(under);
        for (UISelectable* s : under)
            // A hierarchy nested in another must not list its selectables twice.
            if (s->IsInteractionEnabled() && std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
    }
}

UISelectable* UIInteractionFilterMaskUnderHierarchies::GetDefaultItem() {
    std::vector<UISelectable*> all;
    GetAllSelectable(all);
    for (UISelectable* s : all)
        if (s->IsDefault()) return s;
    return all.empty() ? nullptr : all.front();
}
