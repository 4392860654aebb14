// The outline flashes of a model: its flash colour goes into "_Color" of the clones of its
// outline meshes (those in m_outlinesToFlash, else every OutlineMesh below it), and a clone
// draws only while the colour is above black.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "game/frame/FlashManager.h"

class OutlineMesh;

class FlashManagerOutline : public FlashManager {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void SetColor(const engine::Color& colour) override;

    std::vector<engine::Handle<OutlineMesh>> m_outlinesToFlash;

private:
    engine::Color m_lastColor{0, 0, 0, 0};
};
