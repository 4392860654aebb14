// The livery editor's cursor: snapped to the pixel grid of the painting, it previews the current
// brush in the painting colour (half transparent), or shows the fill or colour-pick icon.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Material;
class Renderer;
class Sprite;
}  // namespace engine
class CustomLiveryTool;

class CustomLiveryCursor : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    void SetPosition(const engine::Vector3& worldPoint);
    // The local position SetPosition gives the moving part for a point in the cursor's space.
    engine::Vector3 SnappedLocal(const engine::Vector3& local) const;
    void SetVisible(bool visible);
    bool IsVisible() const { return m_visible; }
    void SetTool(const CustomLiveryTool* tool);
    void SetColour(const engine::Color& colour);
    void SetToolSpriteActive(bool active);
    void SetToolSpriteName(const std::string& name);
    void SetPreviewEnabled(bool enabled);
    void SetCanvasSize(float w, float h) {
        m_canvasWidth = w;
        m_canvasHeight = h;
    }
    void SetTextureSize(float w, float h) {
        m_textureWidth = w;
        m_textureHeight = h;
    }

    engine::Handle<engine::GameObject> m_activeHierarchy;
    engine::Handle<engine::GameObject> m_previewHierarchy;
    engine::Handle<engine::GameObject> m_moveTransform;
    engine::Handle<engine::Renderer> m_renderer;
    engine::Handle<engine::Sprite> m_toolSprite;

private:
    bool m_visible = true;
    engine::Material* m_material = nullptr;
    float m_toolOffset = 0.0f;
    float m_textureWidth = 64.0f;
    float m_textureHeight = 64.0f;
    float m_canvasWidth = 1.0f;
    float m_canvasHeight = 1.0f;
};
