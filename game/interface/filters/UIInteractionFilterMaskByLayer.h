// A mask that lets its filter work on the selectables of some layers.
#pragma once

#include <cstdint>

#include "game/interface/filters/UIInteractionFilterMask.h"

class UIInteractionFilterMaskByLayer : public UIInteractionFilterMask {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    bool MatchesFilter(const UISelectable& selectable) override;
    UISelectable* GetDefaultItem() override;
    void GetAllSelectable(std::vector<UISelectable*>& out) override;

    void SetLayerMask(int32_t mask) { m_layerMask = mask; }

private:
    int32_t m_layerMask = 0;
};
