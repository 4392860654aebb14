/*
 * Watches a rack every frame and turns a change between full and not full into signals for its own
 * mechanism and the connected ones. The last state sent is kept in m_isOn, so a steady rack sends
 * nothing.
 */
#include "game/awayteam/objects/AwayTeamGizmoHolder.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/awayteam/AwayTeamLightingObject.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/interaction/EquipmentRack.h"

VX_REGISTER_COMPONENT(AwayTeamGizmoHolder);

void AwayTeamGizmoHolder::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_builtInMechanisms", m_builtInMechanisms);
    engine::Field(v, "m_connectedMechanisms", m_connectedMechanisms);
    engine::Field(v, "m_rack", m_rack);
    engine::Field(v, "m_initialItemOptional", m_initialItemOptional);
    engine::Field(v, "m_lightingObject", m_lightingObject);
}

void AwayTeamGizmoHolder::Start() {
    EquipmentRack* rack = m_rack.Get();
    CarryableItem* item = m_initialItemOptional.Get();
    // Stored without a signal; Update notices if this fills the rack.
    if (rack && item && rack->CanStoreItemType(*item)) rack->StoreItemOnRack(item, nullptr);
}

void AwayTeamGizmoHolder::Update() {
    const EquipmentRack* rack = m_rack.Get();
    if (!rack) return;
    const bool full = rack->GetFreeSlots() == 0;
    // As m_isOn begins false, a rack that starts with a free slot sends no off signal.
    if (full == m_isOn) return;
    // Updated before the signals, so a mechanism that asks IsOn gets the new state.
    m_isOn = full;
    AwayTeamMechanism* own = m_builtInMechanisms.Get();
    if (full) {
        if (own) own->DoSwitchOn();
        AwayTeamMechanism::SwitchOnAll(m_connectedMechanisms);
    } else {
        if (own) own->DoSwitchOff();
        AwayTeamMechanism::SwitchOffAll(m_connectedMechanisms);
    }
}
