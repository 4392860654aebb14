#include "game/frame/FlashManagerOutline.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "game/frame/OutlineMesh.h"

VX_REGISTER_COMPONENT(FlashManagerOutline);

void FlashManagerOutline::GetTargets(std::vector<engine::Renderer*>& out) {
    if (!m_toFlash.empty()) {
        FlashManager::GetTargets(out);
        return;
    }
    // Looked up each time: outlines are made when their renderer first shows a mesh.
    std::vector<OutlineMesh*> outlines;
    GetGameObject().GetComponentsInChildren(outlines, true);
    for (OutlineMesh* outline : outlines)
        if (engine::Renderer* renderer = outline->GetOutlineRenderer()) out.push_back(renderer);
}
