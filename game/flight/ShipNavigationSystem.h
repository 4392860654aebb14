// The player ship's navigation layer: a queue of navigation instructions that steer the ship
// toward whatever the player last sent it to, and the sector idle flight when nothing is queued.
// The flight controller runs it once per fixed step while a pilot is seated.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ship/stations/IPlayerShipFlight.h"

class InstructionRunner;
class NavigationInstructionBase;
class NavigationInstructionSectorIdle;
class NavigationObject;
class PlayerShipMotionControl;
class ShipLandingPlace;
class ShipSystems;

class ShipNavigationSystem : public engine::Component, public IShipNavigation {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    ShipIdleMode GetIdleMode() const override { return m_currentIdleMode; }
    void SetIdleMode(ShipIdleMode mode) override;
    void ClearAll() override;
    bool HasCurrentlyTaggedNavigationOption() const override;
    // The object of the last queued instruction: where the ship is currently sent.
    NavigationObject* GetCurrentlyTaggedNavigationOption() const;
    // The player sends the ship to the object, which queues its own behaviour.
    void SetNavigationObject(NavigationObject* no);
    void AddInstruction(std::shared_ptr<NavigationInstructionBase> instruction, bool andClearAll);
    // One navigation step.
    void PilotUsingInstructions();
    InstructionRunner* GetInstructionRunner() const;
    // None marks that the ship has taken off.
    void SetLandedAt(ShipLandingPlace* ls);
    ShipLandingPlace* GetLandedAt() const;
    bool HasEverTakenOff() const { return m_hasEverTakenOff; }
    bool IsIdle() const;
    NavigationInstructionSectorIdle* GetCurrentSectorIdleInstruction() const { return m_currentSectorIdle.get(); }

    engine::Handle<InstructionRunner> m_instructionRunner;
    engine::Handle<PlayerShipMotionControl> m_motionControl;
    engine::Handle<ShipSystems> m_shipSystems;
    engine::Handle<ShipLandingPlace> m_currentlyLandedAt;
    bool m_hasEverTakenOff = false;
    ShipIdleMode m_currentIdleMode = ShipIdleMode::Standard;
    // Without a queue: stands for a tagged option (the stations' tests).
    bool m_hasTaggedOption = false;
    int m_clearCount = 0;

private:
    std::shared_ptr<NavigationInstructionSectorIdle> m_currentSectorIdle;
};
