/*
 * Hands the shadow values to a field visitor, each under the name of its member, so the strings
 * and the members must stay in step.
 */
#include "game/frontend/camera/ShadowSettings.h"

#include <array>

#include "engine/content/FieldVisitor.h"

void ShadowSettings::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_enableShadows", m_enableShadows);
    engine::Field(v, "m_numCascades", m_numCascades);
    engine::Field(v, "m_distances", m_distances);
    engine::Field(v, "m_shadow2Split", m_shadow2Split);
    engine::Field(v, "m_shadow4Split", m_shadow4Split);
    engine::Field(v, "m_shadowResolution", m_shadowResolution);
}
