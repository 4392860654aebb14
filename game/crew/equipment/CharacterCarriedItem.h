// What a character holds in its hand, by category: fire-fighting, healing and reviving each need a
// particular kind of item and ask for it the same way.
#pragma once

#include "game/ship/interaction/CarryableItem.h"

class CharacterAvatar;
class MedicalKit;

class CharacterCarriedItem {
public:
    using Category = CarryableItem::CarryableItemCategory;

    // The carried item when it is of this category; none otherwise.
    static CarryableItem* GetOfCategory(const CharacterAvatar& character, Category category);
    static bool Carries(const CharacterAvatar& character, Category category) {
        return GetOfCategory(character, category) != nullptr;
    }
    // The medical kit in hand, or none.
    static MedicalKit* GetMedicalKit(const CharacterAvatar& character);
};
