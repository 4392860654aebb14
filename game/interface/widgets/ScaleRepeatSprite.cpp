/*
 * Looks up the renderer on its own object until one is found, then writes the shared material's
 * texture scale on every Update. Without a renderer or a material the frame is skipped and tried
 * again on the next.
 */
#include "game/interface/widgets/ScaleRepeatSprite.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

VX_REGISTER_COMPONENT(ScaleRepeatSprite);

void ScaleRepeatSprite::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_repeatSize", m_repeatSize); }

void ScaleRepeatSprite::Update() {
    if (!m_myRenderer) m_myRenderer = GetGameObject().GetComponent<engine::Renderer>();
    engine::Renderer* renderer = m_myRenderer.Get();
    engine::Material* material = renderer ? renderer->GetSharedMaterial() : nullptr;
    if (!material) return;
    const engine::Vector3& scale = GetTransform().GetLocalScale();
    // The divisor is at least 1 on each axis, so a zero repeat size cannot divide by zero: scale 3
    // over 0.25 gives 3 / 1 = 3, and scale 6 over 2 gives 3.
    material->SetMainTextureScale({scale.x / std::max(m_repeatSize.x, 1.0f), scale.y / std::max(m_repeatSize.y, 1.0f)});
}
