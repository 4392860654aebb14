// Presses a close button when a touch ends outside the areas that belong to what it closes: a
// screen rectangle (in screen pixels, as an overlay canvas has it) and the sliced sprite of an
// object (the sprite a size customiser sizes). A touch ending inside either presses nothing.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}
class StandardButton;

class TouchOutsideToClose : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    static bool IsTouchInsideUIElement(const engine::Rect& rect, engine::Vector2 screenPosition);
    // The world rectangle of the object's sliced sprite, seen through the main camera at depth 0;
    // false without a sliced sprite or a main camera.
    static bool IsTouchInsideSprite(const engine::GameObject* spriteObject, engine::Vector2 screenPosition);

    void SetUp(std::optional<engine::Rect> screenArea, engine::GameObject* spriteArea, StandardButton* button);

private:
    bool m_hasScreenAreaToIgnore = false;
    engine::Rect m_screenAreaToIgnore;
    engine::Handle<engine::GameObject> m_spriteCustomizerAreaToIgnore;
    engine::Handle<StandardButton> m_standardButton;
};
