// The outline flashes of a model: its flashes colour the outlines of the OutlineMesh components
// below it (or the renderers named in m_toFlash), which show exactly while some flash is on.
// Outlines made after a flash started take its colour on the next frame.
#pragma once

#include "game/frame/FlashManager.h"

class FlashManagerOutline : public FlashManager {
protected:
    const char* GetFlashProperty() const override { return "_OutlineColor"; }
    void GetTargets(std::vector<engine::Renderer*>& out) override;
};
