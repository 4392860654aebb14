// One swatch of the livery editor's recent colours: a click hands its slot to the colour choice.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "game/interface/interaction/UISelectable.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

class CustomLiveryRecentColour : public UISelectable {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    void Setup(int32_t index, bool active);
    void SetData(const engine::Color& c);
    const engine::Color& GetColour() const { return m_color; }
    void SetActive(bool active);
    bool IsShown() const;
    int32_t GetIndex() const { return m_index; }

    using UISelectable::HoverOver;
    using UISelectable::PressDown;
    using UISelectable::PressUp;
    void PressDown() override;
    void PressUp() override;
    void HoverOver() override;
    void HoverOff() override;

    std::function<void(int32_t)> OnClickCallback;

    engine::Handle<engine::Sprite> m_sprite;
    engine::Handle<engine::GameObject> m_activeHierarchy;
    engine::Handle<engine::GameObject> m_hoverHierarchy;

private:
    int32_t m_index = 0;
    engine::Color m_color = engine::Color::White;
    bool m_isHovered = false;
    // Without a scene part to show, the swatch keeps its own mark.
    bool m_shown = true;
};
