/*
 * Sizes two render textures to the screen in Awake and gives them back in OnDestroy. Other code
 * reaches them through the header's getters, which return null until Awake has run.
 */
#include "game/frame/rendering/PlatformRenderingOptions.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

VX_REGISTER_COMPONENT(PlatformRenderingOptions);

// Defaulted here because the header only forward-declares RenderTexture, and destroying the
// unique_ptr members needs the complete type.
PlatformRenderingOptions::PlatformRenderingOptions() = default;
PlatformRenderingOptions::~PlatformRenderingOptions() = default;

void PlatformRenderingOptions::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_camera", m_camera);
    engine::Field(v, "m_runtimeCameraHierarchyToEnable", m_runtimeCameraHierarchyToEnable);
}

int32_t PlatformRenderingOptions::GetWidth() { return engine::Screen::GetSize().x; }
int32_t PlatformRenderingOptions::GetHeight() { return engine::Screen::GetSize().y; }

void PlatformRenderingOptions::Awake() {
    // The handle may resolve to nothing; the textures are made either way.
    if (engine::GameObject* hierarchy = m_runtimeCameraHierarchyToEnable.Get()) hierarchy->SetActive(true);
    m_outlineTexture = std::make_unique<engine::RenderTexture>(GetWidth(), GetHeight(), 24);
    m_outlineTexture->SetFilterMode(engine::FilterMode::Point);
    m_outlineTexture->SetWrapMode(engine::TextureWrapMode::Clamp);
    // The outline pass only feeds the screen's frame.
    m_outlineTexture->SetScreenPass(true);
    m_outlineTexture->Create();
    m_transparentTexture = std::make_unique<engine::RenderTexture>(GetWidth(), GetHeight(), 24);
    m_transparentTexture->Create();
}

void PlatformRenderingOptions::OnDestroy() {
    // Null if Awake never ran. Release leaves the objects themselves to their unique_ptrs.
    if (m_outlineTexture) m_outlineTexture->Release();
    if (m_transparentTexture) m_transparentTexture->Release();
}
