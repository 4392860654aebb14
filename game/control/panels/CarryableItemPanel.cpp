#include "game/control/panels/CarryableItemPanel.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/ship/interaction/CarryableItem.h"

VX_REGISTER_COMPONENT(CarryableItemPanel);

void CarryableItemPanel::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_dropButton", m_dropButton); }

void CarryableItemPanel::Start() {
    if (UISelectable* drop = m_dropButton.Get()) drop->OnClick.Subscribe(this, &CarryableItemPanel::DoDrop);
}

void CarryableItemPanel::SetUp(CharacterAvatar* forCharacter, CarryableItem* item) {
    m_characterAvatar = forCharacter;
    m_item = item;
}

CharacterAvatar* CarryableItemPanel::GetCharacter() const { return m_characterAvatar.Get(); }

CarryableItem* CarryableItemPanel::GetItem() const { return m_item.Get(); }

void CarryableItemPanel::DoDrop() {
    CharacterAvatar* character = m_characterAvatar.Get();
    if (CharacterInMissionController* controller = character ? character->GetInMissionController() : nullptr)
        controller->DropItem();
}
