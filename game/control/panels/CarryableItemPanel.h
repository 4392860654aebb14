// The panel of a carried item: shown for the selected crew member while it carries something, it
// names whom its action buttons order and which item they are for. Drop lets the item go; stow
// takes it to the equipment rack with a free slot that is the shortest walk away, previewing that
// walk while the button is hovered.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

class CarryableItem;
class CharacterAvatar;
class EquipmentRack;
class TextSetter;
class UISelectable;

class CarryableItemPanel : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    void SetUp(CharacterAvatar* forCharacter, CarryableItem* item);
    CharacterAvatar* GetCharacter() const;
    CarryableItem* GetItem() const;
    void DoDrop();
    void DoStow();
    // The rack the character could stow at with the shortest walk (the first of equals); none
    // without a rack that offers it an option and has a free slot.
    EquipmentRack* GetNearestRack() const;
    void PreviewStowPath();
    void EndPreview();
    // Where the character would stand at the rack, and the rack itself on the floor, in the ship's
    // space.
    engine::Vector3 GetInteractionShipLocalPosition(EquipmentRack& rack) const;
    engine::Vector3 GetCursorShipLocalPosition(EquipmentRack& rack) const;

    engine::Handle<UISelectable> m_dropButton;
    engine::Handle<UISelectable> m_stowButton;
    engine::Handle<TextSetter> m_titleText;
    engine::Handle<CharacterAvatar> m_characterAvatar;
    engine::Handle<CarryableItem> m_item;

private:
    void ShowStowPath(EquipmentRack& rack, bool flash);
};
