/*
 * Finds what a character holds through its in-mission controller; a missing controller, an empty
 * hand and an item of another category all give null.
 */
#include "game/crew/equipment/CharacterCarriedItem.h"

#include "engine/core/GameObject.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/hub/CharacterInMissionController.h"

CarryableItem* CharacterCarriedItem::GetOfCategory(const CharacterAvatar& character, Category category) {
    CharacterInMissionController* controller = character.GetInMissionController();
    CarryableItem* item = controller ? controller->GetCarriedItem() : nullptr;
    return item && item->GetItemCategory() == category ? item : nullptr;
}

MedicalKit* CharacterCarriedItem::GetMedicalKit(const CharacterAvatar& character) {
    CarryableItem* item = GetOfCategory(character, Category::MedicalKit);
    // The category alone is not enough: the kit component must also sit on the item's object,
    // otherwise the answer is null.
    return item ? item->GetGameObject().GetComponent<MedicalKit>() : nullptr;
}
