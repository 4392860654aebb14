/*
 * Builds a carrier's drones on its docking points and keeps the list of those alive. Everything
 * rests on one rule: a drone's position in the list is the number of its docking point. Losses
 * close the list up, survivors are sent to the point of their new position, and regeneration then
 * fills the points left at the end. Lost drones are dropped whenever the list is read or refilled.
 */
#include "game/combat/npc/SwarmHostController.h"

#include <algorithm>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "game/combat/npc/SwarmMember.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/wings/FighterWing.h"
#include "game/combat/wings/FighterWingMember.h"
#include "game/flight/softcollider/SoftCollider.h"

VX_REGISTER_COMPONENT(SwarmHostController);

void SwarmHostController::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_swarmLocators", m_swarmLocators);
    engine::Field(v, "m_targetIdentifier", m_targetIdentifier);
    engine::Field(v, "m_softCollider", m_softCollider);
    engine::Field(v, "m_dronePrefab", m_dronePrefab);
}

void SwarmHostController::Start() {
    if (!m_thisWing) m_thisWing = std::make_shared<FighterWing>();
    RegenerateDrones();
}

SoftCollider* SwarmHostController::GetSoftCollider() const { return m_softCollider.Get(); }

TargetIdentifier* SwarmHostController::GetTargetIdentifier() const { return m_targetIdentifier.Get(); }

size_t SwarmHostController::GetDockingPointCount() const {
    // With 11 points and 10 formation places this gives 10; with 4 points, 4.
    return std::min(m_swarmLocators.size(), static_cast<size_t>(SwarmMember::c_formationPlaces));
}

void SwarmHostController::RegenerateDrones() {
    // The flag keeps this to one error per host, since regeneration may run many times.
    if (m_swarmLocators.size() > static_cast<size_t>(SwarmMember::c_formationPlaces) && !m_loggedTooManyPoints) {
        m_loggedTooManyPoints = true;
        engine::Log::Error("[SwarmHostController] " + std::to_string(m_swarmLocators.size()) +
                           " docking points: drones are built on the first " +
                           std::to_string(SwarmMember::c_formationPlaces) + " only");
    }
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    if (!content || !m_dronePrefab) return;
    if (!m_thisWing) m_thisWing = std::make_shared<FighterWing>();
    // Lost drones must go first, or they would count as filling a point.
    CleanUpList();
    // The list's size is also the next free point: with three survivors of four, the new drone
    // goes on point 3. This holds only once the survivors have docked where GetReJoinTransformFor
    // sends them.
    while (m_currentSwarmMembers.size() < GetDockingPointCount()) {
        engine::Transform* point = m_swarmLocators[m_currentSwarmMembers.size()].Get();
        engine::GameObject* drone = point ? content->Instantiate(*m_dronePrefab, &point->GetGameObject()) : nullptr;
        SwarmMember* member = drone ? drone->GetComponent<SwarmMember>() : nullptr;
        if (!member) {
            engine::Log::Error("[SwarmHostController] The drone template makes no swarm member");
            // Leaving is needed: the list has not grown, so the loop would try the same point for
            // ever. A null point ends here too.
            return;
        }
        drone->GetTransform().SetLocalPosition({});
        drone->GetTransform().SetLocalRotation(engine::Quaternion::Identity);
        member->SetHost(this);
        if (FighterWingMember* wing = member->GetWingMember()) wing->AddToWing(m_thisWing);
        m_currentSwarmMembers.emplace_back(drone);
    }
}

void SwarmHostController::CleanUpList() {
    // The order of the rest is kept: losing B from A, B, C, D moves C from 2 to 1.
    std::erase_if(m_currentSwarmMembers,
                  [](const engine::Handle<engine::GameObject>& d) { return !d.Get() || d->IsDestroyRequested(); });
}

// The reference is to the live list, so a caller that destroys drones while walking it should walk
// a copy.
const std::vector<engine::Handle<engine::GameObject>>& SwarmHostController::GetAllSwarmMembers() {
    CleanUpList();
    return m_currentSwarmMembers;
}

engine::Transform* SwarmHostController::GetReJoinTransformFor(const SwarmMember& member) {
    CleanUpList();
    size_t index = 0;
    for (size_t i = 0; i < m_currentSwarmMembers.size(); ++i)
        if (m_currentSwarmMembers[i].Get() == &member.GetGameObject()) index = i;
    // A drone not in the list gets the first point; null comes back when there is no such point.
    return index < m_swarmLocators.size() ? m_swarmLocators[index].Get() : nullptr;
}
