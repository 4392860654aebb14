// An away-team member steps off the ship onto the level in the departure cut-scene: its own fire
// put out at once, it walks off the mesh to the ship's away-team disembark point.
#pragma once

#include <functional>

#include "engine/core/Handle.h"
#include "game/crew/instructions/CharacterInstructionBase.h"

class ShipSystems;

class CharacterInstructionDisembarkShipAwayTeam : public CharacterInstructionBase {
public:
    static constexpr float c_doorOpenDistance = 2.0f;

    // Without a ship the scene's own is used.
    CharacterInstructionDisembarkShipAwayTeam(CharacterAvatar* avatar, std::function<void()> onDone,
                                              ShipSystems* ship = nullptr);

    bool CanCancel() override { return true; }
    void DoBegin() override;
    void DoCancel() override {
        if (m_onDone) m_onDone();
    }
    InstructionBaseRunResult Run() override;

    std::function<void()> m_onDone;

private:
    ShipSystems* GetShip() const;
    mutable engine::Handle<ShipSystems> m_ship;
};
