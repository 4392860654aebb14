/*
 * Registers the component type and hands its two handles to a field visitor under their member
 * names, with no behaviour beyond that.
 */
#include "game/combat/tagmarkers/MothershipTagMarker.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/tagging/TaggableUIMarker.h"
#include "game/interface/widgets/ScalingProgressBar.h"

VX_REGISTER_COMPONENT(MothershipTagMarker);

void MothershipTagMarker::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_uiMarker", m_uiMarker);
    engine::Field(v, "m_healthBar", m_healthBar);
}
