// A one-tap order of a carried item's panel: the button orders the panel's character through its
// instruction queue, cancelling what it was doing, and is enabled only while its order makes sense.
// Buttons that send the character somewhere preview the walk while hovered.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class CarryableItemPanel;
class CharacterAvatar;
class InstructionBase;
class UISelectable;

class CarryableItemActionButton : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    // Whether the order makes sense now for the panel's character.
    virtual bool IsAvailable(const CharacterAvatar& character) const = 0;
    // The order given on a tap; nullptr gives none.
    virtual std::shared_ptr<InstructionBase> MakeOrder(CharacterAvatar& character) const = 0;
    // Before the order is queued (a path shown with its flash, say).
    virtual void BeforeOrder(CharacterAvatar& character) {}
    // Each hover tick and at its end.
    virtual void Preview(CharacterAvatar& character) {}
    virtual void EndPreview() {}
    void OnClick();
    CharacterAvatar* GetCharacter() const;

    engine::Handle<CarryableItemPanel> m_panel;
    engine::Handle<UISelectable> m_button;

private:
    void OnHover();
    void OnHoverEnd() { EndPreview(); }
};
