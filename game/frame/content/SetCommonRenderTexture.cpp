/*
 * Looks up one shared render texture by m_reference in Start, then connects both ends of it: the
 * listed renderers show its colour texture and the listed cameras are given it as their target.
 * Without the texture it logs an error and touches neither list. Empty handles are skipped in both
 * loops.
 */
#include "game/frame/content/SetCommonRenderTexture.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "game/frame/content/CommonRenderTextures.h"
#include "game/frame/core/DebugLogWrapper.h"

VX_REGISTER_COMPONENT(SetCommonRenderTexture);

void SetCommonRenderTexture::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_renderer", m_renderer);
    engine::Field(v, "m_materialIndex", m_materialIndex);
    engine::Field(v, "m_camera", m_camera);
    engine::Field(v, "m_reference", m_reference);
    engine::Field(v, "m_textureName", m_textureName);
}

void SetCommonRenderTexture::Start() {
    CommonRenderTextures* textures = CommonRenderTextures::Instance();
    engine::RenderTexture* target = textures ? textures->GetRenderTexture(m_reference) : nullptr;
    if (!target) {
        DebugLogWrapper::LogError("No constant render texture \"" + m_reference + "\"", this);
        return;
    }
    // The name is turned into an id once, since the same property is set on each renderer.
    const int32_t property = engine::Material::PropertyToID(m_textureName);
    for (const engine::Handle<engine::Renderer>& handle : m_renderer) {
        engine::Renderer* renderer = handle.Get();
        if (!renderer) continue;
        // With two materials, indices 0 and 1 pass and 2 is logged. The loop goes on, so one
        // unsuitable renderer does not stop the rest.
        if (m_materialIndex < 0 || m_materialIndex >= renderer->GetMaterialCount()) {
            DebugLogWrapper::LogError("A renderer has no material at index " + std::to_string(m_materialIndex), this);
            continue;
        }
        // The renderer's own copy of that slot, so other users of the shared material are untouched.
        if (engine::Material* own = renderer->GetMaterials()[m_materialIndex])
            own->SetTexture(property, target->GetColorTexture());
    }
    for (const engine::Handle<engine::Camera>& handle : m_camera) {
        engine::Camera* camera = handle.Get();
        if (!camera) continue;
        // The target is set before enabling, so a camera that was off comes on with its target
        // already in place.
        camera->SetTargetTexture(target);
        camera->SetEnabled(true);
    }
}
