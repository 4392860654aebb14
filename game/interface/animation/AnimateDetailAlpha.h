// Fades a piece of interface as one: the animated alpha times the detail alpha goes into its
// sprites, its text meshes and the "_Tint" of its tinted renderers, whenever the product changed
// (or at once through SetAlpha and SetDetailAlpha). Enabled again, it starts over from the
// alpha it was made with.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frame/core/UpdateList.h"

namespace engine {
class Renderer;
class Sprite;
}  // namespace engine

class MultiFontTextMesh;

class AnimateDetailAlpha : public engine::Component, public UpdateList::ManualUpdateable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Tick() override;

    void SetAlpha(float alpha);
    void SetDetailAlpha(float alpha);

    float m_alpha = 1.0f;        // animated
    float m_detailAlpha = 1.0f;  // animated
    std::vector<engine::Handle<engine::Sprite>> m_sprites;
    std::vector<engine::Handle<MultiFontTextMesh>> m_textMeshes;
    std::vector<engine::Handle<engine::Renderer>> m_tintRenderers;

private:
    void Apply();

    float m_startAlpha = 1.0f;
    float m_lastApplied = -999.0f;
};
