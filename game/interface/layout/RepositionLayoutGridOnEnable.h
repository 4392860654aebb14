// Repositions a LayoutGrid whenever this component is enabled or disabled (a child that shows or
// hides itself keeps its row tidy).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class LayoutGrid;

class RepositionLayoutGridOnEnable : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override { Reposition(); }
    void OnDisable() override { Reposition(); }

    void SetGrid(LayoutGrid* grid) { m_layoutGrid = grid; }

private:
    void Reposition();

    engine::Handle<LayoutGrid> m_layoutGrid;
};
