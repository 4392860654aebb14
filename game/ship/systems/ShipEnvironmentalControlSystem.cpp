/*
 * Moves the air in the ship's rooms once per frame. UpdateAir first lets each breach drain the
 * rooms it can reach through open doors, then refills the remaining rooms, or drains them while
 * the oxygen system is down, and last evens out the air between joined rooms. The order matters:
 * LeakWalk marks the rooms it reaches as breached, and the later steps leave those alone. The
 * marks are rebuilt on each update, while the groups of rooms used for balancing are kept from one
 * update to the next.
 */
#include "game/ship/systems/ShipEnvironmentalControlSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "game/ship/rooms/BreachPoint.h"
#include "game/ship/doors/ShipExternalDoor.h"
#include "game/ship/doors/ShipOpenableDoor.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/rooms/ShipRoomAtmosphere.h"
#include "game/ship/systems/ExactComponent.h"
#include "game/ship/systems/ShipInteriorServices.h"
#include "game/ship/rooms/ShipRoomLookup.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(ShipEnvironmentalControlSystem);

void ShipEnvironmentalControlSystem::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_shipSystems", m_shipSystems);
    engine::Field(v, "m_totalShipReplenishAtmosphereTime", m_totalShipReplenishAtmosphereTime);
    engine::Field(v, "m_systemHealth", m_systemHealth);
    engine::Field(v, "m_totalShipDrainOxygenSystemDestroyedTime", m_totalShipDrainOxygenSystemDestroyedTime);
}

// The assigned ShipSystems comes first and one found among the parents is the fallback. Null when
// there is neither, and callers have to check for it.
ShipRoomLookup* ShipEnvironmentalControlSystem::GetLookup() const {
    const ShipSystems* ship = m_shipSystems.Get();
    // Asked several times a frame: found by its exact type, not cast on every component above.
    if (!ship) ship = ExactComponentInParent<ShipSystems>(GetGameObject());
    return ship ? ship->GetShipRoomLookup() : nullptr;
}

// Adds up the lengths of the box diagonals, not their volumes: a box of 3 by 4 by 12 counts as 13.
// A room with several boxes adds each of them.
float ShipEnvironmentalControlSystem::SumOfRoomBoxSizes(const ShipRoomLookup& lookup) {
    float sum = 0.0f;
    for (const auto& handle : lookup.GetAllRooms()) {
        const ShipRoomArea* room = handle.Get();
        if (!room) continue;
        std::vector<engine::BoxCollider*> boxes;
        room->GetGameObject().GetComponents(boxes);
        for (const engine::BoxCollider* box : boxes) sum += box->GetSize().Magnitude();
    }
    return sum;
}

// Guarded because UpdateAir calls it too, so the rate is ready whichever call comes first. It also
// keeps the speech subscription from being made twice.
void ShipEnvironmentalControlSystem::Start() {
    if (m_started) return;
    m_started = true;
    const ShipRoomLookup* lookup = GetLookup();
    // A sum of 260 and a time of 130 seconds give a rate of 2 per second, which UpdateAir adds to
    // each room it refills. Without a lookup or a positive time the rate is 0 and nothing refills.
    m_replenishRate = lookup && m_totalShipReplenishAtmosphereTime > 0.0f
                          ? SumOfRoomBoxSizes(*lookup) / m_totalShipReplenishAtmosphereTime
                          : 0.0f;
    if (lookup)
        for (const auto& room : lookup->GetAllRooms())
            if (room && room->GetAtmosphere()) room->GetAtmosphere()->EnsureVolume();
    // The computer announces the loss; the line needs nothing of this component.
    if (ShipSystemHealth* oxygen = GetOxygenSystemHealth())
        oxygen->OnDestroy.Subscribe([] { ShipInteriorServices::Get().ShipComputerSpeech("OxygenSystem"); });
}

void ShipEnvironmentalControlSystem::Update() { UpdateAir(static_cast<float>(engine::Time::DeltaTime())); }

// The list shares ownership of the breach until ClearBreach removes it. A null breach is ignored,
// and since duplicates are not filtered, a breach added twice would leak twice per update.
void ShipEnvironmentalControlSystem::RegisterBreach(std::shared_ptr<BreachPoint> breach) {
    if (breach) m_breachPoints.push_back(std::move(breach));
}

// Matches by the address of the transform and removes the first hit; an unknown transform changes
// nothing.
void ShipEnvironmentalControlSystem::ClearBreach(const engine::Transform* breachTransform) {
    auto it = std::find_if(m_breachPoints.begin(), m_breachPoints.end(),
                           [&](const auto& b) { return b->GetTransform() == breachTransform; });
    if (it != m_breachPoints.end()) m_breachPoints.erase(it);
}

