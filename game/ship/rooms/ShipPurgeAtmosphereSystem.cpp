/*
 * Drives doors, room alerts and a docking slot through the states Ready, CountingDown and Purging.
 * PurgeRooms starts the cycle; Update then runs the timers, calling Seal when the countdown ends
 * and Reclose when the drain ends. Alerts, open requests and locks are counted or held from one
 * step to a later one, so each way out has to undo exactly what was taken.
 */
#include "game/ship/rooms/ShipPurgeAtmosphereSystem.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/ship/stations/IPlayerShipFlight.h"
#include "game/ship/stations/IShipAlignmentSlotBooking.h"
#include "game/ship/doors/ShipExternalDoor.h"
#include "game/ship/systems/ShipInteriorServices.h"
#include "game/ship/doors/ShipOpenableDoor.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/reactor/ShipSystemHealthReactor.h"

VX_REGISTER_COMPONENT(ShipPurgeAtmosphereSystem);

bool ShipPurgeAtmosphereSystem::PurgeAtmosphereConfig::Contains(const ShipRoomArea* room) const {
    // An empty handle also yields null, so without the null test a connection with no neighbour
    // could match an empty entry in the group. With it, such a connection counts as leading
    // outside.
    return room && std::any_of(m_rooms.begin(), m_rooms.end(), [&](const auto& r) { return r.Get() == room; });
}

void ShipPurgeAtmosphereSystem::PurgeAtmosphereConfig::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_purgeConfigName", m_purgeConfigName);
    engine::Field(v, "m_rooms", m_rooms);
}

void ShipPurgeAtmosphereSystem::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_purgeCountdown", m_purgeCountdown);
    engine::Field(v, "m_purgeDrainTime", m_purgeDrainTime);
    engine::Field(v, "m_purgeConfigs", m_purgeConfigs);
    engine::Field(v, "m_slotBooking", m_slotBooking);
    engine::Field(v, "m_shipMotionControl", m_shipMotionControl);
    engine::Field(v, "m_reactorHealth", m_reactorHealth);
}

IShipAlignmentSlotBooking* ShipPurgeAtmosphereSystem::GetBooking() const {
    return dynamic_cast<IShipAlignmentSlotBooking*>(m_slotBooking.Get());
}

IPlayerShipFlight* ShipPurgeAtmosphereSystem::GetFlight() const {
    return dynamic_cast<IPlayerShipFlight*>(m_shipMotionControl.Get());
}

// The pointer goes into m_purgeConfigs, so it holds only until that vector changes. The range
// check covers -1 as well as an index left over from a longer list.
const ShipPurgeAtmosphereSystem::PurgeAtmosphereConfig* ShipPurgeAtmosphereSystem::Current() const {
    if (m_currentPurgeConfig < 0 || m_currentPurgeConfig >= static_cast<int>(m_purgeConfigs.size())) return nullptr;
    return &m_purgeConfigs[static_cast<size_t>(m_currentPurgeConfig)];
}

// A second purge while one runs would double the group's requests and lose the first booked slot,
// so Ready is always required; a critical reactor only waives the flight and slot tests.
bool ShipPurgeAtmosphereSystem::CanPurge() const {
    if (m_currentState != PurgeState::Ready) return false;
    // A critical reactor settles the answer here: with 20 s left a landed ship may purge, with
    // exactly 15 s it may not.
    if (const ShipSystemHealthReactor* reactor = m_reactorHealth.Get();
        reactor && reactor->GetCurrentState() == ShipSystemHealthReactor::CurrentState::Critical)
        return reactor->GetCurrentCountdownExact() > 15.0f;
    if (const IPlayerShipFlight* flight = GetFlight()) {
        const CurrentShipState s = flight->GetCurrentShipState();
        if (s != CurrentShipState::NormalFlight && s != CurrentShipState::EvasiveMan && s != CurrentShipState::Stealth)
            return false;
    }
    const IShipAlignmentSlotBooking* booking = GetBooking();
    return !booking || booking->IsSlotAvailable(ShipAlignmentSlotType::CargoBayDock);
}

// A bad index or a refusal by CanPurge leaves everything untouched, booking and speech included,
// because both are tested before anything changes.
void ShipPurgeAtmosphereSystem::PurgeRooms(int configIndex) {
    if (configIndex < 0 || configIndex >= static_cast<int>(m_purgeConfigs.size()) || !CanPurge()) return;
    if (IShipAlignmentSlotBooking* booking = GetBooking())
        m_alignment = booking->BookSlot(ShipAlignmentSlotType::CargoBayDock);
    const PurgeAtmosphereConfig& group = m_purgeConfigs[static_cast<size_t>(configIndex)];
    ShipInteriorServices& services = ShipInteriorServices::Get();
    const bool crewInside = std::any_of(group.m_rooms.begin(), group.m_rooms.end(),
                                        [&](const auto& room) { return services.IsSpawnedCrewInRoom(room.Get()); });
    services.RaiseSpeechTrigger(
        crewInside ? ShipSpeechTrigger::PurgeAtmosphereCrewInArea : ShipSpeechTrigger::PurgeAtmosphere, "");

    m_currentState = PurgeState::CountingDown;
    // Clears a cancel asked for while idle or during an earlier drain; otherwise it would end this
    // countdown on its first update.
    m_cancelPurge = false;
    // SetGroupAlert finds the rooms through this index, so it has to be set first.
    m_currentPurgeConfig = configIndex;
    SetGroupAlert(true);
    m_currentCountdown = m_purgeCountdown;
}

