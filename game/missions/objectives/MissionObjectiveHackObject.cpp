/*
 * Answers from the hackable object each time it is asked: nothing about the hack is stored here,
 * so the objective follows the object's own flag, and a missing object counts as not done.
 */
#include "game/missions/objectives/MissionObjectiveHackObject.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/missions/areas/MissionObjectLocator.h"
#include "game/missions/objectives/ObjectiveQueries.h"
#include "game/ship/hacking/HackableObject.h"

VX_REGISTER_COMPONENT(MissionObjectiveHackObject);

void MissionObjectiveHackObject::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveObjectFlag::VisitFields(v);
    engine::Field(v, "m_hackable", m_hackable);
}

void MissionObjectiveHackObject::CheckContent(std::vector<std::string>& problems) const {
    ObjectiveQueries::RequireSet(!!m_hackable, "m_hackable", problems);
}

AreaData* MissionObjectiveHackObject::GetAssociatedArea() const {
    const HackableObject* hackable = m_hackable.Get();
    // The locator is looked up on the hackable's own game object; an empty handle or an object
    // without a locator gives no area.
    const auto* locator = hackable ? hackable->GetGameObject().GetComponent<MissionObjectLocator>() : nullptr;
    return locator ? locator->GetCurrentAreaData() : nullptr;
}

bool MissionObjectiveHackObject::IsObjectDone() const {
    const HackableObject* hackable = m_hackable.Get();
    return hackable && hackable->IsHacked();
}