ShipSystemHealth* ShipEnvironmentalControlSystem::GetOxygenSystemHealth() const {
    if (ShipSystemHealth* health = m_systemHealth.Get()) return health;
    const ShipSystems* ship = m_shipSystems.Get();
    // Asked several times a frame: found by its exact type, not cast on every component above.
    if (!ship) ship = ExactComponentInParent<ShipSystems>(GetGameObject());
    return ship ? ship->GetOxygenSystem() : nullptr;
}

// Down when the health says destroyed, or when the optional callback says disabled. Without a
// health component and without a callback the system counts as working.
bool ShipEnvironmentalControlSystem::IsOxygenSystemDown() const {
    const ShipSystemHealth* health = GetOxygenSystemHealth();
    if (health && health->IsDestroyed()) return true;
    return m_oxygenSystemDisabled && m_oxygenSystemDisabled();
}

// Drains the room and, through open doors, the rooms behind it, depth first. The return value is
// the air this room passes on to the room it was reached from, so air flows step by step towards
// the breach.
float ShipEnvironmentalControlSystem::LeakWalk(ShipRoomArea& room, const std::shared_ptr<BreachPoint>& breach,
                                               float dt) {
    // Doors can link rooms in a ring. Marking the room before going deeper ends the walk there and
    // keeps a room from draining twice for one breach.
    if (m_visitedRooms.count(&room)) return 0.0f;
    m_visitedRooms.insert(&room);
    ShipRoomAtmosphere* air = room.GetAtmosphere();
    if (!air) return 0.0f;
    // Marks the room for this update, so UpdateAir does not refill it and Balance takes it out of
    // its island.
    air->RegisterBreach(breach);

    for (const auto& handle : room.GetExternalDoors())
        if (ShipExternalDoor* door = handle.Get(); door && door->IsOpen())
            door->SetBreachEffectEnabled(air->GetCurrentRoomVolume() > 0.0f);

    float inflow = 0.0f;
    for (const auto& connection : room.GetConnectedRooms()) {
        ShipRoomArea* next = connection.GetConnectedToRoom();
        // A link without doors is not a way through for the leak; Balance skips such links as
        // well.
        if (!next || m_visitedRooms.count(next) || connection.GetAllDoors().empty()) continue;
        const ShipRoomAtmosphere* nextAir = next->GetAtmosphere();
        bool anyOpen = false;
        for (const auto& d : connection.GetAllDoors())
            if (ShipOpenableDoor* door = d.Get(); door && door->IsOpen()) {
                anyOpen = true;
                // The effect needs air on the far side, so it stops once the next room is empty.
                door->SetBreachEffectEnabled(nextAir && nextAir->GetCurrentRoomVolume() > 0.0f);
            }
        if (anyOpen) inflow += LeakWalk(*next, breach, dt);
    }

    // Take a room holding 100 of 100, an inflow of 2 and a breach rate of 20 at dt 0.1. The total
    // is 102, the overflow 2 and the kept part 100; the room ends at 98 and returns 4.
    const float total = air->GetCurrentRoomVolume() + inflow;
    const float overflow = std::max(total - air->GetMaximumRoomVolume(), 0.0f);
    const float kept = total - overflow;
    // Stops at 0, so a nearly empty room returns no more than the air it had.
    air->SetCurrentRoomVolume(std::max(kept - breach->GetBreachRate() * dt, 0.0f));
    return total - air->GetCurrentRoomVolume();
}

void ShipEnvironmentalControlSystem::UpdateAir(float dt) {
    // Makes sure the rate and the room volumes exist when this is called before the component's
    // own Start.
    Start();
    ShipRoomLookup* lookup = GetLookup();
    if (!lookup) return;
    const auto& rooms = lookup->GetAllRooms();
    // Clears last update's marks before the walks set new ones, so a room whose breach was sealed
    // or whose door was shut recovers.
    for (const auto& room : rooms)
        if (room && room->GetAtmosphere()) room->GetAtmosphere()->ClearBreaches();

    for (const auto& breach : m_breachPoints) {
        // The visited set belongs to one breach. Two breaches that reach the same room each drain
        // it.
        m_visitedRooms.clear();
        if (ShipRoomArea* source = breach->GetRoom()) LeakWalk(*source, breach, dt);
    }

    const bool down = IsOxygenSystemDown();
    for (const auto& handle : rooms) {
        ShipRoomArea* room = handle.Get();
        ShipRoomAtmosphere* air = room ? room->GetAtmosphere() : nullptr;
        // Breached rooms had their volume set by LeakWalk, and their door effects must stay as the
        // walk left them.
        if (!air || air->IsBreached()) continue;
        // The drain scales with the room's size: with a time of 100 seconds, a room of 50 loses
        // 0.5 per second, and any full room is empty after those 100 seconds. If the system is
        // down and the time is not positive, the volume stays as it is.
        if (down && m_totalShipDrainOxygenSystemDestroyedTime > 0.0f)
            air->SetCurrentRoomVolume(
                std::max(air->GetCurrentRoomVolume() -
                             air->GetMaximumRoomVolume() / m_totalShipDrainOxygenSystemDestroyedTime * dt,
                         0.0f));
        else if (!down)
            air->SetCurrentRoomVolume(
                std::min(air->GetCurrentRoomVolume() + m_replenishRate * dt, air->GetMaximumRoomVolume()));
        // The walk never switches off effects in rooms it does not reach, so they are cleared
        // here.
        for (const auto& d : room->GetExternalDoors())
            if (ShipExternalDoor* door = d.Get()) door->SetBreachEffectEnabled(false);
        for (const auto& connection : room->GetConnectedRooms())
            for (const auto& d : connection.GetAllDoors())
                if (ShipOpenableDoor* door = d.Get()) door->SetBreachEffectEnabled(false);
    }
    Balance(dt);
}

