// The alert strip: the column of coloured bars telling the player about running dangers and
// processes. Any code keeps its own alert record, fills in its progress or timer as it changes
// and registers or removes it; each frame the strip refreshes its eight built-in alerts (the
// reactor's meltdown, the oxygen system, the hyperdrive) from the ship, sorts the list and shows
// the first alerts in its slots, aboard the ship or on away-team levels.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Handle.h"
#include "game/control/alerts/EventAlertDisplay.h"
#include "game/frame/core/Singleton.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/ship/systems/CachedInterface.h"

namespace engine {
class Animator;
}
class IPlayerShipFlight;
class IPlayerShipHyperdrive;
class ShipSystems;

class EventAlertController : public OstervaineCommon::Singleton<EventAlertController> {
public:
    // One bar of the strip, owned by whoever raises it; the strip holds it only while registered
    // and lets go of it when it is destroyed.
    class ActiveEventAlert {
    public:
        ActiveEventAlert(ProcessedStringPtr text, EventAlertDisplay::BackgroundType background, bool useTimer,
                         bool useProgress, int priority, ProcessedStringPtr barText);
        ActiveEventAlert(const ActiveEventAlert&) = delete;
        ActiveEventAlert& operator=(const ActiveEventAlert&) = delete;
        ~ActiveEventAlert();

        bool IsRegistered() const { return m_isRegistered; }

        EventAlertDisplay::BackgroundType m_backgroundType;
        bool m_useTimer;
        float m_timer = 0.0f;
        ProcessedStringPtr m_text;
        ProcessedStringPtr m_barText;
        bool m_useProgress;
        float m_progress = 0.0f;
        int m_priority;

    private:
        friend class EventAlertController;
        bool m_isRegistered = false;
        engine::Handle<EventAlertController> m_registeredWith;
    };

    // Priority first (higher first), then the smaller timer when both have one, then the smaller
    // progress when both have one; anything else is a tie. Negative puts a first.
    static int CompareAlerts(const ActiveEventAlert& a, const ActiveEventAlert& b);

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void RegisterActiveAlert(ActiveEventAlert* alert);
    void RemoveActiveAlert(ActiveEventAlert* alert);
    // Registered alerts in the order last shown.
    const std::vector<ActiveEventAlert*>& GetActiveAlerts() const { return m_currentActiveAlerts; }
    // Sorts and shows the list in the slots of the current mode; the frame's last step.
    void SortAndShow();

    std::vector<engine::Handle<EventAlertDisplay>> m_display;
    engine::Handle<engine::Animator> m_stationBarAnimator;
    std::vector<engine::Handle<EventAlertDisplay>> m_displayAwayTeam;

private:
    void CreateBuiltInAlerts();
    // Each reads the player ship the frame's Update found once (null without one).
    void UpdateHyperdrive(const ShipSystems* ship);
    void UpdateReactor(const ShipSystems* ship);
    void UpdateOxygen(const ShipSystems* ship);
    void UpdateStationBar();
    void SetRegistered(ActiveEventAlert* alert, bool registered);

    static constexpr size_t c_alertRoom = 24;
    std::vector<ActiveEventAlert*> m_currentActiveAlerts;
    // The ship's motion controller read as its flight and drive: asked every frame, cast once.
    CachedInterface<const IPlayerShipFlight> m_flight;
    CachedInterface<const IPlayerShipHyperdrive> m_drive;

public:
    // The built-in alerts.
    std::unique_ptr<ActiveEventAlert> m_reactorCriticalAlert;
    std::unique_ptr<ActiveEventAlert> m_reactorSubCriticalAlert;
    std::unique_ptr<ActiveEventAlert> m_oxygenAlert;
    std::unique_ptr<ActiveEventAlert> m_oxygenDamagedAlert;
    std::unique_ptr<ActiveEventAlert> m_hyperJumpWaitingInQueue;
    std::unique_ptr<ActiveEventAlert> m_hyperJumpReadyToCharge;
    std::unique_ptr<ActiveEventAlert> m_hyperJumpCharging;
    std::unique_ptr<ActiveEventAlert> m_hyperJumpCharged;
};
