/*
 * Follows a chain at start, from the area manager to the current area, its waypoint, the jump
 * gate, the gate's repairable object and that object's first slot, and gives the slot its required
 * module. Each link passes null on, so a break at any point ends in the one warning. The area is
 * read just once, so it has to be current before Start runs.
 */
#include "game/missions/areas/HyperspaceWaypointRepairComponent.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/repair/ExternalRepairableObject.h"
#include "game/combat/repair/ExternalRepairableObjectModuleInteractive.h"
#include "game/combat/repair/ExternalRepairableObjectModuleSlot.h"
#include "game/flight/hyperspace/JumpGate.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/areas/HyperspaceWaypoint.h"

VX_REGISTER_COMPONENT(HyperspaceWaypointRepairComponent);

void HyperspaceWaypointRepairComponent::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_targetAreaForWaypoint", m_targetAreaForWaypoint);
    engine::Field(v, "m_module", m_module);
}

void HyperspaceWaypointRepairComponent::Start() {
    const AreaManager* areas = AreaManager::Instance();
    const AreaInformation* here = areas ? areas->GetCurrentAreaInformation() : nullptr;
    const HyperspaceWaypoint* record =
        here && m_targetAreaForWaypoint ? here->FindWaypoint(m_targetAreaForWaypoint) : nullptr;
    const JumpGate* gate = record ? record->GetGameObject().GetComponent<JumpGate>() : nullptr;
    // Null as well when the gate's repairable object is of another kind.
    auto* repairable = gate ? dynamic_cast<ExternalRepairableObject*>(gate->GetRepairableObject()) : nullptr;
    // The list is checked for being empty before its front is read; slots after the first stay as
    // they are.
    ExternalRepairableObjectModuleSlot* slot =
        repairable && !repairable->GetRepairSlots().empty() ? repairable->GetRepairSlots().front().Get() : nullptr;
    if (!slot) {
        // Nothing to break: the mission goes on with the gate as it is, and the log says why.
        DebugLogWrapper::LogWarning(
            "[HYPERSPACE] No repairable gate towards " +
                (m_targetAreaForWaypoint ? m_targetAreaForWaypoint->GetName() : std::string("-")) +
                " in the current area: its repair is not required",
            this);
        return;
    }
    slot->SetRepairRequired(m_module.Get());
}