// Gives -1 when no island holds the atmosphere. That includes null, since Balance adds none.
int ShipEnvironmentalControlSystem::IslandOf(const ShipRoomAtmosphere* a) const {
    int found = -1;  // the last island holding it
    for (size_t i = 0; i < m_unbreachedAtmosphereIslands.size(); ++i) {
        const auto& island = m_unbreachedAtmosphereIslands[i];
        if (std::find(island.begin(), island.end(), a) != island.end()) found = static_cast<int>(i);
    }
    return found;
}

// First updates the islands, the groups of rooms that share air, then moves each member towards a
// common fill level. An island lasts from update to update, and a room leaves it when it is
// breached.
void ShipEnvironmentalControlSystem::Balance(float dt) {
    // Used without a null check: UpdateAir has already returned if there is no lookup.
    ShipRoomLookup* lookup = GetLookup();
    for (const auto& handle : lookup->GetAllRooms()) {
        ShipRoomArea* room = handle.Get();
        ShipRoomAtmosphere* a = room ? room->GetAtmosphere() : nullptr;
        if (!a) continue;
        const int island = IslandOf(a);
        if (a->IsBreached()) {
            if (island < 0) continue;
            auto& members = m_unbreachedAtmosphereIslands[island];
            // The search cannot miss, as IslandOf has just found the atmosphere in this island.
            members.erase(std::find(members.begin(), members.end(), a));
            // Erasing shifts the later islands down by one, which is why an index is looked up
            // anew for each room and never kept.
            if (members.empty()) m_unbreachedAtmosphereIslands.erase(m_unbreachedAtmosphereIslands.begin() + island);
            continue;
        }
        if (island >= 0) continue;
        bool joined = false;
        for (const auto& connection : room->GetConnectedRooms()) {
            if (connection.GetAllDoors().empty()) continue;
            bool anyOpen = false;
            for (const auto& d : connection.GetAllDoors())
                if (d && d->IsOpen()) anyOpen = true;
            const ShipRoomArea* next = connection.GetConnectedToRoom();
            if (!anyOpen || !next) continue;
            const int theirs = IslandOf(next->GetAtmosphere());
            if (theirs < 0) continue;
            m_unbreachedAtmosphereIslands[theirs].push_back(a);
            joined = true;
            // Joining the first island found keeps a room in one island at a time; in two, its air
            // would be counted twice.
            break;
        }
        // A room with no open way to an existing island starts its own, which later rooms in this
        // same loop can join.
        if (!joined) m_unbreachedAtmosphereIslands.push_back({a});
    }

    // Air moves between rooms no faster than it is replenished, so with a rate of 0 nothing is
    // balanced.
    const float step = m_replenishRate * dt;
    for (const auto& island : m_unbreachedAtmosphereIslands) {
        // The sums are taken before any member changes, so each target rests on the same figures.
        float remaining = 0.0f;
        float capacity = 0.0f;
        for (const ShipRoomAtmosphere* a : island) {
            remaining += a->GetCurrentRoomVolume();
            capacity += a->GetMaximumRoomVolume();
        }
        // Avoids dividing by zero for an island whose rooms have no volume.
        if (capacity <= 0.0f) continue;
        for (ShipRoomAtmosphere* a : island) {
            // Each room aims for the same fraction of its own size. Rooms with 90 of 100 and 0 of
            // 50 hold 90 of 150, which is 0.6, so the targets are 60 and 30.
            const float target = remaining / capacity * a->GetMaximumRoomVolume();
            const float now = a->GetCurrentRoomVolume();
            // Settles on the target once it is within one step; stepping regardless would
            // overshoot and swing around it.
            if (std::abs(target - now) <= step)
                a->SetCurrentRoomVolume(target);
            else
                a->SetCurrentRoomVolume(now + (target > now ? step : -step));
        }
    }
}
