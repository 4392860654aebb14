// An extinguisher's order: while a fire burns on the ship's grid (or, with the team out, anywhere on
// the away level), go and fight fires. The button previews the walk to the nearest fire, a burning
// crew member or passenger included; the instruction then chooses the fire it fights itself.
#pragma once

#include "engine/math/Vector3.h"
#include "game/control/panels/CarryableItemActionButton.h"

class IFire;

class ExtinguishFireButton : public CarryableItemActionButton {
public:
    bool IsAvailable(const CharacterAvatar& character) const override;
    std::shared_ptr<InstructionBase> MakeOrder(CharacterAvatar& character) const override;
    void BeforeOrder(CharacterAvatar& character) override { ShowPath(character, true); }
    void Preview(CharacterAvatar& character) override { ShowPath(character, false); }
    void EndPreview() override;
    void StartExtinguishBehaviour() { OnClick(); }
    void PreviewExtinguishPath() {
        if (CharacterAvatar* character = GetCharacter()) Preview(*character);
    }

    // The grid fire nearest by walk, unless a burning person aboard stands nearer in a straight
    // line; none without either.
    IFire* GetNearestFire() const;
    static IFire* GetNearestFire(CharacterAvatar& character);
    static engine::Vector3 WorldToShipLocal(const engine::Vector3& point);

private:
    void ShowPath(CharacterAvatar& character, bool flash) const;
};
