/*
 * Shows one of two object trees and hides the other: both signals go through Set, which gives them
 * opposite active states. Either handle may be empty, and the other tree is still switched.
 */
#include "game/awayteam/mechanisms/AwayTeamMechanismOnOffHierarchies.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(AwayTeamMechanismOnOffHierarchies);

void AwayTeamMechanismOnOffHierarchies::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_hierarchyOn", m_hierarchyOn);
    engine::Field(v, "m_hierarchyOff", m_hierarchyOff);
}

void AwayTeamMechanismOnOffHierarchies::Set(bool on) {
    if (engine::GameObject* o = m_hierarchyOn.Get()) o->SetActive(on);
    if (engine::GameObject* o = m_hierarchyOff.Get()) o->SetActive(!on);
}
