/*
 * Shows the colour summed by the inherited Tick on outline clones, switching their renderers and
 * recolouring their materials in place of a property block.
 */
#include "game/frame/FlashManagerOutline.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/frame/OutlineMesh.h"

VX_REGISTER_COMPONENT(FlashManagerOutline);

void FlashManagerOutline::VisitFields(engine::FieldVisitor& v) {
    FlashManager::VisitFields(v);
    engine::Field(v, "m_outlinesToFlash", m_outlinesToFlash);
}

void FlashManagerOutline::SetColor(const engine::Color& colour) {
    std::vector<OutlineMesh*> outlines;
    for (const auto& handle : m_outlinesToFlash)
        if (OutlineMesh* outline = handle.Get()) outlines.push_back(outline);
    // Looked up each time when not named: a model's outlines may be added after it is made.
    if (m_outlinesToFlash.empty()) GetGameObject().GetComponentsInChildren(outlines, true);
    const bool lit = colour.r > 0.0f || colour.g > 0.0f || colour.b > 0.0f;
    for (OutlineMesh* outline : outlines) {
        engine::Renderer* clone = outline->GetClonedRenderer();
        if (!clone) continue;
        // A source renderer switched off keeps its outline off too.
        const engine::Renderer* source = outline->GetRendererToClone();
        clone->SetEnabled(lit && source && source->IsEnabled());
        // Only the material writes are skipped for an unchanged colour; the switch above is set at
        // each call. An unlit clone keeps its old material colour, as it isn't drawn.
        if (!lit || colour == m_lastColor) continue;
        for (engine::Material* material : outline->GetSharedMaterials())
            if (material) material->SetColor("_Color", colour);
    }
    // Black is stored too, so relighting in the former colour counts as a change and is written.
    m_lastColor = colour;
}
