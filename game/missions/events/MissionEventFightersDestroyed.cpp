/*
 * Mission events that trigger on something happening in the scene. Some poll: one watches its
 * child targets until none is left, another compares the enemy count on each tick. The others
 * subscribe in Start to an event of a mission object or of the engineer station, for as long as
 * they live, and trigger from the callback, at once, after a delay or after enough calls.
 */
#include "game/missions/events/MissionEventFightersDestroyed.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/WeakSubscription.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/control/services/MissionSceneParts.h"
#include "game/missions/events/MissionEventConditionHelpers.h"
#include "game/missions/events/MissionEventWorld.h"
#include "game/ship/stations/EngineerStation.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(MissionEventFightersDestroyed);
VX_REGISTER_COMPONENT(MissionEventMothershipDestroyed);
VX_REGISTER_COMPONENT(MissionEventOnReravidOutpostDestroyed);
VX_REGISTER_COMPONENT(MissionEventQuadrantScanned);
VX_REGISTER_COMPONENT(MissionEventSpecificTargetsDestroyed);
VX_REGISTER_COMPONENT(MissionEventSelfDestructActivated);
VX_REGISTER_COMPONENT(MissionEventOnEnemiesAppear);

// Takes the targets once; those added below this object later are not watched.
void MissionEventFightersDestroyed::Start() {
    std::vector<TargetIdentifier*> found;
    GetGameObject().GetComponentsInChildren(found, true);
    m_targetsToCheck.assign(found.begin(), found.end());
}

void MissionEventFightersDestroyed::Update() {
    if (m_hasTriggered) return;
    // A destroyed target's handle reads empty.
    if (std::any_of(m_targetsToCheck.begin(), m_targetsToCheck.end(), [](const auto& t) { return !!t; })) return;
    // Set before triggering, so that an update during the event's own work cannot trigger it
    // again.
    m_hasTriggered = true;
    TriggerEvent();
}

// The derived kind supplies the subject and its field name. A subject without an event leaves this
// one unsubscribed.
void MissionEventOnObjectEvent::Start() {
    if (engine::Event<>* event = MissionEventWorld::Get().GetMissionObjectEvent(Subject().Get()))
        engine::SubscribeWhileAlive(*event, this, [this] { OnSubjectEvent(); });
}

void MissionEventOnObjectEvent::CheckContent(std::vector<std::string>& problems) const {
    MissionEvent::CheckContent(problems);
    if (!Subject()) problems.push_back(std::string(SubjectField()) + ": names nothing");
}

void MissionEventMothershipDestroyed::VisitKindFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_motherShip", m_motherShip);
}

void MissionEventOnReravidOutpostDestroyed::VisitKindFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_outpost", m_outpost);
}

void MissionEventQuadrantScanned::VisitKindFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_scanningProbe", m_scanningProbe);
    engine::Field(v, "m_triggerDelay", m_triggerDelay);
}

namespace {
engine::Routine TriggerAfter(MissionEvent* event, float seconds) {
    co_await engine::WaitSeconds(seconds);
    event->TriggerEvent();
}
}  // namespace

// While inactive the scan is ignored, not saved for later. Otherwise the trigger follows
// m_triggerDelay seconds after it.
void MissionEventQuadrantScanned::OnSubjectEvent() {
    if (IsActiveAndEnabled()) StartRoutine(TriggerAfter(this, m_triggerDelay));
}

void MissionEventSpecificTargetsDestroyed::VisitKindFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_hierarchies", m_hierarchies);
}

void MissionEventSpecificTargetsDestroyed::Start() {
    for (const auto& hierarchy : m_hierarchies) {
        engine::Event<>* event = MissionEventWorld::Get().GetMissionObjectEvent(hierarchy.Get());
        if (!event) continue;
        engine::SubscribeWhileAlive(*event, this, [this] {
            // The equality lets the count trigger only on reaching the list's size: with three
            // hierarchies the third call triggers, and a fourth would just count on.
            if (++m_numDestroyed == static_cast<int>(m_hierarchies.size())) TriggerEvent();
        });
    }
}

void MissionEventSpecificTargetsDestroyed::CheckContent(std::vector<std::string>& problems) const {
    MissionEvent::CheckContent(problems);
    if (m_hierarchies.empty()) problems.push_back("m_hierarchies: is empty");
    for (size_t i = 0; i < m_hierarchies.size(); ++i)
        if (!m_hierarchies[i]) problems.push_back("m_hierarchies[" + std::to_string(i) + "]: names nothing");
}

// Looks up the station once. If the ship, its stations or the engineer station is missing at that
// time, nothing is subscribed.
void MissionEventSelfDestructActivated::Start() {
    ShipSystems* ship = MissionSceneParts::Ship();
    ShipStations* stations = ship ? ship->GetShipStations() : nullptr;
    auto* engineer = stations ? dynamic_cast<EngineerStation*>(stations->GetEngineerStation()) : nullptr;
    if (engineer) engine::SubscribeWhileAlive(engineer->OnSelfDestructActivated, this, [this] { TriggerEvent(); });
}

void MissionEventOnEnemiesAppear::VisitKindFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_shouldRepeat", m_shouldRepeat);
}

// Ticks arrive only while registered, so enabling and disabling must stay paired.
void MissionEventOnEnemiesAppear::OnEnable() { UpdateList::RegisterUpdate(this); }
void MissionEventOnEnemiesAppear::OnDisable() { UpdateList::DeregisterUpdate(this); }

// Triggers on the change from no enemies to some. Counts of 0, 3, 5 trigger once, at 3. With
// m_shouldRepeat a return to 0 arms it again, so a later 1 triggers anew; without it the flag
// stays set.
void MissionEventOnEnemiesAppear::Tick() {
    const size_t enemies = MissionEventConditionHelpers::EnemyCount();
    if (m_hasTriggered) {
        if (m_shouldRepeat && enemies == 0) m_hasTriggered = false;
        return;
    }
    if (enemies > 0) {
        m_hasTriggered = true;
        TriggerEvent();
    }
}
