// The panel of a carried item: shown for the selected crew member while it carries something, it
// names whom its action buttons order and which item they are for, and drops the item on a tap.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class CarryableItem;
class CharacterAvatar;
class UISelectable;

class CarryableItemPanel : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

    void SetUp(CharacterAvatar* forCharacter, CarryableItem* item);
    CharacterAvatar* GetCharacter() const;
    CarryableItem* GetItem() const;
    void DoDrop();

    engine::Handle<UISelectable> m_dropButton;
    engine::Handle<CharacterAvatar> m_characterAvatar;
    engine::Handle<CarryableItem> m_item;
};
