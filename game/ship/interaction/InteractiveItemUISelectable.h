// A usable item's touch target: a world-space selectable that reads its touches only through the
// touch prioritiser. A ray from the interface camera of its layer through the touch finds the
// item's colliders at any distance; a press must begin on the item for its end to click.
#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "game/frame/FlashManager.h"
#include "game/interface/interaction/UIInteractionStack.h"
#include "game/interface/interaction/UISelectable.h"

namespace engine {
class Collider;
}

class InteractiveItemUISelectable : public UISelectable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    void ProcessInput() override {}
    bool OnTouch(const engine::Touch& touch) override;
    void Drag(const InteractionData& data) override;
    void PressDown() override;
    // Clicks only when the press began here.
    void PressUp() override;
    void Release() override;
    void HoverOver() override;
    void Hovering() override;
    void HoverOff() override;

    bool IsDown() const { return m_isDown; }
    const std::vector<UIInteractionStack::PressedButton>& GetHotkeyButtons() const { return m_hotkeyButtons; }
    // Whether a hit on this collider counts as a hit on the item.
    bool Matches(const engine::Collider* collider) const;
    // The outline shown while the item is hovered (an engine model hands over its own).
    void SetOutlineMesh(FlashManager* outline);
    FlashManager* GetOutlineMesh() const { return m_outlineMesh.Get(); }
    bool IsOutlineShown() const;

    engine::Handle<FlashManager> m_outlineMesh;

    std::vector<UIInteractionStack::PressedButton> m_hotkeyButtons;
    bool shouldCheckSpecificCollider = true;
    engine::Handle<engine::Collider> m_expectedCollider;
    bool shouldCheckSpecificUISelectable = false;
    engine::Handle<UISelectable> specificUISelectable;
    bool m_isDown = false;
    engine::Event<> OnHoverPreviewPath;

private:
    FlashManager::FlashPtr m_outlineFlash;
};
