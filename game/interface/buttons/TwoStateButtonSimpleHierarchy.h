// A light selectable that shows state by switching two child hierarchies (a hover frame and a
// selected look) instead of swapping sprites; it reads the first touch itself each frame and is
// not offered touches by the prioritiser.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "game/interface/interaction/UISelectable.h"

namespace engine {
class GameObject;
}

class TwoStateButtonSimpleHierarchy : public UISelectable {
public:
    using UISelectable::HoverOver;
    using UISelectable::PressDown;
    using UISelectable::PressUp;
    using UISelectable::Release;
    void VisitFields(engine::FieldVisitor& v) override;

    void SetHighlighted(bool highlighted);
    bool IsHighlighted() const { return m_isHighlighted; }
    bool IsDown() const { return m_isDown; }

    void PressDown() override;
    void PressUp() override;
    void Release() override { m_isDown = false; }
    void HoverOver() override;
    void HoverOff() override;
    void OnInteractionEnabledChange(bool enabled) override;

    void SetHierarchies(engine::GameObject* hover, engine::GameObject* selected) {
        m_hoverHierarchy = hover;
        m_selectedHierarchy = selected;
    }

private:
    engine::Handle<engine::GameObject> m_hoverHierarchy;
    engine::Handle<engine::GameObject> m_selectedHierarchy;
    std::string m_audioEventOnDownPress;
    std::string m_audioEventOnSuccessfulClick;
    bool m_isHighlighted = false;
    bool m_isDown = false;
};
