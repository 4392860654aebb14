// An optional icon beside a two-state button's label: shown, it sits at the button's left with the
// label moved along by the icon offset; hidden, the label returns to the button's centre.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Sprite;
class Transform;
}  // namespace engine
class TwoStateButton;

class TwoStateButtonIcon : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    void SetIconVisible(bool isVisible);
    // Shows the named sprite of the icon's collection.
    void SetIcon(const std::string& spriteId);

    void SetUp(engine::Sprite* icon, engine::Transform* text, engine::Transform* iconTransform, float offset,
               TwoStateButton* button);

private:
    engine::Handle<engine::Sprite> m_icon;
    engine::Handle<engine::Transform> m_textTransform;
    engine::Handle<engine::Transform> m_iconTransform;
    float m_iconOffset = 0.0f;
    engine::Handle<TwoStateButton> m_button;
};
