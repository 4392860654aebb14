/*
 * Registers the component and exposes its two sort settings to content under their member names.
 */
#include "game/frame/debug/MeshClusterGenerator.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(MeshClusterGenerator);

void MeshClusterGenerator::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_sortingWorldAxis", m_sortingWorldAxis);
    engine::Field(v, "m_reverseSortOrder", m_reverseSortOrder);
}
