// Brings a character aboard through the ship's external door in a short staged scene: the door
// held open without losing air, controls blocked, the interface hidden and the security camera on
// the door, the character unharmable while it walks in. Everything it asks for is given back when
// it finishes or is cancelled.
#pragma once

#include "engine/core/Handle.h"
#include "game/crew/instructions/CharacterInstructionBase.h"

class ShipSystems;

class CharacterInstructionEmbarkShip : public CharacterInstructionBase {
public:
    // Without a ship the scene's own is used.
    CharacterInstructionEmbarkShip(CharacterAvatar* avatar, int index, bool findSeat = true,
                                   ShipSystems* ship = nullptr);

    bool CanCancel() override { return true; }
    InstructionBaseRunResult Run() override;
    void DoFinish() override { Unstage(); }
    void DoCancel() override { Unstage(); }

    bool m_hasQueuedSubAction = false;
    int m_index = 0;
    bool m_findSeat = true;

private:
    ShipSystems* GetShip() const;
    void Stage();
    void Unstage();

    mutable engine::Handle<ShipSystems> m_ship;
    bool m_staged = false;
};
