// The outline flashes of a model: its flashes colour the clones of its outline meshes (those in
// m_outlinesToFlash, else every OutlineMesh below it), which show exactly while some flash is on.
// Outlines made after a flash started take its colour on the next frame.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "game/frame/FlashManager.h"

class OutlineMesh;

class FlashManagerOutline : public FlashManager {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    std::vector<engine::Handle<OutlineMesh>> m_outlinesToFlash;

protected:
    const char* GetFlashProperty() const override { return "_OutlineColor"; }
    void GetTargets(std::vector<engine::Renderer*>& out) override;
};
