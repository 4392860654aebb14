// Scene data naming a filter to add and the filters it relies upon; it takes no part in the
// stacks itself.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/interface/filters/UIInteractionFilter.h"

class AutoAddUIInteractionFilter : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Handle<UIInteractionFilter> m_filterToAdd;
    std::vector<engine::Handle<UIInteractionFilter>> m_reliesUpon;
    bool m_addForMouse = false;
    bool m_addForController = false;
    std::vector<engine::Handle<UIInteractionFilter>> m_completedFilters;
    bool m_isAdded = false;
};
