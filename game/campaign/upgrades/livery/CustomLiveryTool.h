// One brush of the livery editor: a button with the brush's icon, and the stamp it dabs along a
// stroke. A stamp pixel paints where its alpha is above one half (a brush without a stamp picture
// is a solid square of its size); painting replaces all four channels, nothing is blended.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "game/campaign/upgrades/livery/CustomLiveryPixels.h"
#include "game/interface/interaction/UISelectable.h"

namespace engine {
class GameObject;
class Sprite;
class Texture;
}  // namespace engine
class CustomLiveryCanvasState;

class CustomLiveryTool : public UISelectable {
public:
    struct ToolInfo {
        engine::Texture* m_stamp = nullptr;
        std::string m_spriteName;
        int32_t m_toolSize = 1;
        void VisitFields(engine::FieldVisitor& v);
    };
    // The stamp's alpha, bottom row first.
    struct Stamp {
        int32_t m_width = 0;
        int32_t m_height = 0;
        std::vector<float> m_alpha;
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    void Setup(CustomLiveryCanvasState* state, const ToolInfo& toolInfo);
    // One stroke piece on the texture: reads and writes the whole image once.
    void DoPaint(engine::Texture& texture, engine::Vector2 fromUv, engine::Vector2 toUv, const engine::Color& c);
    // The same on pixels; answers the number of dabs.
    static int32_t Dab(custom_livery::Pixels& pixels, int32_t width, int32_t height, const Stamp& stamp,
                       int32_t toolSize, engine::Vector2 fromUv, engine::Vector2 toUv, const engine::Color& c);
    static Stamp StampOf(const engine::Texture* texture);
    engine::Texture* GetTexture() const { return m_texture; }
    int32_t GetToolSize() const { return m_toolSize; }
    void SetActiveTool(bool active);
    void SetStamp(Stamp stamp) { m_stampPixels = std::move(stamp); }

    using UISelectable::HoverOver;
    using UISelectable::PressDown;
    using UISelectable::PressUp;
    void PressDown() override;
    void PressUp() override;
    void HoverOver() override;
    void HoverOff() override;

    engine::Handle<engine::GameObject> m_activeHierarchy;
    engine::Handle<engine::Sprite> m_sprite;
    engine::Handle<engine::GameObject> m_hoverHierarchy;

private:
    engine::Handle<CustomLiveryCanvasState> m_canvasState;
    engine::Texture* m_texture = nullptr;
    Stamp m_stampPixels;
    engine::Vector2 m_textureSize;
    int32_t m_toolSize = 1;
    float m_toolOffset = 0.0f;
    bool m_isHovered = false;
};
