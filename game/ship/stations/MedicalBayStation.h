// A medical bay: the crew member lying in it is healed from the bay's limited capacity (set by the
// fitted upgrade), then sent back to the station it came from when that one is free. An empty
// bay offers nothing until it is refilled.
#pragma once

#include "engine/core/Handle.h"
#include "game/ship/stations/Station.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class MedicalBayStation : public Station {
public:
    MedicalBayStation();
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    const InteractionOption* GetInteraction(InteractiveItemUser* forCharacter) override;
    void FinishContractInternal(InteractionContract& ic, InteractionPosition* ip) override;

    float GetCapacityNormalised() const { return m_capacity > 0.0f ? m_remainingCapacity / m_capacity : 0.0f; }
    float GetRemainingCapacity() const { return m_remainingCapacity; }
    Station* GetReturnToStation() const { return m_returnToStation.Get(); }
    // Restocks to at least t of the capacity.
    void Refill(float t);
    // The panel's leave button.
    void LeaveMedBay();

    // The bay's upgrade slot; its item gives the capacity and heal rate.
    engine::Handle<engine::Component> m_systemReference;
    // Tells dynamic difficulty how much capacity is left.
    engine::Handle<engine::Component> m_balance;
    // Takes the bool "IsOpen".
    engine::Handle<engine::Animator> m_doorAnimator;
    // The object its sounds are posted on; the bay itself when none.
    engine::Handle<engine::GameObject> m_voice;
    // Seconds to clear a fully charred look.
    float m_antiCharTime = 3.0f;
    float m_antiCharRate = 1.0f / 3.0f;
    float m_capacity = 500.0f;
    float m_healRate = 5.0f;
    float m_remainingCapacity = 500.0f;
    bool m_flashIsStarted = false;
    engine::Handle<InteractiveItemUser> m_lastCharacter;
    engine::Handle<Station> m_returnToStation;

private:
    void SetDoorOpen(bool open);
    void StopFlash();
    // Offers the occupant its way back: answers whether it was ordered there.
    bool SendBack(InteractiveItemUser* occupant);

    engine::Handle<InteractiveItemUser> m_leaveOrderedFor;
};
