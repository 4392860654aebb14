#include "game/ship/ShipOpenableDoor.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(ShipOpenableDoor);

void ShipOpenableDoor::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_lockedClosed", m_lockedClosed); }

void ShipOpenableDoor::OnEnable() { UpdateList::RegisterUpdate(this); }

// Characters inside stop counting once the door is off; their triggers will not tell it they left.
void ShipOpenableDoor::OnDisable() {
    UpdateList::DeregisterUpdate(this);
    m_openRequests = 0;
}

void ShipOpenableDoor::Tick() {
    m_open = m_openRequests > 0 && !m_lockedClosed;
}
