// The atmosphere purge: after a countdown a group of rooms is sealed from the rest of the ship,
// its external doors open to space and its air drains for a while; then everything closes again.
// One purge at a time; the countdown stands still during a hyperspace jump and can be called off
// until it ends. A purge holds the cargo-bay dock alignment slot from start to end.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class IPlayerShipFlight;
class IShipAlignmentSlotBooking;
class ShipRoomArea;
class ShipSystemHealthReactor;

class ShipPurgeAtmosphereSystem : public engine::Component {
public:
    enum class PurgeState : int { Ready = 0, CountingDown = 1, Purging = 2 };

    struct PurgeAtmosphereConfig {
        std::string m_purgeConfigName;
        std::vector<engine::Handle<ShipRoomArea>> m_rooms;

        const std::vector<engine::Handle<ShipRoomArea>>& GetRooms() const { return m_rooms; }
        bool Contains(const ShipRoomArea* room) const;
        void VisitFields(engine::FieldVisitor& v);
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    // A purge may start only from Ready. With the reactor critical only its countdown (above 15 s)
    // is asked besides; flight and the dock slot are not.
    bool CanPurge() const;
    void PurgeRooms(int configIndex);
    // Honoured only during the countdown.
    void CancelPurge() { m_cancelPurge = true; }
    bool IsPurgingRoom(const ShipRoomArea* room, bool orCountingDown) const;
    int GetCurrentPurgeConfigIndex() const { return m_currentPurgeConfig; }
    PurgeState GetState() const { return m_currentState; }
    const std::vector<PurgeAtmosphereConfig>& GetPurgeConfigs() const { return m_purgeConfigs; }
    float GetPurgeActivateDelay() const { return m_purgeCountdown; }
    float GetPurgeCurrentCountdown() const { return m_currentCountdown; }

    float m_purgeCountdown = 10.0f;
    float m_purgeDrainTime = 10.0f;
    std::vector<PurgeAtmosphereConfig> m_purgeConfigs;
    // Any component answering IShipAlignmentSlotBooking; without one the slot is always free.
    engine::Handle<engine::Component> m_slotBooking;
    // Any component answering IPlayerShipFlight; without one the ship counts as in flight.
    engine::Handle<engine::Component> m_shipMotionControl;
    engine::Handle<ShipSystemHealthReactor> m_reactorHealth;
    bool m_cancelPurge = false;
    float m_currentCountdown = 0.0f;
    // Index into m_purgeConfigs; -1 for none. Kept after a cancel so the panel still shows it.
    int m_currentPurgeConfig = -1;
    int m_alignment = 0;
    PurgeState m_currentState = PurgeState::Ready;

private:
    IShipAlignmentSlotBooking* GetBooking() const;
    IPlayerShipFlight* GetFlight() const;
    const PurgeAtmosphereConfig* Current() const;
    void SetGroupAlert(bool on);
    void Seal();
    void Reclose();
    void ReturnSlot();

    float m_drainRemaining = 0.0f;
};