bool ShipPurgeAtmosphereSystem::IsPurgingRoom(const ShipRoomArea* room, bool orCountingDown) const {
    const PurgeAtmosphereConfig* group = Current();
    if (!group || !group->Contains(room)) return false;
    // The index outlives a cancelled purge, so the state has to be tested too.
    return m_currentState == PurgeState::Purging || (orCountingDown && m_currentState == PurgeState::CountingDown);
}

void ShipPurgeAtmosphereSystem::SetGroupAlert(bool on) {
    if (const PurgeAtmosphereConfig* group = Current())
        for (const auto& handle : group->m_rooms)
            if (ShipRoomArea* room = handle.Get()) on ? room->SetAlert() : room->RemoveAlert();
}

void ShipPurgeAtmosphereSystem::ReturnSlot() {
    // Zero stands for no booking. Resetting to it afterwards keeps a slot from being returned
    // twice.
    if (IShipAlignmentSlotBooking* booking = GetBooking(); booking && m_alignment != 0)
        booking->ReturnSlot(m_alignment);
    m_alignment = 0;
}

void ShipPurgeAtmosphereSystem::Update() {
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    if (m_currentState == PurgeState::CountingDown) {
        // The jump test comes before the cancel test, so a cancel asked for during a jump waits
        // until the jump is over.
        if (const IPlayerShipFlight* flight = GetFlight();
            flight && flight->GetHyperspaceState() == HyperspaceState::Jumping)
            return;
        if (m_cancelPurge) {
            m_currentState = PurgeState::Ready;
            SetGroupAlert(false);
            ReturnSlot();
            return;
        }
        m_currentCountdown -= dt;
        // Strictly below zero: a countdown landing exactly on 0 runs one more update. The drain
        // starts counting on the update after Seal, as the two branches exclude each other.
        if (m_currentCountdown < 0.0f) Seal();
    } else if (m_currentState == PurgeState::Purging) {
        m_drainRemaining -= dt;
        if (m_drainRemaining < 0.0f) Reclose();
    }
}

// The group's inner doors stand open, doors to the rest of the ship are locked shut and the hull
// doors open to space.
void ShipPurgeAtmosphereSystem::Seal() {
    m_currentState = PurgeState::Purging;
    // PurgeRooms checked the index before the countdown began, so the result is dereferenced
    // without a test.
    const PurgeAtmosphereConfig& group = *Current();
    for (const auto& roomHandle : group.m_rooms) {
        ShipRoomArea* room = roomHandle.Get();
        if (!room) continue;
        // A door between two rooms of the group is reached from both and gets two requests; a door
        // leading out is reached from the group's side only.
        for (const auto& connection : room->GetConnectedRooms()) {
            const bool inside = group.Contains(connection.GetConnectedToRoom());
            for (const auto& doorHandle : connection.GetAllDoors())
                if (ShipOpenableDoor* door = doorHandle.Get()) inside ? door->RequestOpen() : door->SetLocked(true);
        }
        for (const auto& external : room->GetExternalDoors())
            if (ShipExternalDoor* door = external.Get()) door->RequestOpen();
        room->RemoveAlert();
    }
    m_drainRemaining = m_purgeDrainTime;
}

// Walks the same rooms and connections as Seal so that each request and lock is matched by one
// release. Changing the group or its connections during the drain could leave doors with requests
// or locks that nobody ends.
void ShipPurgeAtmosphereSystem::Reclose() {
    const PurgeAtmosphereConfig& group = *Current();
    for (const auto& roomHandle : group.m_rooms) {
        ShipRoomArea* room = roomHandle.Get();
        if (!room) continue;
        for (const auto& connection : room->GetConnectedRooms()) {
            const bool inside = group.Contains(connection.GetConnectedToRoom());
            for (const auto& doorHandle : connection.GetAllDoors())
                if (ShipOpenableDoor* door = doorHandle.Get())
                    inside ? door->RequestOpenFinished() : door->SetLocked(false);
        }
        for (const auto& external : room->GetExternalDoors())
            if (ShipExternalDoor* door = external.Get()) door->EndOpenRequest();
    }
    m_currentPurgeConfig = -1;
    m_currentState = PurgeState::Ready;
    ReturnSlot();
}
