// The hierarchy mask for a controller panel whose selectables lie under several objects that share
// no parent of their own, such as a screen's side-by-side lists: a selectable under any of them
// matches, candidates come hierarchy by hierarchy in the given order, and the default item is the
// first marked default among all of them, else the first candidate.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "game/interface/filters/UIInteractionFilterMask.h"

class UIInteractionFilterMaskUnderHierarchies : public UIInteractionFilterMask {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    bool MatchesFilter(const UISelectable& selectable) override;
    UISelectable* GetDefaultItem() override;
    void GetAllSelectable(std::vector<UISelectable*>& out) override;

    void SetHierarchies(const std::vector<engine::GameObject*>& hierarchies);

private:
    std::vector<engine::Handle<engine::GameObject>> m_hierarchies;
};
