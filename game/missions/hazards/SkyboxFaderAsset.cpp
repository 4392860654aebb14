/*
 * Reads and writes the four sky-fade values directly in the shared record, so holders of GetData
 * see them without a copy.
 */
#include "game/missions/hazards/SkyboxFaderAsset.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_ASSET(SkyboxFaderAsset);

void SkyboxFaderAsset::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_colorTarget", m_data->m_colorTarget);
    engine::Field(v, "m_fogDistanceMultiplier", m_data->m_fogDistanceMultiplier);
    engine::Field(v, "m_fogColorLerp", m_data->m_fogColorLerp);
    engine::Field(v, "m_fogColorLerpTo", m_data->m_fogColorLerpTo);
}
