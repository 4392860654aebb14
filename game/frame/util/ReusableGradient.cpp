/*
 * Registers two gradient assets with the engine and has each read its ramp from content under the
 * same field name.
 */
#include "game/frame/util/ReusableGradient.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_ASSET(ReusableGradientHDR);
VX_REGISTER_ASSET(ReusableGradientStandard);

void ReusableGradientHDR::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_gradient", m_gradient); }

void ReusableGradientStandard::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_gradient", m_gradient); }
