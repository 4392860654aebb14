// Repositions a LayoutGrid every frame for the first 0.1 s of game time after it is enabled (while
// late-arriving sizes settle); with the game's time stopped it keeps doing so until time runs.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class LayoutGrid;

class LayoutGridRefresh : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override { m_t = 0.0f; }
    void Update() override;

    void SetGrid(LayoutGrid* grid) { m_layoutGrid = grid; }

private:
    engine::Handle<LayoutGrid> m_layoutGrid;
    float m_t = 0.0f;
};
