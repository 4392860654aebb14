/*
 * Answers a request to go to this object by queueing a new orbit around it on the ship's
 * navigation system, using the field values as they stand at that moment.
 */
#include "game/flight/navigation/NavigationObjectOrbit.h"

#include <memory>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/flight/navigation/NavigationInstructionOrbit.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(NavigationObjectOrbit);

void NavigationObjectOrbit::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_minOrbit", m_minOrbit);
    engine::Field(v, "m_maxOrbit", m_maxOrbit);
    engine::Field(v, "m_strictY", m_strictY);
}

void NavigationObjectOrbit::StartNavigateUsing(ShipSystems& sns) {
    // A navigation system of another type, or none, leaves the request without effect.
    if (auto* navigation = dynamic_cast<ShipNavigationSystem*>(sns.GetNavigationSystem()))
        navigation->AddInstruction(
            std::make_shared<NavigationInstructionOrbit>(&sns, this, m_minOrbit, m_maxOrbit, m_strictY), true);
}
