// One row of the engineer's power allocator: a select button for one reactor-driven system and the
// up and down buttons that move a power unit into or out of it. Rows select one at a time through a
// shared event; only the selected row's buttons act, and never on a locked system. The first row
// selects itself a moment after it starts, so the panel opens on the first system.
#pragma once

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"

namespace engine {
class GameObject;
}
class ReactorDrivenSystem;
class ShipReactor;
class TwoStateButton;
class UISelectable;

class EngineerStationPanelReactorDrivenSystemAllocator : public engine::Component {
public:
    static constexpr float c_firstSelectionDelay = 0.1f;
    static constexpr const char* c_addPowerEvent = "REACTOR_SYSTEM_ADD_POWER";
    static constexpr const char* c_removePowerEvent = "REACTOR_SYSTEM_REMOVE_POWER";
    static constexpr const char* c_unableEvent = "REACTOR_SYSTEM_UNABLE";

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void AddPower();
    void RemovePower();
    void HandleStationClick();
    void HandleStationSelected(int index);
    void SetAsSelectedStation(bool selected);
    bool IsSelectedStation() const { return m_bisSelectedStation; }
    ReactorDrivenSystem* GetSystem() const;

    // The index of the newly selected row, heard by every enabled row.
    static engine::Event<int> OnStationSelected;

    engine::Handle<UISelectable> m_upButton;
    engine::Handle<UISelectable> m_downButton;
    int m_systemIndex = 0;
    engine::Handle<engine::GameObject> m_lockedIcon;
    bool m_showLocked = false;
    bool m_isLocked = false;
    bool m_upIsSelectable = true;
    bool m_downIsSelectable = true;
    engine::Handle<TwoStateButton> m_stationButton;
    bool m_bisSelectedStation = false;

private:
    engine::Routine SelectFirstAfterDelay();
    void ComputeButtons(const ReactorDrivenSystem& system, bool locked, bool& up, bool& down) const;
    void ApplyButtons(bool up, bool down);
    void Unsubscribe();

    engine::SubscriptionId m_upSubscription{};
    engine::SubscriptionId m_downSubscription{};
    engine::SubscriptionId m_selectedSubscription{};
    engine::SubscriptionId m_stationClickSubscription{};
    bool m_listening = false;
    bool m_buttonsBound = false;
};
