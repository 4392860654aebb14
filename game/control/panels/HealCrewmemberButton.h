// A medical kit's order for someone else: while a crew member or passenger lies downed aboard and
// nobody is on the way to them yet, go and heal the nearest one. The walk is previewed while the
// button is hovered.
#pragma once

#include "game/control/panels/CarryableItemActionButton.h"

class HealCrewmemberButton : public CarryableItemActionButton {
public:
    bool IsAvailable(const CharacterAvatar& character) const override;
    std::shared_ptr<InstructionBase> MakeOrder(CharacterAvatar& character) const override;
    void BeforeOrder(CharacterAvatar& character) override { ShowPath(character); }
    void Preview(CharacterAvatar& character) override { ShowPath(character); }
    void StartHealBehaviour() { OnClick(); }
    void PreviewHealPath() {
        if (CharacterAvatar* character = GetCharacter()) Preview(*character);
    }

    // The nearest downed person aboard whose healing `healer` may take on and nobody else has
    // (crew before passengers; a later one only when strictly nearer).
    CharacterAvatar* GetNearestToHeal() const;
    static CharacterAvatar* GetNearestToHeal(const CharacterAvatar& healer);

private:
    void ShowPath(CharacterAvatar& character) const;
};
