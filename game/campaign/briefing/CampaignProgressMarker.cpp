/*
 * Switches the mark's three objects so that at most one look shows, skipping an object that isn't
 * assigned.
 */
#include "game/campaign/briefing/CampaignProgressMarker.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(CampaignProgressMarker);

void CampaignProgressMarker::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_lockedOptional", m_lockedOptional);
    engine::Field(v, "m_available", m_available);
    engine::Field(v, "m_complete", m_complete);
}

void CampaignProgressMarker::SetUp(bool available, bool complete) {
    // The three conditions exclude each other: available and complete together give only the
    // complete look, and neither gives only the locked one.
    const bool showAvailable = !complete && available;
    const bool showLocked = !complete && !available;
    if (engine::GameObject* o = m_complete.Get()) o->SetActive(complete);
    if (engine::GameObject* o = m_available.Get()) o->SetActive(showAvailable);
    if (engine::GameObject* o = m_lockedOptional.Get()) o->SetActive(showLocked);
}
