// The ship's EMP device: after an alarm countdown that can still be called off, it knocks out the
// player ship's own reactor, the target ships of both teams, the mines and the on-board
// combatants for a while. It fires again only once idle.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ship/reactor/ReactorEMPDevice.h"

namespace engine {
class GameObject;
}
class EMPAffectedMine;
class ShipSystems;

class EMPController : public engine::Component, public ReactorEMPDevice {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    // Nothing while it runs.
    void ActivateEMP() override;
    // Only during the countdown.
    void CancelEMP() override;
    bool CanCancel() const { return m_canCancel; }
    bool CanCancelEMP() const override { return m_canCancel; }
    bool IsRunning() const { return m_running; }
    // A mine in space (a component that is an `EMPAffectedMine`) while it is enabled; the pulse
    // throws every listed mine off.
    void RegisterMine(engine::Component* mine);
    void RemoveMine(engine::Component* mine);
    int GetActiveMineCount() const { return static_cast<int>(m_activeMines.size()); }

    engine::Handle<ShipSystems> m_ship;
    float m_activationCountdown = 3.0f;
    float m_timeAffected = 15.0f;
    // The EMP's visual, shown while it acts.
    engine::Handle<engine::GameObject> m_customActivateObject;
    // The object its sounds are posted on; the device itself when none.
    engine::Handle<engine::GameObject> m_audioVoice;
    bool m_running = false;
    bool m_hasCancelled = false;
    bool m_canCancel = false;

private:
    // Handles: a mine destroyed with its scene reads empty here.
    std::vector<engine::Handle<engine::Component>> m_activeMines;

    void SetRoomAlerts(bool on);
    void Fire();

    float m_countdown = 0.0f;
    float m_actingRemaining = 0.0f;
    bool m_acting = false;
};
