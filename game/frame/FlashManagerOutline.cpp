#include "game/frame/FlashManagerOutline.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "game/frame/OutlineMesh.h"

VX_REGISTER_COMPONENT(FlashManagerOutline);

void FlashManagerOutline::VisitFields(engine::FieldVisitor& v) {
    FlashManager::VisitFields(v);
    engine::Field(v, "m_outlinesToFlash", m_outlinesToFlash);
}

void FlashManagerOutline::GetTargets(std::vector<engine::Renderer*>& out) {
    std::vector<OutlineMesh*> outlines;
    for (const auto& handle : m_outlinesToFlash)
        if (OutlineMesh* outline = handle.Get()) outlines.push_back(outline);
    // Looked up each time when not named: a model's outlines may be added after it is made.
    if (m_outlinesToFlash.empty()) GetGameObject().GetComponentsInChildren(outlines, true);
    for (OutlineMesh* outline : outlines)
        if (engine::Renderer* clone = outline->GetClonedRenderer()) out.push_back(clone);
}
