// A mask that lets its filter work on the active selectables under one object (that object and
// its descendants), optionally only on some layers.
#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "game/interface/filters/UIInteractionFilterMask.h"

class UIInteractionFilterMaskUnderHierarchy : public UIInteractionFilterMask {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    bool MatchesFilter(const UISelectable& selectable) override;
    UISelectable* GetDefaultItem() override;
    void GetAllSelectable(std::vector<UISelectable*>& out) override;
    // The layer test alone.
    bool MatchesFilterLight(const UISelectable& selectable) const;

    void SetHierarchy(engine::GameObject* hierarchy) { m_hierarchy = hierarchy; }
    void SetLayerMask(bool use, int32_t mask) {
        m_useLayerMask = use;
        m_layerMask = mask;
    }

protected:
    // The active selectables under the hierarchy, depth first, that pass the layer test.
    void GatherUnderHierarchy(std::vector<UISelectable*>& out) const;

private:
    bool m_useLayerMask = false;
    int32_t m_layerMask = 0;
    engine::Handle<engine::GameObject> m_hierarchy;
};
