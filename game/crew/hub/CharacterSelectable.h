// A character's touch target in the 3D view. A touch that begins on the character hovers it and
// one that ends there after beginning there clicks it (the mission hub selects on the click);
// it is offered touches before the walk floors, so a tap on a character never walks. Its
// interaction is enabled exactly while the character may be selected.
#pragma once

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "game/interface/interaction/UISelectable.h"

class CharacterAvatar;
class CharacterOutlines;

class CharacterSelectable : public UISelectable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    void ProcessInput() override;
    bool OnTouch(const engine::Touch& touch) override;
    // Pressing the selected character deselects it.
    void PressDown() override;
    void PressUp() override;
    void Release() override;
    void HoverOver() override;
    void HoverOff() override;
    // Hovering another selectable (the crew member's card) hovers this character too.
    void AddMatchingUISelectable(UISelectable& other);
    void DoHoverMatching();
    void DoHoverMatchingOff();

    CharacterAvatar* GetCharacter() const;
    bool IsDown() const { return m_isDown; }

    engine::Handle<CharacterAvatar> m_characterSelf;
    engine::Handle<CharacterOutlines> m_outlines;
    engine::Handle<UISelectable> m_uiSelectable;
    bool m_isDown = false;
    bool m_isPressedDown = false;

    static engine::Event<CharacterSelectable*> OnAnyCharacterPressedDown;

private:
    bool m_reportedNoCamera = false;
};
