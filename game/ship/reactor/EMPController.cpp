/*
 * Runs the EMP as a timed sequence in Update: idle, countdown, then acting. m_running covers both
 * the countdown and the acting time, and m_acting tells the two apart. ActivateEMP starts the
 * countdown, CancelEMP only raises a flag that the next Update acts on, and Fire delivers the
 * pulse and starts the acting time. Mines sign in and out through their own list, which Fire
 * walks.
 */
#include "game/ship/reactor/EMPController.h"

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/ship/stations/IPlayerShipFlight.h"
#include "game/ship/systems/ShipInteriorServices.h"
#include "game/ship/reactor/EMPAffectedMine.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/rooms/ShipRoomLookup.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(EMPController);

void EMPController::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_ship", m_ship);
    engine::Field(v, "m_activationCountdown", m_activationCountdown);
    engine::Field(v, "m_timeAffected", m_timeAffected);
    engine::Field(v, "m_customActivateObject", m_customActivateObject);
    engine::Field(v, "m_audioVoice", m_audioVoice);
}

// Does nothing without a ship or its room lookup, and skips rooms whose handle has gone empty.
void EMPController::SetRoomAlerts(bool on) {
    const ShipSystems* ship = m_ship.Get();
    const ShipRoomLookup* rooms = ship ? ship->GetShipRoomLookup() : nullptr;
    if (!rooms) return;
    for (const auto& handle : rooms->GetAllRooms())
        if (ShipRoomArea* room = handle.Get()) on ? room->SetAlert() : room->RemoveAlert();
}

void EMPController::ActivateEMP() {
    if (m_running) return;
    // Clears the flag left by an earlier cancel, which would otherwise end this countdown on its
    // first frame.
    m_hasCancelled = false;
    m_canCancel = true;
    m_running = true;
    SetRoomAlerts(true);
    m_countdown = m_activationCountdown;
}

void EMPController::RegisterMine(engine::Component* mine) {
    if (mine) m_activeMines.emplace_back(mine);
}

// Drops every entry for this mine, so one registered twice is gone after one call, and sweeps out
// handles that have gone empty as well.
void EMPController::RemoveMine(engine::Component* mine) {
    std::erase_if(m_activeMines, [mine](const engine::Handle<engine::Component>& h) { return !h || h.Get() == mine; });
}

void EMPController::CancelEMP() {
    // m_running is tested too because a cancelled countdown leaves m_canCancel true.
    if (m_running && m_canCancel) m_hasCancelled = true;
}

void EMPController::Update() {
    if (!m_running) return;
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    if (m_acting) {
        m_actingRemaining -= dt;
        if (m_actingRemaining > 0.0f) return;
        if (engine::GameObject* visual = m_customActivateObject.Get()) visual->SetActive(false);
        m_acting = false;
        m_running = false;
        return;
    }
    // A cancel skips the rest of the countdown, so the alerts go off on the next frame. Otherwise
    // 3 s in frames of 0.25 s reaches zero, and fires, on the twelfth.
    if (!m_hasCancelled) {
        m_countdown -= dt;
        if (m_countdown > 0.0f) return;
    }
    SetRoomAlerts(false);
    if (m_hasCancelled) {
        m_running = false;
        return;
    }
    Fire();
}

// The reactor, the services and the visual are told once, here; the acting time in Update only
// decides when the visual goes and the device is idle again.
void EMPController::Fire() {
    m_canCancel = false;
    if (engine::GameObject* visual = m_customActivateObject.Get()) visual->SetActive(true);
    const ShipSystems* ship = m_ship.Get();
    if (ShipReactor* reactor = ship ? ship->GetShipReactor() : nullptr)
        reactor->SetShouldKnockOutFromEMP(m_timeAffected);
    engine::Vector3 velocity;
    // Without a ship, or with a motion controller that is no IPlayerShipFlight, the cast gives
    // null and velocity keeps its default value.
    if (const auto* flight = dynamic_cast<const IPlayerShipFlight*>(ship ? ship->GetMotionController() : nullptr))
        velocity = flight->GetVelocity();
    ShipInteriorServices::Get().DisableFromEMP(m_timeAffected, GetTransform().GetPosition(), velocity);
    // Copied: a mine thrown off may leave the list as it goes.
    const std::vector<engine::Handle<engine::Component>> mines = m_activeMines;
    // Empty handles and components that are no EMPAffectedMine fail the cast and are skipped.
    for (const auto& handle : mines)
        if (auto* mine = dynamic_cast<EMPAffectedMine*>(handle.Get()))
            mine->DisableFromEMP(GetTransform().GetPosition(), velocity);
    const engine::GameObject* voice = m_audioVoice.Get();
    engine::Audio::PostEvent("ACTIVATE_EMP", voice ? voice : &GetGameObject());
    m_acting = true;
    m_actingRemaining = m_timeAffected;
}
