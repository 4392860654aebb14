// The pressable part of a crew card. A click needs a press on the same card first; hovering the
// card and hovering the member's figure in the ship show each other's hover look.
#pragma once

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "game/interface/interaction/UISelectable.h"

namespace engine {
class GameObject;
}

class CrewMemberUISelectable : public UISelectable {
public:
    using UISelectable::HoverOver;
    using UISelectable::PressDown;
    using UISelectable::PressUp;
    using UISelectable::Release;
    void VisitFields(engine::FieldVisitor& v) override;
    void OnDestroy() override;

    void OnInteractionEnabledChange(bool enabled) override;
    void PressDown() override { m_isPressedDown = true; }
    // Clicks only after a press on this card; the mark stays until a release.
    void PressUp() override;
    void Release() override;
    void HoverOver() override;
    void HoverOff() override;

    // Mirrors the hover of `selectable` (the member's figure); none clears the link.
    void SetMatchingSelectable(UISelectable* selectable);
    void DoHoverMatching();
    void DoHoverMatchingOff();
    bool IsPressedDown() const { return m_isPressedDown; }

    engine::Handle<engine::GameObject> m_hoverHierarchy;

private:
    void ShowHover(bool on);
    void Unlink();

    engine::Handle<UISelectable> m_currentUISelectableMatching;
    engine::SubscriptionId m_hoverBegin = 0;
    engine::SubscriptionId m_hoverEnd = 0;
    bool m_isPressedDown = false;
};
