/*
 * Registers the asset type for a batch of legendary looks, reads its batch number and looks, and
 * passes them to the crew services one by one. Each look carries the same batch number, by which
 * the legendary factory later asks for it.
 */
#include "game/frame/crewdata/CrewMemberDataLegendaryAppearance.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/crewdata/CrewMemberDataAsset.h"
#include "game/frame/crewdata/CrewMemberServices.h"
#include "game/frame/core/DebugLogWrapper.h"

VX_REGISTER_ASSET(CrewMemberDataLegendaryAppearance);

void CrewMemberDataLegendaryAppearance::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_batch", m_batch);
    engine::Field(v, "m_appearances", m_appearances);
}

// Without services nothing is added and one error is logged. An empty entry is logged and skipped,
// and the looks after it are still added.
void CrewMemberDataLegendaryAppearance::AddToCatalogue() {
    CrewMemberServices* services = CrewMemberServices::Find();
    if (!services) {
        DebugLogWrapper::LogError("No appearance catalogue to add the legendary looks " + GetIdentifierName() + " to");
        return;
    }
    for (CrewMemberDataAsset* look : m_appearances) {
        // An empty slot would later be picked as a legendary look with nothing to build from.
        if (look)
            services->AddLegendaryAppearance(look, m_batch);
        else
            DebugLogWrapper::LogError("Legendary looks " + GetIdentifierName() + " hold an empty entry");
    }
}
